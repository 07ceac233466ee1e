// The home map's touch mark: shown where a night's button was touched, gone once its
// animation has played.
#include "support/RealScenes.h"

namespace {

class TouchMark : public RealScenes {};

TEST_F(TouchMark, TheMarkShowsOnATouchedNightAndHidesAtTheEndOfItsAnimation) {
  open("03_home_2");
  frames(2);
  eng::GameObject* mark = engine.findIncludingInactive("touchIndicator");
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->activeInHierarchy());
  mark->setActive(true);  // what a night's button does when touched
  frames(6);
  EXPECT_TRUE(mark->activeInHierarchy()) << "still playing";
  frames(60);
  EXPECT_FALSE(mark->activeInHierarchy()) << "hidden by its last key frame";
  mark->setActive(true);  // a second touch plays it again
  frames(6);
  EXPECT_TRUE(mark->activeInHierarchy());
  frames(60);
  EXPECT_FALSE(mark->activeInHierarchy());
}

}  // namespace
