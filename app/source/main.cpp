// Start-up scaffolding: the image's start-up ends here until the application's own main takes
// its place. It waits for interrupts that never come.
#include "cm7_intrinsics.h"

int main() {
  for (;;) {
    __WFI();
  }
}
