/*
 * Runs a night as a table of blocks that switch spawners on and off by wave number and spawn
 * counts. A night's constructor registers kinds and spawners and fills the blocks; `onStart()`
 * then finds each spawner's own counter, and `onFrame()` sums those counters before anything tests
 * them. The timer picks the stage: past the threshold the wave blocks run, below it the pause
 * blocks. Roaming, power-up drops and the win check follow in both stages, sharing `wave`,
 * `powerUpCount` and the kinds' counters.
 */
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
#include "game/monsters/scr_planeSpawner.h"

namespace waves {

bool compare(int value, Cmp cmp, int limit) {
  switch (cmp) {
    case Cmp::Gt:
      return value > limit;
    case Cmp::Ge:
      return value >= limit;
    case Cmp::Lt:
      return value < limit;
    case Cmp::Le:
      return value <= limit;
    case Cmp::Eq:
      return value == limit;
  }
  return false;
}

namespace {
Test counted(Counted c, Cmp cmp, int v) {
  return {.of = Test::Of::Count, .kinds = c.kinds, .cmp = cmp, .limit = v};
}
Test ofWave(Cmp cmp, int v) { return {.of = Test::Of::Wave, .cmp = cmp, .limit = v}; }
}  // namespace

Test operator>(Counted c, int v) { return counted(c, Cmp::Gt, v); }
Test operator>=(Counted c, int v) { return counted(c, Cmp::Ge, v); }
Test operator<(Counted c, int v) { return counted(c, Cmp::Lt, v); }
Test operator<=(Counted c, int v) { return counted(c, Cmp::Le, v); }
Test operator==(Counted c, int v) { return counted(c, Cmp::Eq, v); }
Test operator>(WaveNumber, int v) { return ofWave(Cmp::Gt, v); }
Test operator>=(WaveNumber, int v) { return ofWave(Cmp::Ge, v); }
Test operator<(WaveNumber, int v) { return ofWave(Cmp::Lt, v); }
Test operator<=(WaveNumber, int v) { return ofWave(Cmp::Le, v); }
Test check(std::function<bool()> fn) { return {.of = Test::Of::Fn, .fn = std::move(fn)}; }
// These overloads build a list of tests for later and evaluate nothing themselves, so there is no
// short circuit here; `holds()` stops at the first failing test.
Cond operator&&(Test a, Test b) { return {std::move(a), std::move(b)}; }
Cond operator&&(Cond a, Test b) {
  a.push_back(std::move(b));
  return a;
}
Cond between(Kinds k, int lo, int hi) { return n(k) >= lo && n(k) <= hi; }

}  // namespace waves

namespace {
constexpr const char* kTagSlider = "enemyCountSlider";
}  // namespace

// The timer belongs to the derived class and is not constructed yet, so just its address is taken.
WaveScript::WaveScript(float threshold, float& timerField, int firstWave)
    : threshold_(threshold), timer_(&timerField), firstWave_(firstWave) {}

// The returned index is also the kind's bit in `Kinds`, so the order of these calls fixes what the
// tests refer to. Both integers are kept by address and must not move.
int WaveScript::addKind(int& total, int& counter, bool onSlider, bool inEndCheck) {
  kinds_.push_back({&total, &counter, onSlider, inEndCheck});
  return static_cast<int>(kinds_.size()) - 1;
}

// Keeps the address of the field, not its value, because the object is read from it later, in
// `onStart()`.
void WaveScript::addSpawner(const std::string& name, eng::GameObject*& field, int kind) {
  spawners_.push_back({name, &field, kind});
}

waves::Block& WaveScript::block(int waveNumber) {
  blocks_.push_back({});
  blocks_.back().wave = waveNumber;
  return blocks_.back();
}
// Leaves the wave number unset, so the block is tried in every wave, subject to its guard.
waves::Block& WaveScript::rule(waves::Cond guard) {
  blocks_.push_back({});
  blocks_.back().guard = std::move(guard);
  return blocks_.back();
}
waves::Block& WaveScript::pause() { return pause_.emplace_back(); }
waves::Block& WaveScript::afterStage(waves::Cond guard) {
  after_.push_back({});
  after_.back().guard = std::move(guard);
  return after_.back();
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
    // The first spawner type found wins, and the address of its counter is kept so that
    // `recount()` needs no lookup. An empty field or an object without a spawner keeps a null
    // counter and adds nothing.
    if ((s.ghost = s.obj->getComponent<scr_ghostSpawner>()))
      s.count = &s.ghost->ghostSpawned;
    else if ((s.crawler = s.obj->getComponent<scr_crawlerEggSpawner>()))
      s.count = &s.crawler->crawlerCount;
    else if (auto* plane = s.obj->getComponent<scr_planeSpawner>())
      s.count = &plane->ghostSpawned;
    if (!s.count) eng::Log::warn("wave script: \"" + s.name + "\" has no spawner; it counts nothing");
    if (s.count) *s.count = 0;
  }
  checkNames(blocks_);
  checkNames(pause_);
  checkNames(after_);
  wave = firstWave_;
  powerUpCount = totalPowerUp;
  if (ghostPapa) ghostPapa->setActive(false);
}

// Names in the tables are checked once, so a typo shows at the first tick, not in a late wave.
void WaveScript::checkNames(const std::vector<waves::Block>& steps) const {
  auto check = [this](const std::vector<std::string>& names) {
    for (const std::string& n : names)
      if (!find(n)) eng::Log::error("wave script: a block names unknown spawner \"" + n + "\"");
  };
  for (const waves::Block& b : steps) {
    for (const waves::Line& l : b.lines)
      for (const waves::Branch& br : l) {
        check(br.act.on);
        check(br.act.off);
        for (const auto& [name, v] : br.act.interval) check({name});
      }
    for (const waves::Advance& a : b.advances) check(a.off);
  }
}

void WaveScript::onFrame() {
  if (!scr_sceneManager::GameStart) return;
  if (ghostPapa) ghostPapa->setActive(!scr_sceneManager::won && !scr_sceneManager::lost);
  if (timerRuns()) *timer_ += eng::Time::delta();
  recount();
  updateSlider();
  // Decided once per frame. An advance that sets the timer back does not stop the remaining blocks
  // of this frame; the pause starts with the next one. With a threshold of 4 and a timer set to
  // 1.5, the pause lasts about 2.5 seconds of running timer.
  waveStage_ = *timer_ > threshold_;
  if (waveStage_) {
    for (size_t i = 0; i < blocks_.size(); ++i) run(blocks_[i]);
  } else if (pause_.empty()) {
    switchAllOff();
  } else {
    for (const waves::Block& b : pause_) run(b);
  }
  // These run in the wave stage and in the pause, after either has set its switches.
  for (const waves::Block& b : after_) run(b);
  roamStep();
  dropStep();
  endCheck();
}

// Counters are rebuilt from zero each frame: two spawners at 4 and 7 give their kind 11. A value
// written to a kind's counter elsewhere lasts until the next recount.
void WaveScript::recount() {
  for (const Kind& k : kinds_) *k.counter = 0;
  for (const Spawner& s : spawners_)
    if (s.count) *kinds_[s.kind].counter += *s.count;
}

// Bit i selects kind i, so a mask of 5 (binary 101) adds kinds 0 and 2.
int WaveScript::count(waves::Kinds kinds) const {
  int n = 0;
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (kinds & (waves::Kinds{1} << i)) n += *kinds_[i].counter;
  return n;
}
int WaveScript::totalSum() const {
  int n = 0;
  for (const Kind& k : kinds_)
    if (k.onSlider) n += *k.total;
  return n;
}
// Compares what has been spawned with the totals, not what is still alive. A counter beyond its
// total also counts as spent.
bool WaveScript::spent() const {
  for (const Kind& k : kinds_)
    if (k.inEndCheck && *k.total - *k.counter > 0) return false;
  return true;
}

void WaveScript::updateSlider() {
  // The search repeats each frame until a slider is found, and the maximum is set at that moment,
  // so the totals must be in place by then.
  if (!enemySlider) {
    eng::GameObject* o = gameObject().engine().findWithTag(kTagSlider);
    if (!o || !(enemySlider = o->getComponent<eng::Slider>())) return;
    enemySlider->maxValue = static_cast<float>(sliderMaximum());
  }
  enemySlider->setValue(static_cast<float>(sliderValue()));
}

int WaveScript::sliderValue() const {
  int shown = 0;
  for (const Kind& k : kinds_)
    if (k.onSlider) shown += *k.counter;
  return shown;
}

bool WaveScript::test(const waves::Test& t) const {
  switch (t.of) {
    case waves::Test::Of::Count:
      return waves::compare(count(t.kinds), t.cmp, t.limit);
    case waves::Test::Of::Wave:
      return waves::compare(wave, t.cmp, t.limit);
    case waves::Test::Of::Fn:
      return t.fn && t.fn();
  }
  return false;
}
// An empty condition holds, which lets a branch without tests serve as the "else" of its line.
bool WaveScript::holds(const waves::Cond& c) const {
  for (const waves::Test& t : c)
    if (!test(t)) return false;
  return true;
}

// Off comes after on, so a name in both lists ends up off. The function runs last and sees the
// switches and intervals already applied.
void WaveScript::apply(const waves::Act& a, unsigned& parts) {
  for (const std::string& n : a.on) switchOn(n);
  for (const std::string& n : a.off) switchOff(n);
  for (const auto& [name, seconds] : a.interval) setInterval(name, seconds);
  parts |= a.parts;
  if (a.fn) a.fn();
}

void WaveScript::run(const waves::Block& b) {
  // Each step sees the wave as the steps before it left it.
  if (b.wave && *b.wave != wave) return;
  if (!holds(b.guard)) return;
  unsigned parts = 0;
  // Each line works like an if / else-if chain: the first branch that holds is applied and the
  // rest are skipped, while the other lines are still tried.
  for (const waves::Line& l : b.lines)
    for (const waves::Branch& br : l)
      if (holds(br.cond)) {
        apply(br.act, parts);
        break;
      }
  for (const waves::Advance& a : b.advances) {
    if (a.cond.empty() && a.parts == 0) continue;  // a block without a test never advances
    // All the parts an advance asks for must have been raised in this same run: asking for 3 when
    // only part 1 was raised fails, as 1 & 3 is 1.
    if ((parts & a.parts) != a.parts || !holds(a.cond)) continue;
    for (const std::string& n : a.off) switchOff(n);
    // An advance without a target switches its spawners off and stays in the wave, yet still ends
    // the search.
    if (a.to) {
      wave = a.to->first;
      *timer_ = a.to->second;
    }
    break;
  }
}

void WaveScript::roamStep() {
  for (const Roaming& rm : roams_) {
    const Roam& r = rm.r;
    const Spawner* s = find(r.spawner);
    // Moves when the spawner's count has changed since the last look, so each new spawn may come
    // from another place.
    if (!s || !s->obj || !s->count || *s->count == *rm.prev) continue;
    const int draw = eng::Random::range(0, 10);
    // Draws are 0 to 9, so both forms give even odds; the flag just decides which anchor the low
    // draws choose.
    const bool first = r.firstOnLowDraw ? draw < 5 : draw > 4;
    if (eng::GameObject* anchor = spawnerObject(first ? r.first : r.second)) {
      const eng::Vec3 to = anchor->transform().position();
      eng::Vec3 at = s->obj->transform().position();
      if (r.wholePosition)
        at = to;
      else
        at.x = to.x;
      s->obj->transform().setPosition(at);
    }
    *rm.prev = *s->count;
  }
}

void WaveScript::endCheck() {
  if (!spent()) return;
  // Comes before the won and lost test, so the spawners are held off on later frames as well.
  if (offWhenSpent_) switchAllOff();
  if (scr_sceneManager::won || scr_sceneManager::lost) return;
  // Spending the totals is not enough: the win waits until no tagged monster is left.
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
void WaveScript::setInterval(const std::string& name, float seconds) {
  // Takes effect on ghost spawners alone; for crawler and plane spawners the call does nothing.
  if (scr_ghostSpawner* g = ghostSpawnerOf(name)) g->spawnInterval = seconds;
}

void WaveScript::drop() { dropAt(eng::Random::range(0, 10) < 5 ? powerSpawner2 : powerSpawner1); }
void WaveScript::dropAt(eng::GameObject* point) {
  if (point) point->setActive(true);
}

void WaveScript::oneShot(bool condition, int k) {
  // `powerUpCount` doubles as the step number. With k at 2 the drop lowers it to 1, so the same
  // call cannot fire again while the condition stays true.
  if (!condition || powerUpCount != k) return;
  drop();
  powerUpCount -= 1;
}

void WaveScript::chanceDrop(bool condition, int k, int moreLiveThan) {
  if (!condition || powerUpCount != k) return;
  // A negative limit turns this test off; a limit of 2 needs at least three live monsters.
  if (moreLiveThan >= 0 && liveMonsters(gameObject().engine()) <= moreLiveThan) return;
  // Draws 5 to 9 drop, an even chance. A failed draw changes nothing, so it is repeated on the
  // next frame for as long as the condition holds.
  if (eng::Random::range(0, 10) <= 4) return;
  drop();
  powerUpCount -= 1;
}

// Here `powerUpCount` is the state: 2 waits for the sum to equal `x`, 1 means the first step
// dropped, and 3 arms the second step.
void WaveScript::cascade(const waves::Cascade& c) {
  const int s = count(c.kinds);
  if (s == c.x && powerUpCount == 2) {
    const int draw = eng::Random::range(0, 10);
    if (c.step1DropsLow ? draw < 5 : draw >= 5) {
      drop();
      powerUpCount = 1;
    } else {
      powerUpCount = 3;
    }
  }
  // Can follow in the same frame: with `x` 27 and a second test of > 24, a first step without a
  // drop sets 3, and 27 > 24 already holds.
  if (waves::compare(s, c.secondCmp, c.y) && powerUpCount == 3 && (!c.step2AlsoIf || c.step2AlsoIf())) {
    // A drop counts down and the step counts up again, so it fires again next frame; only the
    // no-drop branch leaves the count at 4.
    if (eng::Random::range(0, 10) >= c.step2MinDraw) {
      drop();
      powerUpCount -= 1;
    }
    powerUpCount += 1;
  }
}
