# Build flavours and the helpers every CMakeLists of the tree uses.
#
# target: each library is built once, for the Cortex-M7.
# host:   each library is built in two flavours:
#   _sim   with UndefinedBehaviorSanitizer, for rt1052-sim, which maps the chip's
#          memories at their real addresses (AddressSanitizer's shadow sits there); without
#          its check of the dynamic type at every member access of a polymorphic object,
#          which the unit flavour keeps, as it costs the simulator's register accesses most;
#   _unit  with AddressSanitizer and UndefinedBehaviorSanitizer, for the unit tests,
#          which never use the fixed memory map.
# A library is built only for the programs that link it: a flavour nothing uses is never compiled.

if(CMAKE_CROSSCOMPILING)
  set(FW_TARGET ON)
  set(FW_FLAVOURS "")
  set(FW_BUILD_DIR target)  # the subdirectory of build-specific sources
else()
  set(FW_TARGET OFF)
  set(FW_FLAVOURS sim unit)
  set(FW_BUILD_DIR host)
endif()

# The platform's include roots: its layers ("device/ccm.h", "core/cm7.h", "kernel/task.h"), and
# the same layer folders under host/ or target/ for what this build alone compiles
# ("core/cm7_intrinsics.h" is the host's or the target's by the build, never by #ifdef).
set(FW_PLATFORM_ROOTS ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/platform/${FW_BUILD_DIR})

# The host build takes the target's binaries (application image, flash image) from here.
set(FW_TARGET_BUILD_DIR ${PROJECT_SOURCE_DIR}/build/target CACHE PATH "Build tree of the target preset")

include(${CMAKE_CURRENT_LIST_DIR}/warnings.cmake)

add_library(fw_options INTERFACE)
target_compile_features(fw_options INTERFACE cxx_std_20)
target_compile_options(fw_options INTERFACE ${FW_WARNINGS})

if(FW_TARGET)
  target_compile_options(fw_options INTERFACE
    -ffunction-sections -fdata-sections
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-use-cxa-atexit>)
  # newlib's objects carry no stack note, which the linker would read as an executable stack;
  # the core has no such notion, so the programs say so once.
  target_link_options(fw_options INTERFACE -Wl,--gc-sections -Wl,-z,noexecstack)
else()
  add_library(fw_flavour_sim INTERFACE)
  target_compile_options(fw_flavour_sim INTERFACE
    -fsanitize=undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined -fno-omit-frame-pointer -fPIC)
  target_link_options(fw_flavour_sim INTERFACE -fsanitize=undefined -fno-sanitize=vptr)

  # In the simulator each firmware program is a shared library of its own (fw_host_program), so
  # that the boot loader and the application keep their own globals of the same names; their
  # code exports nothing but the program's record.
  add_library(fw_firmware_sim INTERFACE)
  target_compile_options(fw_firmware_sim INTERFACE -fvisibility=hidden -fvisibility-inlines-hidden)

  add_library(fw_flavour_unit INTERFACE)
  target_compile_options(fw_flavour_unit INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(fw_flavour_unit INTERFACE -fsanitize=address,undefined)
endif()

# fw_library(<name> [SOURCES ...] [INCLUDES ...] [DEPENDS ...] [LIBS ...] [HOST_ONLY])
# DEPENDS names other fw_library targets (the same flavour is linked); LIBS are plain
# libraries. Without SOURCES the library is header-only.
function(fw_library name)
  cmake_parse_arguments(PARSE_ARGV 1 A "HOST_ONLY" "" "SOURCES;INCLUDES;DEPENDS;LIBS;DEFINES")
  if(FW_TARGET AND A_HOST_ONLY)
    return()
  endif()
  if(FW_TARGET)
    set(variants "-")
  else()
    set(variants ${FW_FLAVOURS})
  endif()
  foreach(f IN LISTS variants)
    if(f STREQUAL "-")
      set(lib ${name})
      set(suffix "")
      set(flavour_lib "")
    else()
      set(lib ${name}_${f})
      set(suffix _${f})
      set(flavour_lib fw_flavour_${f})
      if(f STREQUAL "sim" AND NOT A_HOST_ONLY)
        list(APPEND flavour_lib fw_firmware_sim)
      endif()
    endif()
    set(deps "")
    foreach(d IN LISTS A_DEPENDS)
      list(APPEND deps ${d}${suffix})
    endforeach()
    if(A_SOURCES)
      add_library(${lib} STATIC EXCLUDE_FROM_ALL ${A_SOURCES})
      set(scope PUBLIC)
    else()
      add_library(${lib} INTERFACE)
      set(scope INTERFACE)
    endif()
    target_include_directories(${lib} ${scope} ${A_INCLUDES})
    target_compile_definitions(${lib} ${scope} ${A_DEFINES})
    target_link_libraries(${lib} ${scope} fw_options ${flavour_lib} ${deps} ${A_LIBS})
  endforeach()
endfunction()

# fw_unit_test(<name> SOURCES ... [DEPENDS ...] [LIBS ...]): a GoogleTest program of the
# _unit flavour, registered with CTest.
function(fw_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;DEPENDS;LIBS")
  set(deps "")
  foreach(d IN LISTS A_DEPENDS)
    list(APPEND deps ${d}_unit)
  endforeach()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE fw_options fw_flavour_unit ${deps} ${A_LIBS}
    GTest::gtest GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
endfunction()

# fw_host_program(<name> SOURCES ... DEPENDS ...): one firmware program (the boot loader or the
# application) for the simulator: a shared library built from the _sim flavour, exporting only
# the program's record (hw::HostProgram); the simulator implements the seam it calls.
function(fw_host_program name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;DEPENDS;LIBS")
  set(deps "")
  foreach(d IN LISTS A_DEPENDS)
    list(APPEND deps ${d}_sim)
  endforeach()
  add_library(${name} SHARED ${A_SOURCES})
  target_link_libraries(${name} PRIVATE fw_options fw_flavour_sim fw_firmware_sim ${deps} ${A_LIBS})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,-Bsymbolic)
endfunction()

# fw_target_program(<name>.elf LINKER_SCRIPT <file> SOURCES ... [LIBS ...] [OUTPUT_DIR <dir>]):
# a bare-metal program of the target build with our own start-up, its linker script and a map
# file beside it.
function(fw_target_program name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "LINKER_SCRIPT;OUTPUT_DIR" "SOURCES;LIBS")
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  get_filename_component(stem ${name} NAME_WE)
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE
    -nostartfiles --specs=nano.specs
    -T${A_LINKER_SCRIPT}
    -Wl,-Map=${A_OUTPUT_DIR}/${stem}.map)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${A_OUTPUT_DIR}
    LINK_DEPENDS ${A_LINKER_SCRIPT})
endfunction()
