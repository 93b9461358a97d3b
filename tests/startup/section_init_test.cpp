// The reset handlers' section helpers: data_init copies whole words lowest first and bss_init
// writes zero words, each only while the byte count done is below the length.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "libc/startup.h"

namespace {

std::uintptr_t address(const std::uint32_t* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(SectionInit, DataAndBssCases) {
  struct Case {
    const char* name;
    std::uint32_t length;
    bool onto_itself;
    std::array<std::uint32_t, 6> expected;  // the run range afterwards, one word past the length
  };
  const Case cases[] = {
      {"two words", 8, false, {0x11, 0x22, 0xEE, 0xEE, 0xEE, 0xEE}},
      {"length 0 touches nothing", 0, false, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
      {"load equal to run leaves every word as it was", 16, true, {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
      {"a partial word still copies the whole word", 5, false, {0x11, 0x22, 0xEE, 0xEE, 0xEE, 0xEE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<std::uint32_t, 6> load = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    std::array<std::uint32_t, 6> run;
    run.fill(0xEE);
    data_init(c.onto_itself ? address(run.data()) : address(load.data()), address(run.data()), c.length);
    EXPECT_EQ(run, c.expected);

    run.fill(0xEE);
    bss_init(address(run.data()), c.length);
    const std::size_t zeroed = c.onto_itself ? 4 : (c.length + 3) / 4;
    for (std::size_t i = 0; i < run.size(); ++i) EXPECT_EQ(run[i], i < zeroed ? 0u : 0xEEu) << i;
  }
}

}  // namespace
