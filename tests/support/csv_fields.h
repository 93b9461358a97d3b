// A line of a CSV file the simulator writes (bus trace, profile), split into its fields.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace test_support {

// A line's fields: commas inside double quotes belong to the field, and two double quotes stand
// for one.
inline std::vector<std::string> csv_fields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += line[++i];
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += line[i];
    }
  }
  return fields;
}

}  // namespace test_support
