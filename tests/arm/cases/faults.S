@ Faults, param0 picks which; fault_N marks where fault N shows, where it has an address.
@ 0 read of unmapped memory             1 write to the read-only flash
@ 2 read of the closed SDRAM             3 UDF
@ 4 UDF with UsageFault enabled          5 UDF with FAULTMASK set
@ 6 EXC_RETURN in thread mode            7 branch to Arm state
@ 8 BKPT other than semihosting          9 fetch from unmapped memory
@ 10 PendSV with the main stack unmapped 11 PendSV returns with an invalid EXC_RETURN
@ 12 a nested handler returns to thread  13 an interrupt whose vector holds no handler
@ 14 register write no model owns       15 branch to address 0
@ 16 fetch from the system space         17 an instruction for a coprocessor the core lacks
@ 18 LDREX from an unaligned address     19 IRQ3, whose vector holds no handler, at priority param1
@                                          with UsageFault enabled at param2, PRIGROUP param3
@ 20 NMI, whose vector holds no handler
  .include "case.inc"

  .equ SHPR1, 0xE000ED18      @ UsageFault's priority in byte 2
  .equ NMIPENDSET, 1 << 31

  start_program
  adr r1, table
  ldr r1, [r1, r4, lsl #2]
  bx r1

  .balign 4
table:
  .word unmapped_read + 1, flash_write + 1, sdram_read + 1, udf + 1, udf_enabled + 1, udf_masked + 1
  .word thread_return + 1, arm_state + 1, breakpoint + 1, unmapped_fetch + 1, stacking + 1
  .word bad_return + 1, nested_to_thread + 1, no_vector + 1, no_model + 1
  .word zero_branch + 1, system_fetch + 1, coprocessor + 1, exclusive_unaligned + 1, vector_priority + 1
  .word nmi_vector + 1

unmapped_read:
  ldr r1, =0x10000000
  b 1f
1:
fault_0:
  ldr r0, [r1]
  exit

flash_write:
  ldr r1, =0x60000000
  movs r0, #0
  b 1f
1:
fault_1:
  str r0, [r1]
  exit

sdram_read:
  ldr r1, =0x80000000
  b 1f
1:
fault_2:
  ldr r0, [r1]
  exit

udf:
  b 1f
1:
fault_3:
  udf #7
  exit

udf_enabled:
  poke SHCSR, USGFAULTENA
  b 1f
1:
fault_4:
  udf #7
  exit

udf_masked:
  cpsid f
  b 1f
1:
fault_5:
  udf #7
  exit

thread_return:
  ldr lr, =0xFFFFFFF9
  b 1f
1:
  bx lr

arm_state:
  adr r0, 1f
  b 2f
2:
  bx r0
  .balign 4
1:
fault_7:
  nop
  exit

breakpoint:
  b 1f
1:
fault_8:
  bkpt 1
  exit

unmapped_fetch:
  ldr r0, =0x10000001
  b 1f
1:
  bx r0

stacking:
  ldr r0, =0x10000000
  mov sp, r0
  poke ICSR, PENDSVSET
  b 1f
1:
fault_10:
  exit

bad_return:
nested_to_thread:
  poke NVIC_IPR0, 0x4080      @ IRQ0 0x80, IRQ1 0x40
  poke NVIC_ISER0, 0x3
  cmp r4, #11
  bne 2f
  poke ICSR, PENDSVSET
  b 1f
2:
  poke NVIC_ISPR0, 0x1
  b 1f
1:
  exit

no_vector:
  poke NVIC_ISER0, 0x8
  poke NVIC_ISPR0, 0x8
  b 1f
1:
fault_13:
  exit

no_model:
  ldr r1, =0x40000000
  movs r0, #0
  b 1f
1:
fault_14:
  str r0, [r1]
  exit

zero_branch:
  movs r0, #1
  b 1f
1:
  bx r0

system_fetch:
  ldr r0, =0xE0001001
  b 1f
1:
  bx r0

coprocessor:
  b 1f
1:
fault_17:
  mrc p15, 0, r0, c0, c0, 0
  exit

exclusive_unaligned:
  ldr r1, =0x20000001
  b 1f
1:
fault_18:
  ldrex r0, [r1]
  exit

vector_priority:
  poke SHCSR, USGFAULTENA
  poke_param SHPR1, param2, 16
  prigroup param3
  poke_param NVIC_IPR0, param1, 24    @ IRQ3's byte
  poke NVIC_ISER0, 0x8
  poke NVIC_ISPR0, 0x8
  b 1f
1:
fault_19:
  exit

nmi_vector:
  poke ICSR, NMIPENDSET
  b 1f
1:
fault_20:
  exit

  .thumb_func
pendsv_handler:
  ldr lr, =0xFFFFFFF5
  bx lr

  .thumb_func
irq0_handler:
  poke NVIC_ISPR0, 0x2
  b 1f
1:
  bx lr

  .thumb_func
irq1_handler:
  ldr lr, =0xFFFFFFF9
  bx lr
