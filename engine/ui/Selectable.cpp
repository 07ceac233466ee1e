/*
 * Keeps one registry of the controls that exist, entered at construction and left at destruction,
 * so that a saved pointer can be checked before it is dereferenced.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <unordered_map>

namespace eng {

namespace {
struct Registry {
  std::unordered_map<const Selectable*, uint64_t> serials;
  std::vector<Selectable*> order;
};
Registry& registry() {
  static Registry r;
  return r;
}
uint64_t g_nextSerial = 1;
}  // namespace

Selectable::Selectable() : serial_(g_nextSerial++) {
  registry().serials[this] = serial_;
  registry().order.push_back(this);
}

Selectable::~Selectable() {
  registry().serials.erase(this);
  std::erase(registry().order, this);
}

bool Selectable::alive(const Selectable* s, uint64_t serial) {
  auto it = registry().serials.find(s);
  // The serial tells a new control from a destroyed one whose address it reuses.
  return it != registry().serials.end() && it->second == serial;
}

const std::vector<Selectable*>& Selectable::all() { return registry().order; }

}  // namespace eng
