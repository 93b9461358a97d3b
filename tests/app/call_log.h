// One call that a test double logged: the function's name and its arguments, integers as they
// are and pointers as addresses.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace call_log {

struct Call {
  std::string fn;
  std::vector<std::intptr_t> args;
  bool operator==(const Call&) const = default;
};

inline void PrintTo(const Call& call, std::ostream* os) {
  *os << call.fn << "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) *os << (i ? ", " : "") << call.args[i];
  *os << ")";
}

template <typename T>
std::intptr_t as_arg(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<std::intptr_t>(value);
  } else {
    return static_cast<std::intptr_t>(value);
  }
}

template <typename... Args>
Call call(std::string fn, Args... args) {
  return Call{std::move(fn), {as_arg(args)...}};
}

}  // namespace call_log
