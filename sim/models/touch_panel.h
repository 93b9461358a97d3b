// The panel's capacitive touch controller on the FlexIO2 I2C bus (7-bit address 0x38), with one
// finger that the simulator's user or a test moves.
//
// The controller keeps a register pointer: the first byte of a write sets it, later written
// bytes are acknowledged and dropped, and every byte read returns the register at the pointer and
// advances it. Register 0x02 is the number of touch points (1 while the finger is down, 0 after it
// is lifted, or what set_points gives), 0x03/0x04 point 1's X (event flag in bits 7-6, bits 11-8
// in bits 3-0, then bits 7-0), 0x05/0x06 its Y (touch ID in bits 7-4, bits 11-8 in bits 3-0,
// then bits 7-0). The first contact has ID 0 and each new one the next, 0 to 15 round. Like the
// real controller it reports the point mirrored against the panel: a finger at panel (x, y) reads
// X = 800 - x, Y = 480 - y. The event flag is 0 (put down) until a read has reported the press,
// then 2 (contact, also after a move); 1 (lift-up) after a release, which keeps the last position; 3 (no event)
// before the first touch. A read transaction reports the state the finger had when it was
// addressed, so a finger that moves during a read never mixes two positions.
//
// Where it differs: the other registers read 0, only one point is reported, and the interrupt
// line and the controller's start-up time are not modelled. Positions outside the 12-bit range
// are clamped to it.
#pragma once

#include <cstdint>
#include <optional>

#include "models/flexio.h"

namespace sim {

class TouchPanelModel : public I2cSlave {
 public:
  static constexpr std::uint8_t kAddress = 0x38;
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;

  // The finger, in panel pixels. Each of them also ends a set_points override.
  void press(int x, int y);
  void move(int x, int y);
  void release();
  // The controller reports `count` touch points until the finger next presses, moves or lifts.
  void set_points(std::uint8_t count) { points_override_ = count; }
  // While on, the controller does not acknowledge its address.
  void set_nack(bool on) { nack_ = on; }

  std::uint8_t register_pointer() const { return pointer_; }
  // How many read transactions the controller has answered: a change of the finger has been
  // seen once this count moves past its value at the change.
  std::uint64_t reads() const { return reads_; }

  std::uint8_t address() const override { return kAddress; }
  bool addressed(bool read) override;
  bool written(std::uint8_t byte) override;
  std::uint8_t read() override;

 private:
  enum Event : std::uint8_t { kPutDown = 0, kLiftUp = 1, kContact = 2, kNoEvent = 3 };
  // The registers the controller answers with more than 0: the point count, then point 1's X and
  // Y, each as a high byte (the event flag or touch ID above the coordinate's bits 11-8) and a
  // low byte (bits 7-0).
  enum Register : std::uint8_t { kPoints = 0x02, kXHigh, kXLow, kYHigh, kYLow, kAfterPoint };
  static constexpr int kPointRegisters = kAfterPoint - kPoints;

  void place(int x, int y);

  bool pressed_ = false;
  Event event_ = kNoEvent;
  std::uint8_t id_ = 0;       // of the contact now or last
  std::uint8_t next_id_ = 0;  // for the next contact
  std::uint16_t raw_x_ = 0;
  std::uint16_t raw_y_ = 0;
  std::optional<std::uint8_t> points_override_;
  bool nack_ = false;

  std::uint8_t pointer_ = 0;
  bool pointer_set_ = false;  // within a write transaction, after its first byte
  std::uint8_t snapshot_[kPointRegisters] = {};
  std::uint64_t reads_ = 0;
};

}  // namespace sim
