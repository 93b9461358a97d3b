@ Which exception runs when: param0 picks the scene.
@ 0: IRQ0 (0x80) pends IRQ1 (0x40), which preempts, and IRQ2 (0xC0), which follows by
@    tail-chaining on IRQ0's frame.
@ 1: PRIGROUP param1; IRQ0 (0x60) pends IRQ1 (0x40): it preempts only where their group
@    priorities differ.
@ 2: mask param1 (0 none, 1 PRIMASK, 2 BASEPRI = param2, 3 FAULTMASK) while IRQ0 at priority
@    param3 is pended; the mask is then lifted.
@ 3: PendSV (0xC0) and SysTick (0x40) at the times the test pends them, while the thread
@    waits at `wait` for PendSV's handler.
@ 4: IRQ0 (0x20) raises mask param1 (0 none, 1 PRIMASK, 2 BASEPRI = param2), pends IRQ1 at
@    priority param3 and returns; the thread then lifts the masks as in scene 2.
@ Log: 16-18 the IRQ handlers, 14 PendSV, 15 SysTick; 0x80 and 0x81 marks of the interrupted
@ code, 0xFF the thread at its end.
  .include "case.inc"

  .bss
  .global irq0_sp, irq1_lr, irq2_sp, irq2_lr, systick_lr, done
irq0_sp: .space 4
irq1_lr: .space 4
irq2_sp: .space 4
irq2_lr: .space 4
systick_lr: .space 4
done: .space 4

  start_program
  cmp r4, #3
  beq late_arrival
  poke NVIC_ISER0, 0x7
  cmp r4, #2
  beq masks
  cmp r4, #4
  beq mask_on_return
  cmp r4, #1
  bne 1f
  prigroup param1
  poke NVIC_IPR0, 0x4060    @ IRQ0 0x60, IRQ1 0x40
  b 2f
1:
  poke NVIC_IPR0, 0xC04080  @ IRQ0 0x80, IRQ1 0x40, IRQ2 0xC0
2:
  poke NVIC_ISPR0, 0x1
  b 3f
3:
  log 0xFF
  exit

masks:
  ldr r0, =param3
  ldr r0, [r0]
  ldr r1, =NVIC_IPR0
  strb r0, [r1]
  ldr r0, =param1
  ldr r5, [r0]
  ldr r0, =param2
  ldr r6, [r0]
  cmp r5, #1
  bne 4f
  cpsid i
4:
  cmp r5, #2
  bne 5f
  msr basepri, r6
5:
  cmp r5, #3
  bne 6f
  cpsid f
6:
  poke NVIC_ISPR0, 0x1
  b lift_masks
lift_masks:
  log 0x80
  movs r0, #0
  msr basepri, r0
  cpsie i
  cpsie f
  b 8f
8:
  log 0x81
  log 0xFF
  exit

mask_on_return:
  ldr r0, =param3
  ldr r0, [r0]
  lsls r0, r0, #8
  orrs r0, r0, #0x20
  ldr r1, =NVIC_IPR0
  str r0, [r1]
  poke NVIC_ISPR0, 0x1
  b lift_masks

late_arrival:
  poke SHPR3, 0x40C00000
  .thumb_func
  .global wait
wait:
  ldr r0, =done
  ldr r0, [r0]
  cmp r0, #0
  beq wait
  log 0xFF
  exit

  .thumb_func
irq0_handler:
  mov r0, sp
  keep r0, irq0_sp
  push {r4, lr}
  log 16
  ldr r0, =param0
  ldr r4, [r0]
  cmp r4, #2
  beq 10f
  cmp r4, #4
  beq mask_then_pend
  poke NVIC_ISPR0, 0x2
  b 9f
9:
  log 0x80
  cmp r4, #0
  bne 10f
  poke NVIC_ISPR0, 0x4
  b 11f
11:
  log 0x81
10:
  pop {r4, pc}

mask_then_pend:
  ldr r0, =param1
  ldr r0, [r0]
  cmp r0, #1
  bne 13f
  cpsid i
13:
  cmp r0, #2
  bne 14f
  ldr r1, =param2
  ldr r1, [r1]
  msr basepri, r1
14:
  poke NVIC_ISPR0, 0x2
  b 10b

  .thumb_func
irq1_handler:
  keep lr, irq1_lr
  log 17
  bx lr

  .thumb_func
irq2_handler:
  mov r0, sp
  keep r0, irq2_sp
  keep lr, irq2_lr
  log 18
  bx lr

  .thumb_func
pendsv_handler:
  log 14
  b 12f
12:
  movs r0, #1
  keep r0, done
  bx lr

  .thumb_func
systick_handler:
  keep lr, systick_lr
  log 15
  bx lr
