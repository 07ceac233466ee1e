#pragma once
#include "game/waves/TableNight.h"

// Sunday of week 2, level 13: seven floater and eight crawler spawners; each wave sends its floaters, then
// its crawlers.
class lss7b_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss7b_enemySetup>& b);
  lss7b_enemySetup();

 protected:
  void dropStep() override;
};
