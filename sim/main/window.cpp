#include "main/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>
#include <thread>

namespace sim {

namespace {

// A lag beyond this is given up rather than caught up with.
constexpr std::chrono::milliseconds kMaxLag{100};

// The window captures the mouse while its button is held, so a drag may leave the panel: the
// finger then stays on the panel's edge.
int on_panel_x(int x) { return std::clamp(x, 0, LcdPanel::kWidth - 1); }
int on_panel_y(int y) { return std::clamp(y, 0, LcdPanel::kHeight - 1); }

std::chrono::nanoseconds wall_time_of(Cycles cycles) {
  using CoreClocks = std::chrono::duration<std::int64_t, std::ratio<1, kCoreClockHz>>;
  return std::chrono::duration_cast<std::chrono::nanoseconds>(CoreClocks(static_cast<std::int64_t>(cycles)));
}

// The display the environment names: "DISPLAY=:0", or nothing.
std::string named_display() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  return named;
}

}  // namespace

Window::Window(Machine& machine, const LcdPanel& panel, TouchPanelModel& touch)
    : machine_(machine), panel_(panel), touch_(touch) {}

Window::~Window() { close(); }

bool Window::open(std::string& error) {
  constexpr const char* kHeadless = "SDL_VIDEODRIVER=dummy runs it without one";
  // Without a display named, SDL's search for one would only print its drivers' complaints
  // (about XDG_RUNTIME_DIR) before ours; with one named, they belong to the search for it.
  const bool driver_asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  const std::string display = named_display();
  if (!driver_asked && display.empty()) {
    error = std::string("--window: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); ") +
            kHeadless;
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("--window: ") + SDL_GetError();
    return false;
  }
  // A display that does not answer leaves SDL with drivers that show nothing, and a window
  // nobody sees could never be closed; a headless run must ask for that explicitly.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driver_asked && (driver == "offscreen" || driver == "dummy")) {
    error = "--window: no display answers at " + display + "; " + kHeadless;
    SDL_Quit();
    return false;
  }
  window_ = SDL_CreateWindow("rt1052-sim", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, LcdPanel::kWidth,
                             LcdPanel::kHeight, 0);
  if (window_ == nullptr) {
    error = std::string("--window: ") + SDL_GetError();
    SDL_Quit();
    return false;
  }
  machine_.on_stop([this] { close(); });
  wall_start_ = Clock::now();
  virtual_start_ = machine_.now();
  machine_.scheduler().schedule_in(0, [this] { step(); });
  return true;
}

void Window::step() {
  show();
  play_finger();
  take_events();
  pace();
  machine_.scheduler().schedule_in(kStep, [this] { step(); });
}

void Window::show() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  SDL_ConvertPixels(LcdPanel::kWidth, LcdPanel::kHeight, SDL_PIXELFORMAT_XRGB8888, panel_.pixels().data(),
                    LcdPanel::kWidth * 4, surface->format->format, surface->pixels, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurface(window_);
}

void Window::take_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        if (on_close_) on_close_();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE && on_close_) on_close_();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pressing_ = true;
        finger({Finger::Kind::Press, on_panel_x(event.button.x), on_panel_y(event.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (pressing_) finger({Finger::Kind::Move, on_panel_x(event.motion.x), on_panel_y(event.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !pressing_) break;
        pressing_ = false;
        finger({Finger::Kind::Release, 0, 0});
        break;
      default:
        break;
    }
  }
}

void Window::finger(const Finger& action) {
  if (action.kind == Finger::Kind::Move && !waiting_.empty() && waiting_.back().kind == Finger::Kind::Move) {
    waiting_.back() = action;
  } else {
    waiting_.push_back(action);
  }
  play_finger();
}

void Window::play_finger() {
  while (!waiting_.empty()) {
    if (change_unread_ && touch_.reads() == reads_at_change_) return;
    change_unread_ = false;
    const Finger action = waiting_.front();
    waiting_.pop_front();
    switch (action.kind) {
      case Finger::Kind::Press: touch_.press(action.x, action.y); break;
      case Finger::Kind::Move: touch_.move(action.x, action.y); break;
      case Finger::Kind::Release: touch_.release(); break;
    }
    if (action.kind != Finger::Kind::Move) {
      change_unread_ = true;
      reads_at_change_ = touch_.reads();
    }
  }
}

void Window::pace() {
  const Clock::time_point due = wall_start_ + wall_time_of(machine_.now() - virtual_start_);
  const Clock::time_point wall = Clock::now();
  if (wall > due + kMaxLag) {
    wall_start_ = wall;
    virtual_start_ = machine_.now();
  } else if (due > wall) {
    std::this_thread::sleep_until(due);
  }
}

void Window::close() {
  if (window_ == nullptr) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_Quit();
}

}  // namespace sim
