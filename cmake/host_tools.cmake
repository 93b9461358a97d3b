# Build-time tools, which run on the build machine in both builds.
#
# Gives the directories after it:
#   IMGCONV_EXECUTABLE  path of the picture converter (a generator expression on the host)
#   IMGCONV_TARGET      the target that builds it, for custom commands to depend on
#
# The host build compiles tools/ as part of the tree. The target build cross-compiles the
# tree, so it configures tools/ as a project of its own with the machine's native compiler.

if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
  set(IMGCONV_EXECUTABLE ${host_tools_dir}/imgconv/imgconv)
  ExternalProject_Add(host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
    BINARY_DIR ${host_tools_dir}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${IMGCONV_EXECUTABLE}
    INSTALL_COMMAND ""
    TEST_COMMAND "")
  set(IMGCONV_TARGET host_tools)
else()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
  set(IMGCONV_EXECUTABLE $<TARGET_FILE:imgconv>)
  set(IMGCONV_TARGET imgconv)
endif()
