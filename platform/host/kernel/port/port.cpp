// The simulator's port: every task runs on a fibre of its own (a ucontext with a host stack),
// exactly one at a time. PendSV only chooses the next task, as on the target; the fibre switch
// happens in the simulated core's thread-resume hook once the last exception has returned, so
// the resumed task runs in thread mode. The task's stack in the kernel heap is charged as on
// the target but unused: the fibre's host stack is larger, for the sanitizers' frames.
#include <ucontext.h>
#include <valgrind/valgrind.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/cm7.h"
#include "kernel/port/port_testing.h"
#include "kernel/src/kernel_private.h"

// AddressSanitizer's fibre annotations; absent (null) in builds without it.
extern "C" {
void __sanitizer_start_switch_fiber(void** fakeStackSave, const void* bottom, std::size_t size) __attribute__((weak));
void __sanitizer_finish_switch_fiber(void* fakeStackSave, const void** bottomOld, std::size_t* sizeOld)
    __attribute__((weak));
}

// ---- local definitions ----------------------------------------------------------------------

namespace {

constexpr std::size_t kHostStackBytes = 256 * 1024;

// ---- types ----------------------------------------------------------------------------------

struct Fibre {
  std::string name;
  ucontext_t context{};
  TaskFunction_t code = nullptr;
  void* parameter = nullptr;
  void* stack = nullptr;
  unsigned valgrindId = 0;
  const void* stackBottom = nullptr;  // the stack's bounds, for AddressSanitizer
  std::size_t stackSize = 0;
};

// ---- variables ------------------------------------------------------------------------------

Fibre s_main{.name = "main"};  // the thread that started the scheduler
Fibre* s_running = &s_main;
Fibre* s_switchedFrom = nullptr;
std::vector<Fibre*> s_fibres;
bool s_started = false;

// ---- local functions ------------------------------------------------------------------------

// Called on the fibre just resumed: completes the sanitizer's switch and learns the bounds of
// the stack left (the main thread's are known only this way).
void finish_switch(void* fakeStack) {
  if (__sanitizer_finish_switch_fiber == nullptr) return;
  __sanitizer_finish_switch_fiber(fakeStack, &s_switchedFrom->stackBottom, &s_switchedFrom->stackSize);
}

// `leaving_for_good`: the fibre left will never run again.
void switch_to(Fibre* to, bool leaving_for_good) {
  Fibre* from = s_running;
  s_switchedFrom = from;
  s_running = to;
  hw::set_thread_context(to->name.c_str());
  void* fakeStack = nullptr;
  if (__sanitizer_start_switch_fiber != nullptr) {
    __sanitizer_start_switch_fiber(leaving_for_good ? nullptr : &fakeStack, to->stackBottom, to->stackSize);
  }
  swapcontext(&from->context, &to->context);
  finish_switch(fakeStack);
}

void fibre_entry() {
  finish_switch(nullptr);
  s_running->code(s_running->parameter);
  configASSERT(!"a task function returned");
}

// The tasks' run-time totals, for the simulator to show at the end of a run.
void report_tasks(hw::TaskVisitor visit, void* context) {
  for (TaskHandle_t task = xTaskGetNext(nullptr); task != nullptr; task = xTaskGetNext(task)) {
    visit(context, pcTaskGetName(task), ulTaskGetRunTimeCounter(task));
  }
}

// The core has returned to thread mode: resume the task that PendSV (or SVCall) chose.
void resume_current_task() {
  if (!s_started) return;
  auto* next = static_cast<Fibre*>(pxCurrentTCB->context);
  if (next != s_running) switch_to(next, false);
}

}  // namespace

// ---- exported functions ---------------------------------------------------------------------

void* vPortInitContext(StackType_t*, TaskFunction_t code, void* parameter, const char* name) {
  auto* fibre = new Fibre;
  fibre->name = name;
  fibre->code = code;
  fibre->parameter = parameter;
  fibre->stack = std::malloc(kHostStackBytes);
  configASSERT(fibre->stack != nullptr);
  fibre->stackBottom = fibre->stack;
  fibre->stackSize = kHostStackBytes;
  fibre->valgrindId = VALGRIND_STACK_REGISTER(fibre->stack, static_cast<char*>(fibre->stack) + kHostStackBytes);
  getcontext(&fibre->context);
  fibre->context.uc_stack.ss_sp = fibre->stack;
  fibre->context.uc_stack.ss_size = kHostStackBytes;
  fibre->context.uc_link = nullptr;
  makecontext(&fibre->context, fibre_entry, 0);
  s_fibres.push_back(fibre);
  return fibre;
}

void vPortStartScheduler() {
  hw::set_thread_resume_hook(resume_current_task);
  hw::set_task_statistics(report_tasks);
  __set_CONTROL(0);
  __enable_irq();
  __SVC(0);
}

void vPortIdleWait() { __WFI(); }

extern "C" void vPortSVCHandler() {
  s_started = true;
  hw::reached(hw::Milestone::Scheduler);
  __set_BASEPRI(0);
}

extern "C" void xPortPendSVHandler() { vPortSwitchContextMasked(); }

extern "C" [[noreturn]] void vPortAssertFailed(const char* expression) {
  hw::halt((std::string("kernel assertion failed: ") + expression).c_str());
}

void vPortEndScheduler() {
  SysTick->CTRL = 0;
  SCB->ICSR = SCB_ICSR_PENDSVCLR_Msk | SCB_ICSR_PENDSTCLR_Msk;
  s_started = false;
  hw::set_thread_resume_hook(nullptr);
  switch_to(&s_main, true);
}

void vPortTestReset() {
  for (Fibre* fibre : s_fibres) {
    VALGRIND_STACK_DEREGISTER(fibre->valgrindId);
    std::free(fibre->stack);
    delete fibre;
  }
  s_fibres.clear();
  s_running = &s_main;
  s_started = false;
}
