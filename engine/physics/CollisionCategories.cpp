/*
 * Hands out one bit per category name in order of first use, from a table that lasts for the whole
 * run, so a name keeps its bit.
 */
#include "engine/physics/CollisionCategories.h"

#include <stdexcept>

namespace eng {

namespace {
std::vector<std::string>& table() {
  static std::vector<std::string> names{std::string(CollisionCategories::kDefault)};
  return names;
}
}  // namespace

uint16_t CollisionCategories::bit(std::string_view name) {
  if (name.empty()) name = kDefault;
  auto& names = table();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<uint16_t>(1u << i);
  // Checked after the search, so known names still resolve when the table is full.
  if (names.size() == kMax) {
    std::string inUse;
    for (const auto& n : names) inUse += (inUse.empty() ? "" : ", ") + n;
    throw std::invalid_argument("collision category \"" + std::string(name) + "\": all " +
                                std::to_string(kMax) + " categories are taken (" + inUse + ")");
  }
  names.emplace_back(name);
  return static_cast<uint16_t>(1u << (names.size() - 1));
}

CategoryMask CollisionCategories::mask(const std::vector<std::string>& names) {
  if (names.empty()) return CategoryMask::all();
  CategoryMask m{0};
  // Naming a category in a mask claims a bit too, even if no collider belongs to it.
  for (const auto& n : names) m.bits |= bit(n);
  return m;
}

}  // namespace eng
