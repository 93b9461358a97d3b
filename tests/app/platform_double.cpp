/*
 * Implements the graphics library's and the kernel's entry points by appending each call, with its
 * arguments, to a log kept in one function-local State, together with the machine's current
 * virtual time. Tests call reset() before the code under test, then read the log through calls(),
 * times() or calls_of(). vTaskDelay also runs the hook given to on_delay, and xTaskGetTickCount
 * answers the count given to set_tick_count.
 */
#include "platform_double.h"

#include <utility>

#include "models/board.h"

// Complete types for the records whose addresses the application passes on.
struct GUI_DEVICE_API {};
struct LCD_API_COLOR_CONV {};

namespace platform_double {
namespace {

// calls and times stay parallel, because record() pushes to both: times[i] is the cycle of
// calls[i].
struct State {
  std::vector<Call> calls;
  std::vector<std::uint64_t> times;
  std::function<void(TickType_t)> onDelay;
  TickType_t ticks = 0;
};

// A function-local static is built on first use, so recorded calls made during other files' static
// initialisation still find it.
State& state() {
  static State s;
  return s;
}

template <typename... Args>
void record(const char* fn, Args... args) {
  state().calls.push_back(call_log::call(fn, args...));
  state().times.push_back(sim::Machine::current().now());
}

}  // namespace

// Replacing the whole State also drops the delay hook and sets the tick count back to 0.
void reset() { state() = State{}; }
const std::vector<Call>& calls() { return state().calls; }
const std::vector<std::uint64_t>& times() { return state().times; }

// Copies the matching entries in call order; a name never called gives an empty vector.
std::vector<Call> calls_of(const std::string& fn) {
  std::vector<Call> out;
  for (const Call& c : state().calls) {
    if (c.fn == fn) out.push_back(c);
  }
  return out;
}

void on_delay(std::function<void(TickType_t)> hook) { state().onDelay = std::move(hook); }
void set_tick_count(TickType_t ticks) { state().ticks = ticks; }

}  // namespace platform_double

using platform_double::record;

const GUI_FONT GUI_Font6x8 = {6, 8};
const GUI_DEVICE_API GUIDRV_Lin32Api = {};
const LCD_API_COLOR_CONV GUICC_8888Api = {};

void GUI_ALLOC_AssignMemory(void* p, std::uint32_t NumBytes) { record("GUI_ALLOC_AssignMemory", p, NumBytes); }
void GUI_SetDefaultFont(const GUI_FONT* pFont) { record("GUI_SetDefaultFont", pFont); }
void GUI_MULTIBUF_Config(int NumBuffers) { record("GUI_MULTIBUF_Config", NumBuffers); }
void GUI_MULTIBUF_Confirm(int Index) { record("GUI_MULTIBUF_Confirm", Index); }

// Returns no device, so the caller gets nullptr.
GUI_DEVICE* GUI_DEVICE_CreateAndLink(const GUI_DEVICE_API* pDeviceAPI, const LCD_API_COLOR_CONV* pColorConvAPI,
                                     std::uint16_t Flags, int LayerIndex) {
  record("GUI_DEVICE_CreateAndLink", pDeviceAPI, pColorConvAPI, Flags, LayerIndex);
  return nullptr;
}

int LCD_SetSizeEx(int LayerIndex, int xSize, int ySize) {
  record("LCD_SetSizeEx", LayerIndex, xSize, ySize);
  return 0;
}

int LCD_SetVSizeEx(int LayerIndex, int xSize, int ySize) {
  record("LCD_SetVSizeEx", LayerIndex, xSize, ySize);
  return 0;
}

int LCD_SetVRAMAddrEx(int LayerIndex, void* pVRAM) {
  record("LCD_SetVRAMAddrEx", LayerIndex, pVRAM);
  return 0;
}

// Logs the pointed-to fields rather than the pointer, so tests can compare coordinates; pState is
// dereferenced unchecked.
void GUI_PID_StoreState(const GUI_PID_STATE* pState) {
  record("GUI_PID_StoreState", pState->x, pState->y, pState->Pressed, pState->Layer);
}

// The hook runs after the entry is logged, so it already sees this call in calls().
void vTaskDelay(TickType_t ticks) {
  record("vTaskDelay", ticks);
  if (platform_double::state().onDelay) platform_double::state().onDelay(ticks);
}

// Not logged; answers 0 after reset() until set_tick_count is called.
TickType_t xTaskGetTickCount() { return platform_double::state().ticks; }
