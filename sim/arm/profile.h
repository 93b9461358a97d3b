// A profile of an ARM-mode run: the instructions executed in each function and the bytes read
// and written in each region of memory, for every span between two frames shown and for the
// whole run, and the deepest each task's stack has been.
//
// The file is CSV, one number a row: `span,measure,value,name`. The span is a frame's number
// (from the frame before, or power-on, up to the moment the panel switched to it), `end` (from
// the last frame shown to the end of the run) or `all` (the whole run). The measures:
//   clocks              core clocks the span lasted (name empty)
//   instructions_total  instructions executed in the span (name empty)
//   instructions        instructions executed in a function (the name given; "(no symbol)"
//                       for code outside every function)
//   read, written       bytes of data read or written in a region of memory, by instructions
//                       and by exception entries and returns (instruction fetches aside)
//   stack_bytes         (all only) the size of a task's stack
//   stack_peak          (all only) how much of it has been written, from its top down to the
//                       lowest byte written
// and any further rows of the whole run that the caller notes. A span's rows come when it ends,
// functions by their count, most first; a name with a comma or a quote is quoted. Each
// instruction counts to the function it lies in, a spin's passes as if each ran.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "arm/observer.h"
#include "cpu/scheduler.h"

namespace sim {

class Profile final : public CoreObserver {
 public:
  struct Function {
    std::string name;  // as the profile shows it
    std::uint32_t address;
    std::uint32_t size;
  };
  // Memory counted as region `region` (an index into the names given).
  struct Area {
    std::uint32_t begin;
    std::uint32_t end;
    std::size_t region;
  };
  struct Stack {
    std::string task;
    std::uint32_t begin;
    std::uint32_t end;  // its top: one past its highest byte
  };

  // `functions` may come from several programs and lie in any order.
  Profile(std::vector<Function> functions, std::vector<std::string> regions);
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  // Creates `path` and writes the header; false with the system's `reason` why not.
  bool open(const std::string& path, std::string& reason);
  // Where the regions lie: a later area over an earlier one. Memory in none is not counted.
  void set_areas(std::vector<Area> areas);
  // The tasks' stacks, over every area, counted as `region`; a stack given again keeps the
  // lowest byte written to it.
  void set_stacks(std::vector<Stack> stacks, std::size_t region);
  // Frame `number` is shown at `now`: its span ends.
  void frame_shown(std::uint64_t number, Cycles now);
  // A further row of the whole run, written at the end.
  void note(std::string measure, std::uint64_t value, std::string name);
  // Writes the last span, the whole run and the stacks, and closes the file: the system's
  // reason when a write failed, or nothing.
  std::string close(Cycles now);

  void executed(std::uint32_t address, std::uint32_t bytes, std::uint64_t times) override;
  void accessed(std::uint32_t address, std::uint32_t bytes, bool write, std::uint64_t times) override;

 private:
  struct Span {
    Cycles start = 0;
    std::vector<std::uint64_t> instructions;          // by function, the last for no symbol
    std::vector<std::array<std::uint64_t, 2>> bytes;  // by region: read, written
  };
  // A stretch of memory of one region, and of one stack if `stack` is below the stacks' count.
  struct Segment {
    std::uint32_t begin;
    std::uint32_t end;
    std::size_t region;
    std::size_t stack;
  };
  struct Mark {
    Stack stack;
    std::uint32_t lowest;  // the lowest byte written, `end` for none
  };
  struct Note {
    std::string measure;
    std::uint64_t value;
    std::string name;
  };

  std::size_t function_at(std::uint32_t address) const;
  const std::vector<std::pair<std::size_t, std::uint32_t>>& split(std::uint32_t address, std::uint32_t bytes);
  void paint();
  void end_span(Cycles now);
  void write_span(const std::string& label, const Span& span, Cycles end);
  void row(const std::string& span, const char* measure, std::uint64_t value, const std::string& name);

  std::vector<Function> functions_;  // by address
  std::vector<std::string> regions_;
  std::vector<Area> areas_;
  std::vector<Mark> marks_;
  std::size_t stack_region_ = 0;
  std::vector<Segment> segments_;  // by address, not overlapping
  // The instructions of a run of code by function, remembered by where it starts and its length.
  std::unordered_map<std::uint64_t, std::vector<std::pair<std::size_t, std::uint32_t>>> splits_;
  Span span_, all_;
  std::vector<Note> notes_;
  std::FILE* file_ = nullptr;
  std::string failure_;
};

}  // namespace sim
