/*
 * Collects report entries in one map that is shared by the whole process and grows until cleared.
 */
#include "engine/core/RunReport.h"

namespace eng {

namespace {
std::map<std::string, std::vector<RunReport::Entry>>& storage() {
  static std::map<std::string, std::vector<RunReport::Entry>> s;
  return s;
}
}  // namespace

// The first entry under a name creates its list; later ones keep their order.
void RunReport::append(const std::string& list, Entry entry) { storage()[list].push_back(std::move(entry)); }
const std::map<std::string, std::vector<RunReport::Entry>>& RunReport::lists() { return storage(); }
void RunReport::clear() { storage().clear(); }

}  // namespace eng
