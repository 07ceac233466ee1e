#include "game/ui/shell/scr_offlineMessageBox.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scr_offlineMessageBox::describe(eng::TypeBuilder<scr_offlineMessageBox>& b) {
  using T = scr_offlineMessageBox;
  b.field("autoHide", &T::autoHide).field("stayTime", &T::stayTime).op("CloseBox", &T::CloseBox);
}

void scr_offlineMessageBox::onEnable() { timer = 0; }

// Real time: the box is shown while a video or a pause may have stopped the clock.
void scr_offlineMessageBox::onFrame() {
  if (!firstFrameDone_) {
    firstFrameDone_ = true;
    gameObject().setActive(false);
    return;
  }
  if (!autoHide) return;
  timer += eng::Time::unscaledDelta();
  if (timer > stayTime) gameObject().setActive(false);
}

void scr_offlineMessageBox::CloseBox() { gameObject().setActive(false); }
