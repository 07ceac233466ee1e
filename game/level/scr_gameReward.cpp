/*
 * Finds the picture that belongs to a medal and runs the dialog that shows it. The pictures are
 * separate named fields, and tables of member pointers let them be reached by number. A medal's
 * rule selects the table and its index or title the entry, with a null picture when nothing
 * matches. Show stores the picture and places it on the panel, and Accepted raises the flag in
 * scr_sceneManager and hides the dialog.
 */
#include "game/level/scr_gameReward.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/level/LevelAudio.h"
#include "game/level/LevelUi.h"
#include "game/level/scr_sceneManager.h"
#include "game/state/MedalTable.h"
#include "game/state/SaveKeys.h"

namespace {
using P = scr_gameReward::Picture scr_gameReward::*;
// The tables hold member pointers, not pictures, so one constant table serves any dialog object
// and also registers the fields in describe. An entry's position is the number it is looked up by,
// so the order matters.
constexpr std::array<P, 5> kKill = {&scr_gameReward::kill0, &scr_gameReward::kill1, &scr_gameReward::kill2,
                                    &scr_gameReward::kill3, &scr_gameReward::kill4};
constexpr std::array<P, 7> kGoodNight = {&scr_gameReward::goodNight0, &scr_gameReward::goodNight1,
                                         &scr_gameReward::goodNight2, &scr_gameReward::goodNight3,
                                         &scr_gameReward::goodNight4, &scr_gameReward::goodNight5,
                                         &scr_gameReward::goodNight6};
constexpr std::array<P, 5> kLevBadge = {&scr_gameReward::levBadge0, &scr_gameReward::levBadge1,
                                        &scr_gameReward::levBadge2, &scr_gameReward::levBadge3,
                                        &scr_gameReward::levBadge4};
constexpr std::array<P, 12> kHeroBadge = {
    &scr_gameReward::heroBadge0, &scr_gameReward::heroBadge1,  &scr_gameReward::heroBadge2,
    &scr_gameReward::heroBadge3, &scr_gameReward::heroBadge4,  &scr_gameReward::heroBadge5,
    &scr_gameReward::heroBadge6, &scr_gameReward::heroBadge7,  &scr_gameReward::heroBadge8,
    &scr_gameReward::heroBadge9, &scr_gameReward::heroBadge10, &scr_gameReward::heroBadge11};

// Starts with the picture for index 2, so a lookup subtracts 2 first.
constexpr std::array<P, 3> kPowerUp = {&scr_gameReward::puUp_2, &scr_gameReward::puUp_3,
                                       &scr_gameReward::puUp_4};
// Toy sets count from 1, so hero1 sits at position 0.
constexpr std::array<P, 4> kToySet = {&scr_gameReward::hero1, &scr_gameReward::hero2, &scr_gameReward::hero3,
                                      &scr_gameReward::hero4};
// In the order of keys::kFirstMeetings.
constexpr std::array<P, keys::kFirstMeetings.size()> kFirstMeeting = {
    &scr_gameReward::fe_floater,     &scr_gameReward::fe_d_floater, &scr_gameReward::fe_freezer,
    &scr_gameReward::fe_crawler,     &scr_gameReward::fe_spiders,   &scr_gameReward::fe_planes,
    &scr_gameReward::fe_s_floater,   &scr_gameReward::fe_bag,       &scr_gameReward::fe_s_crawler,
    &scr_gameReward::fe_s_d_floater, &scr_gameReward::fe_bombers,   &scr_gameReward::fe_s_spider,
    &scr_gameReward::fe_bigBoss};

// An empty picture with static lifetime, so the lookups can return a reference to it when there is
// no match.
const scr_gameReward::Picture kNone;

// Gives the position of a meeting's flag in keys::kFirstMeetings, which is also its position in
// kFirstMeeting, or -1 when the flag is unknown. The two lists must be extended together and in
// the same order, or a meeting gets another one's picture.
int firstMeetingIndex(const std::string& flag) {
  for (size_t i = 0; i < keys::kFirstMeetings.size(); ++i)
    if (flag == keys::kFirstMeetings[i]) return static_cast<int>(i);
  return -1;
}

// Reads entry i of a table from the given dialog. Negative numbers are turned away before the
// array is indexed, so callers may pass an offset that has gone below zero. The result refers to
// the dialog's own field and is valid only as long as the dialog is.
template <size_t N>
const scr_gameReward::Picture& pick(const scr_gameReward& r, const std::array<P, N>& table, int i) {
  if (i < 0 || i >= static_cast<int>(N)) return kNone;
  return r.*table[i];
}
}  // namespace

void scr_gameReward::describe(eng::TypeBuilder<scr_gameReward>& b) {
  b.field("imgToShow", &scr_gameReward::imgToShow)
      .field("objPlacer", &scr_gameReward::objPlacer)
      .field("objDes", &scr_gameReward::objDes)
      .field("puUp_2", &scr_gameReward::puUp_2)
      .field("puUp_3", &scr_gameReward::puUp_3)
      .field("puUp_4", &scr_gameReward::puUp_4)
      .field("firstRetry", &scr_gameReward::firstRetry)
      .field("hero1", &scr_gameReward::hero1)
      .field("hero2", &scr_gameReward::hero2)
      .field("hero3", &scr_gameReward::hero3)
      .field("hero4", &scr_gameReward::hero4)
      .field("fe_floater", &scr_gameReward::fe_floater)
      .field("fe_d_floater", &scr_gameReward::fe_d_floater)
      .field("fe_freezer", &scr_gameReward::fe_freezer)
      .field("fe_crawler", &scr_gameReward::fe_crawler)
      .field("fe_spiders", &scr_gameReward::fe_spiders)
      .field("fe_planes", &scr_gameReward::fe_planes)
      .field("fe_s_floater", &scr_gameReward::fe_s_floater)
      .field("fe_bag", &scr_gameReward::fe_bag)
      .field("fe_s_crawler", &scr_gameReward::fe_s_crawler)
      .field("fe_s_d_floater", &scr_gameReward::fe_s_d_floater)
      .field("fe_bombers", &scr_gameReward::fe_bombers)
      .field("fe_s_spider", &scr_gameReward::fe_s_spider)
      .field("fe_bigBoss", &scr_gameReward::fe_bigBoss)
      .field("gameComplete", &scr_gameReward::gameComplete)
      .field("secretAllStar", &scr_gameReward::secretAllStar)
      .op("Accepted", &scr_gameReward::Accepted);
  // Names and member pointers are paired by position, and the loop runs to the table's size, so a
  // picture added to a table needs its name here too.
  static const char* const killNames[] = {"kill0", "kill1", "kill2", "kill3", "kill4"};
  for (size_t i = 0; i < kKill.size(); ++i) b.field(killNames[i], kKill[i]);
  static const char* const gnNames[] = {"goodNight0", "goodNight1", "goodNight2", "goodNight3",
                                        "goodNight4", "goodNight5", "goodNight6"};
  for (size_t i = 0; i < kGoodNight.size(); ++i) b.field(gnNames[i], kGoodNight[i]);
  static const char* const lbNames[] = {"levBadge0", "levBadge1", "levBadge2", "levBadge3", "levBadge4"};
  for (size_t i = 0; i < kLevBadge.size(); ++i) b.field(lbNames[i], kLevBadge[i]);
  static const char* const hbNames[] = {"heroBadge0", "heroBadge1", "heroBadge2",  "heroBadge3",
                                        "heroBadge4", "heroBadge5", "heroBadge6",  "heroBadge7",
                                        "heroBadge8", "heroBadge9", "heroBadge10", "heroBadge11"};
  for (size_t i = 0; i < kHeroBadge.size(); ++i) b.field(hbNames[i], kHeroBadge[i]);
}

const scr_gameReward::Picture& scr_gameReward::killPicture(int n) const { return pick(*this, kKill, n); }
const scr_gameReward::Picture& scr_gameReward::goodNightPicture(int w) const {
  return pick(*this, kGoodNight, w);
}
const scr_gameReward::Picture& scr_gameReward::levBadgePicture(int n) const {
  return pick(*this, kLevBadge, n);
}
const scr_gameReward::Picture& scr_gameReward::heroBadgePicture(int h) const {
  return pick(*this, kHeroBadge, h);
}

// Chooses by rule, then by number; an index that its table does not cover yields the null picture.
const scr_gameReward::Picture& scr_gameReward::picture(const medals::Medal& m) const {
  using medals::Rule;
  switch (m.rule) {
    case Rule::PowerUp:
      // Index 2 becomes 0 and gives puUp_2, index 4 becomes 2 and gives puUp_4, while index 1
      // becomes -1 and gives the null picture.
      return pick(*this, kPowerUp, m.index - 2);
    case Rule::FirstRetry:
      return firstRetry;
    case Rule::Toys:
      return pick(*this, kToySet, m.index - 1);
    case Rule::Kills:
      return killPicture(m.index);
    case Rule::FirstMeeting:
      // First meetings are found by title, not by index: the title is compared with the save
      // flags.
      return pick(*this, kFirstMeeting, firstMeetingIndex(m.title));
    case Rule::WeekAllStars:
      return goodNightPicture(m.index);
    case Rule::GameComplete:
      return gameComplete;
    case Rule::NightBadge:
      return levBadgePicture(m.index);
    case Rule::ToyBadge:
      return heroBadgePicture(m.index);
    case Rule::AllStars:
      return secretAllStar;
  }
  // The switch has no default, so a rule value without a case ends here with the null picture.
  return kNone;
}

// Fills only what is still empty, so objects assigned in the scene win over the lookups. The two
// panel parts are searched among this object's descendants, the sound objects by tag across the
// scene.
void scr_gameReward::onCreate() {
  if (!objPlacer) objPlacer = level_ui::findDescendant(gameObject(), "ObjectPlacer");
  if (!objDes) objDes = level_ui::findDescendant(gameObject(), "object name");
  eng::Engine& e = gameObject().engine();
  if (!uiSfx)
    if (auto* o = e.findWithTag("uiSfx")) uiSfx = o->getComponent<eng::AudioSource>();
  if (!musicLibrary) musicLibrary = e.findWithTag("music_library");
}

// imgToShow may have been set while the dialog was hidden, so it is placed again whenever the
// dialog is enabled.
void scr_gameReward::onEnable() { placePicture(); }
void scr_gameReward::onStart() { placePicture(); }

// Copies imgToShow to the panel's image. A null picture is copied as well, so the previous
// reward's picture does not stay behind.
void scr_gameReward::placePicture() {
  if (!objPlacer) return;
  if (auto* img = objPlacer->getComponent<eng::Image>()) img->sprite = imgToShow;
}

// The picture is kept in imgToShow as well as placed, because onEnable and onStart place that
// field again and would bring back the old one.
void scr_gameReward::Show(const Picture& picture) {
  imgToShow = picture;
  placePicture();
}

// Ends this reward. The sound is optional: without a source or a clip it is skipped, but the flag
// is still raised and the dialog still closes, so the player is not held here.
void scr_gameReward::Accepted() {
  if (uiSfx)
    if (auto clip = level_audio::generalSound(musicLibrary, 7)) {
      // Loop, volume and clip are set each time, so the sound does not depend on what the source
      // played before.
      uiSfx->setLoop(false);
      uiSfx->setVolume(1);
      uiSfx->setClip(clip);
      uiSfx->play();
    }
  scr_sceneManager::canContinue = true;
  gameObject().setActive(false);
}
