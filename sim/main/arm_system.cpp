#include "main/arm_system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "cpu/regular_file.h"
#include "cpu/text.h"
#include "main/boot_rom.h"
#include "main/printable.h"

namespace sim {

namespace {

constexpr const char* kLoaderName = "boot loader";
constexpr const char* kApplicationName = "application";
constexpr std::uint32_t kMaxTasks = 64;  // a longer chain of task records is not the kernel's

// Code where the firmware stops for good: the core would stay there until a reset. Arriving
// there ends the run with a report instead of virtual time passing to no end.
struct DeadEnd {
  const char* symbol;
  const char* what;
};
constexpr DeadEnd kDeadEnds[] = {
    {"NMI_Handler", "NMI"},
    {"HardFault_Handler", "HardFault"},
    {"IntDefaultHandler", "an interrupt without a handler"},
    {"vPortAssertFailed", "a failed kernel assertion"},
};

// The kernel's task record as the target build lays it out (KernelTask, 32-bit pointers).
struct TargetTask {
  std::uint32_t context;
  std::uint32_t state[2];
  std::uint32_t event[2];
  std::uint32_t wake;
  std::uint8_t priority;
  bool ready;
  std::uint32_t next_created;
  std::uint32_t run_time;
  char name[20];
};
static_assert(sizeof(TargetTask) == 56);

ArmSystem* g_running = nullptr;

}  // namespace

ArmSystem::ArmSystem() : core_(board_.machine(), memory_, board_.core().scb) {
  std::string error;
  if (!memory_.map(error) || !core_.open(error)) {
    std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
    std::exit(kExitFault);
  }
  memory_.install_fault_trap();
  board_.connect_memory(memory_);
  board_.arm_watchdogs();
  g_running = this;
}

ArmSystem::~ArmSystem() { g_running = nullptr; }

bool ArmSystem::load(const std::string& flash_image, std::string& error) {
  const FileRead file = read_regular_file(flash_image, kFlash.size);
  if (!file) {
    error = file.failure == FileRead::Failure::NotRegular ? "the flash image " + flash_image + " is not a regular file"
            : file.failure == FileRead::Failure::TooLarge
                ? flash_image + " holds more than the flash's " + std::to_string(kFlash.size) + " bytes"
                : "cannot read the flash image " + flash_image + ": " + file.reason();
    return false;
  }
  const std::vector<unsigned char>& bytes = file.bytes;
  const std::filesystem::path folder = std::filesystem::path(flash_image).parent_path();
  ElfImage loader, application;
  if (!loader.load((folder / "boot.elf").string(), error) || !application.load((folder / "app.elf").string(), error)) {
    error += " (ARM mode reads the programs' ELF files beside the flash image)";
    return false;
  }
  const auto find = [&](const char* name) -> std::optional<ElfImage::Symbol> {
    auto symbol = application.symbol(name);
    if (!symbol) error = (folder / "app.elf").string() + " has no symbol " + name;
    return symbol;
  };
  const auto reset = find("ResetISR");
  const auto main = find("main");
  const auto svc = find("vPortSVCHandler");
  const auto idle = find("_Z13vPortIdleWaitv");
  const auto current = find("pxCurrentTCB");
  const auto first = find("_ZN12_GLOBAL__N_114s_firstCreatedE");
  if (!reset || !main || !svc || !idle || !current || !first) return false;
  symbols_ = Symbols{*reset, main->address, svc->address, idle->address, current->address, first->address};

  auto* flash = static_cast<unsigned char*>(TargetMemory::host(kFlash.base));
  std::memset(flash, 0xFF, kFlash.size);  // erased
  std::copy(bytes.begin(), bytes.end(), flash);
  memory_.set_access(kFlash, MemoryMap::Access::ReadOnly, "the flash is written only when it is programmed");
  image_ = flash_image;
  image_bytes_ = static_cast<std::uint32_t>(bytes.size());
  loader_bytes_ = loader.end_of_contents(kFlash.base) - kFlash.base;

  for (const auto& [program, elf] : {std::pair{kLoaderName, &loader}, std::pair{kApplicationName, &application}}) {
    for (const DeadEnd& end : kDeadEnds) {
      const auto symbol = elf->symbol(end.symbol);
      if (!symbol) continue;
      const std::string report = std::string(end.what) + ": the " + program + "'s " + end.symbol +
                                 " runs, where the core stays until a reset";
      core_.at(symbol->address, symbol->address + 1, [this, report] {
        machine().fault(report);
        core_.stop();
      });
    }
  }
  core_.at(symbols_.reset.address, symbols_.reset.address + symbols_.reset.size, [this] { hand_over(); });
  core_.at(symbols_.main, symbols_.main + 1, [this] { reach(hw::Milestone::Main); });
  core_.at(symbols_.scheduler_start, symbols_.scheduler_start + 1, [this] { reach(hw::Milestone::Scheduler); });
  core_.set_idle_wait(symbols_.idle_wait);
  core_.on_thread_resume([this] { name_running_task(); });
  return true;
}

void ArmSystem::power_on() {
  Machine& m = machine();
  if (image_bytes_ < loader_bytes_) {
    m.fault("the flash image " + image_ + " is cut: it holds " + std::to_string(image_bytes_) +
            " bytes, but the loader's ELF file puts " + std::to_string(loader_bytes_) + " into the flash");
    m.stop(kExitFault);
  }
  const auto entry = read_boot_header(m);
  if (!entry) m.stop(kExitFault);
  m.cpu().set_thread_context(kLoaderName);
  core_.reset(entry->stack_pointer, entry->reset);
  core_.run();
  m.stop(kExitFault);
}

void ArmSystem::hand_over() {
  if (handed_over_) return;
  handed_over_ = true;
  for (auto& action : handoff_actions_) action();
  machine().cpu().set_thread_context(kApplicationName);
}

void ArmSystem::reach(hw::Milestone milestone) {
  if (!handed_over_) return;
  if (milestone == hw::Milestone::Scheduler) {
    if (scheduler_started_) return;
    scheduler_started_ = true;
    machine().set_task_statistics(report_tasks);
  }
  for (auto& action : milestone_actions_) action(milestone);
}

// Thread mode again: the task that runs now is the kernel's current one.
void ArmSystem::name_running_task() {
  std::uint32_t task = 0;
  if (!scheduler_started_ || !core_.read(symbols_.current_task, &task, sizeof task) || task == named_task_) return;
  TargetTask record;
  if (!core_.read(task, &record, sizeof record) || std::memchr(record.name, '\0', sizeof record.name) == nullptr) return;
  named_task_ = task;
  machine().cpu().set_thread_context(printable(record.name));
}

void ArmSystem::report_tasks(hw::TaskVisitor visit, void* context) {
  std::uint32_t task = 0;
  if (!g_running->core_.read(g_running->symbols_.first_task, &task, sizeof task)) return;
  for (std::uint32_t n = 0; task != 0 && n < kMaxTasks; ++n) {
    TargetTask record;
    if (!g_running->core_.read(task, &record, sizeof record) ||
        std::memchr(record.name, '\0', sizeof record.name) == nullptr) {
      return;
    }
    visit(context, printable(record.name).c_str(), record.run_time);
    task = record.next_created;
  }
}

}  // namespace sim
