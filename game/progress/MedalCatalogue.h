#pragma once
#include <string>

#include "game/state/SaveKeys.h"

// The medals by number: the text-table keys of their titles and descriptions, from the medal
// table (game/state/MedalTable.h).
namespace medal_catalogue {

inline constexpr int kCount = keys::kMedalCount;

// The title key of medal n (0 … kCount - 1); empty outside that range.
std::string titleKey(int n);
// Always the title key followed by "_des"; empty outside the range.
std::string descriptionKey(int n);

}  // namespace medal_catalogue
