/*
 * Writes a small scene file into a temporary content folder, loads it through the real scene
 * builder and checks that the written fields reach live interface components. The folder has to be
 * in place before the scene is loaded by name; the rig then steps a frame and lays the interface
 * out. The final press and release go through the input queue, so the button's link to its
 * listener is proved by use as well as by loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiRig.h"
#include "engine/core/Assets.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/Slider.h"

using namespace eng;

namespace {
// A content folder of the test's own with one scene and one picture.
struct ContentDir {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "dreamguard-ui-scene-test";
  // Member initializers run before the constructor body, so this still reads the earlier folder,
  // which the destructor puts back.
  std::filesystem::path saved = Assets::instance().contentDir();
  explicit ContentDir(const std::string& scene) {
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "art");
    // The stream is a temporary: the file is flushed and closed at the end of the statement,
    // before anything can load it.
    std::ofstream(dir / "scenes" / "menu.json") << scene;
    std::ofstream(dir / "art" / "knob.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                                               "height=\"40\"><rect width=\"40\" height=\"40\"/></svg>";
    Assets::instance().setContentDir(dir);
    // Both caches are emptied so that nothing remembered from another folder answers for "menu" or
    // "knob".
    Assets::instance().clearCache();
    clearSceneDataCache();
  }
  // Runs on an early return from a failed ASSERT too. The test declares this object before its
  // rig, so the folder outlives the engine that loaded from it.
  ~ContentDir() {
    Assets::instance().clearCache();
    Assets::instance().setContentDir(saved);
    std::filesystem::remove_all(dir);
  }
};
}  // namespace

// Every interface component and field as a scene file writes them.
TEST(UiScene, ComponentsBindFromAScene) {
  ContentDir content(R"({"objects": [
    {"name": "Listener", "components": [{"type": "test.UiReceiver"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}], "children": [
      {"name": "Play", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 200],
                                      "sizeDelta": [200, 100]}},
        {"type": "Image", "fields": {"sprite": "knob", "color": "#ff8000", "preserveAspect": true}},
        {"type": "Button", "fields": {"onClick": [{"target": "/Listener", "op": "Value", "arg": 4}],
                                      "pressedColor": [0.5, 0.5, 0.5, 1]}}],
       "children": [{"name": "Label", "components": [
         {"type": "Text", "fields": {"text": "Play", "fontSize": 48, "alignment": "left", "bold": true}}]}]},
      {"name": "Volume", "components": [
        {"type": "UiRect", "fields": {"sizeDelta": [600, 40]}},
        {"type": "Image", "fields": {"raycastTarget": true}},
        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "value": 3, "wholeNumbers": true,
                                      "fillRect": "Canvas/Volume/Fill", "interactable": true}}],
       "children": [{"name": "Fill", "components": [
         {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}},
         {"type": "Image", "fields": {"fillAmount": 1, "raycastTarget": false}}]}]},
      {"name": "Bar", "components": [
        {"type": "UiRect"}, {"type": "ScrollBar", "fields": {"value": 0.5, "size": 0.1, "direction": "bottomToTop"}}]}
    ]}]})");
  UiRig rig;
  // The rig's constructor has already registered the interface types and "test.UiReceiver"; these
  // must join them before the scene is built.
  registerRenderTypes();
  rig.engine.scenes().setBuilder(makeSceneBuilder());
  rig.engine.scenes().loadNow("menu");
  rig.frame();

  Canvas* canvas = rig.engine.find("Canvas")->getComponent<Canvas>();
  EXPECT_EQ(canvas->sortingOrder, 2);
  auto* slider = rig.engine.find("Canvas/Volume")->getComponent<Slider>();
  ASSERT_NE(slider->fillRect, nullptr);
  rig.ui.layout();
  // Value 3 on a range of 0 to 10 fills 0.3 of the 600 wide slider: 180.
  EXPECT_FLOAT_EQ(slider->fillRect->screenRect().w, 180);
  EXPECT_EQ(rig.engine.find("Canvas/Play/Label")->getComponent<Text>()->align(), TextAlign::Left);

  Receiver* listener = rig.engine.find("Listener")->getComponent<Receiver>();
  // The centre of Play, which is 200 x 100 and anchored to the canvas's bottom-left corner.
  rig.down({300, 200});
  rig.frame();
  rig.up({300, 200});
  rig.frame();
  EXPECT_EQ(listener->got, (std::vector<std::string>{"value 4.000"}));
}
