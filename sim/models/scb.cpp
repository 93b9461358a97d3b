/*
 * Models the system control block and the core registers in its second range as a register bank.
 * reading() overwrites the stored word of the core-owned registers (ICSR, VTOR, AIRCR, SHPR1..3,
 * SHCSR, CCSIDR) from the Cpu's state. written() turns writes to them into Cpu calls.
 * Cache-maintenance writes are appended to cache_events_ with the current cycle. Set/way writes
 * also mark lines in two bitsets, so that a complete clean or invalidate walk made while the data
 * cache is off clears the flags that switching the data cache on in CCR raises. Reading STIR or a
 * cache-maintenance register is reported through machine().fault().
 */
#include "models/scb.h"

namespace sim {

namespace {

constexpr std::uint32_t kCpuidValue = 0x411FC271u;
constexpr std::uint32_t kClidrValue = 0x09000003u;
constexpr std::uint32_t kCtrValue = 0x8303C003u;
constexpr std::uint32_t kMvfr0Value = 0x10110021u;  // single precision, FPv5
constexpr std::uint32_t kMvfr1Value = 0x11000011u;
constexpr std::uint32_t kMvfr2Value = 0x00000040u;

// The SCR bits software may change; the table's fourth column is a register's writable mask, so
// any other SCR bit written is dropped.
constexpr std::uint32_t kScrBits = SCB_SCR_SLEEPONEXIT_Msk | SCB_SCR_SLEEPDEEP_Msk | SCB_SCR_SEVONPEND_Msk;
// STKALIGN reads as one; branch prediction is on from reset.
constexpr std::uint32_t kCcrReset = SCB_CCR_BP_Msk | SCB_CCR_STKALIGN_Msk;
// STKALIGN is not in this mask, so it keeps its reset value of one whatever software writes.
constexpr std::uint32_t kCcrBits = SCB_CCR_NONBASETHRDENA_Msk | SCB_CCR_USERSETMPEND_Msk | SCB_CCR_UNALIGN_TRP_Msk |
                                   SCB_CCR_DIV_0_TRP_Msk | SCB_CCR_BFHFNMIGN_Msk | SCB_CCR_DC_Msk | SCB_CCR_IC_Msk |
                                   SCB_CCR_BP_Msk;
// SHCSR's enable bits of the configurable faults, kept by the core.
constexpr struct {
  // Exception number handed to the Cpu's fault-enable calls.
  int fault;
  // The matching SHCSR enable bit, used both to build SHCSR on a read and to split a written
  // value.
  std::uint32_t bit;
} kFaultEnables[] = {{kMemManage, SCB_SHCSR_MEMFAULTENA_Msk},
                     {kBusFault, SCB_SHCSR_BUSFAULTENA_Msk},
                     {kUsageFault, SCB_SHCSR_USGFAULTENA_Msk}};
// FPCCR comes out of reset with ASPEN and LSPEN set.
constexpr std::uint32_t kFpccrReset = FPU_FPCCR_ASPEN_Msk | FPU_FPCCR_LSPEN_Msk;
constexpr std::uint32_t kFpccrBits = FPU_FPCCR_LSPACT_Msk | FPU_FPCCR_USER_Msk | FPU_FPCCR_THREAD_Msk |
                                     FPU_FPCCR_HFRDY_Msk | FPU_FPCCR_MMRDY_Msk | FPU_FPCCR_BFRDY_Msk |
                                     FPU_FPCCR_MONRDY_Msk | FPU_FPCCR_LSPEN_Msk | FPU_FPCCR_ASPEN_Msk;
// FPDSCR keeps only the default rounding mode, flush-to-zero, default-NaN and alternative
// half-precision fields.
constexpr std::uint32_t kFpdscrBits = FPU_FPDSCR_RMODE_Msk | FPU_FPDSCR_FZ_Msk | FPU_FPDSCR_DN_Msk | FPU_FPDSCR_AHP_Msk;

// Offsets from 0xE000ED00; the registers from STIR on sit in the second range at 0xE000EF00.
constexpr std::uint32_t kAll = 0xFFFFFFFFu;
// Registers of this kind clear the bits written as one: CFSR, HFSR, DFSR and ABFSR.
constexpr WriteKind W1C = WriteKind::OneToClear;
// Each entry gives name, offset, reset value and writable mask; a mask of 0 makes the stored word
// read-only. An entry with .count stands for that many consecutive words, so ID_PFR covers 0x40
// and 0x44 and ID_ISAR covers 0x60..0x70.
constexpr auto kRegisters = register_table({
    {"CPUID", 0x00, kCpuidValue, 0},
    {"ICSR", 0x04, 0, 0},  // ICSR, VTOR and AIRCR: the core's state
    {"VTOR", 0x08, 0, 0},
    {"AIRCR", 0x0C, 0, 0},
    {"SCR", 0x10, 0, kScrBits},
    {"CCR", 0x14, kCcrReset, kCcrBits},
    {"SHPR1", 0x18, 0, kAll, WriteKind::Plain, 32, true},
    {"SHPR2", 0x1C, 0, kAll, WriteKind::Plain, 32, true},
    {"SHPR3", 0x20, 0, kAll, WriteKind::Plain, 32, true},
    {"SHCSR", 0x24, 0, 0},  // the fault enables: the core's state
    {"CFSR", 0x28, 0, kAll, W1C},
    {"HFSR", 0x2C, 0, kAll, W1C},
    {"DFSR", 0x30, 0, kAll, W1C},
    {"MMFAR", 0x34},
    {"BFAR", 0x38},
    {"AFSR", 0x3C},
    {.name = "ID_PFR", .offset = 0x40, .writable = 0, .count = 2},
    {"ID_DFR", 0x48, 0, 0},
    {"ID_AFR", 0x4C, 0, 0},
    {.name = "ID_MMFR", .offset = 0x50, .writable = 0, .count = 4},
    {.name = "ID_ISAR", .offset = 0x60, .writable = 0, .count = 5},
    {"reserved", 0x74, 0, 0},  // reads as zero, as the identification block ends
    {"CLIDR", 0x78, kClidrValue, 0},
    {"CTR", 0x7C, kCtrValue, 0},
    {"CCSIDR", 0x80, 0, 0},
    {"CSSELR", 0x84, 0, SCB_CSSELR_IND_Msk | SCB_CSSELR_LEVEL_Msk},
    {"CPACR", 0x88, 0, SCB_CPACR_CP10_CP11_FULL},
    {"STIR", 0x200, 0, 0},
    {"FPCCR", 0x234, kFpccrReset, kFpccrBits},
    {"FPCAR", 0x238, 0, FPU_FPCAR_ADDRESS_Msk},
    {"FPDSCR", 0x23C, 0, kFpdscrBits},
    {"MVFR0", 0x240, kMvfr0Value, 0},
    {"MVFR1", 0x244, kMvfr1Value, 0},
    {"MVFR2", 0x248, kMvfr2Value, 0},
    {"ICIALLU", 0x250, 0, 0},  // cache maintenance, ICIALLU .. BPIALL
    {"ICIMVAU", 0x258, 0, 0},
    {"DCIMVAC", 0x25C, 0, 0},
    {"DCISW", 0x260, 0, 0},
    {"DCCMVAU", 0x264, 0, 0},
    {"DCCMVAC", 0x268, 0, 0},
    {"DCCSW", 0x26C, 0, 0},
    {"DCCIMVAC", 0x270, 0, 0},
    {"DCCISW", 0x274, 0, 0},
    {"BPIALL", 0x278, 0, 0},
    {"ITCMCR", 0x290},
    {"DTCMCR", 0x294},
    {"AHBPCR", 0x298},
    {"CACR", 0x29C},
    {"AHBSCR", 0x2A0},
    {"ABFSR", 0x2A8, 0, kAll, W1C},
});
// A register's index in the bank, by its name.
consteval int reg(std::string_view name) { return index_of(kRegisters, name); }
// SHPR1..3 by number, and the run of write-only registers.
static_assert(reg("SHPR3") == reg("SHPR1") + 2 && reg("BPIALL") == reg("ICIALLU") + 9);

// The static_assert above keeps ICIALLU..BPIALL contiguous, so this range test covers exactly
// those ten registers.
bool write_only(int index) { return index == reg("STIR") || (index >= reg("ICIALLU") && index <= reg("BPIALL")); }

// The exception whose priority is byte `byte` of SHPR1..3, or 0 where the byte is reserved.
int shpr_exception(int index, unsigned byte) {
  // SHPR1 byte 0 belongs to exception 4 and each further byte to the next number, e.g. SHPR2 byte
  // 3 gives 4 + 4·1 + 3 = 11 and SHPR3 byte 2 gives 4 + 8 + 2 = 14.
  const int exception = 4 + 4 * (index - reg("SHPR1")) + static_cast<int>(byte);
  // Only the seven listed exceptions own a byte; any other byte yields 0, so reads leave it zero
  // and writes to it are dropped.
  const bool has_byte = exception == kMemManage || exception == kBusFault || exception == kUsageFault ||
                        exception == kSvCall || exception == kDebugMonitor || exception == kPendSv ||
                        exception == kSysTick;
  return has_byte ? exception : 0;
}

}  // namespace

ScbModel::ScbModel(Machine& machine) : BankModel(machine, kRegisters) {}

// Read from the stored CCR word, which holds what software last wrote under kCcrBits.
bool ScbModel::icache_enabled() const { return (bank_[reg("CCR")] & SCB_CCR_IC_Msk) != 0; }
bool ScbModel::dcache_enabled() const { return (bank_[reg("CCR")] & SCB_CCR_DC_Msk) != 0; }
std::uint32_t ScbModel::cpacr() const { return bank_[reg("CPACR")]; }
// Built from the Cpu's fault enables rather than the bank, since SHCSR has a writable mask of 0
// and never stores them.
std::uint32_t ScbModel::shcsr_enables() const {
  std::uint32_t enables = 0;
  for (const auto& f : kFaultEnables) {
    if (cpu().fault_enabled(f.fault)) enables |= f.bit;
  }
  return enables;
}

void ScbModel::reading(int index) {
  const Cpu& c = cpu();
  // Assignments through this reference overwrite the bank's stored word for the register being
  // read.
  std::uint32_t& value = bank_[index];
  switch (index) {
    case reg("ICSR"): {
      // VECTACTIVE and VECTPENDING are each masked to their field, so a larger exception number is
      // truncated.
      value = static_cast<std::uint32_t>(c.active_exception()) & SCB_ICSR_VECTACTIVE_Msk;
      value |= (static_cast<std::uint32_t>(c.highest_pending()) << SCB_ICSR_VECTPENDING_Pos) & SCB_ICSR_VECTPENDING_Msk;
      // ISRPENDING reports any pending external interrupt; the scan stops at the first one found.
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
    case reg("VTOR"): value = c.vtor(); break;
    case reg("AIRCR"):
      // The read returns VECTKEYSTAT and PRIGROUP; every other AIRCR bit reads as zero.
      value = SCB_AIRCR_VECTKEYSTAT_VALUE << SCB_AIRCR_VECTKEY_Pos | c.prigroup() << SCB_AIRCR_PRIGROUP_Pos;
      break;
    case reg("SHPR1"):
    case reg("SHPR2"):
    case reg("SHPR3"):
      // Cleared first so reserved bytes read as zero; each owned byte is placed at bits 8·byte.
      value = 0;
      for (unsigned byte = 0; byte < 4; ++byte) {
        const int exception = shpr_exception(index, byte);
        if (exception != 0) value |= static_cast<std::uint32_t>(c.priority(exception)) << (8 * byte);
      }
      break;
    case reg("SHCSR"): {
      // Enable bits first, then the active bits of seven exceptions and the pended bits of four.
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
    // Only CSSELR.IND chooses the geometry (nonzero selects the instruction cache); the LEVEL
    // field is ignored.
    case reg("CCSIDR"): value = (bank_[reg("CSSELR")] & SCB_CSSELR_IND_Msk) != 0 ? kICacheCcsidr : kDCacheCcsidr; break;
    default:
      // The reported address is kBase plus the bank offset, e.g. STIR at offset 0x200 gives kBase
      // + 0x200.
      if (write_only(index)) {
        const std::uint32_t address = kBase + bank_.offset(index);
        machine().fault("SCB: read of write-only register " + bank_.name(index) + " at " + hex32(address));
      }
  }
}

void ScbModel::written(int index, std::uint32_t before, std::uint32_t value) {
  Cpu& c = cpu();
  switch (index) {
    case reg("ICSR"):
      // Set is applied before clear, so a write with both PENDSVSET and PENDSVCLR leaves PendSV
      // not pending.
      if (value & SCB_ICSR_PENDSVSET_Msk) c.set_pending(kPendSv);
      if (value & SCB_ICSR_PENDSVCLR_Msk) c.clear_pending(kPendSv);
      if (value & SCB_ICSR_PENDSTSET_Msk) c.set_pending(kSysTick);
      if (value & SCB_ICSR_PENDSTCLR_Msk) c.clear_pending(kSysTick);
      if (value & SCB_ICSR_NMIPENDSET_Msk) c.set_pending(kNmi);
      break;
    case reg("VTOR"): c.set_vtor(value); break;
    case reg("AIRCR"):
      // A keyless write changes neither PRIGROUP nor anything else.
      if (field(value, SCB_AIRCR_VECTKEY_Msk) != SCB_AIRCR_VECTKEY_VALUE) break;  // without the key: ignored
      c.set_prigroup(field(value, SCB_AIRCR_PRIGROUP_Msk));
      // A reset request is reported through machine().fault() instead of resetting the machine.
      if (value & SCB_AIRCR_SYSRESETREQ_Msk) machine().fault("system reset requested through AIRCR.SYSRESETREQ");
      break;
    case reg("SHPR1"):
    case reg("SHPR2"):
    case reg("SHPR3"):
      for (unsigned byte = 0; byte < 4; ++byte) {
        const int exception = shpr_exception(index, byte);
        // Reserved byte positions are skipped; each owned byte's priority comes from bits
        // 8·byte..8·byte+7.
        if (exception != 0) c.set_priority(exception, static_cast<std::uint8_t>(value >> (8 * byte)));
      }
      break;
    case reg("SHCSR"):
      // Every enable is rewritten, so a write with a bit clear disables that fault; written active
      // or pended bits are ignored.
      for (const auto& f : kFaultEnables) c.set_fault_enabled(f.fault, (value & f.bit) != 0);
      break;
    // `before` is the CCR word before the write; caches_switched compares it with the stored word.
    case reg("CCR"): caches_switched(before); break;
    // INTID counts from the first external interrupt, e.g. a write of 5 pends kFirstIrq + 5.
    case reg("STIR"): c.set_pending(kFirstIrq + static_cast<int>(value & SCB_STIR_INTID_Msk)); break;
    case reg("ICIALLU"): record(CacheOp::Iciallu, value); break;
    case reg("ICIMVAU"): record(CacheOp::Icimvau, value); break;
    case reg("DCIMVAC"): record(CacheOp::Dcimvac, value); break;
    case reg("DCISW"): set_way(CacheOp::Dcisw, value); break;
    case reg("DCCMVAU"): record(CacheOp::Dccmvau, value); break;
    case reg("DCCMVAC"): record(CacheOp::Dccmvac, value); break;
    case reg("DCCSW"): set_way(CacheOp::Dccsw, value); break;
    case reg("DCCIMVAC"): record(CacheOp::Dccimvac, value); break;
    case reg("DCCISW"): set_way(CacheOp::Dccisw, value); break;
    case reg("BPIALL"): record(CacheOp::Bpiall, value); break;
    default: break;
  }
}

// An on/off event is recorded only for a cache whose bit changed, so rewriting CCR with the same
// IC and DC bits records nothing.
void ScbModel::caches_switched(std::uint32_t before) {
  const std::uint32_t ccr = bank_[reg("CCR")];
  if ((before ^ ccr) & SCB_CCR_IC_Msk) record((ccr & SCB_CCR_IC_Msk) ? CacheOp::ICacheOn : CacheOp::ICacheOff, ccr);
  if ((before ^ ccr) & SCB_CCR_DC_Msk) {
    record((ccr & SCB_CCR_DC_Msk) ? CacheOp::DCacheOn : CacheOp::DCacheOff, ccr);
    if (ccr & SCB_CCR_DC_Msk) {
      // From now on any write may allocate a line and leave it dirty.
      dcache_may_be_dirty_ = true;
      dcache_may_hold_lines_ = true;
    }
    // Any change of DC restarts both partial walks, so a walk counts only lines done since the
    // last switch.
    walk_clean_.reset();
    walk_invalidate_.reset();
  }
}

// The list keeps growing until clear_cache_events() is called.
void ScbModel::record(CacheOp op, std::uint32_t operand) { cache_events_.push_back(CacheEvent{now(), op, operand}); }

void ScbModel::set_way(CacheOp op, std::uint32_t operand) {
  record(op, operand);
  // All three set/way operations are decoded with the DCISW field layout.
  const std::uint32_t set = field(operand, SCB_DCISW_SET_Msk);
  const std::uint32_t way = field(operand, SCB_DCISW_WAY_Msk);
  // Only a walk made while the cache is off leaves it in a known state at its end.
  if (dcache_enabled() || set >= kDCacheLines / 4) return;
  // The line's bit number in the walk bitsets, e.g. set 10, way 2 gives 42.
  const std::size_t line = set * 4 + way;
  // DCCISW both cleans and invalidates, DCCSW only cleans, DCISW only invalidates.
  const bool cleans = op != CacheOp::Dcisw;
  const bool invalidates = op != CacheOp::Dccsw;
  if (cleans) {
    walk_clean_.set(line);
    // Once all 1024 lines are marked, the cache counts as clean and a new walk begins.
    if (walk_clean_.all()) {
      dcache_may_be_dirty_ = false;
      walk_clean_.reset();
    }
  }
  if (invalidates) {
    // A pure invalidate while lines may still be dirty would discard data not yet written back, so
    // it is reported; the line is still marked.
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
