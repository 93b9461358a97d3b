@ Spins: loops that wait for a word of memory, and loops that look like them.
@ param0 picks the loop that runs; each is entered from its `entry_*` block of two instructions
@ (the test starts its clock there) and waits until PendSV's handler sets `flag`:
@ 0: one block, 3 instructions a pass (head_one).
@ 1: two blocks, 3 + 2 instructions a pass, shaped as the compiler makes a wait around a no-op
@    (head_two).
@ 2: as 0 with a store in each pass (head_store).
@ 3: as 0 with a read of a GPIO register in each pass (head_register).
@ Log: 14 PendSV, 0x80 the thread behind the loop. `stacked_pc` is where PendSV came.
@ The other loops below are never run: the recogniser's table test reads them.
@ The code's labels stay local: the assembler makes a branch to a global symbol a wide one.
  .include "case.inc"

  .equ GPIO1_DR, 0x401B8000

  .data
  .balign 4
  .global flag, chain, self_pointer, word_pair
flag: .word 0
chain: .word chain + 4, 0
self_pointer: .word self_pointer
word_pair: .word 0, 0

  .bss
  .global stacked_pc, scratch
stacked_pc: .space 4
scratch: .space 4

  start_program
  ldr r5, =scratch
  ldr r6, =GPIO1_DR
  movs r1, #0
  cmp r4, #1
  beq entry_two
  cmp r4, #2
  beq entry_store
  cmp r4, #3
  beq entry_register

entry_one:
  ldr r3, =flag
  b head_one
head_one:
  ldr r2, [r3]
  cmp r2, #0
  beq head_one
  b done

entry_two:
  ldr r3, =flag
  b head_two
head_two:
  ldr r2, [r3]
  cmp r2, #0
  bne done
  nop
  b head_two

entry_store:
  ldr r3, =flag
  b head_store
head_store:
  str r1, [r5]
  ldr r2, [r3]
  cmp r2, #0
  beq head_store
  b done

entry_register:
  ldr r3, =flag
  b head_register
head_register:
  ldr r1, [r6]
  ldr r2, [r3]
  cmp r2, #0
  beq head_register
  b done

done:
  log 0x80
  exit

  .thumb_func
pendsv_handler:
  ldr r0, [sp, #24]
  keep r0, stacked_pc
  ldr r0, =flag
  movs r1, #1
  str r1, [r0]
  log 14
  bx lr

@ ---- for the recogniser only -----------------------------------------------------------------

@ Compares the word at r3 with r2 and goes round while `cond` holds.
  .macro compare_loop cond
loop_\cond:
  ldr r1, [r3]
  cmp r1, r2
  b\cond loop_\cond
  b done
  .endm
  compare_loop eq
  compare_loop ne
  compare_loop cs
  compare_loop cc
  compare_loop mi
  compare_loop pl
  compare_loop vs
  compare_loop vc
  compare_loop hi
  compare_loop ls
  compare_loop ge
  compare_loop lt
  compare_loop gt
  compare_loop le

@ CMN of the word at r3 with r2, round while the result is zero.
loop_cmn:
  ldr r1, [r3]
  cmn r1, r2
  beq loop_cmn
  b done
@ TST of the word at r3 with r2, round while no bit is common.
loop_tst:
  ldr r1, [r3]
  tst r1, r2
  beq loop_tst
  b done
@ CMP of two high registers, round while they are equal.
loop_high:
  ldr r1, [r3]
  cmp r8, r9
  beq loop_high
  b done
@ CMP of the word with a high register, round while they differ.
loop_low_high:
  ldr r1, [r3]
  cmp r1, r9
  bne loop_low_high
  b done
@ Out through CBNZ, round while the word is zero.
loop_cbz:
  ldr r2, flag_address
  ldr r1, [r2]
  cbnz r1, 1f
  b loop_cbz
1:
  b done
  .balign 4
flag_address: .word flag
@ Out through CBZ, round while the word is not zero.
loop_cbnz:
  ldr r1, [r3]
  cbz r1, 1f
  b loop_cbnz
1:
  b done
@ A byte, a halfword and a word from r3 + 1, r3 + 2 and the stack.
loop_bytes:
  ldrb r1, [r3, #1]
  ldrh r1, [r3, #2]
  ldr r0, [sp, #4]
  b loop_bytes
loop_stack:
  ldr r0, [sp, #4]
  b loop_stack
@ Follows a chain of words until one is zero: the registers change with each pass.
loop_chase:
  ldr r3, [r3]
  cmp r3, #0
  bne loop_chase
  b done
@ Nothing but the branch back.
loop_self:
  b loop_self
@ Out and back through a forward branch: two runs of code a pass.
loop_far:
  ldr r1, [r3]
  b loop_far_end
  .space 16
loop_far_end:
  cmp r1, #0
  beq loop_far
  b done
@ Sixteen instructions a pass, as many as a spin may have, and seventeen.
loop_full:
  .rept 15
  nop
  .endr
  b loop_full
loop_long:
  .rept 16
  nop
  .endr
  b loop_long
@ A call in the pass.
loop_call:
  bl loop_self
  b loop_call
