// The host build's start-up: the process loader has already initialised the program's data, so
// there are no section tables to walk; reaching main is a moment the simulator can stop at.
#include "hw_seam.h"
#include "startup.h"

extern "C" {

void __main() {
  _initio();
  hw::reached(hw::Milestone::Main);
  main();
}

}  // extern "C"
