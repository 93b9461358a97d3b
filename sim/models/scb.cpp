#include "scb.h"

namespace sim {

namespace {

// Offsets from 0xE000ED00.
constexpr std::uint32_t kCpuid = 0x00, kIcsr = 0x04, kVtor = 0x08, kAircr = 0x0C, kScr = 0x10,
                        kCcr = 0x14, kShpr = 0x18, kShcsr = 0x24, kCfsr = 0x28, kHfsr = 0x2C,
                        kDfsr = 0x30, kMmfar = 0x34, kBfar = 0x38, kAfsr = 0x3C, kIdFirst = 0x40,
                        kIdLast = 0x74, kClidr = 0x78, kCtr = 0x7C, kCcsidr = 0x80, kCsselr = 0x84,
                        kCpacr = 0x88, kStir = 0x200, kFpccr = 0x234, kFpcar = 0x238,
                        kFpdscr = 0x23C, kMvfr0 = 0x240, kMvfr1 = 0x244, kMvfr2 = 0x248,
                        kIciallu = 0x250, kIcimvau = 0x258, kDcimvac = 0x25C, kDcisw = 0x260,
                        kDccmvau = 0x264, kDccmvac = 0x268, kDccsw = 0x26C, kDccimvac = 0x270,
                        kDccisw = 0x274, kBpiall = 0x278, kItcmcr = 0x290, kDtcmcr = 0x294,
                        kAhbpcr = 0x298, kCacr = 0x29C, kAhbscr = 0x2A0, kAbfsr = 0x2A8;

constexpr std::uint32_t kCpuidValue = 0x411FC271u;
constexpr std::uint32_t kClidrValue = 0x09000003u;
constexpr std::uint32_t kCtrValue = 0x8303C003u;
constexpr std::uint32_t kMvfr0Value = 0x10110021u;  // single precision, FPv5
constexpr std::uint32_t kMvfr1Value = 0x11000011u;
constexpr std::uint32_t kMvfr2Value = 0x00000040u;

constexpr std::uint32_t kIcsrPendStClr = 1u << 25, kIcsrPendStSet = 1u << 26,
                        kIcsrPendSvClr = 1u << 27, kIcsrPendSvSet = 1u << 28,
                        kIcsrNmiPendSet = 1u << 31;

// Exceptions whose priority byte exists in SHPR1..3 (4..15 without the reserved numbers).
bool has_priority_byte(int exception) {
  return exception == kMemManage || exception == kBusFault || exception == kUsageFault ||
         exception == kSvCall || exception == kDebugMonitor || exception == kPendSv ||
         exception == kSysTick;
}

void write_field(std::uint32_t& reg, std::uint32_t value, std::uint32_t mask) {
  reg = (reg & ~mask) | (value & mask);
}

}  // namespace

std::uint32_t ScbModel::icsr() {
  const Cpu& c = cpu();
  std::uint32_t value = static_cast<std::uint32_t>(c.active_exception()) & 0x1FFu;
  value |= (static_cast<std::uint32_t>(c.highest_pending()) & 0x1FFu) << 12;
  for (int irq = 0; irq < kIrqCount; ++irq) {
    if (c.pending(kFirstIrq + irq)) {
      value |= 1u << 22;  // ISRPENDING
      break;
    }
  }
  if (c.pending(kSysTick)) value |= kIcsrPendStSet;
  if (c.pending(kPendSv)) value |= kIcsrPendSvSet;
  if (c.pending(kNmi)) value |= kIcsrNmiPendSet;
  return value;
}

void ScbModel::write_icsr(std::uint32_t value) {
  if (value & kIcsrPendSvSet) cpu().set_pending(kPendSv);
  if (value & kIcsrPendSvClr) cpu().clear_pending(kPendSv);
  if (value & kIcsrPendStSet) cpu().set_pending(kSysTick);
  if (value & kIcsrPendStClr) cpu().clear_pending(kSysTick);
  if (value & kIcsrNmiPendSet) cpu().set_pending(kNmi);
}

std::uint32_t ScbModel::shcsr() {
  const Cpu& c = cpu();
  std::uint32_t value = shcsr_ & kShcsrEnables;
  const struct {
    int exception;
    int active_bit;
  } kBits[] = {{kMemManage, 0}, {kBusFault, 1}, {kUsageFault, 3}, {kSvCall, 7},
               {kDebugMonitor, 8}, {kPendSv, 10}, {kSysTick, 11}};
  for (const auto& b : kBits) {
    if (c.active(b.exception)) value |= 1u << b.active_bit;
  }
  if (c.pending(kUsageFault)) value |= 1u << 12;
  if (c.pending(kMemManage)) value |= 1u << 13;
  if (c.pending(kBusFault)) value |= 1u << 14;
  if (c.pending(kSvCall)) value |= 1u << 15;
  return value;
}

std::uint32_t ScbModel::read(std::uint32_t offset, unsigned width) {
  if (offset >= kShpr && offset < kShpr + 12) {
    std::uint32_t value = 0;
    for (unsigned byte = 0; byte < width / 8; ++byte) {
      const int exception = static_cast<int>(4 + offset - kShpr + byte);
      if (has_priority_byte(exception)) {
        value |= static_cast<std::uint32_t>(cpu().priority(exception)) << (8 * byte);
      }
    }
    return value;
  }
  if (!width_is(width, 32, offset)) return 0;
  if (offset >= kIdFirst && offset <= kIdLast) return 0;
  switch (offset) {
    case kCpuid: return kCpuidValue;
    case kIcsr: return icsr();
    case kVtor: return cpu().vtor();
    case kAircr: return 0xFA050000u | (cpu().prigroup() << 8);
    case kScr: return scr_;
    case kCcr: return ccr_;
    case kShcsr: return shcsr();
    case kCfsr: return cfsr_;
    case kHfsr: return hfsr_;
    case kDfsr: return dfsr_;
    case kMmfar: return mmfar_;
    case kBfar: return bfar_;
    case kAfsr: return afsr_;
    case kClidr: return kClidrValue;
    case kCtr: return kCtrValue;
    case kCcsidr: return (csselr_ & 1u) != 0 ? kICacheCcsidr : kDCacheCcsidr;
    case kCsselr: return csselr_;
    case kCpacr: return cpacr_;
    case kFpccr: return fpccr_;
    case kFpcar: return fpcar_;
    case kFpdscr: return fpdscr_;
    case kMvfr0: return kMvfr0Value;
    case kMvfr1: return kMvfr1Value;
    case kMvfr2: return kMvfr2Value;
    case kItcmcr: return itcmcr_;
    case kDtcmcr: return dtcmcr_;
    case kAhbpcr: return ahbpcr_;
    case kCacr: return cacr_;
    case kAhbscr: return ahbscr_;
    case kAbfsr: return abfsr_;
    case kStir:
    case kIciallu:
    case kIcimvau:
    case kDcimvac:
    case kDcisw:
    case kDccmvau:
    case kDccmvac:
    case kDccsw:
    case kDccimvac:
    case kDccisw:
    case kBpiall:
      machine().fault(std::string("SCB: read of write-only register at ") + hex32(kBase + offset));
      return 0;
    default: return no_register(offset, width, false);
  }
}

void ScbModel::write(std::uint32_t offset, unsigned width, std::uint32_t value) {
  if (offset >= kShpr && offset < kShpr + 12) {
    for (unsigned byte = 0; byte < width / 8; ++byte) {
      const int exception = static_cast<int>(4 + offset - kShpr + byte);
      if (has_priority_byte(exception)) cpu().set_priority(exception, static_cast<std::uint8_t>(value >> (8 * byte)));
    }
    return;
  }
  if (!width_is(width, 32, offset)) return;
  if (offset >= kIdFirst && offset <= kIdLast) return;
  switch (offset) {
    case kIcsr: write_icsr(value); break;
    case kVtor: cpu().set_vtor(value); break;
    case kAircr:
      if ((value >> 16) != 0x05FAu) break;  // without the key the write is ignored
      cpu().set_prigroup((value >> 8) & 7u);
      if (value & (1u << 2)) machine().fault("system reset requested through AIRCR.SYSRESETREQ");
      break;
    case kScr: scr_ = value & 0x16u; break;
    case kCcr: write_ccr(value); break;
    case kShcsr: write_field(shcsr_, value, kShcsrEnables); break;
    case kCfsr: cfsr_ &= ~value; break;
    case kHfsr: hfsr_ &= ~value; break;
    case kDfsr: dfsr_ &= ~value; break;
    case kMmfar: mmfar_ = value; break;
    case kBfar: bfar_ = value; break;
    case kAfsr: afsr_ = value; break;
    case kCsselr: csselr_ = value & 0xFu; break;
    case kCpacr: cpacr_ = value & 0x00F00000u; break;
    case kStir: cpu().set_pending(kFirstIrq + static_cast<int>(value & 0x1FFu)); break;
    case kFpccr: write_field(fpccr_, value, 0xC000037Bu); break;
    case kFpcar: fpcar_ = value & ~7u; break;
    case kFpdscr: fpdscr_ = value & 0x07C00000u; break;
    case kIciallu: record(CacheOp::Iciallu, value); break;
    case kIcimvau: record(CacheOp::Icimvau, value); break;
    case kDcimvac: record(CacheOp::Dcimvac, value); break;
    case kDcisw: set_way(CacheOp::Dcisw, value); break;
    case kDccmvau: record(CacheOp::Dccmvau, value); break;
    case kDccmvac: record(CacheOp::Dccmvac, value); break;
    case kDccsw: set_way(CacheOp::Dccsw, value); break;
    case kDccimvac: record(CacheOp::Dccimvac, value); break;
    case kDccisw: set_way(CacheOp::Dccisw, value); break;
    case kBpiall: record(CacheOp::Bpiall, value); break;
    case kItcmcr: itcmcr_ = value; break;
    case kDtcmcr: dtcmcr_ = value; break;
    case kAhbpcr: ahbpcr_ = value; break;
    case kCacr: cacr_ = value; break;
    case kAhbscr: ahbscr_ = value; break;
    case kAbfsr: abfsr_ &= ~value; break;
    case kCpuid:
    case kClidr:
    case kCtr:
    case kCcsidr:
    case kMvfr0:
    case kMvfr1:
    case kMvfr2: break;  // read-only: writes are ignored
    default: no_register(offset, width, true);
  }
}

void ScbModel::write_ccr(std::uint32_t value) {
  const std::uint32_t before = ccr_;
  ccr_ = (value & 0x0007031Bu) | 0x200u;  // STKALIGN reads as one
  if ((before ^ ccr_) & kCcrIc) record((ccr_ & kCcrIc) ? CacheOp::ICacheOn : CacheOp::ICacheOff, ccr_);
  if ((before ^ ccr_) & kCcrDc) {
    record((ccr_ & kCcrDc) ? CacheOp::DCacheOn : CacheOp::DCacheOff, ccr_);
    if (ccr_ & kCcrDc) {
      // From now on any write may allocate a line and leave it dirty.
      dcache_may_be_dirty_ = true;
      dcache_may_hold_lines_ = true;
    }
    walk_clean_.reset();
    walk_invalidate_.reset();
  }
}

void ScbModel::record(CacheOp op, std::uint32_t operand) { cache_events_.push_back(CacheEvent{now(), op, operand}); }

void ScbModel::set_way(CacheOp op, std::uint32_t operand) {
  record(op, operand);
  const std::uint32_t set = (operand >> 5) & 0x1FFu;
  const std::uint32_t way = operand >> 30;
  // Only a walk made while the cache is off leaves it in a known state at its end.
  if (dcache_enabled() || set >= kDCacheLines / 4) return;
  const std::size_t line = set * 4 + way;
  const bool cleans = op != CacheOp::Dcisw;
  const bool invalidates = op != CacheOp::Dccsw;
  if (cleans) {
    walk_clean_.set(line);
    if (walk_clean_.all()) {
      dcache_may_be_dirty_ = false;
      walk_clean_.reset();
    }
  }
  if (invalidates) {
    if (!cleans && dcache_may_be_dirty_) {
      machine().fault("SCB: DCISW invalidates a data-cache line that may hold data not yet written back");
    }
    walk_invalidate_.set(line);
    if (walk_invalidate_.all()) {
      dcache_may_hold_lines_ = false;
      walk_invalidate_.reset();
    }
  }
}

}  // namespace sim
