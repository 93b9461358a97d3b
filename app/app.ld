/* The application image: linked at the first byte of the SDRAM and copied there whole by the
   boot loader, from the vector table to the end of the initialised data. The section tables
   follow the vector table directly and the reset handler follows them. */

MEMORY
{
  SDRAM (rwx)              : ORIGIN = 0x80000000, LENGTH = 0x1000000
  SDRAM_NONCACHEABLE (rwx) : ORIGIN = 0x81000000, LENGTH = 0x1000000
}

ENTRY(ResetISR)

__base_SDRAM = ORIGIN(SDRAM);
__top_SDRAM = ORIGIN(SDRAM) + LENGTH(SDRAM);
_vStackTop = __top_SDRAM;
_HeapSize = 0x1000;

/* The two frame buffers of 800 x 480 words: fixed in the write-through upper half, behind the
   graphics pool (0x81000000, 80,000 bytes) and a gap; no section of the image holds them. */
lcdBuffer = 0x8104E200;

SECTIONS
{
  .text : ALIGN(4)
  {
    __vectors_start__ = ABSOLUTE(.);
    KEEP(*(.isr_vector))
    . = ALIGN(4);
    __section_table_start = .;
    __data_section_table = .;
    LONG(LOADADDR(.data));
    LONG(ADDR(.data));
    LONG(SIZEOF(.data));
    LONG(LOADADDR(.data_NONCACHEABLE));
    LONG(ADDR(.data_NONCACHEABLE));
    LONG(SIZEOF(.data_NONCACHEABLE));
    __data_section_table_end = .;
    __bss_section_table = .;
    LONG(ADDR(.bss));
    LONG(SIZEOF(.bss));
    LONG(ADDR(.bss_NONCACHEABLE));
    LONG(SIZEOF(.bss_NONCACHEABLE));
    __bss_section_table_end = .;
    __section_table_end = .;
    KEEP(*(.text.ResetISR))
    *(.text*)
    *(.rodata .rodata.* .constdata .constdata.*)
    . = ALIGN(4);
  } > SDRAM

  /* Unwind tables of the C library's helpers, if any; nothing unwinds. */
  .ARM.exidx : ALIGN(4)
  {
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
  } > SDRAM

  .init_array : { KEEP(*(.init_array*)) } > SDRAM
  ASSERT(SIZEOF(.init_array) == 0, "static constructors would not run: make the object constant-initialised")

  /* Nothing of the image lives in the upper half: the graphics pool and the frame buffers are
     there at fixed addresses. */
  .data_NONCACHEABLE : ALIGN(4)
  {
    *(.data.$SDRAM_NONCACHEABLE*)
  } > SDRAM_NONCACHEABLE AT > SDRAM

  .data : ALIGN(4)
  {
    _data = .;
    *(.data*)
    . = ALIGN(4);
    _edata = .;
  } > SDRAM

  __image_end = LOADADDR(.data) + SIZEOF(.data);

  .bss_NONCACHEABLE (NOLOAD) : ALIGN(4)
  {
    *(.bss.$SDRAM_NONCACHEABLE*)
  } > SDRAM_NONCACHEABLE

  .bss (NOLOAD) : ALIGN(8)
  {
    _bss = .;
    *(.bss*)
    *(COMMON)
    . = ALIGN(4);
    _ebss = .;
  } > SDRAM

  .heap (NOLOAD) : ALIGN(4)
  {
    _pvHeapStart = .;
    . += _HeapSize;
    _pvHeapLimit = .;
  } > SDRAM

  /* The kernel's layout record, for tools that read its tasks out of memory: in the ELF file,
     not in the image. */
  .kernel_layout 0 (INFO) : { KEEP(*(.kernel_layout)) }

  /DISCARD/ : { *(.ARM.attributes.discarded) }
}
