#pragma once
#include "game/waves/OneKindNight.h"

// Wednesday, level 2: the middle spawner roams between the outer two.
class lss3a_enemySetup : public OneKindNight {
 public:
  static void describe(eng::TypeBuilder<lss3a_enemySetup>& b);
  lss3a_enemySetup();

 protected:
  void dropStep() override;
};
