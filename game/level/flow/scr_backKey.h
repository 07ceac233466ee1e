#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

class scr_pause;
class scr_quitGameBox;

// Escape, the platform's back, for one screen. The first that applies: the topmost open dialog
// is closed through its own control (`closeControls`, topmost first: a dialog is open while its
// control is shown); an open quit confirmation is hidden; in a level (`pause` set), a night in
// play — started, neither won nor lost — is paused, and nothing else happens (before the start
// and over the end panels back does nothing); on a home screen (`quitBox` set) the quit
// confirmation opens.
class scr_backKey final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_backKey>& b);

  std::vector<eng::GameObject*> closeControls;
  scr_pause* pause = nullptr;
  scr_quitGameBox* quitBox = nullptr;

  void Back();

  void onFrame() override;
};
