/*
 * The base constructor sets up the night first; this constructor then only passes its own cascade
 * settings.
 */
#include "game/waves/lss4g_enemySetup.h"

void lss4g_enemySetup::describe(eng::TypeBuilder<lss4g_enemySetup>& b) { describeShape(b, shape()); }

lss4g_enemySetup::lss4g_enemySetup() {
  constexpr waves::Kinds F = 1, C = 2;
  setCascade({.x = 21, .secondCmp = waves::Cmp::Eq, .y = 25, .kinds = F | C});
}
