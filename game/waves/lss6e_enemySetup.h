#pragma once
#include "game/waves/TableNight.h"

// Saturday of week 5, level 33: floater phases over a growing crawler stream.
class lss6e_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss6e_enemySetup>& b);
  lss6e_enemySetup();
};
