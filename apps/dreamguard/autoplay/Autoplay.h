#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Options.h"
#include "autoplay/HumanHand.h"
#include "autoplay/MotionTracker.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/RawEvent.h"

namespace eng {
class Button;
class Engine;
class GameObject;
class UiSystem;
}  // namespace eng

class scr_sceneManager;

namespace dreamguard {

class GunPlay;

// A player made of touches (--autoplay). It reads the world to decide where to touch — which
// panel is up, where buttons are, where the monsters are — but acts only through pointer events
// pushed into the input system, so every control, the aim and the gun see what a finger gives.
//
// Each frame, the first that applies: a reward dialog is accepted; a checkpoint's conclusion is
// closed; the game-over panel starts
// over; the won panel goes to the next night (or home through its toy-change control when a
// harder-shooting toy can be had there); the lost panel tries again; a pause menu resumes;
// the power-up tutorial's slot is pressed; open empty power-up slots are filled (SlotPicks), then
// the start button is pressed; the loading screen is
// touched once it waits for it; on the home screen the hardest-shooting toy is bought and
// selected and new medals opened (HomeErrands); a title or home screen's play control is
// pressed. Otherwise, in
// a running night, one finger aims at the monster nearest the child (or at a pickup while nothing
// is close) and stays down to keep firing, and a filled power-up slot is pressed when monsters
// crowd in. Every aim leads its target by the time the shot takes to get there; boomerangs go
// along the line on which they come back through the most monsters; a magic gun is let go before
// it overheats, and a laser fires its wide beam once charged (GunPlay). The idle mode does
// everything but aim, fire and use power-ups. With a preferred toy (--autoplay-toy) the home
// errands buy and keep that one whenever it can be had.
//
// Below full skill the bot plays with a person's hand (HumanHand): it takes a moment to react to
// each new target, touches off it the more the faster the target moves, lifts the finger while
// the gun reloads and has lapses, all more as the skill falls. `seed` makes the hand's draws.
class Autoplay : public eng::InputSource {
 public:
  Autoplay(eng::Engine& engine, eng::UiSystem& ui, AutoplayMode mode, double skill = 1,
           std::optional<int> toy = std::nullopt, unsigned seed = 20261225);
  ~Autoplay() override;
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;
  void poll(eng::InputSystem& into) override;

 private:
  struct Aim {
    eng::Vec2 screen;  // where the finger goes
    eng::Vec2 armPx;   // the toy's arm on screen, to slide a first touch along the aim
    bool found = false;
    const eng::GameObject* target = nullptr;
    float nearest = 0;  // world units from the child to the nearest monster on screen
  };

  // The controls to press now, most wanted first (`anywhere` set: a touch anywhere on the
  // screen will do).
  std::vector<eng::Button*> controls(bool& anywhere);
  eng::Button* slotToFire(bool tutorial);
  void fight(eng::InputSystem& in);
  // `gun` (tag "gun"), what it shoots and where the child sleeps, as fight looked them up.
  Aim aim(const eng::GameObject* gun, const GunPlay& play, eng::Vec2 child);
  void track();
  // Presses a control as a finger does: down and up over its middle, if nothing covers it (as of
  // the interface's last layout).
  bool tap(eng::InputSystem& in, eng::Button& b);
  void tapAt(eng::InputSystem& in, eng::Vec2 px);
  bool reachable(const eng::Button& b, eng::Vec2& centre);
  void release(eng::InputSystem& in);
  bool overInterface(eng::Vec2 px);
  scr_sceneManager* levelController() const;

  eng::Engine& engine_;
  eng::UiSystem& ui_;
  AutoplayMode mode_;
  double skill_;
  int toy_;  // the preferred toy, -1 for none
  MotionTracker tracker_;
  std::optional<HumanHand> hand_;  // below full skill
  const eng::GameObject* target_ = nullptr;
  double engageAt_ = 0;  // real seconds: when the bot has reacted to its current target
  // This frame's monsters (tag "ghost"), looked up once for every decision of the frame.
  std::vector<eng::GameObject*> ghosts_;
  std::vector<eng::GameObject*> pickups_;  // and its pickups (tag "powerup")
  // Counts scene loads, a retry's reload of the same scene included. What the bot remembers of a
  // scene (its target, the slots it pressed) is forgotten at each: a later scene's objects may
  // take the same addresses, and a run would then depend on where memory happens to fall.
  struct SceneLoads : eng::EngineSystem {
    long count = 0;
    void sceneLoaded() override { ++count; }
  } loads_;
  long loadsSeen_ = -1;
  double nextTapAt_ = 0;  // real seconds: taps are spaced as a person's are
  bool asked_ = false;    // a control or the loading screen was waiting for a touch last frame
  double nextSlotAt_ = 0;
  bool holding_ = false;  // the firing finger (pointer 0) is down
  bool resting_ = false;  // the finger stays up to let a magic gun cool
  eng::Vec2 fingerAt_;
  eng::RefSet<const eng::GameObject> slotsUsed_;  // this scene's slots already pressed
  std::optional<eng::Vec2> homePoint_;            // a home errand's bare touch (a scroll bar)
  static constexpr int kMaxSlotPicks = 6;         // touches spent filling power-up slots per night
  int slotPicks_ = 0;
  eng::Button* pick_ = nullptr;  // this frame's slot-filling touch, if any
};

}  // namespace dreamguard
