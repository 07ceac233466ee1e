#pragma once
// JSON text as every content and settings reader takes it: comments allowed, a key written twice
// in one object refused (the parser would keep the last one silently), nesting bounded (whatever
// walks the result recurses). For engine areas that already use nlohmann.
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The text is not JSON, or breaks one of the rules above; what() says which and where.
struct JsonTextError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class J = nlohmann::json>
J parseStrictJson(std::string_view text, int maxDepth = 128) {
  struct Refused {
    std::string why;
  };
  // The containers open at the point being read: an object's keys so far and the one being read,
  // or an array's index.
  struct Open {
    bool array = false;
    long index = -1;
    std::string key;
    std::set<std::string> keys;
  };
  std::vector<Open> open;
  auto where = [&] {
    std::string at;
    for (size_t i = 0; i + 1 < open.size(); ++i)
      at += open[i].array ? "[" + std::to_string(open[i].index) + "]" : "/" + open[i].key;
    return at.empty() ? std::string("/") : at;
  };
  auto check = [&](int depth, typename J::parse_event_t event, J& parsed) {
    using E = typename J::parse_event_t;
    if (depth > maxDepth) throw Refused{"nested deeper than " + std::to_string(maxDepth) + " levels"};
    const bool startsValue = event == E::object_start || event == E::array_start || event == E::value;
    if (startsValue && !open.empty() && open.back().array) ++open.back().index;
    if (event == E::object_start || event == E::array_start) {
      open.emplace_back();
      open.back().array = event == E::array_start;
    } else if (event == E::object_end || event == E::array_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == E::key && !open.empty()) {
      std::string k = parsed.template get<std::string>();
      if (!open.back().keys.insert(k).second)
        throw Refused{"key \"" + k + "\" appears twice in the same object (at " + where() + ")"};
      open.back().key = std::move(k);
    }
    return true;
  };
  try {
    return J::parse(text.begin(), text.end(), check, true, /*ignore_comments=*/true);
  } catch (const Refused& r) {
    throw JsonTextError(r.why);
  } catch (const typename J::exception& e) {  // syntax, and numbers out of range (1e999)
    std::string what = e.what();
    if (size_t end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    throw JsonTextError(what);
  }
}

}  // namespace eng
