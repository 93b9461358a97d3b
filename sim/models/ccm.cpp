#include "ccm.h"

namespace sim {

namespace {

enum Reg : int {
  kCcr, kCsr, kCcsr, kCacrr, kCbcdr, kCbcmr, kCscmr1, kCscmr2, kCscdr1, kCs1cdr, kCs2cdr, kCdcdr,
  kCscdr2, kCscdr3, kCdhipr, kClpcr, kCisr, kCimr, kCcosr, kCgpr, kCcgr0, kCmeor = kCcgr0 + 7
};

constexpr std::uint32_t kCsrCoscReady = 1u << 5;

std::vector<RegisterLayout> layouts() {
  std::vector<RegisterLayout> s = {
      {0x00, 0x0401107Fu}, {0x08, 0x00000010u, 0}, {0x0C, 0x00000100u}, {0x10, 0x00000001u},
      {0x14, 0x000A8300u}, {0x18, 0x2DAE8324u},    {0x1C, 0x04900000u}, {0x20, 0x13192F06u},
      {0x24, 0x06490B00u}, {0x28, 0x0EC102C1u},    {0x2C, 0x007336C1u}, {0x30, 0x33F71F92u},
      {0x38, 0x00029150u}, {0x3C, 0x00030841u},    {0x48, 0x00000000u, 0}, {0x54, 0x00000079u},
      {0x58, 0x00000000u, 0xFFFFFFFFu, WriteKind::OneToClear},
      {0x5C, 0xFFFFFFFFu}, {0x60, 0x000A0001u},    {0x64, 0x0000FE62u},
  };
  for (std::uint32_t n = 0; n < 7; ++n) {
    const std::uint32_t reset = n == 2 ? 0xFC3FFFFFu : n == 3 ? 0xFFFFFFCFu : 0xFFFFFFFFu;
    s.push_back({0x68 + 4 * n, reset});
  }
  s.push_back({0x88, 0xFFFFFFFFu});  // CMEOR
  return s;
}

// The fields whose change goes through a handshake, and their CDHIPR bits.
struct Handshake {
  int reg;
  unsigned shift;
  unsigned bits;
  unsigned busy_bit;
};
constexpr Handshake kHandshakes[] = {
    {kCbcdr, 16, 3, 0},   // SEMC_PODF
    {kCbcdr, 10, 3, 1},   // AHB_PODF
    {kCbcdr, 25, 1, 5},   // PERIPH_CLK_SEL
    {kCacrr, 0, 3, 16},   // ARM_PODF
};

double divided(double hz, std::uint32_t podf) { return hz / (podf + 1); }

}  // namespace

CcmModel::CcmModel(Machine& machine, const CcmAnalogModel& analog)
    : BankModel(machine, layouts()), analog_(analog) {}

std::uint32_t CcmModel::value_of(int index) const {
  if (index == kCsr) return bank_[kCsr] | (analog_.crystal_up() ? kCsrCoscReady : 0u);
  if (index != kCdhipr) return bank_[index];
  std::uint32_t busy = 0;
  for (unsigned bit = 0; bit < 32; ++bit) {
    if (now() < busy_until_[bit]) busy |= 1u << bit;
  }
  return busy;
}

void CcmModel::written(int index, std::uint32_t before, std::uint32_t) {
  for (const Handshake& h : kHandshakes) {
    if (h.reg == index && field(before, h.shift, h.bits) != field(bank_[index], h.shift, h.bits)) {
      busy_until_[h.busy_bit] = now() + kHandshakeTime;
    }
  }
}

unsigned CcmModel::gate(int ccgr, int cg) const {
  return field(bank_[kCcgr0 + ccgr], 2u * static_cast<unsigned>(cg), 2);
}

double CcmModel::pll3_sw_hz() const {
  // PLL3_SW_CLK_SEL 1 takes PLL3's bypass clock, the oscillator.
  return (bank_[kCcsr] & 1u) ? analog_.osc_hz() : analog_.pll_hz(Pll::Usb1);
}

double CcmModel::periph_hz() const {
  const std::uint32_t cbcdr = bank_[kCbcdr], cbcmr = bank_[kCbcmr];
  if (cbcdr & (1u << 25)) {  // PERIPH_CLK_SEL: periph_clk2
    double clk2 = 0.0;
    switch (field(cbcmr, 12, 2)) {
      case 0: clk2 = pll3_sw_hz(); break;
      case 1:
      case 2: clk2 = analog_.osc_hz(); break;  // the oscillator, or PLL2's bypass clock (the same)
      default: break;
    }
    return divided(clk2, field(cbcdr, 27, 3));
  }
  switch (field(cbcmr, 18, 2)) {  // PRE_PERIPH_CLK_SEL
    case 0: return analog_.pll_hz(Pll::Sys);
    case 1: return analog_.pfd_hz(PfdBank::Pll2, 2);
    case 2: return analog_.pfd_hz(PfdBank::Pll2, 0);
    default: return divided(analog_.pll_hz(Pll::Arm), field(bank_[kCacrr], 0, 3));
  }
}

double CcmModel::ahb_hz() const { return divided(periph_hz(), field(bank_[kCbcdr], 10, 3)); }

double CcmModel::root_hz(ClockRoot root) const {
  const std::uint32_t cbcdr = bank_[kCbcdr];
  switch (root) {
    case ClockRoot::Core:
    case ClockRoot::Ahb: return ahb_hz();
    case ClockRoot::Ipg: return divided(ahb_hz(), field(cbcdr, 8, 2));
    case ClockRoot::Perclk: {
      const std::uint32_t cscmr1 = bank_[kCscmr1];
      const double source = (cscmr1 & (1u << 6)) ? analog_.osc_hz() : root_hz(ClockRoot::Ipg);
      return divided(source, field(cscmr1, 0, 6));
    }
    case ClockRoot::Semc: {
      double source = periph_hz();
      if (cbcdr & (1u << 6)) {  // SEMC_CLK_SEL: the alternate clock
        source = (cbcdr & (1u << 7)) ? analog_.pfd_hz(PfdBank::Pll3, 1) : analog_.pfd_hz(PfdBank::Pll2, 2);
      }
      return divided(source, field(cbcdr, 16, 3));
    }
    case ClockRoot::LcdifPixel: {
      const std::uint32_t cscdr2 = bank_[kCscdr2];
      if (field(cscdr2, 9, 3) != 0) return 0.0;  // only the divided pre-muxed clock is modelled
      double source = 0.0;
      switch (field(cscdr2, 15, 3)) {
        case 0: source = analog_.pll_hz(Pll::Sys); break;
        case 1: source = analog_.pfd_hz(PfdBank::Pll3, 3); break;
        case 2: source = analog_.pll_hz(Pll::Video); break;
        case 3: source = analog_.pfd_hz(PfdBank::Pll2, 0); break;
        case 4: source = analog_.pfd_hz(PfdBank::Pll2, 1); break;
        case 5: source = analog_.pfd_hz(PfdBank::Pll3, 1); break;
        default: break;
      }
      return divided(divided(source, field(cscdr2, 12, 3)), field(bank_[kCbcmr], 23, 3));
    }
    case ClockRoot::Flexio1:
    case ClockRoot::Flexio2: {
      const bool two = root == ClockRoot::Flexio2;
      const std::uint32_t sel = two ? field(bank_[kCscmr2], 19, 2) : field(bank_[kCdcdr], 7, 2);
      const std::uint32_t pred = two ? field(bank_[kCs1cdr], 9, 3) : field(bank_[kCdcdr], 12, 3);
      const std::uint32_t podf = two ? field(bank_[kCs1cdr], 25, 3) : field(bank_[kCdcdr], 9, 3);
      const double sources[] = {analog_.pll_hz(Pll::Audio), analog_.pfd_hz(PfdBank::Pll3, 2),
                                analog_.pll_hz(Pll::Video), pll3_sw_hz()};
      return divided(divided(sources[sel], pred), podf);
    }
    case ClockRoot::Uart: {
      const std::uint32_t cscdr1 = bank_[kCscdr1];
      const double source = (cscdr1 & (1u << 6)) ? analog_.osc_hz() : pll3_sw_hz() / 6.0;  // pll3_80m
      return divided(source, field(cscdr1, 0, 6));
    }
    case ClockRoot::Lpi2c: {
      const std::uint32_t cscdr2 = bank_[kCscdr2];
      const double source = (cscdr2 & (1u << 18)) ? analog_.osc_hz() : pll3_sw_hz() / 8.0;  // pll3_60m
      return divided(source, field(cscdr2, 19, 6));
    }
  }
  return 0.0;
}

}  // namespace sim
