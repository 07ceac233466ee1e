#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace eng

// A week's page on the loading screen, with one artwork per night of the week.
class scr_weeklyPage final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<scr_weeklyPage>& b);

  std::vector<eng::GameObject*> artwork;

  // Shows the artworks of the nights already passed: artwork i exactly when i < n.
  void SetItUpArtwork(int n);
};
