// A failed driver argument check reports the expression and where it stands through the
// debugger's channel, then asks the debugger to end the run.
#include "drivers/fsl_gpio.h"
#include "support/board_fixture.h"

namespace {

using AssertTest = board_fixture::BoardTest;

TEST_F(AssertTest, FailedArgumentCheckReportsAndStops) {
  const gpio_pin_config_t output = {kGPIO_DigitalOutput, 0, kGPIO_NoIntmode};
  EXPECT_EXIT(GPIO_PinInit(GPIO1, 32, &output), ::testing::ExitedWithCode(sim::kExitFault),
              "^\\*\\*\\* assert failed : pin < 32u, file fsl_gpio\\.cpp, line [0-9]+\n"
              ".*semihosting exit, reason 0x00020026");
  EXPECT_EXIT(GPIO_PinInit(reinterpret_cast<GPIO_Type*>(0x401BC004u), 1, &output),
              ::testing::ExitedWithCode(sim::kExitFault), "assert failed : port != nullptr");
}

}  // namespace
