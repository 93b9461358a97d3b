#include "models/scb.h"

namespace sim {

namespace {

enum Reg : int {
  kCpuid, kIcsr, kVtor, kAircr, kScr, kCcr, kShpr1, kShpr2, kShpr3, kShcsr, kCfsr, kHfsr, kDfsr, kMmfar, kBfar,
  kAfsr, kIdFirst, kIdLast = kIdFirst + 13, kClidr, kCtr, kCcsidr, kCsselr, kCpacr, kStir, kFpccr, kFpcar,
  kFpdscr, kMvfr0, kMvfr1, kMvfr2, kIciallu, kIcimvau, kDcimvac, kDcisw, kDccmvau, kDccmvac, kDccsw, kDccimvac,
  kDccisw, kBpiall, kItcmcr, kDtcmcr, kAhbpcr, kCacr, kAhbscr, kAbfsr
};

constexpr std::uint32_t kCpuidValue = 0x411FC271u;
constexpr std::uint32_t kClidrValue = 0x09000003u;
constexpr std::uint32_t kCtrValue = 0x8303C003u;
constexpr std::uint32_t kMvfr0Value = 0x10110021u;  // single precision, FPv5
constexpr std::uint32_t kMvfr1Value = 0x11000011u;
constexpr std::uint32_t kMvfr2Value = 0x00000040u;

constexpr std::uint32_t kScrBits = SCB_SCR_SLEEPONEXIT_Msk | SCB_SCR_SLEEPDEEP_Msk | SCB_SCR_SEVONPEND_Msk;
// STKALIGN reads as one; branch prediction is on from reset.
constexpr std::uint32_t kCcrReset = SCB_CCR_BP_Msk | SCB_CCR_STKALIGN_Msk;
constexpr std::uint32_t kCcrBits = SCB_CCR_NONBASETHRDENA_Msk | SCB_CCR_USERSETMPEND_Msk | SCB_CCR_UNALIGN_TRP_Msk |
                                   SCB_CCR_DIV_0_TRP_Msk | SCB_CCR_BFHFNMIGN_Msk | SCB_CCR_DC_Msk | SCB_CCR_IC_Msk |
                                   SCB_CCR_BP_Msk;
// SHCSR's enable bits of the configurable faults, kept by the core.
constexpr struct {
  int fault;
  std::uint32_t bit;
} kFaultEnables[] = {{kMemManage, SCB_SHCSR_MEMFAULTENA_Msk},
                     {kBusFault, SCB_SHCSR_BUSFAULTENA_Msk},
                     {kUsageFault, SCB_SHCSR_USGFAULTENA_Msk}};
constexpr std::uint32_t kFpccrReset = FPU_FPCCR_ASPEN_Msk | FPU_FPCCR_LSPEN_Msk;
constexpr std::uint32_t kFpccrBits = FPU_FPCCR_LSPACT_Msk | FPU_FPCCR_USER_Msk | FPU_FPCCR_THREAD_Msk |
                                     FPU_FPCCR_HFRDY_Msk | FPU_FPCCR_MMRDY_Msk | FPU_FPCCR_BFRDY_Msk |
                                     FPU_FPCCR_MONRDY_Msk | FPU_FPCCR_LSPEN_Msk | FPU_FPCCR_ASPEN_Msk;
constexpr std::uint32_t kFpdscrBits = FPU_FPDSCR_RMODE_Msk | FPU_FPDSCR_FZ_Msk | FPU_FPDSCR_DN_Msk | FPU_FPDSCR_AHP_Msk;

// Offsets from 0xE000ED00; the registers from STIR on sit in the second range at 0xE000EF00.
std::vector<RegisterLayout> layouts() {
  constexpr WriteKind W1C = WriteKind::OneToClear;
  constexpr RegisterLayout kPriorities{0, 0, 0xFFFFFFFFu, WriteKind::Plain, 32, true};
  std::vector<RegisterLayout> s = {
      {0x00, kCpuidValue, 0}, {0x04, 0, 0},  // ICSR, VTOR and AIRCR: the core's state
      {0x08, 0, 0},           {0x0C, 0, 0},         {0x10, 0, kScrBits}, {0x14, kCcrReset, kCcrBits},
  };
  for (std::uint32_t n = 0; n < 3; ++n) {
    RegisterLayout shpr = kPriorities;
    shpr.offset = 0x18 + 4 * n;
    s.push_back(shpr);
  }
  s.insert(s.end(), {{0x24, 0, 0}, {0x28, 0, 0xFFFFFFFFu, W1C}, {0x2C, 0, 0xFFFFFFFFu, W1C},
                     {0x30, 0, 0xFFFFFFFFu, W1C}, {0x34, 0}, {0x38, 0}, {0x3C, 0}});
  for (std::uint32_t offset = 0x40; offset <= 0x74; offset += 4) s.push_back({offset, 0, 0});  // ID_*
  s.insert(s.end(), {{0x78, kClidrValue, 0}, {0x7C, kCtrValue, 0}, {0x80, 0, 0},
                     {0x84, 0, SCB_CSSELR_IND_Msk | SCB_CSSELR_LEVEL_Msk}, {0x88, 0, SCB_CPACR_CP10_CP11_FULL},
                     {0x200, 0, 0},  // STIR
                     {0x234, kFpccrReset, kFpccrBits}, {0x238, 0, FPU_FPCAR_ADDRESS_Msk}, {0x23C, 0, kFpdscrBits},
                     {0x240, kMvfr0Value, 0}, {0x244, kMvfr1Value, 0}, {0x248, kMvfr2Value, 0}});
  for (const std::uint32_t offset : {0x250u, 0x258u, 0x25Cu, 0x260u, 0x264u, 0x268u, 0x26Cu, 0x270u, 0x274u, 0x278u}) {
    s.push_back({offset, 0, 0});  // cache maintenance
  }
  s.insert(s.end(), {{0x290, 0}, {0x294, 0}, {0x298, 0}, {0x29C, 0}, {0x2A0, 0}, {0x2A8, 0, 0xFFFFFFFFu, W1C}});
  return s;
}

bool write_only(int index) { return index == kStir || (index >= kIciallu && index <= kBpiall); }

// The exception whose priority is byte `byte` of SHPR1..3, or 0 where the byte is reserved.
int shpr_exception(int index, unsigned byte) {
  const int exception = 4 + 4 * (index - kShpr1) + static_cast<int>(byte);
  const bool has_byte = exception == kMemManage || exception == kBusFault || exception == kUsageFault ||
                        exception == kSvCall || exception == kDebugMonitor || exception == kPendSv ||
                        exception == kSysTick;
  return has_byte ? exception : 0;
}

}  // namespace

ScbModel::ScbModel(Machine& machine) : BankModel(machine, layouts()) {}

bool ScbModel::icache_enabled() const { return (bank_[kCcr] & SCB_CCR_IC_Msk) != 0; }
bool ScbModel::dcache_enabled() const { return (bank_[kCcr] & SCB_CCR_DC_Msk) != 0; }
std::uint32_t ScbModel::cpacr() const { return bank_[kCpacr]; }
std::uint32_t ScbModel::shcsr_enables() const {
  std::uint32_t enables = 0;
  for (const auto& f : kFaultEnables) {
    if (cpu().fault_enabled(f.fault)) enables |= f.bit;
  }
  return enables;
}

void ScbModel::reading(int index) {
  const Cpu& c = cpu();
  std::uint32_t& value = bank_[index];
  switch (index) {
    case kIcsr: {
      value = static_cast<std::uint32_t>(c.active_exception()) & SCB_ICSR_VECTACTIVE_Msk;
      value |= (static_cast<std::uint32_t>(c.highest_pending()) << SCB_ICSR_VECTPENDING_Pos) & SCB_ICSR_VECTPENDING_Msk;
      for (int irq = 0; irq < kIrqCount; ++irq) {
        if (c.pending(kFirstIrq + irq)) {
          value |= SCB_ICSR_ISRPENDING_Msk;
          break;
        }
      }
      if (c.pending(kSysTick)) value |= SCB_ICSR_PENDSTSET_Msk;
      if (c.pending(kPendSv)) value |= SCB_ICSR_PENDSVSET_Msk;
      if (c.pending(kNmi)) value |= SCB_ICSR_NMIPENDSET_Msk;
      break;
    }
    case kVtor: value = c.vtor(); break;
    case kAircr:
      value = SCB_AIRCR_VECTKEYSTAT_VALUE << SCB_AIRCR_VECTKEY_Pos | c.prigroup() << SCB_AIRCR_PRIGROUP_Pos;
      break;
    case kShpr1:
    case kShpr2:
    case kShpr3:
      value = 0;
      for (unsigned byte = 0; byte < 4; ++byte) {
        const int exception = shpr_exception(index, byte);
        if (exception != 0) value |= static_cast<std::uint32_t>(c.priority(exception)) << (8 * byte);
      }
      break;
    case kShcsr: {
      value = shcsr_enables();
      const struct {
        int exception;
        std::uint32_t active;
      } kActive[] = {{kMemManage, SCB_SHCSR_MEMFAULTACT_Msk}, {kBusFault, SCB_SHCSR_BUSFAULTACT_Msk},
                     {kUsageFault, SCB_SHCSR_USGFAULTACT_Msk}, {kSvCall, SCB_SHCSR_SVCALLACT_Msk},
                     {kDebugMonitor, SCB_SHCSR_MONITORACT_Msk}, {kPendSv, SCB_SHCSR_PENDSVACT_Msk},
                     {kSysTick, SCB_SHCSR_SYSTICKACT_Msk}};
      for (const auto& a : kActive) {
        if (c.active(a.exception)) value |= a.active;
      }
      if (c.pending(kUsageFault)) value |= SCB_SHCSR_USGFAULTPENDED_Msk;
      if (c.pending(kMemManage)) value |= SCB_SHCSR_MEMFAULTPENDED_Msk;
      if (c.pending(kBusFault)) value |= SCB_SHCSR_BUSFAULTPENDED_Msk;
      if (c.pending(kSvCall)) value |= SCB_SHCSR_SVCALLPENDED_Msk;
      break;
    }
    case kCcsidr: value = (bank_[kCsselr] & SCB_CSSELR_IND_Msk) != 0 ? kICacheCcsidr : kDCacheCcsidr; break;
    default:
      if (write_only(index)) {
        const std::uint32_t address = kBase + bank_.layout(index).offset;
        machine().fault(std::string("SCB: read of write-only register at ") + hex32(address));
      }
  }
}

void ScbModel::written(int index, std::uint32_t before, std::uint32_t value) {
  Cpu& c = cpu();
  switch (index) {
    case kIcsr:
      if (value & SCB_ICSR_PENDSVSET_Msk) c.set_pending(kPendSv);
      if (value & SCB_ICSR_PENDSVCLR_Msk) c.clear_pending(kPendSv);
      if (value & SCB_ICSR_PENDSTSET_Msk) c.set_pending(kSysTick);
      if (value & SCB_ICSR_PENDSTCLR_Msk) c.clear_pending(kSysTick);
      if (value & SCB_ICSR_NMIPENDSET_Msk) c.set_pending(kNmi);
      break;
    case kVtor: c.set_vtor(value); break;
    case kAircr:
      if (field(value, SCB_AIRCR_VECTKEY_Msk) != SCB_AIRCR_VECTKEY_VALUE) break;  // without the key: ignored
      c.set_prigroup(field(value, SCB_AIRCR_PRIGROUP_Msk));
      if (value & SCB_AIRCR_SYSRESETREQ_Msk) machine().fault("system reset requested through AIRCR.SYSRESETREQ");
      break;
    case kShpr1:
    case kShpr2:
    case kShpr3:
      for (unsigned byte = 0; byte < 4; ++byte) {
        const int exception = shpr_exception(index, byte);
        if (exception != 0) c.set_priority(exception, static_cast<std::uint8_t>(value >> (8 * byte)));
      }
      break;
    case kShcsr:
      for (const auto& f : kFaultEnables) c.set_fault_enabled(f.fault, (value & f.bit) != 0);
      break;
    case kCcr: caches_switched(before); break;
    case kStir: c.set_pending(kFirstIrq + static_cast<int>(value & SCB_STIR_INTID_Msk)); break;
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
    default: break;
  }
}

void ScbModel::caches_switched(std::uint32_t before) {
  const std::uint32_t ccr = bank_[kCcr];
  if ((before ^ ccr) & SCB_CCR_IC_Msk) record((ccr & SCB_CCR_IC_Msk) ? CacheOp::ICacheOn : CacheOp::ICacheOff, ccr);
  if ((before ^ ccr) & SCB_CCR_DC_Msk) {
    record((ccr & SCB_CCR_DC_Msk) ? CacheOp::DCacheOn : CacheOp::DCacheOff, ccr);
    if (ccr & SCB_CCR_DC_Msk) {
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
  const std::uint32_t set = field(operand, SCB_DCISW_SET_Msk);
  const std::uint32_t way = field(operand, SCB_DCISW_WAY_Msk);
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
