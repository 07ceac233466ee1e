// The --input script parser on arbitrary text: a script error is the expected answer to nonsense;
// anything else (a crash, a sanitizer report, a hang, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto script = eng::ScriptedInput::parse(text, "fuzz");
    double last = 0;
    for (const auto& line : script->lines()) {
      if (line.time < last) __builtin_trap();  // the parser promises times never go backwards
      last = line.time;
    }
  } catch (const eng::ScriptError&) {
  }
  return 0;
}
