/*
 * Adds the night scripts with suffixes a to d, seven of each, to the global component registry,
 * then hands over to registerLateWaveTypes() for the remaining nights. Each type goes in under a
 * string equal to its class name. The whole sequence sits in the initializer of a function-local
 * static, which is what makes repeated calls harmless.
 */
#include "game/waves/RegisterWaves.h"

#include "engine/core/ComponentType.h"
#include "game/waves/RegisterLateWaves.h"
#include "game/waves/lss1a_enemySetup.h"
#include "game/waves/lss2a_enemySetup.h"
#include "game/waves/lss3a_enemySetup.h"
#include "game/waves/lss4a_enemySetup.h"
#include "game/waves/lss5a_enemySetup.h"
#include "game/waves/lss6a_enemySetup.h"
#include "game/waves/lss7a_enemySetup.h"
#include "game/waves/lss1b_enemySetup.h"
#include "game/waves/lss2b_enemySetup.h"
#include "game/waves/lss3b_enemySetup.h"
#include "game/waves/lss4b_enemySetup.h"
#include "game/waves/lss5b_enemySetup.h"
#include "game/waves/lss6b_enemySetup.h"
#include "game/waves/lss7b_enemySetup.h"
#include "game/waves/lss1c_enemySetup.h"
#include "game/waves/lss2c_enemySetup.h"
#include "game/waves/lss3c_enemySetup.h"
#include "game/waves/lss4c_enemySetup.h"
#include "game/waves/lss5c_enemySetup.h"
#include "game/waves/lss6c_enemySetup.h"
#include "game/waves/lss7c_enemySetup.h"
#include "game/waves/lss1d_enemySetup.h"
#include "game/waves/lss2d_enemySetup.h"
#include "game/waves/lss3d_enemySetup.h"
#include "game/waves/lss4d_enemySetup.h"
#include "game/waves/lss5d_enemySetup.h"
#include "game/waves/lss6d_enemySetup.h"
#include "game/waves/lss7d_enemySetup.h"

void registerWaveTypes() {
  // The language runs this initializer on the first call only, and a second thread arriving
  // meanwhile waits for it to finish. If an add throws, the static stays uninitialized and the
  // next call starts again from the first type.
  static const bool done = [] {
    auto& t = eng::ComponentTypes::global();
    t.add<lss1a_enemySetup>("lss1a_enemySetup");
    t.add<lss2a_enemySetup>("lss2a_enemySetup");
    t.add<lss3a_enemySetup>("lss3a_enemySetup");
    t.add<lss4a_enemySetup>("lss4a_enemySetup");
    t.add<lss5a_enemySetup>("lss5a_enemySetup");
    t.add<lss6a_enemySetup>("lss6a_enemySetup");
    t.add<lss7a_enemySetup>("lss7a_enemySetup");
    t.add<lss1b_enemySetup>("lss1b_enemySetup");
    t.add<lss2b_enemySetup>("lss2b_enemySetup");
    t.add<lss3b_enemySetup>("lss3b_enemySetup");
    t.add<lss4b_enemySetup>("lss4b_enemySetup");
    t.add<lss5b_enemySetup>("lss5b_enemySetup");
    t.add<lss6b_enemySetup>("lss6b_enemySetup");
    t.add<lss7b_enemySetup>("lss7b_enemySetup");
    t.add<lss1c_enemySetup>("lss1c_enemySetup");
    t.add<lss2c_enemySetup>("lss2c_enemySetup");
    t.add<lss3c_enemySetup>("lss3c_enemySetup");
    t.add<lss4c_enemySetup>("lss4c_enemySetup");
    t.add<lss5c_enemySetup>("lss5c_enemySetup");
    t.add<lss6c_enemySetup>("lss6c_enemySetup");
    t.add<lss7c_enemySetup>("lss7c_enemySetup");
    t.add<lss1d_enemySetup>("lss1d_enemySetup");
    t.add<lss2d_enemySetup>("lss2d_enemySetup");
    t.add<lss3d_enemySetup>("lss3d_enemySetup");
    t.add<lss4d_enemySetup>("lss4d_enemySetup");
    t.add<lss5d_enemySetup>("lss5d_enemySetup");
    t.add<lss6d_enemySetup>("lss6d_enemySetup");
    t.add<lss7d_enemySetup>("lss7d_enemySetup");
    // Kept inside the guarded block because the late registration has no guard of its own; moved
    // below it, each call would add those types again.
    registerLateWaveTypes();
    // The value only gives the static something to hold; nothing reads it.
    return true;
  }();
  (void)done;
}
