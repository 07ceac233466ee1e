#include "game/waves/RegisterWaves.h"

#include "engine/core/ComponentType.h"
#include "game/waves/lss1a_enemySetup.h"
#include "game/waves/lss2a_enemySetup.h"
#include "game/waves/lss3a_enemySetup.h"
#include "game/waves/lss4a_enemySetup.h"
#include "game/waves/lss5a_enemySetup.h"
#include "game/waves/lss6a_enemySetup.h"
#include "game/waves/lss7a_enemySetup.h"

void registerWaveTypes() {
  static const bool done = [] {
    auto& t = eng::ComponentTypes::global();
    t.add<lss1a_enemySetup>("lss1a_enemySetup");
    t.add<lss2a_enemySetup>("lss2a_enemySetup");
    t.add<lss3a_enemySetup>("lss3a_enemySetup");
    t.add<lss4a_enemySetup>("lss4a_enemySetup");
    t.add<lss5a_enemySetup>("lss5a_enemySetup");
    t.add<lss6a_enemySetup>("lss6a_enemySetup");
    t.add<lss7a_enemySetup>("lss7a_enemySetup");
    return true;
  }();
  (void)done;
}
