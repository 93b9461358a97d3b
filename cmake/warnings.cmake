# The warnings every program of the tree is built with, firmware, simulator, tools and tests:
# the compiler reviews shadowed names, conversions that may change a value or its sign, and
# C-style casts. Warnings are errors.
set(FW_WARNINGS
  -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast>
  -Werror)
