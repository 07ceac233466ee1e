// Every pooled kind of the real scenes, taken again after a hard life, looks and behaves like a
// copy taken for the first time: a restart must leave nothing of the last life behind.
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/monsters/scr_objectPooler.h"
#include "support/RealScenes.h"

namespace {

std::string num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", std::abs(v) < 5e-4f ? 0.f : v);
  return b;
}
std::string vec(eng::Vec3 v) { return num(v.x) + "," + num(v.y) + "," + num(v.z); }

template <class T, class F>
std::string list(const std::vector<T>& xs, F f) {
  std::string out = "[";
  for (const T& x : xs) out += f(x) + " ";
  return out + "]";
}

// Every plain field a component declares (health, timers, flags, colours, scene values).
std::string fieldText(eng::Component& c, const eng::FieldDesc& f) {
  void* p = f.address(c);
  using K = eng::FieldKind;
  auto color = [](const eng::Color& k) {
    return num(k.r) + "," + num(k.g) + "," + num(k.b) + "," + num(k.a);
  };
  switch (f.kind) {
    case K::Int:
      return std::to_string(*static_cast<int*>(p));
    case K::Float:
      return num(*static_cast<float*>(p));
    case K::Bool:
      return *static_cast<bool*>(p) ? "true" : "false";
    case K::String:
      return *static_cast<std::string*>(p);
    case K::Vec2: {
      auto v = *static_cast<eng::Vec2*>(p);
      return num(v.x) + "," + num(v.y);
    }
    case K::Vec3:
      return vec(*static_cast<eng::Vec3*>(p));
    case K::Color:
      return color(*static_cast<eng::Color*>(p));
    case K::IntList:
      return list(*static_cast<std::vector<int>*>(p), [](int v) { return std::to_string(v); });
    case K::FloatList:
      return list(*static_cast<std::vector<float>*>(p), num);
    case K::BoolList: {
      std::string out;
      for (bool b : *static_cast<std::vector<bool>*>(p)) out += b ? '1' : '0';
      return out;
    }
    case K::StringList:
      return list(*static_cast<std::vector<std::string>*>(p), [](const std::string& s) { return s; });
    case K::ColorList:
      return list(*static_cast<std::vector<eng::Color>*>(p), color);
    default:
      return "?";
  }
}

// What a player or the game can see of one object tree, a line per object and component.
void look(eng::GameObject& o, const std::string& path, std::vector<std::string>& out) {
  const eng::Transform& t = o.transform();
  // A hidden part shows nothing; what it shows once shown, the frames after tell.
  if (!o.activeInHierarchy()) {
    out.push_back(path + " hidden");
    return;
  }
  // A spinner's angle is a free-running phase, not state of the last life a player could see.
  auto spinner = [](const eng::Component& c) {
    return c.typeName() == "scr_objRotate" || c.typeName() == "scr_bullet_boomerang";
  };
  bool spins = false;
  for (const auto& cp : o.components()) spins = spins || spinner(*cp);
  out.push_back(path + " pos=" + vec(t.localPosition()) +
                " rot=" + (spins ? "spin" : num(t.localRotation())) + " scale=" + vec(t.localScale()));
  for (const auto& cp : o.components()) {
    eng::Component& c = *cp;
    if (spinner(c)) continue;
    std::ostringstream line;
    line << path << " " << c.typeName() << " enabled=" << c.enabled();
    // A sound's volume and pitch are drawn afresh before each play.
    const bool sound = dynamic_cast<eng::AudioSource*>(&c) != nullptr;
    if (c.type())
      for (const eng::FieldDesc& f : c.type()->fields)
        if (f.address && f.kind != eng::FieldKind::Calls &&
            !(sound && (f.name == "volume" || f.name == "pitch")))
          line << " " << f.name << "=" << fieldText(c, f);
    if (auto* sr = dynamic_cast<eng::SpriteRenderer*>(&c))
      line << " shows=" << (sr->sprite ? sr->sprite->name() : "-") << " order=" << sr->sortingOrder;
    if (auto* tr = dynamic_cast<eng::TextRenderer*>(&c)) line << " text=" << tr->text;
    if (auto* rb = dynamic_cast<eng::Rigidbody2D*>(&c))
      line << " v=" << num(rb->velocity().x) << "," << num(rb->velocity().y)
           << " w=" << num(rb->angularVelocity());
    if (auto* a = dynamic_cast<eng::Animator*>(&c))
      line << " state=" << a->currentState() << " at=" << num(a->stateTime());
    if (sound) line << " playing=" << static_cast<eng::AudioSource&>(c).isPlaying();
    out.push_back(line.str());
  }
  for (eng::Transform* ch : t.children()) look(ch->gameObject(), path + "/" + ch->gameObject().name(), out);
}

struct Kind {
  const char* tag;
  const char* scene;  // a real scene that pools it
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.tag << " in " << k.scene; }

// Every pool entry of the shared level base, the generated levels, "test_monsters" and "test_boss".
const Kind kKinds[] = {
    {"ghost_floater", "level_1"},
    {"floater_dance", "level_10"},
    {"ghost_kid", "level_36"},
    {"ghost_bag", "level_36"},
    {"ghost_bubble", "level_14"},
    {"floater_freezer", "level_15"},
    {"ghost_shield", "level_15"},
    {"shield_dead", "level_15"},
    {"floater_helmet", "level_17"},
    {"floater_helmet_dance", "level_28"},
    {"freezer_helmet", "test_monsters"},
    {"freezer_spider", "test_monsters"},
    {"ghost_crawler", "level_10"},
    {"ghost_crawler_shield", "level_34"},
    {"ps_crawler", "level_10"},
    {"ghost_spider", "level_22"},
    {"ghost_spider_swing", "level_23"},
    {"ps_spider", "level_22"},
    {"ghost_plane", "level_30"},
    {"ghost_plane_dead", "level_29"},
    {"bombPusher", "test_boss"},
    {"bombPusher_dead", "test_boss"},
    {"bossPunch", "test_boss"},
    {"ballGhost", "level_50"},
    {"ballGhost_helmet", "level_50"},
    {"boxPusher", "level_44"},
    {"scary_box", "level_44"},
    {"bigPuff", "level_44"},
    {"ps_floater", "level_1"},
    {"puff", "level_1"},
    {"textPoint", "level_1"},
    {"bulletMark", "level_1"},
    {"bullet1", "level_1"},
    {"bullet2", "level_1"},
    {"bullet_magic1", "level_1"},
    {"bullet_magic1_big", "level_1"},
    {"sticky_bomb", "level_1"},
    {"power_gather", "level_1"},
    {"pu_infy", "level_1"},
    {"pu_freeze", "level_1"},
    {"pu_plusOne", "level_1"},
    {"pu_dreamBurst", "level_1"},
    {"floater_dance", "level_50"},
    {"floater_helmet_dance", "level_50"},
    {"floater_freezer", "level_50"},
    {"ghost_plane_armoured", "level_29"},
};

struct PoolReuse : RealScenes, ::testing::WithParamInterface<Kind> {
  ~PoolReuse() override { engine.shutdown(); }  // while the physics world still stands

  eng::PhysicsWorld physics{engine};
  static constexpr eng::Vec3 kHere{-2.5f, 1.2f, 0};
  static constexpr eng::Vec3 kOtherSide{2.5f, 0.6f, 0};
  static constexpr int kLookFrames = 48;

  scr_objectPooler& pool() { return *scr_objectPooler::Instance; }

  // A quiet night under way: no waves, no spawners, a child who never wakes.
  void openQuiet(const char* scene) {
    open(scene);
    for (const char* name : {"waveScript", "ghostPapa", "powerSpawner1", "powerSpawner2"})
      if (auto* o = engine.find(name)) o->setActive(false);
    scr_sceneManager::GameStart = scr_sceneManager::interactionOn = true;
    pool().build();
  }
  void keepChildAsleep() {
    if (auto* gc = engine.findWithTag("GameController"))
      if (auto* s = gc->getComponent<scr_levelStats>()) s->remainingHealth = s->totalHealth;
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      keepChildAsleep();
      frames(1);
      ++framesRun;
    }
  }
  int framesRun = 0;
  void returnEverything() {
    for (auto& [tag, q] : pool().poolDictionary)
      for (eng::GameObject* o : q) o->setActive(false);
  }
  void putFirst(const std::string& tag, eng::GameObject* copy) {
    auto& q = pool().poolDictionary.at(tag);
    std::erase(q, copy);
    q.push_front(copy);
  }

  // Spawns the copy at the head of the queue and records what it shows on each of a run of frames.
  std::vector<std::string> spawnAndWatch(const std::string& tag, eng::GameObject* expected) {
    run((6 - framesRun % 6) % 6);  // six frames hold five fixed steps: every life starts in one phase
    eng::Random::seed(99);
    scr_sceneManager::slowmoSettings = 1;
    eng::GameObject* copy = pool().SpawnFromPool(tag, kHere, 0);
    std::vector<std::string> seen;
    EXPECT_EQ(copy, expected);
    if (copy != expected) return seen;
    // From the first frame drawn after the restart.
    for (int f = 1; f <= kLookFrames; ++f) {
      run(1);
      if (f % 4 == 0 || f < 4) {
        seen.push_back("frame " + std::to_string(f));
        look(*copy, copy->name(), seen);
      }
    }
    return seen;
  }

  // On the mirrored side, slowed: a sticky bomb rides a monster and blows up, hits tint, a push,
  // and kill blows while the last tint still shows.
  void hardLife(eng::GameObject& copy, const std::string& tag) {
    putFirst(tag, &copy);
    ASSERT_EQ(pool().SpawnFromPool(tag, kOtherSide, 25), &copy);
    scr_sceneManager::slowmoSettings = 0.35f;
    run(12);
    auto everyObject = [&](auto f) {
      std::vector<eng::GameObject*> all{&copy};
      for (size_t i = 0; i < all.size(); ++i)
        for (eng::Transform* ch : all[i]->transform().children()) all.push_back(&ch->gameObject());
      for (eng::GameObject* o : all)
        if (o->activeInHierarchy()) f(*o);
    };
    eng::GameObject* body = nullptr;
    everyObject([&](eng::GameObject& o) { body = body ? body : o.compareTag("ghost") ? &o : nullptr; });
    if (body && pool().poolDictionary.count("sticky_bomb")) {
      eng::GameObject* bomb = pool().SpawnFromPool("sticky_bomb", body->transform().position(), 0);
      ASSERT_NE(bomb, nullptr);
      for (int i = 0; i < 60 * 3 && bomb->activeSelf() && copy.activeSelf(); ++i) run(1);
    }
    everyObject([](eng::GameObject& o) {
      o.sendMessage("HitByRay", 0.2f);
      o.sendMessage("HitByBullet", 0.2f);
      if (!o.activeInHierarchy()) return;  // a pickup goes when shot
      if (auto* rb = o.getComponent<eng::Rigidbody2D>())
        rb->setVelocity(rb->velocity() + eng::Vec2{1.5f, 2.f});
    });
    run(6);
    scr_sceneManager::slowmoSettings = 1;
    // Kill blows land while the last hit's tint still shows; some kinds need several.
    for (int i = 0; i < 30 && copy.activeSelf(); ++i) {
      everyObject([](eng::GameObject& o) {
        o.sendMessage("HitByRay", 0.3f);
        o.sendMessage("HitByRay", 100.f);
      });
      run(6);
    }
    // What no hit ends goes its own way: a box's fuse, a pickup drifting off, a boomerang's flight.
    for (int i = 0; i < 60 * 30 && copy.activeSelf(); ++i) run(1);
    run(60);  // effects and remains play out
  }
};

TEST_P(PoolReuse, ACopyTakenAgainMatchesAFreshOne) {
  const Kind k = GetParam();
  openQuiet(k.scene);
  ASSERT_TRUE(pool().poolDictionary.count(k.tag)) << k.scene << " does not pool " << k.tag;

  // A copy's first tick happens once and draws its own random numbers; both watched lives come
  // after it, so they draw alike.
  eng::GameObject* copy = pool().SpawnFromPool(k.tag, kHere, 0);
  ASSERT_NE(copy, nullptr);
  run(1);
  returnEverything();
  putFirst(k.tag, copy);
  const std::vector<std::string> fresh = spawnAndWatch(k.tag, copy);
  hardLife(*copy, k.tag);
  returnEverything();

  putFirst(k.tag, copy);
  const std::vector<std::string> reused = spawnAndWatch(k.tag, copy);
  ASSERT_EQ(reused.size(), fresh.size());
  int shown = 0;
  for (size_t i = 0; i < fresh.size() && shown < 40; ++i)
    if (fresh[i] != reused[i]) {
      std::string frame;
      for (size_t j = i; j-- > 0;)
        if (fresh[j].rfind("frame ", 0) == 0) {
          frame = fresh[j];
          break;
        }
      ADD_FAILURE() << frame << "\n fresh:  " << fresh[i] << "\n reused: " << reused[i];
      ++shown;
    }
}

// New kinds keep coming: the table above must hold every pool entry (tag and template) of the
// real scenes, so none is left unchecked.
using PoolEntries = RealScenes;
TEST_F(PoolEntries, EveryOneIsInTheReuseTable) {
  std::vector<std::string> scenes{"test_monsters", "test_boss"};
  for (int n = 1; n <= 50; ++n) scenes.push_back("level_" + std::to_string(n));
  std::map<std::pair<std::string, std::string>, std::set<std::string>> where;  // (tag, template) -> scenes
  for (const std::string& scene : scenes) {
    open(scene.c_str());
    ASSERT_NE(scr_objectPooler::Instance, nullptr) << scene;
    for (const auto& p : scr_objectPooler::Instance->pools) where[{p.tag, p.prefab}].insert(scene);
  }
  for (const auto& [entry, in] : where) {
    bool covered = false;
    for (const Kind& k : kKinds) covered = covered || (entry.first == k.tag && in.count(k.scene));
    EXPECT_TRUE(covered) << "pool entry \"" << entry.first << "\" (" << entry.second << ") of " << *in.begin()
                         << " has no row in the reuse table";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPooledKind, PoolReuse, ::testing::ValuesIn(kKinds), [](const auto& info) {
  return std::string(info.param.tag) + "_in_" + info.param.scene;
});

}  // namespace
