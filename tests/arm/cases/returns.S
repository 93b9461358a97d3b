@ Exception returns, and the execution priority that the fault of a wrong one meets: param0 picks
@ the scene, param1 is the value the handler returns with or puts into its frame, param2 is
@ UsageFault's priority with UsageFault enabled (0x100: disabled). IRQ0 runs at 0x80, IRQ1 at 0x40.
@ 0 IRQ1, nested in IRQ0, returns with EXC_RETURN param1
@ 1 IRQ0 returns with EXC_RETURN param1
@ 2 IRQ0 sets FAULTMASK and returns with EXC_RETURN param1
@ 3 NMI returns with EXC_RETURN param1
@ 4 the thread sets FAULTMASK, then NMI returns with EXC_RETURN param1
@ 5 IRQ1, nested in IRQ0, puts param1 into its frame's xPSR and returns
@ 6 IRQ0 puts param1 into its frame's xPSR and returns
@ Log: 16 IRQ0, 17 IRQ1, 2 NMI as each starts; 0xFF the thread at its end.
  .include "case.inc"

  .equ SHPR1, 0xE000ED18      @ UsageFault's priority in byte 2
  .equ NMIPENDSET, 1 << 31

  start_program
  ldr r0, =param2
  ldr r5, [r0]
  cmp r5, #0x100
  beq 1f
  poke SHCSR, USGFAULTENA
  lsls r5, r5, #16
  ldr r0, =SHPR1
  str r5, [r0]
1:
  poke NVIC_IPR0, 0x4080      @ IRQ0 0x80, IRQ1 0x40
  poke NVIC_ISER0, 0x3
  cmp r4, #3
  beq 3f
  cmp r4, #4
  bne 2f
  cpsid f
  b 3f
2:
  poke NVIC_ISPR0, 0x1
  b 4f
3:
  poke ICSR, NMIPENDSET
  b 4f
4:
  log 0xFF
  exit

  .thumb_func
irq0_handler:
  log 16
  cmp r4, #0
  beq 5f
  cmp r4, #5
  beq 5f
  cmp r4, #6
  beq stack_xpsr
  cmp r4, #2
  bne return_with_param
  cpsid f
  b return_with_param
5:
  poke NVIC_ISPR0, 0x2        @ IRQ1, which preempts
  b 6f
6:
  bx lr

  .thumb_func
irq1_handler:
  log 17
  cmp r4, #5
  beq stack_xpsr
  b return_with_param

  .thumb_func
nmi_handler:
  log 2
return_with_param:
  ldr r0, =param1
  ldr lr, [r0]
  bx lr

@ The handler's own frame, on the main stack.
stack_xpsr:
  ldr r0, =param1
  ldr r0, [r0]
  str r0, [sp, #28]
  bx lr
