#pragma once
#include "game/waves/TableNight.h"

// Tuesday of week 5, level 29: planes between waves of wall crawlers.
class lss2e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss2e_enemySetup>& b);
  lss2e_enemySetup();
};
