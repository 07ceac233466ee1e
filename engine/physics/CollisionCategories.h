#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Which categories a collider or a query meets, as Box2D's 16 filter bits.
struct CategoryMask {
  uint16_t bits = 0xFFFF;
  static CategoryMask all() { return {}; }
  bool meets(uint16_t categoryBits) const { return (bits & categoryBits) != 0; }
};

// Collision categories by name. Content names them; a name gets its bit at first use, so the
// engine needs no list of them. "default" is the category of a collider that names none.
class CollisionCategories {
 public:
  static constexpr std::string_view kDefault = "default";
  static constexpr size_t kMax = 16;

  // The bit of a category; an empty name is "default". Throws std::invalid_argument, naming the
  // categories in use, when a seventeenth name is asked for.
  static uint16_t bit(std::string_view name);
  // The bits of the named categories; no names at all means every category.
  static CategoryMask mask(const std::vector<std::string>& names);
};

}  // namespace eng
