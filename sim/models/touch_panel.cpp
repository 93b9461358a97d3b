#include "models/touch_panel.h"

#include <algorithm>
#include <bit>

namespace sim {

namespace {

constexpr int kRawMax = 0xFFF;  // 12-bit coordinates
constexpr int kTouchIds = 16;
// The fields of the high bytes: the event flag (in X's) or the touch ID (in Y's) above the
// coordinate's bits 11-8.
constexpr unsigned kEventMask = 0xC0, kTouchIdMask = 0xF0, kCoordinateHighMask = 0x0F;

// A high byte: `tag` in the bits of `tag_mask`, above bits 11-8 of `raw`.
std::uint8_t high_byte(unsigned tag, unsigned tag_mask, std::uint16_t raw) {
  const unsigned tag_bits = (tag << std::countr_zero(tag_mask)) & tag_mask;
  return static_cast<std::uint8_t>(tag_bits | ((raw >> 8) & kCoordinateHighMask));
}

}  // namespace

void TouchPanelModel::place(int x, int y) {
  raw_x_ = static_cast<std::uint16_t>(std::clamp(kWidth - x, 0, kRawMax));
  raw_y_ = static_cast<std::uint16_t>(std::clamp(kHeight - y, 0, kRawMax));
  points_override_.reset();
}

void TouchPanelModel::press(int x, int y) {
  place(x, y);
  if (!pressed_) {
    id_ = next_id_;
    next_id_ = static_cast<std::uint8_t>((next_id_ + 1) % kTouchIds);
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
  const auto at = [this](Register r) -> std::uint8_t& { return snapshot_[r - kPoints]; };
  at(kPoints) = points_override_.value_or(pressed_ ? 1 : 0);
  at(kXHigh) = high_byte(event_, kEventMask, raw_x_);
  at(kXLow) = static_cast<std::uint8_t>(raw_x_);
  at(kYHigh) = high_byte(id_, kTouchIdMask, raw_y_);
  at(kYLow) = static_cast<std::uint8_t>(raw_y_);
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
  const unsigned index = static_cast<std::uint8_t>(pointer_ - kPoints);
  ++pointer_;
  return index < kPointRegisters ? snapshot_[index] : 0;
}

}  // namespace sim
