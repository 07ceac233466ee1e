#include "game/waves/WaveScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/level/scr_sceneManager.h"
#include "game/monsters/MonsterContract.h"
#include "game/monsters/scr_crawlerEggSpawner.h"
#include "game/monsters/scr_ghostSpawner.h"

namespace waves {

bool compare(int value, Cmp cmp, int limit) {
  switch (cmp) {
    case Cmp::Gt: return value > limit;
    case Cmp::Ge: return value >= limit;
    case Cmp::Lt: return value < limit;
    case Cmp::Le: return value <= limit;
    case Cmp::Eq: return value == limit;
  }
  return false;
}

}  // namespace waves

namespace {
constexpr const char* kTagSlider = "enemyCountSlider";
}

WaveScript::WaveScript(float threshold, float& timerField, int firstWave)
    : threshold_(threshold), timer_(&timerField), firstWave_(firstWave) {}

int WaveScript::addKind(int& total, int& counter) {
  kinds_.push_back({&total, &counter});
  return static_cast<int>(kinds_.size()) - 1;
}

void WaveScript::addSpawner(const std::string& name, eng::GameObject*& field, int kind) {
  spawners_.push_back({name, &field, kind});
}

waves::Block& WaveScript::block(int waveNumber) {
  blocks_.push_back({});
  blocks_.back().wave = waveNumber;
  return blocks_.back();
}

const WaveScript::Spawner* WaveScript::find(const std::string& name) const {
  for (const Spawner& s : spawners_)
    if (s.name == name) return &s;
  return nullptr;
}

eng::GameObject* WaveScript::spawnerObject(const std::string& name) const {
  const Spawner* s = find(name);
  return s ? *s->field : nullptr;
}
scr_ghostSpawner* WaveScript::ghostSpawnerOf(const std::string& name) const {
  const Spawner* s = find(name);
  return s ? s->ghost : nullptr;
}
scr_crawlerEggSpawner* WaveScript::crawlerSpawnerOf(const std::string& name) const {
  const Spawner* s = find(name);
  return s ? s->crawler : nullptr;
}

void WaveScript::onStart() {
  for (Spawner& s : spawners_) {
    s.obj = *s.field;
    if (!s.obj) continue;
    if ((s.ghost = s.obj->getComponent<scr_ghostSpawner>())) s.count = &s.ghost->ghostSpawned;
    else if ((s.crawler = s.obj->getComponent<scr_crawlerEggSpawner>())) s.count = &s.crawler->crawlerCount;
    else eng::Log::warn("wave script: \"" + s.name + "\" has no spawner; it counts nothing");
    if (s.count) *s.count = 0;
  }
  // Names in the tables are checked once, so a typo shows at the first tick, not in a late wave.
  auto check = [this](const std::vector<std::string>& names) {
    for (const std::string& n : names)
      if (!find(n)) eng::Log::error("wave script: block names unknown spawner \"" + n + "\"");
  };
  for (const waves::Block& b : blocks_) {
    check(b.on);
    check(b.off);
    check(b.offWhenDone);
  }
  wave = firstWave_;
  powerUpCount = totalPowerUp;
  if (ghostPapa) ghostPapa->setActive(false);
}

void WaveScript::onFrame() {
  if (!scr_sceneManager::GameStart) return;
  if (ghostPapa) ghostPapa->setActive(!scr_sceneManager::won && !scr_sceneManager::lost);
  *timer_ += eng::Time::delta();
  recount();
  updateSlider();
  waveStage_ = *timer_ > threshold_;
  if (waveStage_) runBlocks();
  else switchAllOff();
  roamStep();
  dropStep();
  endCheck();
}

void WaveScript::recount() {
  for (const Kind& k : kinds_) *k.counter = 0;
  for (const Spawner& s : spawners_)
    if (s.count) *kinds_[s.kind].counter += *s.count;
}

int WaveScript::spawnedSum() const {
  int n = 0;
  for (const Kind& k : kinds_) n += *k.counter;
  return n;
}
int WaveScript::totalSum() const {
  int n = 0;
  for (const Kind& k : kinds_) n += *k.total;
  return n;
}
bool WaveScript::spent() const {
  for (const Kind& k : kinds_)
    if (*k.total - *k.counter > 0) return false;
  return true;
}

void WaveScript::updateSlider() {
  if (!enemySlider) {
    eng::GameObject* o = gameObject().engine().findWithTag(kTagSlider);
    if (!o || !(enemySlider = o->getComponent<eng::Slider>())) return;
    enemySlider->maxValue = static_cast<float>(totalSum());
  }
  enemySlider->setValue(static_cast<float>(spawnedSum()));
}

void WaveScript::runBlocks() {
  for (const waves::Block& b : blocks_) {
    // Each block sees the wave as the blocks before it left it.
    if (b.wave != wave) continue;
    for (const std::string& n : b.on) switchOn(n);
    for (const std::string& n : b.off) switchOff(n);
    if (b.during) b.during();
    if (b.tests.empty()) continue;
    bool holds = true;
    for (const waves::Test& t : b.tests) {
      const int v = t.kind == waves::kAllKinds ? spawnedSum() : *kinds_[t.kind].counter;
      holds = holds && waves::compare(v, t.cmp, t.limit);
    }
    if (!holds) continue;
    for (const std::string& n : b.offWhenDone) switchOff(n);
    if (!b.advances) continue;
    wave = b.next;
    *timer_ = b.reset;
  }
}

void WaveScript::roamStep() {
  if (!roam_) return;
  const Spawner* s = find(roam_->spawner);
  if (!s || !s->obj || !s->count || *s->count == prevNumber) return;
  const int draw = eng::Random::range(0, 10);
  const bool first = roam_->firstOnLowDraw ? draw < 5 : draw > 4;
  if (eng::GameObject* anchor = spawnerObject(first ? roam_->first : roam_->second)) {
    const eng::Vec3 to = anchor->transform().position();
    eng::Vec3 at = s->obj->transform().position();
    if (roam_->wholePosition) at = to;
    else at.x = to.x;
    s->obj->transform().setPosition(at);
  }
  prevNumber = *s->count;
}

void WaveScript::endCheck() {
  if (!spent()) return;
  if (offWhenSpent_) switchAllOff();
  if (scr_sceneManager::won || scr_sceneManager::lost) return;
  if (liveMonsters(gameObject().engine()) > 0) return;
  scr_sceneManager::interactionOn = false;
  scr_sceneManager::won = true;
}

int WaveScript::liveMonsters(const eng::Engine& engine) {
  return static_cast<int>(engine.findAllWithTag(monsters::kTagGhost).size());
}

void WaveScript::switchOn(const std::string& name) {
  if (eng::GameObject* o = spawnerObject(name)) o->setActive(true);
}
void WaveScript::switchOff(const std::string& name) {
  if (eng::GameObject* o = spawnerObject(name)) o->setActive(false);
}
void WaveScript::switchAllOff() {
  for (const Spawner& s : spawners_)
    if (*s.field) (*s.field)->setActive(false);
}

void WaveScript::drop() {
  dropAt(eng::Random::range(0, 10) < 5 ? powerSpawner2 : powerSpawner1);
}
void WaveScript::dropAt(eng::GameObject* point) {
  if (point) point->setActive(true);
}

void WaveScript::oneShot(bool condition, int k) {
  if (!condition || powerUpCount != k) return;
  drop();
  powerUpCount -= 1;
}

void WaveScript::chanceDrop(bool condition, int k, int moreLiveThan) {
  if (!condition || powerUpCount != k) return;
  if (moreLiveThan >= 0 && liveMonsters(gameObject().engine()) <= moreLiveThan) return;
  if (eng::Random::range(0, 10) <= 4) return;
  drop();
  powerUpCount -= 1;
}

void WaveScript::cascade(const waves::Cascade& c) {
  const int s = spawnedSum();
  if (s == c.x && powerUpCount == 2) {
    const int draw = eng::Random::range(0, 10);
    if (c.step1DropsLow ? draw < 5 : draw >= 5) {
      drop();
      powerUpCount = 1;
    } else {
      powerUpCount = 3;
    }
  }
  if (waves::compare(s, c.secondCmp, c.y) && powerUpCount == 3) {
    // A drop counts down and the step counts up again, so it fires again next frame; only the
    // no-drop branch leaves the count at 4.
    if (eng::Random::range(0, 10) >= c.step2MinDraw) {
      drop();
      powerUpCount -= 1;
    }
    powerUpCount += 1;
  }
}
