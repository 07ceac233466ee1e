#pragma once
// What the plain and the helmeted crawler share: the ring of health bubbles, the arrival sound,
// their kill sequence and their contacts.
#include <vector>

#include "game/monsters/MonsterContract.h"

namespace eng {
class Collider;
class Component;
}  // namespace eng
class scr_sceneManager;

namespace monsters {

inline constexpr size_t kCrawlerBubbles = 10;

void showAllBubbles(const std::vector<eng::GameObject*>& bubbles);
void setBubbleOrder(const std::vector<eng::GameObject*>& bubbles, int sortingOrder);
// Bubble i goes once health is down to a tenth i of full health; bubbles never come back.
void hideLostBubbles(const std::vector<eng::GameObject*>& bubbles, float tempHealth, float health);
// Clip 0 or 1, quietly.
void playArrival(eng::AudioSource* src, const ClipList& clips);

// The end of a crawler's frame: the end of the run takes its health (and its points and kill);
// true when it dies now.
bool crawlerDiesNow(float& tempHealth, bool& gameover);

// The crawler's whole kill: points (the multiplier text upright), remains, kill count unless the
// run is over, and removal.
struct CrawlerKill {
  scr_levelStats* stats;
  scr_sceneManager* manager;
  bool insideBonusZone;
  float pointsValue;
  bool gameover;
};
void killCrawler(eng::GameObject& crawler, const CrawlerKill& k, eng::TextRenderer** textOut);

// Contacts on entering: the child removes it (and the multiplier drops), the bonus zone marks it,
// the playfield limit removes it. The area under the bed does nothing to a crawler.
void crawlerTouched(eng::Component& crawler, eng::Collider& other, scr_levelStats* stats,
                    bool& insideBonusZone);

}  // namespace monsters
