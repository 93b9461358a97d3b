#include "touch_panel.h"

#include <algorithm>

namespace sim {

namespace {
constexpr int kRawMax = 0xFFF;  // 12-bit coordinates
}

void TouchPanelModel::place(int x, int y) {
  raw_x_ = static_cast<std::uint16_t>(std::clamp(kWidth - x, 0, kRawMax));
  raw_y_ = static_cast<std::uint16_t>(std::clamp(kHeight - y, 0, kRawMax));
  points_override_.reset();
}

void TouchPanelModel::press(int x, int y) {
  place(x, y);
  if (!pressed_) {
    id_ = next_id_;
    next_id_ = static_cast<std::uint8_t>((next_id_ + 1) & 0xF);
  }
  pressed_ = true;
  event_ = kPutDown;
}

void TouchPanelModel::move(int x, int y) {
  place(x, y);
  if (pressed_) event_ = kContact;
}

void TouchPanelModel::release() {
  points_override_.reset();
  if (!pressed_) return;
  pressed_ = false;
  event_ = kLiftUp;
}

bool TouchPanelModel::addressed(bool read) {
  if (nack_) return false;
  if (!read) {
    pointer_set_ = false;
    return true;
  }
  snapshot_[0] = points_override_.value_or(pressed_ ? 1 : 0);
  snapshot_[1] = static_cast<std::uint8_t>(event_ << 6 | raw_x_ >> 8);
  snapshot_[2] = static_cast<std::uint8_t>(raw_x_);
  snapshot_[3] = static_cast<std::uint8_t>(id_ << 4 | raw_y_ >> 8);
  snapshot_[4] = static_cast<std::uint8_t>(raw_y_);
  if (event_ == kPutDown) event_ = kContact;  // the press has been reported
  ++reads_;
  return true;
}

bool TouchPanelModel::written(std::uint8_t byte) {
  if (!pointer_set_) {
    pointer_ = byte;
    pointer_set_ = true;
  }
  return true;
}

std::uint8_t TouchPanelModel::read() {
  const unsigned index = static_cast<std::uint8_t>(pointer_ - kFirstPointRegister);
  ++pointer_;
  return index < kPointRegisters ? snapshot_[index] : 0;
}

}  // namespace sim
