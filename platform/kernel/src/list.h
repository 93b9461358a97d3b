// Intrusive doubly linked lists with a sentinel: an object embeds a Link per list it can be on,
// the list is its sentinel, and appending or removing needs no end test.
#pragma once

#include <cstddef>

namespace kernel {

struct Link {
  Link* next = nullptr;  // nullptr while the object is on no list
  Link* prev = nullptr;

  bool linked() const { return next != nullptr; }
};

// A list of zeros, as static storage starts, is empty: its sentinel links itself on first use,
// so no static list needs start-up code.
class List {
 public:
  constexpr List() = default;
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  void clear() { sentinel_.next = sentinel_.prev = &sentinel_; }
  bool empty() const { return sentinel_.next == nullptr || sentinel_.next == &sentinel_; }
  Link* first() { return sentinel()->next; }
  Link* end() { return &sentinel_; }

  static void insert_before(Link* position, Link* item) {
    item->next = position;
    item->prev = position->prev;
    position->prev->next = item;
    position->prev = item;
  }
  void push_back(Link* item) { insert_before(sentinel(), item); }
  static void remove(Link* item) {
    item->prev->next = item->next;
    item->next->prev = item->prev;
    item->next = item->prev = nullptr;
  }

  // Inserts `item` before the first element for which `goes_before(element)` holds, else last.
  template <typename Predicate>
  void insert_ordered(Link* item, Predicate goes_before) {
    Link* position = first();
    while (position != end() && !goes_before(position)) position = position->next;
    insert_before(position, item);
  }

 private:
  Link* sentinel() {
    if (sentinel_.next == nullptr) clear();
    return &sentinel_;
  }

  Link sentinel_;
};

// The object that embeds `link` at byte offset `Offset` (offsetof of its Link member).
template <typename Object, std::size_t Offset>
Object* owner_of(Link* link) {
  return reinterpret_cast<Object*>(reinterpret_cast<char*>(link) - Offset);
}

}  // namespace kernel
