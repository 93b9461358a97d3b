# QEMU and valgrind only run tests: without them the host build still configures and builds
# (the simulator needs neither), and each test that needs one fails, naming what to install.
#
# A missing tool's variable is set here, for the directories below, to a stand-in that says so.
# The cache keeps the tool NOTFOUND, so the next configure after it is installed finds it.
foreach(tool IN ITEMS "QEMU_SYSTEM_ARM;qemu-system-arm" "VALGRIND;valgrind")
  list(GET tool 0 variable)
  list(GET tool 1 program)
  find_program(${variable} ${program})
  if(NOT ${variable})
    set(stand_in ${CMAKE_BINARY_DIR}/missing/${program})
    file(WRITE ${stand_in}
      "#!/bin/sh\necho \"${program} is not installed; scripts/deps.sh test installs it\" >&2\nexit 1\n")
    file(CHMOD ${stand_in} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                       WORLD_READ WORLD_EXECUTE)
    set(${variable} ${stand_in})
  endif()
endforeach()
