/*
 * Holds a pointer to each live control from constructor to destructor, enabled or not, so readers
 * test for active ones themselves.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
std::vector<Selectable*>& registry() {
  static std::vector<Selectable*> all;
  return all;
}
}  // namespace

Selectable::Selectable() { registry().push_back(this); }

Selectable::~Selectable() { std::erase(registry(), this); }

const std::vector<Selectable*>& Selectable::all() { return registry(); }

}  // namespace eng
