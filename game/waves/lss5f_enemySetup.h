#pragma once
#include "game/waves/TableNight.h"

// Friday of week 6, level 39: floaters and spiders, each with its own roaming spawner.
class lss5f_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss5f_enemySetup>& b);
  lss5f_enemySetup();
};
