#pragma once
#include "game/waves/TableNight.h"

// Tuesday of week 3, level 15: freezer pairs around floater waves; once its last wave passes, four blocks
// pass in one frame after every pause.
class lss2c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss2c_enemySetup>& b);
  lss2c_enemySetup();
};
