/*
 * Runs the firmware on an emulated core over the chip's memories. The constructor maps the
 * memories and opens the core. load reads the flash image and the boot.elf and app.elf files
 * beside it. It also places address hooks that mark the hand-over to the application, the
 * milestones and dead ends, and that name the running kernel task. Task records and heap blocks
 * are read from target memory at offsets from the application's xKernelLayout record. power_on
 * runs the core from the boot header. An optional profile receives both programs' functions, the
 * memory areas and each task's stack.
 */
#include "main/arm_system.h"

#include <cxxabi.h>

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

// Thread context names, and the program names used in dead-end reports.
constexpr const char* kLoaderName = "boot loader";
constexpr const char* kApplicationName = "application";
// This bounds the walk in tasks(), so a task list that loops back still ends.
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

// The size of task_at's name buffer; load refuses a layout whose taskNameBytes exceeds it.
constexpr std::uint32_t kMaxTaskName = 64;  // a longer name is not the kernel's

// The profile's regions of memory, and their names in its rows.
enum Region : std::size_t {
  // The order of these enumerators must match kRegionNames, which is indexed by them.
  kFrameBuffers,
  kGraphicsPool,
  kTaskStacks,
  kOtherSdram,
  kOcramRegion,
  kDtcmRegion,
  kFlashRegion,
  kRegions
};
constexpr const char* kRegionNames[kRegions] = {"frame buffers", "graphics pool", "task stacks", "other SDRAM",
                                                "OCRAM",         "DTCM",          "flash"};

// A C++ name as the source spells it; other names as they are.
std::string demangled(const std::string& name) {
  int status = 0;
  // Status 0 means success. Otherwise text is null and the name is kept as it is; freeing a null
  // pointer does nothing.
  char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  std::string result = status == 0 ? text : name;
  std::free(text);
  return result;
}

// The static report_tasks reaches the system through this pointer, because the task statistics
// hook is a plain function pointer. The constructor sets it and the destructor clears it.
ArmSystem* g_running = nullptr;

}  // namespace

ArmSystem::ArmSystem() : core_(board_.machine(), memory_) {
  std::string error;
  if (!memory_.map(error) || !core_.open(error)) {
    std::fprintf(stderr, "rt1052-sim: %s\n", error.c_str());
    // The run cannot go on without its memories or the core.
    std::exit(kExitFault);
  }
  // The fault trap is installed only after the memories are mapped.
  memory_.install_fault_trap();
  board_.connect_memory(memory_);
  board_.arm_watchdogs();
  g_running = this;
}

ArmSystem::~ArmSystem() { g_running = nullptr; }

bool ArmSystem::load(const std::string& flash_image, std::string& error) {
  // max_bytes is the flash size, so an image over 16 MiB is TooLarge.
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
  const std::string application_path = (folder / "app.elf").string();
  // Each missing symbol overwrites error, so when several are missing, the message names the last
  // one looked up.
  const auto find = [&](const char* name) -> std::optional<ElfImage::Symbol> {
    auto symbol = application.symbol(name);
    if (!symbol) error = application_path + " has no symbol " + name;
    return symbol;
  };
  const auto reset = find("ResetISR");
  const auto main = find("main");
  const auto svc = find("vPortSVCHandler");
  const auto idle = find("_Z13vPortIdleWaitv");
  const auto current = find("pxCurrentTCB");
  const auto first = find("_ZN12_GLOBAL__N_114s_firstCreatedE");
  const auto heap = find("_ZN12_GLOBAL__N_16ucHeapE");
  const auto least_free = find("_ZN12_GLOBAL__N_117s_minimumEverFreeE");
  if (!reset || !main || !svc || !idle || !current || !first || !heap || !least_free) return false;
  symbols_ = Symbols{*reset,           main->address,  svc->address, idle->address,
                     current->address, first->address, *heap,        least_free->address};
  // The record must read in whole, and its name length must lie in 1..kMaxTaskName to fit
  // task_at's buffer.
  if (!application.contents("xKernelLayout", &layout_, sizeof layout_) || layout_.taskNameBytes == 0 ||
      layout_.taskNameBytes > kMaxTaskName) {
    error = application_path + " has no kernel layout record xKernelLayout of the " + std::to_string(sizeof layout_) +
            " bytes this simulator reads";
    return false;
  }

  auto* flash = static_cast<unsigned char*>(TargetMemory::host(kFlash.base));
  // The flash past the image's end reads as erased bytes.
  std::memset(flash, 0xFF, kFlash.size);  // erased
  std::copy(bytes.begin(), bytes.end(), flash);
  // The flash is made read-only only after the copy, so a firmware write to it faults with this
  // reason.
  memory_.set_access(kFlash, MemoryMap::Access::ReadOnly, "the flash is written only when it is programmed");
  image_ = flash_image;
  image_bytes_ = static_cast<std::uint32_t>(bytes.size());
  // power_on checks this count against the image's size.
  loader_bytes_ = loader.end_of_contents(kFlash.base) - kFlash.base;
  functions_ = {loader.functions(), application.functions()};
  lower_sdram_top_ = application.symbol("__top_SDRAM");
  frame_buffers_ = application.symbol("lcdBuffer");

  for (const auto& [program, elf] : {std::pair{kLoaderName, &loader}, std::pair{kApplicationName, &application}}) {
    for (const DeadEnd& end : kDeadEnds) {
      const auto symbol = elf->symbol(end.symbol);
      if (!symbol) continue;
      const std::string report = std::string(end.what) + ": the " + program + "'s " + end.symbol +
                                 " runs, where the core stays until a reset";
      // The hook range is the symbol's first byte, so it fires when the code is entered there.
      core_.at(symbol->address, symbol->address + 1, [this, report] {
        machine().fault(report);
        core_.stop();
      });
    }
  }
  // This hook spans the whole ResetISR. hand_over's flag makes it act only the first time.
  core_.at(symbols_.reset.address, symbols_.reset.address + symbols_.reset.size, [this] { hand_over(); });
  core_.at(symbols_.main, symbols_.main + 1, [this] { reach(hw::Milestone::Main); });
  core_.at(symbols_.scheduler_start, symbols_.scheduler_start + 1, [this] { reach(hw::Milestone::Scheduler); });
  core_.set_idle_wait(symbols_.idle_wait);
  core_.on_thread_resume([this] { name_running_task(); });
  return true;
}

void ArmSystem::power_on() {
  Machine& m = machine();
  // For example, a 40000-byte image with a loader that puts 48000 bytes into the flash is cut.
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
  // If core_.run returns, the run ends as a fault.
  m.stop(kExitFault);
}

void ArmSystem::hand_over() {
  if (handed_over_) return;
  handed_over_ = true;
  for (auto& action : handoff_actions_) action();
  machine().cpu().set_thread_context(kApplicationName);
}

void ArmSystem::reach(hw::Milestone milestone) {
  // Milestones before the hand-over belong to the loader and are ignored.
  if (!handed_over_) return;
  if (milestone == hw::Milestone::Scheduler) {
    if (scheduler_started_) return;
    scheduler_started_ = true;
    machine().set_task_statistics(report_tasks);
    if (profile_) profile_stacks();
  }
  for (auto& action : milestone_actions_) action(milestone);
}

// Thread mode again: the task that runs now is the kernel's current one.
void ArmSystem::name_running_task() {
  std::uint32_t address = 0;
  // Nothing is done before the scheduler starts, or when the current task is the one named last,
  // which saves the record reads on most resumes.
  if (!scheduler_started_ || !core_.read(symbols_.current_task, &address, sizeof address) || address == named_task_) {
    return;
  }
  const auto task = task_at(address);
  if (!task) return;
  named_task_ = address;
  machine().cpu().set_thread_context(task->name);
  // A task missing from the last stack profile, such as one created later, profiles every stack
  // again.
  if (profile_ && std::find(profiled_tasks_.begin(), profiled_tasks_.end(), address) == profiled_tasks_.end()) {
    profile_stacks();
  }
}

std::optional<ArmSystem::Task> ArmSystem::task_at(std::uint32_t address) const {
  char name[kMaxTaskName];
  Task task{address, {}, 0, 0};
  // A name without a NUL within taskNameBytes means the address holds no task record.
  if (!core_.read(address + layout_.taskName, name, layout_.taskNameBytes) ||
      std::memchr(name, '\0', layout_.taskNameBytes) == nullptr ||
      !core_.read(address + layout_.taskRunTime, &task.run_time, sizeof task.run_time) ||
      !core_.read(address + layout_.taskNext, &task.next, sizeof task.next)) {
    return std::nullopt;
  }
  task.name = printable(name);
  return task;
}

std::vector<ArmSystem::Task> ArmSystem::tasks() const {
  std::vector<Task> tasks;
  std::uint32_t address = 0;
  if (!core_.read(symbols_.first_task, &address, sizeof address)) return tasks;
  // The walk ends at a null link, at kMaxTasks records, or at one that cannot be read.
  for (std::uint32_t n = 0; address != 0 && n < kMaxTasks; ++n) {
    const auto task = task_at(address);
    if (!task) break;
    tasks.push_back(*task);
    address = task->next;
  }
  return tasks;
}

void ArmSystem::report_tasks(hw::TaskVisitor visit, void* context) {
  for (const Task& task : g_running->tasks()) visit(context, task.name.c_str(), task.run_time);
}

// ---- the profile ----------------------------------------------------------------------------

bool ArmSystem::profile(const std::string& path, std::string& error) {
  if (!lower_sdram_top_ || !frame_buffers_) {
    // The error names lcdBuffer only when __top_SDRAM is present.
    error = "--profile: app.elf has no symbol " + std::string(lower_sdram_top_ ? "lcdBuffer" : "__top_SDRAM");
    return false;
  }
  std::vector<Profile::Function> functions;
  for (std::size_t program = 0; program < functions_.size(); ++program) {
    for (const ElfImage::Function& f : functions_[program]) {
      // Index 0 holds the loader's functions, as load stores them.
      functions.push_back({(program == 0 ? "boot:" : "app:") + demangled(f.name), f.address, f.size});
    }
  }
  profile_ = std::make_unique<Profile>(std::move(functions),
                                       std::vector<std::string>(std::begin(kRegionNames), std::end(kRegionNames)));
  std::string reason;
  if (!profile_->open(path, reason)) {
    error = "--profile: cannot create " + printable(path) + ": " + reason;
    return false;
  }
  if (!core_.observe(*profile_, error)) return false;
  profile_path_ = path;
  const std::uint32_t sdram_end = kSdram.base + kSdram.size;
  // The SDRAM is split at __top_SDRAM and lcdBuffer. The graphics pool lies between those two
  // symbols, and the frame buffers run from lcdBuffer to the SDRAM's end. The whole SDRAM is given
  // as other SDRAM as well.
  profile_->set_areas({{kDtcm.base, kDtcm.base + kDtcm.size, kDtcmRegion},
                       {kOcram.base, kOcram.base + kOcram.size, kOcramRegion},
                       {kFlash.base, kFlash.base + kFlash.size, kFlashRegion},
                       {kSdram.base, sdram_end, kOtherSdram},
                       {lower_sdram_top_->address, frame_buffers_->address, kGraphicsPool},
                       {frame_buffers_->address, sdram_end, kFrameBuffers}});
  // Each frame the panel switches to is noted at the current virtual time.
  board_.lcdif().panel().on_switch(
      [this](const LcdPanel::Frame& frame) { profile_->frame_shown(frame.number, machine().now()); });
  return true;
}

// Each task's stack fills its heap block from behind the block's header up to its record.
void ArmSystem::profile_stacks() {
  std::vector<Profile::Stack> stacks;
  profiled_tasks_.clear();
  const std::uint32_t heap = symbols_.heap.address, heap_end = heap + symbols_.heap.size;
  for (const Task& task : tasks()) {
    profiled_tasks_.push_back(task.address);
    std::uint32_t block = heap, size = 0;
    // Heap blocks are walked by their sizes from the heap's start, with the allocated bit masked
    // out.
    for (; block < heap_end; block += size) {
      if (!core_.read(block + layout_.blockSize, &size, sizeof size)) break;
      size &= ~layout_.blockAllocated;
      // A size below a header or past the heap's end stops the walk, so a zero size cannot loop
      // forever.
      if (size < layout_.blockHeaderBytes || size > heap_end - block) break;
      // Unsigned wrap makes this true only for a record inside the block. Block 0x1000 of size
      // 0x200 holds a record at 0x11F0, since 0x1F0 < 0x200. An address below the block wraps to a
      // huge difference.
      if (task.address - block < size) {
        stacks.push_back(Profile::Stack{task.name, block + layout_.blockHeaderBytes, task.address});
        break;
      }
    }
  }
  profile_->set_stacks(std::move(stacks), kTaskStacks);
}

std::string ArmSystem::close_profile() {
  std::uint32_t least_free = 0;
  // The heap figures are noted only once the scheduler has started and the value can be read.
  if (scheduler_started_ && core_.read(symbols_.heap_least_free, &least_free, sizeof least_free)) {
    profile_->note("heap_bytes", symbols_.heap.size, "kernel heap");
    profile_->note("heap_least_free", least_free, "kernel heap");
  }
  const std::string reason = profile_->close(machine().now());
  // An empty reason means success and is returned unchanged.
  return reason.empty() ? reason : "--profile: cannot write " + printable(profile_path_) + ": " + reason;
}

}  // namespace sim
