#include "autoplay/Autoplay.h"
#include "autoplay/GunPlay.h"
#include "autoplay/HomeErrands.h"
#include "autoplay/LastNightTargets.h"
#include "autoplay/SlotPicks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/level/flow/scr_GameLoadingManager.h"
#include "game/level/scr_gameStartButton.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/ShotReach.h"
#include "game/progress/scr_ui_cp_final.h"
#include "game/toys/scr_gunAngleCtrl.h"

namespace dreamguard {

namespace {
constexpr int kAimFinger = 0;          // the gun reads the first touch
constexpr int kSecondFinger = 1;       // presses a slot while the aiming finger stays down
constexpr double kTapGap = 0.35;       // seconds between two presses
constexpr double kSettle = 0.5;        // a new screen is looked at before it is touched
constexpr double kRead = 0.8;          // a panel that just appeared is read (and done popping in) first
constexpr double kSlotGap = 3.0;       // seconds between two power-ups
constexpr double kSlotRecheck = 0.25;  // seconds before looking again for a slot to fire
constexpr float kDanger = 4.0f;        // world units from the child: a monster this close comes first
constexpr float kCrowded = 2.5f;       // a monster this close, or several on screen, calls for a power-up
constexpr size_t kCrowd = 4;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The active, enabled button on `o` or on its child named `name`.
eng::Button* buttonOn(eng::GameObject* o, const char* name = nullptr) {
  if (!o || !o->activeInHierarchy()) return nullptr;
  if (name) {
    eng::Transform* t = o->transform().find(name);
    if (!t) return nullptr;
    o = &t->gameObject();
    if (!o->activeInHierarchy()) return nullptr;
  }
  auto* b = o->getComponent<eng::Button>();
  return b && b->enabled() && b->interactable ? b : nullptr;
}

// The first usable button under a panel (a dialog with one control).
eng::Button* anyButtonUnder(eng::GameObject* o) {
  if (!o || !o->activeInHierarchy()) return nullptr;
  std::vector<eng::Button*> all;
  o->getComponentsInChildren(all);
  for (auto* b : all)
    if (b->enabled() && b->interactable) return b;
  return nullptr;
}

bool labelled(eng::GameObject& o, const std::string& word) {
  if (lower(o.name()) == word) return true;
  std::vector<eng::Text*> texts;
  o.getComponentsInChildren(texts);
  for (auto* t : texts)
    if (lower(t->text) == word) return true;
  return false;
}

bool onScreen(eng::Vec2 px) {
  eng::Camera* cam = eng::Camera::main();
  return cam && cam->viewport().contains(px);
}

eng::Vec2 rotate(float degrees) {
  const float r = degrees * 3.14159265f / 180.f;
  return {std::cos(r), std::sin(r)};
}
}  // namespace

Autoplay::Autoplay(eng::Engine& engine, eng::UiSystem& ui, AutoplayMode mode, double skill,
                   std::optional<int> toy, unsigned seed)
    : engine_(engine), ui_(ui), mode_(mode), skill_(skill), toy_(toy.value_or(-1)) {
  if (skill_ < 1) hand_.emplace(skill_, seed);
  engine_.addSystem(&loads_);
}

Autoplay::~Autoplay() { engine_.removeSystem(&loads_); }

bool Autoplay::overInterface(eng::Vec2 px) { return ui_.raycast(px) != nullptr; }

// Through its tag: a search by type would walk every object each frame.
scr_sceneManager* Autoplay::levelController() const {
  eng::GameObject* gc = engine_.findWithTag("GameController");
  return gc ? gc->getComponent<scr_sceneManager>() : nullptr;
}

bool Autoplay::reachable(const eng::Button& b, eng::Vec2& centre) {
  auto* rect = b.gameObject().getComponent<eng::UiRect>();
  if (!rect) return false;
  const eng::Rect r = rect->screenRect();
  if (r.w < 2 || r.h < 2) return false;
  centre = r.center();
  eng::GameObject* hit = ui_.raycast(centre);
  // Something drawn over it (a cover, another dialog) would take the touch.
  return hit && (hit == &b.gameObject() || hit->transform().isChildOf(b.gameObject().transform())) &&
         hit->getComponentInParent<eng::Button>() == &b;
}

void Autoplay::tapAt(eng::InputSystem& in, eng::Vec2 px) {
  const int id = holding_ ? kSecondFinger : kAimFinger;
  in.push(eng::RawEvent::down(id, px));
  in.push(eng::RawEvent::up(id, px));  // the input system holds it to the next frame
  nextTapAt_ = eng::Time::realtime() + kTapGap;
}

bool Autoplay::tap(eng::InputSystem& in, eng::Button& b) {
  if (eng::Time::realtime() < nextTapAt_) return false;
  eng::Vec2 centre;
  if (!reachable(b, centre)) return false;
  tapAt(in, centre);
  return true;
}

void Autoplay::release(eng::InputSystem& in) {
  if (!holding_) return;
  in.push(eng::RawEvent::up(kAimFinger, fingerAt_));
  holding_ = false;
}

std::vector<eng::Button*> Autoplay::controls(bool& anywhere) {
  anywhere = false;
  homePoint_.reset();
  std::vector<eng::Button*> out;
  auto add = [&](eng::Button* b) {
    if (b) out.push_back(b);
  };
  add(anyButtonUnder(engine_.findWithTag("ui_unlockables")));
  if (auto* checkpoint = engine_.findObjectOfType<scr_ui_cp_final>())
    add(buttonOn(&checkpoint->gameObject(), "continue"));
  add(buttonOn(engine_.findWithTag("ui_gameOver"), "startOver"));
  // A better toy waiting at home is fetched through the end panels' toy-change control.
  // The toy check reads the save, so it waits until an end panel offers the control.
  eng::Button* toyWon = buttonOn(engine_.findWithTag("ui_gameWon"), "toyWon");
  eng::Button* toyLost = buttonOn(engine_.findWithTag("ui_gameLost"), "toyLost");
  const bool fetchToy = (toyWon || toyLost) && mode_ == AutoplayMode::Play && betterToyAtHome(toy_);
  if (fetchToy) add(toyWon);
  add(buttonOn(engine_.findWithTag("ui_gameWon"), "next"));
  if (fetchToy) add(toyLost);
  add(buttonOn(engine_.findWithTag("ui_gameLost"), "retry"));
  add(buttonOn(engine_.find("Resume")));
  if (mode_ == AutoplayMode::Play && engine_.find("tutor_powerUp")) add(slotToFire(true));
  if (auto* start = engine_.findObjectOfType<scr_gameStartButton>(); start && !scr_sceneManager::GameStart) {
    // A few touches at most fill the slots; should one not take, the night still starts.
    if (mode_ == AutoplayMode::Play && slotPicks_ < kMaxSlotPicks)
      if (eng::Button* pick = nextSlotPick(engine_)) {
        add(pick);
        pick_ = pick;
      }
    add(buttonOn(&start->gameObject()));
  }
  // A prompt is closed only when it stands in the way of the controls above.
  if (!out.empty()) add(buttonOn(engine_.findWithTag("rateGameMessageBox"), "frame/close"));
  if (auto* loader = engine_.findObjectOfType<scr_GameLoadingManager>()) {
    const auto& load = loader->load();
    anywhere = load && !load->allowActivation && !load->failed() && load->progress() >= 0.9f;
    return out;
  }
  if (!out.empty() || levelController()) return out;
  // The home screen's errands (toys, medals) come before playing on.
  if (HomeTouch t = nextHomeTouch(engine_, toy_); t.button || t.atPoint) {
    if (t.button)
      out.push_back(t.button);
    else
      homePoint_ = t.point;
    return out;
  }
  for (auto* root : engine_.roots()) {
    std::vector<eng::Button*> all;
    root->getComponentsInChildren(all);
    for (auto* b : all)
      if (b->enabled() && b->interactable && labelled(b->gameObject(), "play")) out.push_back(b);
  }
  return out;
}

// A filled slot of the bottom bar not fired yet in this night. The slots are the game's
// power-up buttons; without them (a scene that has none yet) there is nothing to fire.
eng::Button* Autoplay::slotToFire(bool tutorial) {
  if (!tutorial && eng::Time::realtime() < nextSlotAt_) return nullptr;
  for (auto* root : engine_.roots()) {
    std::vector<eng::Button*> all;
    root->getComponentsInChildren(all);
    for (auto* b : all) {
      if (!b->enabled() || !b->interactable || slotsUsed_.count(&b->gameObject())) continue;
      eng::Component* slot = b->gameObject().componentNamed("scr_bottom_powerUpSlot");
      if (!slot) continue;
      const int* code = eng::fieldByName<int>(slot, "powerUpIHave");
      const bool* used = eng::fieldByName<bool>(slot, "activated");
      if ((code && *code == 0 && !tutorial) || (used && *used)) continue;
      return b;
    }
  }
  return nullptr;
}

Autoplay::Aim Autoplay::aim(const eng::GameObject* gun, const GunPlay& play, eng::Vec2 child) {
  Aim a;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return a;

  // The monster nearest the child that a shot from the gun can reach; a pickup when none is close.
  auto* arm = engine_.findObjectOfType<scr_gunAngleCtrl>();
  const eng::Vec2 muzzle = gun ? gun->transform().position().xy() : child;
  // The bot sees last frame's world; the shot leaves after this frame's steps.
  const float delay = static_cast<float>(eng::Time::delta());
  std::vector<Threat> threats;
  for (auto* g : ghosts_) {
    const eng::Vec2 p = g->transform().position().xy();
    if (onScreen(cam->worldToScreen(p)))
      threats.push_back({g, p, tracker_.velocity(g), eng::Vec2::distance(p, child)});
  }
  std::stable_sort(threats.begin(), threats.end(),
                   [](const Threat& x, const Threat& y) { return x.toChild < y.toChild; });
  const eng::GameObject* target = nullptr;
  eng::Vec2 goal;
  float best = std::numeric_limits<float>::max();
  for (const Threat& t : threats) {
    if (auto point = monsters::shotPoint(*t.monster, muzzle)) {
      target = t.monster, goal = *point, best = t.toChild;
      break;
    }
  }
  if (!target && !threats.empty()) {
    // Nothing in the clear: the nearest anyway, the shots clear the way.
    best = threats.front().toChild, target = threats.front().monster;
    goal = threats.front().at;
  }
  if (best > kDanger)
    for (auto* p : pickups_)
      if (onScreen(cam->worldToScreen(p->transform().position().xy()))) {
        target = p;
        goal = p->transform().position().xy();
        break;
      }
  bool led = false;
  const UrgentTarget urgent = urgentTarget(engine_, ghosts_, child, muzzle, best,
                                           [cam](eng::Vec2 w) { return onScreen(cam->worldToScreen(w)); });
  if (urgent.target) {
    target = urgent.target, goal = urgent.point;
  } else if (play.throwsBoomerangs() && target && target->compareTag("ghost")) {
    std::vector<Threat> reachable;
    for (const Threat& t : threats)
      if (monsters::shotPoint(*t.monster, muzzle)) reachable.push_back(t);
    const eng::Rect vp = cam->viewport();
    const eng::Vec2 low = cam->screenToWorld({vp.x, vp.y + vp.h}),
                    high = cam->screenToWorld({vp.x + vp.w, vp.y});
    if (auto t =
            boomerangThrow(reachable, threats, play.muzzle(), play.shotSpeed(), delay, kDanger, low, high)) {
      target = t->first, goal = t->point;
      led = true;
    }
  }
  if (!target) return a;
  if (!led) {
    // Where the shot meets the target, the aimed-at spot kept on it.
    const eng::Vec2 at = target->transform().position().xy();
    goal = goal + (leadPoint(play.muzzle(), play.shotSpeed(), at, tracker_.velocity(target), delay) - at);
  }
  a.target = target;
  a.nearest = threats.empty() ? std::numeric_limits<float>::max() : threats.front().toChild;
  if (hand_ && target == target_) {
    // The hand's miss is on the screen: where the finger lands, off the target's picture.
    const eng::Vec2 at = target->transform().position().xy();
    const eng::Vec2 speedPx = cam->worldToScreen(at + tracker_.velocity(target)) - cam->worldToScreen(at);
    const eng::Vec2 off = hand_->aimOffset(speedPx, cam->viewport().h, eng::Time::realtime());
    goal = cam->screenToWorld(cam->worldToScreen(goal) + off);
  }

  // The shot leaves the gun, which may sit off the arm's axis: turn the arm so that the line
  // through the gun, not through the arm's pivot, meets the target.
  eng::Vec2 aimPoint = goal;
  eng::Vec2 pivot = child;
  if (arm) {
    pivot = arm->transform().position().xy();
    const eng::Vec2 toGoal = goal - pivot;
    const float dist = toGoal.length();
    float offset = 0;
    if (gun) {
      const eng::Vec2 u = gun->transform().right();
      const eng::Vec2 n{-u.y, u.x};
      const eng::Vec2 g = gun->transform().position().xy() - pivot;
      offset = g.x * n.x + g.y * n.y;
    }
    if (dist > std::abs(offset) + 1e-3f) {
      const float heading = std::atan2(toGoal.y, toGoal.x) * 180.f / 3.14159265f -
                            std::asin(offset / dist) * 180.f / 3.14159265f;
      aimPoint = pivot + rotate(heading) * dist;
    }
    if (arm->fingerAdjusted) aimPoint.y -= scr_gunAngleCtrl::kFingerOffset;  // the aim sits above the finger
  }
  a.armPx = cam->worldToScreen(pivot);
  a.screen = cam->worldToScreen(aimPoint);
  // Off the screen (a target at the edge, the finger offset): any point on the same line aims alike.
  for (float k = 0.9f; !onScreen(a.screen) && k > 0.05f; k -= 0.1f)
    a.screen = a.armPx + (cam->worldToScreen(aimPoint) - a.armPx) * k;
  a.found = onScreen(a.screen);
  return a;
}

// Where each monster and pickup is, for the lead of the next aims.
void Autoplay::track() {
  std::vector<eng::GameObject*> moving = ghosts_;
  moving.insert(moving.end(), pickups_.begin(), pickups_.end());
  for (auto* o : engine_.findAllWithTag("bigBossWeakPoint")) moving.push_back(o);
  tracker_.observe(moving, eng::Time::time());
}

void Autoplay::fight(eng::InputSystem& in) {
  eng::Vec2 child{0, -4};
  if (auto* baby = engine_.findWithTag("sleepingBaby")) child = baby->transform().position().xy();
  const eng::GameObject* gun = engine_.findWithTag("gun");
  const GunPlay play(gun);
  const Aim a = aim(gun, play, child);
  if (!a.found) {
    release(in);  // no target: keep the clip
    return;
  }
  const double now = eng::Time::realtime();
  if (hand_ && a.target != target_) {
    // A new target: noticed a moment late.
    target_ = a.target;
    engageAt_ = hand_->reactTo(now);
  }
  // A gun that wants rest gets it at once, new target or not.
  const bool handUp = hand_ && hand_->fingerUp(play.reloading(), now);
  if (handUp || !play.firingPays(a.nearest <= kDanger, resting_)) {
    release(in);
    return;
  }
  if (eng::Time::realtime() < engageAt_) return;  // still reacting: the finger stays as it was
  if (!holding_) {
    // A touch that begins on the interface never fires: start it off the bar and the buttons,
    // somewhere on the line from the arm through the aim point.
    eng::Vec2 start = a.screen;
    for (float k : {0.75f, 0.5f, 1.25f, 1.5f, 0.3f, 2.f}) {
      if (onScreen(start) && !overInterface(start)) break;
      start = a.armPx + (a.screen - a.armPx) * k;
    }
    if (!onScreen(start) || overInterface(start)) return;
    in.push(eng::RawEvent::down(kAimFinger, start));
    holding_ = true;
    fingerAt_ = start;
  }
  if (a.screen != fingerAt_) {
    in.push(eng::RawEvent::move(kAimFinger, a.screen));
    fingerAt_ = a.screen;
  }

  // A power-up when monsters crowd in or one is about to reach the child.
  if (eng::Time::realtime() < nextTapAt_ || eng::Time::realtime() < nextSlotAt_) return;
  size_t near = 0, shown = 0;
  eng::Camera* cam = eng::Camera::main();
  for (auto* g : ghosts_) {
    const eng::Vec2 p = g->transform().position().xy();
    if (cam && onScreen(cam->worldToScreen(p))) ++shown;
    if (eng::Vec2::distance(p, child) < kCrowded) ++near;
  }
  if ((near == 0 && shown < kCrowd) || !play.touchIsSafe()) return;
  eng::Button* slot = slotToFire(false);
  if (!slot) {
    nextSlotAt_ = eng::Time::realtime() + kSlotRecheck;  // searching the bar every frame is costly
    return;
  }
  ui_.layout();
  if (tap(in, *slot)) {
    slotsUsed_.insert(&slot->gameObject());
    nextSlotAt_ = eng::Time::realtime() + kSlotGap;
  }
}

void Autoplay::poll(eng::InputSystem& in) {
  const double now = eng::Time::realtime();
  if (loads_.count != loadsSeen_) {
    loadsSeen_ = loads_.count;
    release(in);
    target_ = nullptr;
    if (hand_) hand_->forget();
    engageAt_ = 0;
    resting_ = false;
    slotsUsed_.clear();
    slotPicks_ = 0;
    tracker_.clear();
    nextTapAt_ = std::max(nextTapAt_, now + kSettle);
  }
  bool anywhere = false;
  pick_ = nullptr;
  auto wanted = controls(anywhere);
  const bool asked = !wanted.empty() || anywhere;
  if (asked && !asked_) nextTapAt_ = std::max(nextTapAt_, now + kRead);
  asked_ = asked;
  if (!wanted.empty()) {
    release(in);
    if (now < nextTapAt_) return;
    ui_.layout();  // a panel shown in the last frame has its rectangle only after a layout
    for (eng::Button* b : wanted)
      if (tap(in, *b)) {
        if (b == pick_) ++slotPicks_;
        if (engine_.find("tutor_powerUp")) slotsUsed_.insert(&b->gameObject());
        break;
      }
    return;
  }
  if (homePoint_) {
    if (now >= nextTapAt_) tapAt(in, *homePoint_);
    return;
  }
  if (anywhere) {
    release(in);
    if (now >= nextTapAt_)
      if (eng::Camera* cam = eng::Camera::main()) tapAt(in, cam->viewport().center());
    return;
  }
  const bool running = scr_sceneManager::interactionOn && !scr_sceneManager::won && !scr_sceneManager::lost &&
                       levelController();
  if (mode_ == AutoplayMode::Play && running) {
    ghosts_ = engine_.findAllWithTag("ghost");
    pickups_ = engine_.findAllWithTag("powerup");
    track();
    fight(in);
  } else {
    release(in);
  }
}

}  // namespace dreamguard
