/*
 * Holds the level map's current choice as a 1-based level and a motivation value, displays it and
 * starts that night. onStart fills both from the save; they are public fields, so other objects
 * can change them, and onFrame redraws the day number and the line's ends every frame to follow.
 * Launch writes the choice back to the save before asking for the loading scene.
 */
#include "game/progress/scr_ui_lineRender.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Saves.h"
#include "engine/ui/UiLine.h"
#include "engine/ui/UiRect.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneUi.h"
#include "game/ui/shell/UiClicks.h"

void scr_ui_lineRender::describe(eng::TypeBuilder<scr_ui_lineRender>& b) {
  using T = scr_ui_lineRender;
  b.field("connectedLine", &T::connectedLine)
      .field("dayNumberDisplay", &T::dayNumberDisplay)
      .field("line", &T::line)
      .field("levelNumber", &T::levelNumber)
      .field("moralValue", &T::moralValue)
      .op("Launch", &T::Launch);
}

void scr_ui_lineRender::onStart() {
  const eng::Store& store = eng::Saves::store();
  levelNumber = keys::plusOne(store.loadInt(keys::currentLevel));
  moralValue = store.loadInt(keys::moral);
}

void scr_ui_lineRender::onFrame() {
  if (line)
    if (auto* l = line->getComponent<eng::UiLine>()) {
      l->from = gameObject().getComponent<eng::UiRect>();
      // With no connectedLine the far end is set to null, so the line does not stay tied to an
      // earlier button.
      l->to = connectedLine ? connectedLine->getComponent<eng::UiRect>() : nullptr;
    }
  scene_ui::setText(dayNumberDisplay, std::to_string(levelNumber));
}

// Launching an earlier week's first night rewinds to it with that week's checkpoint motivation;
// the stars already won stay.
void scr_ui_lineRender::Launch() {
  eng::Engine& engine = gameObject().engine();
  ui_clicks::commit(engine);
  eng::Store& store = eng::Saves::store();
  store.saveInt(keys::moral, moralValue);
  // Undoes the plus one from onStart: button 8 is stored as 7.
  store.saveInt(keys::currentLevel, eng::addSaturated(levelNumber, -1));
  store.saveInt(keys::adForSlot, 0);  // a video's slot stays with the night it was watched in
  // Time scale is put back to 1 so that a slowed or paused clock does not carry over into the next
  // scene.
  eng::Time::setScale(1);
  engine.scenes().loadAsync("02_loading");
}
