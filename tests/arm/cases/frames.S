@ Exception entry and return with the frame kinds: param0 0 the basic frame on an 8-byte aligned
@ main stack, 1 on a main stack 4 bytes off, 2 the extended frame of live floating-point state,
@ 3 the basic frame on the process stack. PendSV interrupts known register and flag values;
@ its handler copies the frame, clobbers what the return restores and returns.
  .include "case.inc"

  .bss
  .global sp_before, handler_sp, handler_lr, handler_control, frame, after
sp_before: .space 4
handler_sp: .space 4
handler_lr: .space 4
handler_control: .space 4
frame: .space 4 * 26
after: .space 4 * 12

  start_program
  cmp r4, #1
  bne 1f
  sub sp, #4
1:
  cmp r4, #3
  bne 2f
  ldr r0, =process_stack_top
  msr psp, r0
  movs r0, #2
  msr control, r0
  isb
2:
  cmp r4, #2
  bne 3f
  vmov.f32 s0, #1.0
  vmov.f32 s15, #2.0
  ldr r0, =0x00C00000
  vmsr fpscr, r0
3:
  mov r0, sp
  keep r0, sp_before
  ldr r6, =ICSR
  ldr r7, =PENDSVSET
  movs r5, #0
  cmp r5, #0              @ Z and C set, N and V clear
  ldr r0, =0xA0
  ldr r1, =0xA1
  ldr r2, =0xA2
  ldr r3, =0xA3
  ldr r12, =0xAC
  ldr lr, =0xAE
  str r7, [r6]            @ PendSV, taken where the next block starts
  b resume
  .thumb_func
  .global resume
resume:
  ldr r6, =after
  stm r6!, {r0-r3}
  str r12, [r6], #4
  str lr, [r6], #4
  mov r0, sp
  str r0, [r6], #4
  mrs r0, apsr
  str r0, [r6], #4
  mrs r0, control
  and r0, #7              @ nPRIV, SPSEL, FPCA
  str r0, [r6], #4
  cmp r4, #2
  bne 4f
  vmov r0, s0
  str r0, [r6], #4
  vmov r0, s15
  str r0, [r6], #4
  vmrs r0, fpscr
  str r0, [r6], #4
4:
  exit

  .thumb_func
pendsv_handler:
  mov r0, sp
  keep r0, handler_sp
  keep lr, handler_lr
  mrs r0, control
  and r0, #7
  keep r0, handler_control
  tst lr, #4
  ite eq
  mrseq r0, msp
  mrsne r0, psp
  ldr r1, =frame
  tst lr, #0x10
  ite eq
  moveq r12, #26          @ the extended frame
  movne r12, #8
  movs r2, #0
5:
  ldr r3, [r0, r2, lsl #2]
  str r3, [r1, r2, lsl #2]
  adds r2, #1
  cmp r2, r12
  blt 5b
  ldr r0, =0xDEAD
  mov r1, r0
  mov r2, r0
  mov r3, r0
  mov r12, r0
  vmov.f32 s0, #3.0
  vmov.f32 s15, #3.0
  vmsr fpscr, r0
  movs r0, #1
  cmp r0, #2              @ N set, Z and C clear
  bx lr
