// A fresh board for each test, with the access log recording and a handler table the test can
// fill in; the table is registered at VTOR 0.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/board.h"

namespace sim_test {

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    machine().log().set_recording(true);
    machine().cpu().register_vector_table(0, handlers_, sim::kExceptionCount, "test program");
  }

  sim::Machine& machine() { return board_.machine(); }
  sim::Cpu& cpu() { return board_.machine().cpu(); }
  sim::CorePeripherals& core() { return board_.core(); }
  void set_handler(int exception, sim::Handler handler) { handlers_[exception] = handler; }

 private:
  sim::Board board_;
  sim::Handler handlers_[sim::kExceptionCount] = {};
};

}  // namespace sim_test
