#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
template <class T>
class TypeBuilder;
}  // namespace eng

// The empty place of a medal not earned yet: touching it shows, in the medal page's detail, the
// medal's title and how to earn it, written as howKey's text, then `number`, then endKey's text
// ("Win Day " 7).
class MedalHowTo final : public eng::Component {
 public:
  static void describe(eng::TypeBuilder<MedalHowTo>& b);

  int medalNumber = 0;
  std::string howKey;
  std::string number;
  std::string endKey;

  // The sentence in language `lan`.
  std::string sentence(const std::string& lan) const;
  void Show();
};
