/*
 * Counts instructions per function and data bytes per region as a CoreObserver, and writes them as
 * CSV rows. executed() splits each reported run of code into functions through split(), which
 * decodes Thumb instruction lengths once per run start and length and caches the result.
 * accessed() finds the segment an access starts in, from the table that paint() rebuilds whenever
 * set_areas() or set_stacks() is called, and lowers that stack's mark on writes. Counts gather in
 * span_ until frame_shown() or close() writes them and folds them into all_. frame_shown() writes
 * to the file, so it needs a successful open(); after the first failed write every later row is
 * skipped.
 */
#include "arm/profile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "arm/thumb.h"
#include "cpu/text.h"

namespace sim {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

Profile::Profile(std::vector<Function> functions, std::vector<std::string> regions)
    : functions_(std::move(functions)), regions_(std::move(regions)) {
  // The sort lets function_at() binary-search by start address; the last instruction slot stands
  // for code outside every function.
  std::sort(functions_.begin(), functions_.end(),
            [](const Function& a, const Function& b) { return a.address < b.address; });
  for (Span* span : {&span_, &all_}) {
    span->instructions.assign(functions_.size() + 1, 0);
    span->bytes.assign(regions_.size(), {0, 0});
  }
}

Profile::~Profile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool Profile::open(const std::string& path, std::string& reason) {
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    // When open() fails, close() writes nothing and returns an empty string.
    reason = std::strerror(errno);
    return false;
  }
  // A failed header still returns true, but failure_ then stops every row and close() reports the
  // reason.
  if (std::fputs("span,measure,value,name\n", file_) < 0) failure_ = std::strerror(errno);
  return true;
}

// ---- where things lie -----------------------------------------------------------------------

void Profile::set_areas(std::vector<Area> areas) {
  areas_ = std::move(areas);
  paint();
}

void Profile::set_stacks(std::vector<Stack> stacks, std::size_t region) {
  stack_region_ = region;
  std::vector<Mark> marks;
  for (Stack& stack : stacks) {
    std::uint32_t lowest = stack.end;
    for (const Mark& old : marks_) {
      // A stack matched by both bounds keeps its mark; if several old marks match, the last one
      // wins. A new stack starts with lowest at its end, so its peak is 0.
      if (old.stack.begin == stack.begin && old.stack.end == stack.end) lowest = old.lowest;
    }
    marks.push_back(Mark{std::move(stack), lowest});
  }
  marks_ = std::move(marks);
  paint();
}

// Cuts memory into segments at every edge of an area or a stack; each segment belongs to the
// stack over it, or else to the last area over it.
void Profile::paint() {
  std::vector<std::uint32_t> edges;
  for (const Area& a : areas_) edges.insert(edges.end(), {a.begin, a.end});
  for (const Mark& m : marks_) edges.insert(edges.end(), {m.stack.begin, m.stack.end});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  segments_.clear();
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    const std::uint32_t at = edges[e];
    Segment segment{at, edges[e + 1], kNone, kNone};
    // Scanning from the back makes the last area over `at` win. The unsigned subtraction tests
    // begin <= at < end in one comparison, since an `at` below begin wraps to a large value.
    for (std::size_t i = areas_.size(); i-- > 0 && segment.region == kNone;) {
      if (at - areas_[i].begin < areas_[i].end - areas_[i].begin) segment.region = areas_[i].region;
    }
    for (std::size_t i = 0; i < marks_.size(); ++i) {
      // Stacks override any area. Where stacks overlap, the highest index wins because the loop
      // does not stop.
      if (at - marks_[i].stack.begin >= marks_[i].stack.end - marks_[i].stack.begin) continue;
      segment.region = stack_region_;
      segment.stack = i;
    }
    // A segment that no area or stack covers is dropped, so accesses there go uncounted. For
    // example, an area [0x20000000, 0x20010000) with a stack [0x20008000, 0x20009000) gives three
    // segments: area, stack, area.
    if (segment.region != kNone) segments_.push_back(segment);
  }
}

std::size_t Profile::function_at(std::uint32_t address) const {
  const auto after = std::upper_bound(functions_.begin(), functions_.end(), address,
                                      [](std::uint32_t a, const Function& f) { return a < f.address; });
  if (after == functions_.begin()) return functions_.size();
  const Function& f = *(after - 1);
  // Only the function starting closest at or below `address` is tried; the index functions_.size()
  // means no symbol.
  return address - f.address < f.size ? static_cast<std::size_t>(after - 1 - functions_.begin()) : functions_.size();
}

const std::vector<std::pair<std::size_t, std::uint32_t>>& Profile::split(std::uint32_t address, std::uint32_t bytes) {
  auto [known, added] = splits_.try_emplace(std::uint64_t{address} << 32 | bytes);
  if (!added) return known->second;
  // The loop stops when fewer than 2 bytes remain. Neighbouring instructions in the same function
  // merge into one count: a 32-bit then a 16-bit instruction in f over 6 bytes give [(f, 2)].
  for (std::uint32_t at = address; at + 1 < address + bytes; at += wide(halfword_at(at)) ? 4u : 2u) {
    const std::size_t f = function_at(at);
    if (known->second.empty() || known->second.back().first != f) known->second.emplace_back(f, 0);
    ++known->second.back().second;
  }
  return known->second;
}

// ---- what the core reports ------------------------------------------------------------------

void Profile::executed(std::uint32_t address, std::uint32_t bytes, std::uint64_t times) {
  for (const auto& [function, count] : split(address, bytes)) span_.instructions[function] += count * times;
}

void Profile::accessed(std::uint32_t address, std::uint32_t bytes, bool write, std::uint64_t times) {
  const auto after = std::upper_bound(segments_.begin(), segments_.end(), address,
                                      [](std::uint32_t a, const Segment& s) { return a < s.begin; });
  // The whole access counts toward the segment its first byte lies in, even if it runs past that
  // segment's end.
  if (after == segments_.begin() || address >= (after - 1)->end) return;
  const Segment& s = *(after - 1);
  span_.bytes[s.region][write ? 1 : 0] += std::uint64_t{bytes} * times;
  // Only writes move the mark, and only its start address counts, so stack_peak measures from the
  // lowest address written.
  if (write && s.stack != kNone) marks_[s.stack].lowest = std::min(marks_[s.stack].lowest, address);
}

// ---- the file -------------------------------------------------------------------------------

void Profile::frame_shown(std::uint64_t number, Cycles now) {
  write_span(std::to_string(number), span_, now);
  end_span(now);
}

// Adds the span to the whole run and starts the next one.
void Profile::end_span(Cycles now) {
  for (std::size_t f = 0; f < span_.instructions.size(); ++f) all_.instructions[f] += span_.instructions[f];
  for (std::size_t r = 0; r < regions_.size(); ++r) {
    all_.bytes[r][0] += span_.bytes[r][0];
    all_.bytes[r][1] += span_.bytes[r][1];
  }
  span_.instructions.assign(span_.instructions.size(), 0);
  span_.bytes.assign(regions_.size(), {0, 0});
  // all_.start is never moved from 0, so the `all` span's clocks run from cycle 0 to close().
  span_.start = now;
}

void Profile::note(std::string measure, std::uint64_t value, std::string name) {
  notes_.push_back(Note{std::move(measure), value, std::move(name)});
}

std::string Profile::close(Cycles now) {
  if (file_ == nullptr) return {};
  write_span("end", span_, now);
  end_span(now);
  write_span("all", all_, now);
  for (const Mark& m : marks_) {
    row("all", "stack_bytes", m.stack.end - m.stack.begin, m.stack.task);
    // With no write seen, lowest is still end, so the peak is 0.
    row("all", "stack_peak", m.stack.end - m.lowest, m.stack.task);
  }
  for (const Note& n : notes_) row("all", n.measure.c_str(), n.value, n.name);
  // An earlier write failure takes precedence over a failure to close.
  if (std::fclose(file_) != 0 && failure_.empty()) failure_ = std::strerror(errno);
  file_ = nullptr;
  return failure_;
}

void Profile::write_span(const std::string& label, const Span& span, Cycles end) {
  std::uint64_t total = 0;
  std::vector<std::size_t> order;
  for (std::size_t f = 0; f < span.instructions.size(); ++f) {
    if (span.instructions[f] == 0) continue;
    total += span.instructions[f];
    order.push_back(f);
  }
  // The stable sort keeps functions with equal counts in address order, with the no-symbol slot
  // last.
  std::stable_sort(order.begin(), order.end(),
                   [&span](std::size_t a, std::size_t b) { return span.instructions[a] > span.instructions[b]; });
  row(label, "clocks", end - span.start, "");
  row(label, "instructions_total", total, "");
  for (const std::size_t f : order) {
    row(label, "instructions", span.instructions[f], f < functions_.size() ? functions_[f].name : "(no symbol)");
  }
  for (std::size_t r = 0; r < regions_.size(); ++r) {
    if (span.bytes[r][0] != 0) row(label, "read", span.bytes[r][0], regions_[r]);
    if (span.bytes[r][1] != 0) row(label, "written", span.bytes[r][1], regions_[r]);
  }
}

void Profile::row(const std::string& span, const char* measure, std::uint64_t value, const std::string& name) {
  // After the first failure no further row is attempted.
  if (!failure_.empty()) return;
  if (std::fprintf(file_, "%s,%s,%llu,%s\n", span.c_str(), measure, static_cast<unsigned long long>(value),
                   csv_field(name).c_str()) < 0) {
    failure_ = std::strerror(errno);
  }
}

}  // namespace sim
