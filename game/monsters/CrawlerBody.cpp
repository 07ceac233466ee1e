/*
 * Carries a crawler from arrival to removal on state its caller owns and passes in. crawlerDiesNow
 * settles at the end of a frame whether it dies, and may set gameover, which killCrawler then
 * needs in its CrawlerKill to leave the kill uncounted. Touching the child or the playfield limit
 * removes it without that sequence.
 */
#include "game/monsters/CrawlerBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/scr_levelStats.h"
#include "game/level/scr_sceneManager.h"

namespace monsters {

void showAllBubbles(const std::vector<eng::GameObject*>& bubbles) {
  for (eng::GameObject* b : bubbles)
    if (b) b->setActive(true);
}

void setBubbleOrder(const std::vector<eng::GameObject*>& bubbles, int sortingOrder) {
  for (eng::GameObject* b : bubbles)
    if (b)
      if (auto* sr = b->getComponent<eng::SpriteRenderer>()) sr->sortingOrder = sortingOrder;
}

// With health 50 and 14 left, bubble 3 (limit 15) and those above it go, while bubble 2 (limit 10)
// stays. Bubble 0 lasts until health is 0.
void hideLostBubbles(const std::vector<eng::GameObject*>& bubbles, float tempHealth, float health) {
  for (size_t i = 0; i < bubbles.size(); ++i)
    if (bubbles[i] && tempHealth <= health * static_cast<float>(i) / static_cast<float>(kCrawlerBubbles))
      bubbles[i]->setActive(false);
}

void playArrival(eng::AudioSource* src, const ClipList& clips) {
  if (!src || clips.size() < 2) return;
  src->setVolume(0.3f);
  src->setClip(clips[static_cast<size_t>(eng::Random::range(0, 2))]);
  src->play();
}

bool crawlerDiesNow(float& tempHealth, bool& gameover) {
  if (runOver()) {
    tempHealth = 0;
    gameover = true;
    return true;
  }
  return tempHealth <= 0;
}

// Removal comes last: if the multiplier text or the remains cannot be spawned, the crawler stays
// active and the kill is not counted.
void killCrawler(eng::GameObject& crawler, const CrawlerKill& k, eng::TextRenderer** textOut) {
  const eng::Vec3 pos = crawler.transform().position();
  if (!scoreKill(k.stats, k.insideBonusZone, k.pointsValue, pos, 0, textOut)) return;
  if (!spawnRemains(kPoolCrawlerRemains, pos, crawler.transform().rotation(),
                    crawler.transform().localScale()))
    return;
  if (!k.gameover && k.manager) k.manager->kills += 1;
  crawler.setActive(false);
}

// Sets insideBonusZone but never clears it; that is left to the caller.
void crawlerTouched(eng::Component& crawler, eng::Collider& other, scr_levelStats* stats,
                    bool& insideBonusZone) {
  const std::string& tag = other.gameObject().tag();
  if (tag == kTagBonusZone)
    insideBonusZone = true;
  else
    leaveOnTouch(tag, false, stats, crawler.gameObject());
}

}  // namespace monsters
