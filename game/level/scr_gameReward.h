#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace eng
namespace medals {
struct Medal;
}

// The reward dialog (object tagged "ui_unlockables"): shows the picture and text of one reward
// granted by the level's reward chain until the player accepts it.
class scr_gameReward final : public eng::Component {
 public:
  using Picture = std::shared_ptr<const eng::Sprite>;
  static void describe(eng::TypeBuilder<scr_gameReward>& b);

  Picture imgToShow;
  eng::GameObject* objPlacer = nullptr;     // child "ObjectPlacer": its image shows the picture
  eng::GameObject* objDes = nullptr;        // child "object name": the reward's text
  eng::AudioSource* uiSfx = nullptr;        // tag "uiSfx"
  eng::GameObject* musicLibrary = nullptr;  // tag "music_library"

  // One picture per reward.
  Picture puUp_2, puUp_3, puUp_4, firstRetry;
  Picture hero1, hero2, hero3, hero4;
  Picture kill0, kill1, kill2, kill3, kill4;
  Picture fe_floater, fe_d_floater, fe_freezer, fe_crawler, fe_spiders, fe_planes, fe_s_floater, fe_bag,
      fe_s_crawler, fe_s_d_floater, fe_bombers, fe_s_spider, fe_bigBoss;
  Picture goodNight0, goodNight1, goodNight2, goodNight3, goodNight4, goodNight5, goodNight6;
  Picture gameComplete;
  Picture levBadge0, levBadge1, levBadge2, levBadge3, levBadge4;
  Picture heroBadge0, heroBadge1, heroBadge2, heroBadge3, heroBadge4, heroBadge5, heroBadge6, heroBadge7,
      heroBadge8, heroBadge9, heroBadge10, heroBadge11;
  Picture secretAllStar;

  // The picture of a medal's reward, by its rule and index.
  const Picture& picture(const medals::Medal& m) const;
  // Indexed pictures; null outside the range.
  const Picture& killPicture(int n) const;
  const Picture& goodNightPicture(int week) const;
  const Picture& levBadgePicture(int n) const;
  const Picture& heroBadgePicture(int hero) const;

  // Puts the picture on the panel now (the panel also does it each time it is shown).
  void Show(const Picture& picture);
  // Bound to the panel's touch-to-accept control.
  void Accepted();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;

 private:
  void placePicture();
};
