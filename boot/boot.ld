/* The flash image: the boot header at the start of the serial NOR flash, then the boot loader,
   which executes in place, with the application image inside its constant data. The loader's
   own data, heap and stack live in DTCM. Gaps are filled with 0xFF, the erased state. */

MEMORY
{
  BOARD_FLASH (rx)         : ORIGIN = 0x60000000, LENGTH = 0x1000000
  SRAM_DTC (rwx)           : ORIGIN = 0x20000000, LENGTH = 0x20000
  SRAM_ITC (rwx)           : ORIGIN = 0x00000000, LENGTH = 0x20000
  SRAM_OC (rwx)            : ORIGIN = 0x20200000, LENGTH = 0x40000
  SDRAM (rwx)              : ORIGIN = 0x80000000, LENGTH = 0x1000000
  SDRAM_NONCACHEABLE (rwx) : ORIGIN = 0x81000000, LENGTH = 0x1000000
}

ENTRY(ResetISR)

_HeapSize = 0x1000;
_StackSize = 0x1000;
_vStackTop = ORIGIN(SRAM_DTC) + LENGTH(SRAM_DTC);
_vStackBase = _vStackTop - _StackSize;

SECTIONS
{
  .boot_hdr : ALIGN(4)
  {
    __boot_hdr_start__ = ABSOLUTE(.);
    KEEP(*(.boot_hdr.conf))
    . = 0x1000;
    KEEP(*(.boot_hdr.ivt))
    . = 0x1020;
    KEEP(*(.boot_hdr.boot_data))
    __boot_hdr_end__ = ABSOLUTE(.);
    . = 0x2000;
  } > BOARD_FLASH = 0xFF

  .text : ALIGN(4)
  {
    _image_start = ABSOLUTE(.);
    __vectors_start__ = ABSOLUTE(.);
    __Vectors = ABSOLUTE(.);
    KEEP(*(.isr_vector))
    . = ALIGN(4);
    __section_table_start = .;
    __data_section_table = .;
    LONG(LOADADDR(.data));
    LONG(ADDR(.data));
    LONG(SIZEOF(.data));
    LONG(LOADADDR(.data_RAM2));
    LONG(ADDR(.data_RAM2));
    LONG(SIZEOF(.data_RAM2));
    LONG(LOADADDR(.data_RAM3));
    LONG(ADDR(.data_RAM3));
    LONG(SIZEOF(.data_RAM3));
    LONG(LOADADDR(.data_RAM4));
    LONG(ADDR(.data_RAM4));
    LONG(SIZEOF(.data_RAM4));
    LONG(LOADADDR(.data_RAM5));
    LONG(ADDR(.data_RAM5));
    LONG(SIZEOF(.data_RAM5));
    __data_section_table_end = .;
    __bss_section_table = .;
    LONG(ADDR(.bss));
    LONG(SIZEOF(.bss));
    LONG(ADDR(.bss_RAM2));
    LONG(SIZEOF(.bss_RAM2));
    LONG(ADDR(.bss_RAM3));
    LONG(SIZEOF(.bss_RAM3));
    LONG(ADDR(.bss_RAM4));
    LONG(SIZEOF(.bss_RAM4));
    LONG(ADDR(.bss_RAM5));
    LONG(SIZEOF(.bss_RAM5));
    __bss_section_table_end = .;
    __section_table_end = .;
    KEEP(*(.text.ResetISR))
    *(.text*)
    KEEP(*(.boot_hdr.dcd_data))
    . = ALIGN(4);
    KEEP(*(.rodata.VEDUZuravERADO_zir))
    *(.rodata .rodata.* .constdata .constdata.*)
    . = ALIGN(4);
  } > BOARD_FLASH = 0xFF

  .ARM.exidx : ALIGN(4)
  {
    *(.ARM.exidx* .gnu.linkonce.armexidx.*)
  } > BOARD_FLASH

  .init_array : { KEEP(*(.init_array*)) } > BOARD_FLASH
  ASSERT(SIZEOF(.init_array) == 0, "static constructors would not run: make the object constant-initialised")

  /* One data and one zero-initialised section per RAM region, in the order of the section
     tables; only DTCM holds anything. */
  .data_RAM2 : ALIGN(4) { *(.data.$SRAM_ITC*) } > SRAM_ITC AT > BOARD_FLASH
  .data_RAM3 : ALIGN(4) { *(.data.$SRAM_OC*) } > SRAM_OC AT > BOARD_FLASH
  .data_RAM4 : ALIGN(4) { *(.data.$SDRAM*) } > SDRAM AT > BOARD_FLASH
  .data_RAM5 : ALIGN(4) { *(.data.$SDRAM_NONCACHEABLE*) } > SDRAM_NONCACHEABLE AT > BOARD_FLASH

  .data : ALIGN(4)
  {
    _data = .;
    *(.data*)
    . = ALIGN(4);
    _edata = .;
  } > SRAM_DTC AT > BOARD_FLASH

  _image_end = LOADADDR(.data) + SIZEOF(.data);
  _image_size = _image_end - _image_start;

  .bss_RAM2 (NOLOAD) : ALIGN(4) { *(.bss.$SRAM_ITC*) } > SRAM_ITC
  .bss_RAM3 (NOLOAD) : ALIGN(4) { *(.bss.$SRAM_OC*) } > SRAM_OC
  .bss_RAM4 (NOLOAD) : ALIGN(4) { *(.bss.$SDRAM*) } > SDRAM
  .bss_RAM5 (NOLOAD) : ALIGN(4) { *(.bss.$SDRAM_NONCACHEABLE*) } > SDRAM_NONCACHEABLE

  .bss (NOLOAD) : ALIGN(4)
  {
    _bss = .;
    *(.bss*)
    *(COMMON)
    . = ALIGN(4);
    _ebss = .;
  } > SRAM_DTC

  .heap (NOLOAD) : ALIGN(4)
  {
    _pvHeapStart = .;
    . += _HeapSize;
    _pvHeapLimit = .;
  } > SRAM_DTC

  .stack _vStackBase (NOLOAD) :
  {
    . += _StackSize;
  } > SRAM_DTC
}
