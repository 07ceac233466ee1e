#pragma once
#include "game/waves/TableNight.h"

// Sunday of week 3, level 20: floaters and freezers, with a few crawlers that the slider does not show.
class lss7c_enemySetup : public TableNight {
 public:
  static void describe(eng::TypeBuilder<lss7c_enemySetup>& b);
  lss7c_enemySetup();

 protected:
  void dropStep() override;
};
