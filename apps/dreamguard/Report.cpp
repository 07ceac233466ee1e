/*
 * Turns the run's figures and the lists gathered in eng::RunReport into one indented JSON text,
 * with keys in the order they are inserted.
 */
#include "Report.h"

#include <nlohmann/json.hpp>

#include "engine/core/RunReport.h"

namespace dreamguard {

namespace {
nlohmann::json toJson(const eng::Value& v) {
  switch (eng::kindOf(v)) {
    case eng::ValueKind::None:
      return nullptr;
    case eng::ValueKind::Bool:
      return std::get<bool>(v);
    case eng::ValueKind::Int:
      return std::get<int>(v);
    case eng::ValueKind::Float:
      // NaN or infinity is written as null.
      return std::get<float>(v);
    case eng::ValueKind::String:
      return std::get<std::string>(v);
  }
  return nullptr;
}
}  // namespace

std::string reportJson(const RunSummary& s) {
  nlohmann::ordered_json j;
  j["scene"] = s.scene;
  j["frames"] = s.frames;
  j["simulated_seconds"] = s.simulatedSeconds;
  j["wall_seconds"] = s.wallSeconds;
  j["frame_work_ms"] = s.frameWorkMs;
  j["frame_work_p99_ms"] = s.frameWorkP99Ms;
  j["frame_work_worst_ms"] = s.frameWorkWorstMs;
  j["frame_p99_ms"] = s.frameP99Ms;
  j["peak_resident_mb"] = s.peakResidentMb;
  j["peak_texture_mb"] = s.peakTextureMb;
  // Seeded empty so the key exists even when nothing was recorded; a recorded list of that name
  // replaces it in place.
  j["nights"] = nlohmann::ordered_json::array();
  for (auto& [name, entries] : eng::RunReport::lists()) {
    auto list = nlohmann::ordered_json::array();
    for (auto& e : entries) {
      nlohmann::ordered_json obj = nlohmann::ordered_json::object();
      for (auto& [k, v] : e) obj[k] = toJson(v);
      list.push_back(obj);
    }
    j[name] = list;
  }
  // The replace handler swaps invalid UTF-8 for U+FFFD, where the default would throw and lose the
  // report.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dreamguard
