#pragma once
#include "game/waves/lss4b_enemySetup.h"

// Thursday of week 7, level 45: Thursday of week 2's waves, roaming and drop points; only the
// cascade's second step differs (S == 25).
class lss4g_enemySetup : public lss4b_enemySetup {
 public:
  static void describe(eng::TypeBuilder<lss4g_enemySetup>& b);
  lss4g_enemySetup();
};
