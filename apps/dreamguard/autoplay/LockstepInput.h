#pragma once
#include <cstdio>
#include <string>

#include "engine/input/RawEvent.h"

namespace eng {
class RenderSystem;
}

namespace dreamguard {

// The game's side of a player that only looks at the screen (--lockstep K). Every K frames, at
// the start of the frame, it writes what the last frame drew, shrunk by kShrink on each side, to
// `out`:
//     frame N W H\n   then W·H·3 bytes, rows from the top, red, green, blue
// and then reads the touches for this frame and the K − 1 after it from `in`, one a line, until
// a line "go":
//     down X Y | move X Y | up        (X, Y in the window's pixels; one finger)
// A "down" while the finger is down slides it as "move" does; a "move" or "up" with the finger
// up does nothing.
// The game waits for each answer, so the player's thinking costs no game time. At the end of
// `in` no more touches come. A line it cannot read stops the run with a message naming it.
class LockstepInput : public eng::InputSource {
 public:
  static constexpr int kShrink = 4;
  LockstepInput(eng::RenderSystem& render, int every, std::FILE* in = stdin, std::FILE* out = stdout);
  void poll(eng::InputSystem& into) override;

 private:
  void sendFrame();
  void readTouches(eng::InputSystem& into);

  eng::RenderSystem& render_;
  int every_;
  std::FILE* in_;
  std::FILE* out_;
  long frame_ = 0;
  long line_ = 0;
  bool ended_ = false;  // `in` is at its end
  eng::Vec2 at_;
  bool down_ = false;
};

}  // namespace dreamguard
