// The exceptions ready to be taken (pending and, for interrupts, enabled), kept by priority so
// that the one to take next is found with two bit scans however many are ready.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace sim {

template <int kExceptions>
class ReadySet {
 public:
  // Levels in the order they are taken: the three fixed negative priorities (reset, NMI,
  // HardFault), then the sixteen configurable values 0x00 .. 0xF0.
  static constexpr int kLevels = 3 + 16;

  static constexpr int level_of(int priority) { return priority < 0 ? priority + 3 : 3 + (priority >> 4); }

  bool empty() const { return occupied_ == 0; }

  void insert(int exception, int level) {
    words_[static_cast<std::size_t>(level)][word(exception)] |= bit(exception);
    occupied_ |= 1u << level;
  }

  void erase(int exception, int level) {
    auto& words = words_[static_cast<std::size_t>(level)];
    words[word(exception)] &= ~bit(exception);
    for (const std::uint64_t w : words) {
      if (w != 0) return;
    }
    occupied_ &= ~(1u << level);
  }

  // The lowest exception number of the most urgent level; 0 when none is ready.
  int first() const {
    if (occupied_ == 0) return 0;
    const auto& words = words_[static_cast<std::size_t>(std::countr_zero(occupied_))];
    for (std::size_t i = 0; i < kWords; ++i) {
      if (words[i] != 0) return static_cast<int>(i) * 64 + std::countr_zero(words[i]);
    }
    return 0;
  }

 private:
  static constexpr std::size_t kWords = (kExceptions + 63) / 64;
  static constexpr std::size_t word(int exception) { return static_cast<std::size_t>(exception) / 64; }
  static constexpr std::uint64_t bit(int exception) { return std::uint64_t{1} << (exception % 64); }

  std::array<std::array<std::uint64_t, kWords>, kLevels> words_{};
  std::uint32_t occupied_ = 0;
};

}  // namespace sim
