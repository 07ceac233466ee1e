/*
 * Shows one message of a list in a box that starts hidden. ShowMessageBox opens the box and picks
 * the message by index; CloseBox puts messages, button and box back to hidden.
 */
#include "game/ui/shell/scr_messageBox_work.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/ui/SceneUi.h"

void scr_messageBox_work::describe(eng::TypeBuilder<scr_messageBox_work>& b) {
  using T = scr_messageBox_work;
  b.field("message", &T::message)
      .field("oopsButton", &T::oopsButton)
      .op("ShowMessageBox", &T::ShowMessageBox)
      .op("CloseBox", &T::CloseBox);
}

void scr_messageBox_work::onCreate() {
  scene_ui::setActive(oopsButton, false);
  gameObject().setActive(false);
}

// Each opening starts without the button, even if it was left on.
void scr_messageBox_work::onEnable() { scene_ui::setActive(oopsButton, false); }

void scr_messageBox_work::hideMessages() {
  for (eng::GameObject* m : message) scene_ui::setActive(m, false);
}

// Showing a message shows the box too: callers only name the message.
void scr_messageBox_work::ShowMessageBox(int i) {
  // The previous message is hidden first, so two never show together. An index outside the list
  // opens the box with no message.
  gameObject().setActive(true);
  hideMessages();
  if (i >= 0 && i < static_cast<int>(message.size())) scene_ui::setActive(message[i], true);
}

void scr_messageBox_work::CloseBox() {
  hideMessages();
  scene_ui::setActive(oopsButton, false);
  gameObject().setActive(false);
}
