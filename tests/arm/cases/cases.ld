/* The exception model's test programs: everything in DTCM, the vector table first. */
MEMORY
{
  DTCM (rwx) : ORIGIN = 0x20000000, LENGTH = 0x20000
}

ENTRY(start)

SECTIONS
{
  .text : { KEEP(*(.vectors)) *(.text*) *(.rodata*) *(.data*) } > DTCM
  .bss (NOLOAD) : { *(.bss*) } > DTCM
  stack_top = ORIGIN(DTCM) + LENGTH(DTCM);
  process_stack_top = stack_top - 0x4000;
}
