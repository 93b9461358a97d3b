// A fresh simulated board for each test, with the access log recording. Faults end the run as
// they do in the simulator program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "models/board.h"  // the simulated board; "board.h" alone is the loader's

namespace chip_test {

class ChipTest : public ::testing::Test {
 protected:
  ChipTest() { board.machine().log().set_recording(true); }

  const std::vector<sim::Access>& log() { return board.machine().log().entries(); }
  void clear_log() { board.machine().log().clear(); }

  // Position in the log of the first access of `op` to `address` from `from` on, or the log's
  // size if there is none.
  std::size_t find(sim::Op op, std::uint32_t address, std::size_t from = 0) {
    for (std::size_t i = from; i < log().size(); ++i) {
      if (log()[i].op == op && log()[i].address == address) return i;
    }
    return log().size();
  }

  sim::Board board;
};

}  // namespace chip_test
