/* Flash and DTCM of the i.MX RT1052, enough for the toolchain probe. */
MEMORY
{
  FLASH (rx) : ORIGIN = 0x60002000, LENGTH = 1M
  DTCM (rwx) : ORIGIN = 0x20000000, LENGTH = 128K
}

ENTRY(probe_reset)

SECTIONS
{
  .text : {
    KEEP(*(.vectors))
    *(.text*)
    *(.rodata*)
  } > FLASH
  .bss (NOLOAD) : { *(.bss*) *(COMMON) } > DTCM
  _stack_top = ORIGIN(DTCM) + LENGTH(DTCM);
}
