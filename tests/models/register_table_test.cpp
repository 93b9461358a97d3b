// The checks a block's register table passes at compile time: registers that share a byte, with
// their aliases and as arrays, and registers that cannot be laid out.
#include <gtest/gtest.h>

#include "models/register_bank.h"

namespace {

using sim::Register;
using sim::WriteKind;
using namespace sim::register_table_check;

// A 32-bit register, the width used when none is given, covering bytes 0x10..0x13.
constexpr Register kWord{"A", 0x10};
// An Aliased register takes its own word and the three after it, the last being the TOG alias at
// 0x1C, so it covers 0x10..0x1F.
constexpr Register kAliased{"A", 0x10, 0, 0xFFFFFFFFu, WriteKind::Aliased};
// Four 16-bit members 0x20 apart cover 0x00..0x01, 0x20..0x21, 0x40..0x41 and 0x60..0x61, leaving
// the bytes between them free.
constexpr Register kHalves{.name = "A", .offset = 0x00, .width = 16, .count = 4, .stride = 0x20};

// shares_a_byte() looks for overlap among every byte either register covers, counting aliases and
// each array member. Ends that only touch, as 0x0F beside 0x10, do not overlap.
TEST(RegisterTable, RegistersThatShareAByteAreFound) {
  const struct {
    const char* name;
    Register a, b;
    bool shared;
  } kCases[] = {
      {"the next word", kWord, {"B", 0x14}, false},
      {"the word before", kWord, {"B", 0x0C}, false},
      {"a byte inside", kWord, {.name = "B", .offset = 0x13, .width = 8}, true},
      {"the same word", kWord, {"B", 0x10}, true},
      {"the byte before", kWord, {.name = "B", .offset = 0x0F, .width = 8}, false},
      {"just after the aliases", kAliased, {"B", 0x20}, false},
      {"in the TOG alias", kAliased, {"B", 0x1C}, true},
      {"a half-word array beside another",
       kHalves,
       {.name = "B", .offset = 0x02, .width = 16, .count = 4, .stride = 0x20},
       false},
      {"an array's last one", kHalves, {.name = "B", .offset = 0x61, .width = 8}, true},
      {"past an array's last one", kHalves, {.name = "B", .offset = 0x62, .width = 16}, false},
      {"between an array's members", kHalves, {.name = "B", .offset = 0x1E, .width = 16}, false},
  };
  for (const auto& c : kCases) {
    // Checked both ways round, so the answer cannot depend on argument order.
    EXPECT_EQ(shares_a_byte(c.a, c.b), c.shared) << c.name;
    EXPECT_EQ(shares_a_byte(c.b, c.a), c.shared) << c.name << ", the other way";
  }
}

// Among these cases, well_formed() refuses a 24-bit width, an offset not aligned to the width, an
// empty array, members spaced closer than one register spans (a word, or 16 bytes with aliases)
// and an empty name.
TEST(RegisterTable, OnlyRegistersThatCanBeLaidOutPass) {
  const struct {
    const char* name;
    Register r;
    bool ok;
  } kCases[] = {
      {"a word", kWord, true},
      {"8 bits at an odd byte", {.name = "A", .offset = 0x13, .width = 8}, true},
      {"16 bits at a half-word", {.name = "A", .offset = 0x12, .width = 16}, true},
      {"16 bits at an odd byte", {.name = "A", .offset = 0x13, .width = 16}, false},
      {"32 bits at a half-word", {"A", 0x12}, false},
      {"24 bits", {.name = "A", .offset = 0x10, .width = 24}, false},
      {"an empty array", {.name = "A", .offset = 0x10, .count = 0}, false},
      {"an array of words a word apart", {.name = "A", .offset = 0x10, .count = 3}, true},
      {"an array of words closer", {.name = "A", .offset = 0x10, .count = 3, .stride = 2}, false},
      {"aliased registers 16 bytes apart", {"A", 0x10, 0, 0, WriteKind::Aliased, 32, false, 2, 0x10}, true},
      {"aliased registers closer", {"A", 0x10, 0, 0, WriteKind::Aliased, 32, false, 2, 0x0C}, false},
      {"no name", {"", 0x10}, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(well_formed(c.r), c.ok) << c.name;
}

}  // namespace
