#include "game/progress/MedalCatalogue.h"

#include <array>

namespace medal_catalogue {

namespace {
constexpr std::array<const char*, kCount> kTitles = {
    "pu_powerUp_unlock", "dreamBurst_unlock", "extraZ_unlock", "rew_f_retry",
    "new_hero1", "new_hero2", "new_hero3", "new_hero4",
    "b_lev1", "b_lev2", "b_lev3", "b_lev4", "b_lev5",
    "fe_floater", "fe_d_floater", "fe_freezer", "fe_crawler", "fe_spiders", "fe_planes",
    "fe_s_floater", "fe_bag", "fe_s_crawler", "fe_s_d_floater", "fe_bombers", "fe_s_spider",
    "fe_bigBoss",
    "gn0", "gn1", "gn2", "gn3", "gn4", "gn5", "gn6",
    "gameComplete",
    "levLoc0", "levLoc1", "levLoc2", "levLoc3", "levLoc4",
    "heroBadge0", "heroBadge1", "heroBadge2", "heroBadge3", "heroBadge4", "heroBadge5",
    "heroBadge6", "heroBadge7", "heroBadge8", "heroBadge9", "heroBadge10", "heroBadge11",
    "secretAllStar",
};
}  // namespace

std::string titleKey(int n) { return n >= 0 && n < kCount ? kTitles[n] : ""; }

std::string descriptionKey(int n) { return n >= 0 && n < kCount ? std::string(kTitles[n]) + "_des" : ""; }

}  // namespace medal_catalogue
