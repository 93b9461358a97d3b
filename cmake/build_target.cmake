# Builds the target preset's tree BINARY_DIR (the targets in TARGETS, or all), configuring it
# first if it has never been. Run by the host build: cmake -P build_target.cmake
#   -DSOURCE_DIR=<source> -DBINARY_DIR=<target build tree> [-DTARGETS=<targets>]
#   [-DC_LAUNCHER=<launcher>] [-DCXX_LAUNCHER=<launcher>]
if(NOT EXISTS ${BINARY_DIR}/CMakeCache.txt)
  set(launchers "")
  if(C_LAUNCHER)
    list(APPEND launchers -DCMAKE_C_COMPILER_LAUNCHER=${C_LAUNCHER})
  endif()
  if(CXX_LAUNCHER)
    list(APPEND launchers -DCMAKE_CXX_COMPILER_LAUNCHER=${CXX_LAUNCHER})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --preset target -B ${BINARY_DIR} ${launchers}
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the target build in ${BINARY_DIR} failed")
  endif()
endif()

set(targets "")
if(TARGETS)
  set(targets --target ${TARGETS})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} ${targets} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the target build in ${BINARY_DIR} failed")
endif()
