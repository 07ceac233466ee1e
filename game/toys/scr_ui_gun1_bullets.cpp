/*
 * Each frame matches the row of icons to the shots left in the gun in play, or clears it when
 * there is no gun.
 */
#include "game/toys/scr_ui_gun1_bullets.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Saves.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/SaveKeys.h"
#include "game/toys/scr_gunFire.h"

void scr_ui_gun1_bullets::describe(eng::TypeBuilder<scr_ui_gun1_bullets>& b) {
  using T = scr_ui_gun1_bullets;
  b.field("bulletBox", &T::bulletBox)
      .field("GunLevel", &T::GunLevel)
      .field("overrideNow", &T::overrideNow)
      .field("heroNumber", &T::heroNumber);
}

void scr_ui_gun1_bullets::showIcons(int count) {
  const int n = std::min(static_cast<int>(bulletBox.size()), kMaxIcons);
  // With 3 shots left, icons 0, 1 and 2 are on and the rest off; the first 24 at most are touched.
  for (int k = 0; k < n; ++k)
    if (eng::GameObject* icon = bulletBox[static_cast<size_t>(k)]) icon->setActive(count > k);
}

void scr_ui_gun1_bullets::onFrame() {
  eng::GameObject* gun = scr_sceneManager::GameStart ? gameObject().engine().findWithTag("gun") : nullptr;
  if (!gun) {
    showIcons(0);
    return;
  }
  const int hero = overrideNow ? heroNumber : eng::Saves::store().loadInt(keys::selectedHero);
  // Checked only once a gun is found, so a display waits for the level to start before it drops
  // out.
  if (hero != GunLevel) {
    gameObject().setActive(false);
    return;
  }
  // A special gun keeps no clip of this kind: nothing to show.
  auto* fire = gun->getComponent<scr_gunFire>();
  showIcons(fire ? fire->bulletsLeft : 0);
}
