#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"

namespace eng {

// Records that the running game hands to the command line's report (one list per name,
// e.g. one entry per night played). The engine only carries them. Process-wide, as a report
// is of the run, not of an engine: the game appends from wherever an event happens, the app
// reads it all at the end.
class RunReport {
 public:
  using Entry = std::vector<std::pair<std::string, Value>>;
  static void append(const std::string& list, Entry entry);
  static const std::map<std::string, std::vector<Entry>>& lists();
  static void clear();
};

}  // namespace eng
