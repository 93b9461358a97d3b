@ Supervisor calls, sleeping and the debugger: param0 picks the scene.
@ 0: SVC 3 from thread mode.          1: SVC 3 with PRIMASK set.
@ 2: SVC 3 inside SVCall's handler.   3: three WFIs, each ended by SysTick (period 1000 clocks).
@ 4: WFI with nothing to wake it.     5: WFI with PRIMASK set: SysTick wakes it, and runs when
@                                        PRIMASK is cleared.
@ 6: a semihosting text, then on behind the breakpoint.
@ 7: WFI until GPIO1 pin 2 rises: its handler leaves the flag set once, so the line stays high
@    and the interrupt comes again, then clears it.
@ 8: the semihosting call param1 with the parameter param2, then on behind the breakpoint.
@ Log: 11 SVCall, 15 SysTick, 90 GPIO1 pin 2, 0x80 behind each WFI, 0x81 behind the mask's
@ clearing.
  .include "case.inc"

  .bss
  .global stacked_pc, svc_number, text_result
stacked_pc: .space 4
svc_number: .space 4
text_result: .space 4
gpio_runs: .space 4

  .section .rodata
text: .asciz "semihosting works\n"

  .equ GPIO1_ICR1, 0x401B800C
  .equ GPIO1_IMR, 0x401B8014
  .equ GPIO1_ISR, 0x401B8018
  .equ NVIC_ISER2, 0xE000E108

  start_program
  cmp r4, #1
  bne 1f
  cpsid i
1:
  cmp r4, #3
  bge sleeping
  .global call
call:
  svc 3
  .thumb_func
  .global after_svc
after_svc:
  exit

sleeping:
  cmp r4, #6
  beq semihosting
  cmp r4, #7
  beq gpio
  cmp r4, #8
  beq call_debugger
  cmp r4, #4
  beq 3f
  cmp r4, #5
  bne 2f
  cpsid i
2:
  poke SYST_RVR, 999
  poke SYST_CSR, 0x7          @ core clock, interrupt, enable
3:
  movs r5, #3
4:
  wfi
  .global after_wfi
after_wfi:
  log 0x80
  cmp r4, #5
  bne 5f
  cpsie i
  b 6f
6:
  log 0x81
  exit
5:
  subs r5, #1
  bne 4b
  exit

semihosting:
  movs r0, #SYS_WRITE0
  ldr r1, =text
  bkpt 0xab
  keep r0, text_result
  exit

call_debugger:
  ldr r2, =param1
  ldr r0, [r2]
  ldr r1, [r2, #4]
  .global debugger_call
debugger_call:
  bkpt 0xab
  keep r0, text_result
  exit

gpio:
  poke GPIO1_ICR1, 0x20        @ pin 2: rising edge
  poke GPIO1_IMR, 0x4
  poke NVIC_ISER2, 1 << (74 - 64)
  wfi
  log 0x80
  exit

  .thumb_func
gpio1_pin2_handler:
  log 90
  ldr r0, =gpio_runs
  ldr r1, [r0]
  adds r1, #1
  str r1, [r0]
  cmp r1, #2
  bne 8f
  poke GPIO1_ISR, 0x4
8:
  bx lr

  .thumb_func
svc_handler:
  ldr r0, [sp, #24]
  keep r0, stacked_pc
  ldrh r1, [r0, #-2]
  and r1, r1, #0xFF
  keep r1, svc_number
  log 11
  cmp r4, #2
  bne 7f
  svc 3
  .global after_inner_svc
after_inner_svc:
7:
  bx lr

  .thumb_func
systick_handler:
  log 15
  bx lr
