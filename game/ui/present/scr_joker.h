#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}

// The ghost joke of the loading screen: a new one, drawn at random, each time it shows.
class scr_joker final : public eng::Component {
 public:
  static constexpr int kDraws = 16;
  static void describe(eng::TypeBuilder<scr_joker>& b);

  // The joke for a draw d in 0 … 15 (draws 2 and 7 tell the same one) in the language `lan`
  // ("sp": Spanish, else English); empty outside.
  static std::string_view Joke(int d, const std::string& lan = "en");

  void onEnable() override;
};
