#pragma once
#include "game/waves/TableNight.h"

// Saturday of week 7, level 47: each wave a floater part in three phases and a crawler part.
class lss6g_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss6g_enemySetup>& b);
  lss6g_enemySetup();
};
