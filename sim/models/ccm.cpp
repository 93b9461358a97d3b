/*
 * Models the CCM as a register bank and works out clock rates by walking a fixed tree from each
 * root down to a clock of the analog model, reading selectors and dividers from the bank on the
 * way. Reads of CSR and CDHIPR are built from model state: the crystal's readiness and a per-bit
 * deadline that is set when a handshake field changes. Each write, and each change the analog
 * model reports, rechecks every watched root and calls the listeners whose rate has moved.
 */
#include "models/ccm.h"

#include <array>
#include <bit>
#include <cmath>

namespace sim {

namespace {

// CSR and CDHIPR take 0 as a fourth value; value_of builds their status bits from model state
// rather than from the stored word.
constexpr auto kRegisters = register_table({
    {"CCR", 0x00, 0x0401107Fu},
    {"CSR", 0x08, 0x00000010u, 0},
    {"CCSR", 0x0C, 0x00000100u},
    {"CACRR", 0x10, 0x00000001u},
    {"CBCDR", 0x14, 0x000A8300u},
    {"CBCMR", 0x18, 0x2DAE8324u},
    {"CSCMR1", 0x1C, 0x04900000u},
    {"CSCMR2", 0x20, 0x13192F06u},
    {"CSCDR1", 0x24, 0x06490B00u},
    {"CS1CDR", 0x28, 0x0EC102C1u},
    {"CS2CDR", 0x2C, 0x007336C1u},
    {"CDCDR", 0x30, 0x33F71F92u},
    {"CSCDR2", 0x38, 0x00029150u},
    {"CSCDR3", 0x3C, 0x00030841u},
    {"CDHIPR", 0x48, 0x00000000u, 0},
    {"CLPCR", 0x54, 0x00000079u},
    {"CISR", 0x58, 0x00000000u, 0xFFFFFFFFu, WriteKind::OneToClear},
    {"CIMR", 0x5C, 0xFFFFFFFFu},
    {"CCOSR", 0x60, 0x000A0001u},
    {"CGPR", 0x64, 0x0000FE62u},
    {"CCGR0", 0x68, 0xFFFFFFFFu},
    {"CCGR1", 0x6C, 0xFFFFFFFFu},
    {"CCGR2", 0x70, 0xFC3FFFFFu},
    {"CCGR3", 0x74, 0xFFFFFFCFu},
    {"CCGR4", 0x78, 0xFFFFFFFFu},
    {"CCGR5", 0x7C, 0xFFFFFFFFu},
    {"CCGR6", 0x80, 0xFFFFFFFFu},
    {"CMEOR", 0x88, 0xFFFFFFFFu},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }
// gate() reaches CCGRn as reg("CCGR0") + n, so the seven gate registers must stay consecutive in
// the table.
static_assert(reg("CCGR6") == reg("CCGR0") + 6);  // gates by CCGR number

// The fields whose change goes through a handshake, and their CDHIPR bits.
struct Handshake {
  int reg;
  std::uint32_t field;
  std::uint32_t busy;
};
// Each busy mask must be a single bit, since written() turns it into a bit index with countr_zero.
constexpr Handshake kHandshakes[] = {
    {reg("CBCDR"), CCM_CBCDR_SEMC_PODF_MASK, CCM_CDHIPR_SEMC_PODF_BUSY_MASK},
    {reg("CBCDR"), CCM_CBCDR_AHB_PODF_MASK, CCM_CDHIPR_AHB_PODF_BUSY_MASK},
    {reg("CBCDR"), CCM_CBCDR_PERIPH_CLK_SEL_MASK, CCM_CDHIPR_PERIPH_CLK_SEL_BUSY_MASK},
    {reg("CACRR"), CCM_CACRR_ARM_PODF_MASK, CCM_CDHIPR_ARM_PODF_BUSY_MASK},
};

}  // namespace

// The order matters: every clock after Pll3Pfd3 is made by the CCM and has a node in kTree, and
// root_clock stops walking at the first clock at or below kLastAnalog.
enum class CcmClock : std::uint8_t {
  // From the analog side.
  None, Osc, Pll1, Pll2, Pll3, Pll4, Pll5, Pll2Pfd0, Pll2Pfd1, Pll2Pfd2, Pll3Pfd1, Pll3Pfd2, Pll3Pfd3,
  // Made by the CCM.
  Pll3Sw, Pll3Div6, Pll3Div8, ArmDivided, PrePeriph, PeriphClk2, Periph, Ahb, Ipg, Perclk, SemcAlt, Semc,
  LcdifPre, LcdifPixel, Flexio1, Flexio2, Uart, Lpi2c
};

namespace {

using Clock = CcmClock;

// A field of a register, named as the table names the register.
struct Field {
  consteval Field(std::string_view name, std::uint32_t field_mask) : reg(sim::reg(name)), mask(field_mask) {}
  consteval Field() : reg(0), mask(0) {}
  int reg;
  std::uint32_t mask;  // 0: no such field
};
constexpr Field kNone{};

// A clock the CCM makes: the source its selector picks (the first source when it has none),
// divided by the fixed divider, then by the pre-divider and the post-divider (each n + 1).
struct Node {
  Clock clock;
  Field select;
  std::array<Clock, 8> sources;
  Field pred;
  Field podf;
  unsigned fixed = 1;
};

using enum CcmClock;

constexpr Clock kLastAnalog = Pll3Pfd3;  // the clocks up to it come from the analog side

// The clock tree, from the sources up to the roots.
constexpr Node kTree[] = {
    {Pll3Sw, {"CCSR", CCM_CCSR_PLL3_SW_CLK_SEL_MASK}, {Pll3, Osc}, kNone, kNone},  // 1: PLL3's bypass clock
    {Pll3Div6, kNone, {Pll3Sw}, kNone, kNone, 6},                                  // pll3_80m
    {Pll3Div8, kNone, {Pll3Sw}, kNone, kNone, 8},                                  // pll3_60m
    {ArmDivided, kNone, {Pll1}, kNone, {"CACRR", CCM_CACRR_ARM_PODF_MASK}},
    {PrePeriph, {"CBCMR", CCM_CBCMR_PRE_PERIPH_CLK_SEL_MASK}, {Pll2, Pll2Pfd2, Pll2Pfd0, ArmDivided}, kNone, kNone},
    // 2 is PLL2's bypass clock, the oscillator.
    {PeriphClk2, {"CBCMR", CCM_CBCMR_PERIPH_CLK2_SEL_MASK}, {Pll3Sw, Osc, Osc, None}, kNone,
     {"CBCDR", CCM_CBCDR_PERIPH_CLK2_PODF_MASK}},
    {Periph, {"CBCDR", CCM_CBCDR_PERIPH_CLK_SEL_MASK}, {PrePeriph, PeriphClk2}, kNone, kNone},
    {Ahb, kNone, {Periph}, kNone, {"CBCDR", CCM_CBCDR_AHB_PODF_MASK}},
    {Ipg, kNone, {Ahb}, kNone, {"CBCDR", CCM_CBCDR_IPG_PODF_MASK}},
    {Perclk, {"CSCMR1", CCM_CSCMR1_PERCLK_CLK_SEL_MASK}, {Ipg, Osc}, kNone, {"CSCMR1", CCM_CSCMR1_PERCLK_PODF_MASK}},
    {SemcAlt, {"CBCDR", CCM_CBCDR_SEMC_ALT_CLK_SEL_MASK}, {Pll2Pfd2, Pll3Pfd1}, kNone, kNone},
    {Semc, {"CBCDR", CCM_CBCDR_SEMC_CLK_SEL_MASK}, {Periph, SemcAlt}, kNone, {"CBCDR", CCM_CBCDR_SEMC_PODF_MASK}},
    {LcdifPre, {"CSCDR2", CCM_CSCDR2_LCDIF_PRE_CLK_SEL_MASK}, {Pll2, Pll3Pfd3, Pll5, Pll2Pfd0, Pll2Pfd1, Pll3Pfd1},
     {"CSCDR2", CCM_CSCDR2_LCDIF_PRED_MASK}, {"CBCMR", CCM_CBCMR_LCDIF_PODF_MASK}},
    // Only the divided pre-muxed clock is modelled.
    {LcdifPixel, {"CSCDR2", CCM_CSCDR2_LCDIF_CLK_SEL_MASK}, {LcdifPre}, kNone, kNone},
    {Flexio1, {"CDCDR", CCM_CDCDR_FLEXIO1_CLK_SEL_MASK}, {Pll4, Pll3Pfd2, Pll5, Pll3Sw},
     {"CDCDR", CCM_CDCDR_FLEXIO1_CLK_PRED_MASK}, {"CDCDR", CCM_CDCDR_FLEXIO1_CLK_PODF_MASK}},
    {Flexio2, {"CSCMR2", CCM_CSCMR2_FLEXIO2_CLK_SEL_MASK}, {Pll4, Pll3Pfd2, Pll5, Pll3Sw},
     {"CS1CDR", CCM_CS1CDR_FLEXIO2_CLK_PRED_MASK}, {"CS1CDR", CCM_CS1CDR_FLEXIO2_CLK_PODF_MASK}},
    {Uart, {"CSCDR1", CCM_CSCDR1_UART_CLK_SEL_MASK}, {Pll3Div6, Osc}, kNone, {"CSCDR1", CCM_CSCDR1_UART_CLK_PODF_MASK}},
    {Lpi2c, {"CSCDR2", CCM_CSCDR2_LPI2C_CLK_SEL_MASK}, {Pll3Div8, Osc}, kNone,
     {"CSCDR2", CCM_CSCDR2_LPI2C_CLK_PODF_MASK}},
};

// By ClockRoot: the core runs on the AHB clock.
constexpr Clock kRoots[] = {Ahb, Ahb, Ipg, Perclk, Semc, LcdifPixel, Flexio1, Flexio2, Uart, Lpi2c};
static_assert(std::size(kRoots) == static_cast<std::size_t>(ClockRoot::Lpi2c) + 1);

// This is a linear search. Every CCM-made clock has a node, and hz, source and root_clock ask only
// for those, so they never reach the fallback to kTree[0].
const Node& node_of(Clock clock) {
  for (const Node& n : kTree) {
    if (n.clock == clock) return n;
  }
  return kTree[0];
}

}  // namespace

// Changes on the analog side, such as PLL writes or the crystal coming up, also recheck the roots.
CcmModel::CcmModel(Machine& machine, CcmAnalogModel& analog) : BankModel(machine, kRegisters), analog_(analog) {
  analog.on_change([this] { roots_may_have_changed(); });
}

std::uint32_t CcmModel::value_of(int index) const {
  if (index == reg("CSR")) return bank_[reg("CSR")] | (analog_.crystal_up() ? CCM_CSR_COSC_READY_MASK : 0u);
  if (index != reg("CDHIPR")) return bank_[index];
  std::uint32_t busy = 0;
  // A bit reads busy while virtual time is before its deadline; busy_until_ starts at 0, so every
  // bit is clear until a handshake starts.
  for (unsigned bit = 0; bit < 32; ++bit) {
    if (now() < busy_until_[bit]) busy |= 1u << bit;
  }
  return busy;
}

void CcmModel::written(int index, std::uint32_t before, std::uint32_t) {
  for (const Handshake& h : kHandshakes) {
    // Only a changed field starts a handshake, and a change made during one moves its deadline to
    // kHandshakeTime from now.
    if (h.reg == index && field(before, h.field) != field(bank_[index], h.field)) {
      busy_until_[std::countr_zero(h.busy)] = now() + kHandshakeTime;
    }
  }
  roots_may_have_changed();
}

void CcmModel::on_root_change(ClockRoot root, std::function<void()> listener) {
  // The rate at subscription is stored, so the listener is called only when a later recheck finds
  // a different rate.
  watches_.push_back(RootWatch{root, root_hz(root), std::move(listener)});
}

void CcmModel::roots_may_have_changed() {
  for (RootWatch& w : watches_) {
    const double hz = root_hz(w.root);
    if (hz == w.hz) continue;
    w.hz = hz;
    w.listener();
  }
}

unsigned CcmModel::gate(int ccgr, int cg) const {
  // Each CGk is two bits at bit 2k: cg 3 reads bits 7..6 of CCGRn.
  return field(bank_[reg("CCGR0") + ccgr], CCM_CCGR_CG0_MASK << (2 * cg));
}

double CcmModel::hz(Clock clock) const {
  switch (clock) {
    case None: return 0.0;
    case Osc: return analog_.osc_hz();
    case Pll1: return analog_.pll_hz(Pll::Arm);
    case Pll2: return analog_.pll_hz(Pll::Sys);
    case Pll3: return analog_.pll_hz(Pll::Usb1);
    case Pll4: return analog_.pll_hz(Pll::Audio);
    case Pll5: return analog_.pll_hz(Pll::Video);
    case Pll2Pfd0: return analog_.pfd_hz(PfdBank::Pll2, 0);
    case Pll2Pfd1: return analog_.pfd_hz(PfdBank::Pll2, 1);
    case Pll2Pfd2: return analog_.pfd_hz(PfdBank::Pll2, 2);
    case Pll3Pfd1: return analog_.pfd_hz(PfdBank::Pll3, 1);
    case Pll3Pfd2: return analog_.pfd_hz(PfdBank::Pll3, 2);
    case Pll3Pfd3: return analog_.pfd_hz(PfdBank::Pll3, 3);
    default: break;
  }
  const Node& n = node_of(clock);
  // The recursion goes down one source at a time and ends at an analog clock or None. For example,
  // with PLL3 at 480 MHz and Pll3Sw selecting it, Pll3Div6 has no selector or divider fields and
  // gives 480 MHz / 6 = 80 MHz.
  double result = hz(source(clock)) / n.fixed;
  // A field value n divides by n + 1, so 0 passes the clock through unchanged.
  if (n.pred.mask != 0) result /= field(bank_[n.pred.reg], n.pred.mask) + 1;
  if (n.podf.mask != 0) result /= field(bank_[n.podf.reg], n.podf.mask) + 1;
  return result;
}

// The clock a clock the CCM makes comes from, as its selector picks it.
Clock CcmModel::source(Clock clock) const {
  const Node& n = node_of(clock);
  // A clock without a selector always takes its first source.
  return n.select.mask != 0 ? n.sources[field(bank_[n.select.reg], n.select.mask)] : n.sources[0];
}

double CcmModel::root_hz(ClockRoot root) const { return hz(kRoots[static_cast<int>(root)]); }

ModuleClock CcmModel::root_clock(ClockRoot root) const {
  Clock clock = kRoots[static_cast<int>(root)];
  std::uint32_t divider = 1;
  // Unlike hz, this multiplies the integer dividers on the way down and rounds only the analog
  // source, so the rate stays an exact ratio. For example, Uart selecting Pll3Div6 with
  // UART_CLK_PODF 1, above PLL3 at 480 MHz, yields 480000000 over 2 × 6 = 12.
  while (clock > kLastAnalog) {
    const Node& n = node_of(clock);
    divider *= n.fixed;
    if (n.pred.mask != 0) divider *= field(bank_[n.pred.reg], n.pred.mask) + 1;
    if (n.podf.mask != 0) divider *= field(bank_[n.podf.reg], n.podf.mask) + 1;
    clock = source(clock);
  }
  return ModuleClock(static_cast<std::uint64_t>(std::llround(hz(clock))), divider);
}

}  // namespace sim
