/*
 * Builds text keys from the medal table, checking the range first so that a number outside it
 * never reaches the table.
 */
#include "game/progress/MedalCatalogue.h"

#include "game/state/MedalTable.h"

namespace medal_catalogue {

std::string titleKey(int n) { return n >= 0 && n < kCount ? medals::table().medal(n).title : ""; }

std::string descriptionKey(int n) { return n >= 0 && n < kCount ? titleKey(n) + "_des" : ""; }

}  // namespace medal_catalogue
