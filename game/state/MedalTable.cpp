/*
 * Turns the medal text into a checked table. table gets it through the asset store, whose loader
 * reads the file and hands the text to parse; parse splits it into lines and parseRow checks each
 * against the form of its rule. Faults are thrown as std::runtime_error from the helpers, and
 * parse adds the line and medal to those found in a row. Rows keep the order of the text while
 * byNumber leads from a medal number to its row, so a finished table holds each number exactly
 * once.
 */
#include "game/state/MedalTable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "game/state/SaveKeys.h"

namespace medals {

namespace {

struct Bounds {
  int min;
  int max;
};

// What each rule reads; `popup` is allowed everywhere.
struct RuleForm {
  const char* name;
  Rule rule;
  // Leaving one of these out is an error, and so is a field found in neither list.
  std::vector<const char*> required;
  std::vector<const char*> optional;
};

const std::vector<RuleForm>& ruleForms() {
  // A number field named here also needs bounds in numberFields: parseRow fetches them with at(),
  // whose std::out_of_range is not a std::runtime_error and would pass parse's handler without
  // line or medal. The field "offered" is a list and has its bounds in toyList.
  static const std::vector<RuleForm> forms = {
      {"power_up", Rule::PowerUp, {"night", "power_up"}, {}},
      {"first_retry", Rule::FirstRetry, {"night"}, {}},
      {"toys", Rule::Toys, {"night", "set", "offered"}, {"owned"}},
      {"kills", Rule::Kills, {"kill", "more_than"}, {}},
      {"first_meeting", Rule::FirstMeeting, {"night"}, {}},
      {"week_all_stars", Rule::WeekAllStars, {"week"}, {}},
      {"game_complete", Rule::GameComplete, {"night"}, {}},
      {"night_badge", Rule::NightBadge, {"badge", "night"}, {}},
      {"toy_badge", Rule::ToyBadge, {"toy"}, {}},
      {"all_stars", Rule::AllStars, {"night"}, {}},
  };
  return forms;
}

// The fields that hold one whole number, and the values each may take.
const std::map<std::string, Bounds>& numberFields() {
  // Both ends are included: power_up accepts 2 and 4 and refuses 5. The lower bound of 1 for
  // "owned" keeps toy 0 from being given away.
  static const std::map<std::string, Bounds> fields = {
      {"night", {0, keys::kLevelCount - 1}},
      {"power_up", {2, 4}},
      {"set", {1, 4}},
      {"owned", {1, keys::kHeroCount - 1}},
      {"kill", {0, keys::kKillMedalCount - 1}},
      {"more_than", {0, 1000000000}},
      {"week", {0, keys::kGoodnightCount - 1}},
      {"badge", {0, keys::kLevelBadgeCount - 1}},
      {"toy", {0, keys::kHeroCount - 1}},
  };
  return fields;
}

// The field that names the save key (and picture) of an indexed rule: no two rows may share it.
const char* indexField(Rule r) {
  // The rules that end in the default have no such field; parse skips the index check for them, so
  // several of their rows may name the same night.
  switch (r) {
    case Rule::PowerUp:
      return "power_up";
    case Rule::Toys:
      return "set";
    case Rule::Kills:
      return "kill";
    case Rule::WeekAllStars:
      return "week";
    case Rule::NightBadge:
      return "badge";
    case Rule::ToyBadge:
      return "toy";
    default:
      return nullptr;
  }
}

int wholeNumber(const std::string& text, const std::string& field, Bounds b) {
  int v = 0;
  // from_chars stops at the first character that does not fit and still reports success: "12x"
  // gives 12 with end at the x. Hence the test that the whole text was used. A number too large
  // for int is reported through ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::runtime_error(field + "=" + text + " is not a whole number");
  if (v < b.min || v > b.max)
    throw std::runtime_error(field + "=" + text + " is outside " + std::to_string(b.min) + " to " +
                             std::to_string(b.max));
  return v;
}

std::vector<int> toyList(const std::string& text, const std::string& field) {
  std::vector<int> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(wholeNumber(item, field, {1, keys::kHeroCount - 1}));
  // getline gives no item after a final comma, so "3,4," would pass as 3 and 4 without the test of
  // the last character. An inner gap as in "3,,4" has already failed in wholeNumber. Testing out
  // first keeps back() away from an empty text.
  if (out.empty() || text.back() == ',')
    throw std::runtime_error(field + "=" + text + " is not a list of toys");
  return out;
}

const RuleForm& ruleNamed(const std::string& name) {
  for (const RuleForm& s : ruleForms())
    if (name == s.name) return s;
  std::string known;
  for (const RuleForm& s : ruleForms()) known += std::string(known.empty() ? "" : ", ") + s.name;
  throw std::runtime_error("unknown rule \"" + name + "\" (one of " + known + ")");
}

bool listed(const std::vector<const char*>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

Medal parseRow(const std::vector<std::string>& words) {
  if (words.size() < 3) throw std::runtime_error("a row is: number, title, rule, then the rule's fields");
  Medal m;
  m.number = wholeNumber(words[0], "medal number", {0, keys::kMedalCount - 1});
  m.title = words[1];
  // The dialog shows the title unless a popup field replaces it below.
  m.popup = m.title;
  const RuleForm& form = ruleNamed(words[2]);
  m.rule = form.rule;
  std::map<std::string, std::string> fields;
  for (size_t i = 3; i < words.size(); ++i) {
    // The split is at the first equals sign, so "popup=a=b" has the value "a=b". A sign in first
    // place means there is no name and is refused.
    const size_t eq = words[i].find('=');
    if (eq == std::string::npos || eq == 0)
      throw std::runtime_error("\"" + words[i] + "\" is not name=value");
    std::string name = words[i].substr(0, eq);
    if (!listed(form.required, name) && !listed(form.optional, name) && name != "popup")
      throw std::runtime_error("rule " + words[2] + " has no field " + name);
    // emplace keeps the first value and returns false for a name already present, which is how a
    // repeated field is noticed.
    if (!fields.emplace(name, words[i].substr(eq + 1)).second)
      throw std::runtime_error("field " + name + " appears twice");
  }
  // Checked only after all words are read, because the fields may come in any order.
  for (const char* need : form.required)
    if (!fields.count(need)) throw std::runtime_error("rule " + words[2] + " needs " + need + "=");
  for (const auto& [name, value] : fields) {
    if (name == "popup") {
      if (value.empty()) throw std::runtime_error("popup= is empty");
      m.popup = value;
    } else if (name == "offered") {
      m.offered = toyList(value, name);
    } else if (name == "night") {
      m.night = wholeNumber(value, name, numberFields().at(name));
    } else if (name == "more_than") {
      m.moreThan = wholeNumber(value, name, numberFields().at(name));
    } else if (name == "owned") {
      m.owned = wholeNumber(value, name, numberFields().at(name));
    } else {
      // What remains is the field that indexField names for the rule. Each form has at most one of
      // them, so they can share index: "badge=2 night=5" gives index 2 and night 5.
      m.index = wholeNumber(value, name, numberFields().at(name));
    }
  }
  // The title of this rule must equal one of the flags in kFirstMeetings, so a misspelt one stops
  // the load.
  if (m.rule == Rule::FirstMeeting && std::none_of(keys::kFirstMeetings.begin(), keys::kFirstMeetings.end(),
                                                   [&](const char* k) { return m.title == k; }))
    throw std::runtime_error("first_meeting: the title \"" + m.title +
                             "\" is not a monster's first-meeting flag");
  return m;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  // Everything from a # on is dropped; without one, find returns npos and substr keeps the whole
  // line. Splitting at white space also removes the carriage return of Windows line ends, but it
  // means that titles and values cannot contain spaces.
  std::stringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string rowName(const std::vector<std::string>& w) {
  if (w.empty()) return "";
  return ", medal " + w[0] + (w.size() > 1 ? " " + w[1] : "");
}

std::shared_ptr<Table> loadFile(const std::string& name) {
  const auto path = eng::Assets::instance().contentDir() / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return std::make_shared<Table>(parse(text.str()));
}

}  // namespace

Table parse(std::string_view text) {
  Table t;
  // SIZE_MAX marks a number that no row has claimed; the tests for doubled and for missing medals
  // both rely on it.
  t.byNumber.assign(keys::kMedalCount, SIZE_MAX);
  std::set<std::string> titles;
  // The rule is part of the key, so power_up=2 and set=2 do not clash, while two rows with set=2
  // do.
  std::set<std::pair<Rule, int>> indexes;
  std::stringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    try {
      Medal m = parseRow(w);
      if (t.byNumber[static_cast<size_t>(m.number)] != SIZE_MAX)
        throw std::runtime_error("medal " + std::to_string(m.number) + " is listed twice");
      if (!titles.insert(m.title).second)
        throw std::runtime_error("the title " + m.title + " is listed twice");
      if (const char* field = indexField(m.rule); field && !indexes.insert({m.rule, m.index}).second)
        throw std::runtime_error(std::string(field) + "=" + std::to_string(m.index) +
                                 " is taken by an earlier row");
      // Taken before push_back, when the size is still the index the new row will get: 0 for the
      // first row.
      t.byNumber[static_cast<size_t>(m.number)] = t.rows.size();
      t.rows.push_back(std::move(m));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + rowName(w) + ": " + e.what());
    }
  }
  // Rows may list the numbers in any order, so a gap shows only after the last line. This check
  // lets Table::medal index without a test of its own for numbers from 0 to kMedalCount - 1.
  for (size_t n = 0; n < t.byNumber.size(); ++n)
    if (t.byNumber[n] == SIZE_MAX)
      throw std::runtime_error("medal " + std::to_string(n) + " is missing (there are " +
                               std::to_string(keys::kMedalCount) + ", numbered from 0)");
  return t;
}

const Table& table() {
  auto& assets = eng::Assets::instance();
  // The loader has to be known before get can read the file; the test keeps later calls from
  // registering it again.
  if (!assets.hasLoader<Table>()) assets.registerLoader<Table>(loadFile);
  return *assets.get<Table>(kFile);
}

}  // namespace medals
