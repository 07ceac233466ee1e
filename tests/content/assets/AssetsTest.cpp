// Every sprite, sound and animator that a scene or prefab names exists and loads: the SVG
// parses, the patch synthesizes to audible samples of the length it promises, the controller
// parses. Asset-valued fields are found through the component type registry, so a new field
// is covered as soon as its component is registered.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/Patch.h"
#include "engine/audio/Synth.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kContent = DREAMGUARD_CONTENT_DIR;

// kind ("sprite", "sound", "animator") -> asset name -> one file that names it
using Named = std::map<std::string, std::map<std::string, std::string>>;

class Walker {
 public:
  explicit Walker(Named& out) : out_(out) {}

  void file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    file_ = fs::relative(path, kContent).generic_string();
    Json j = Json::parse(text.str(), nullptr, true, true);
    if (j.contains("objects")) {
      for (auto& o : j["objects"]) object(o);
      if (j.contains("overrides")) overrides(j["overrides"]);
    } else {
      object(j);
    }
  }

 private:
  void object(const Json& o) {
    if (auto c = o.find("components"); c != o.end())
      for (auto& comp : *c)
        if (comp.contains("fields")) fields(comp.at("type").get<std::string>(), comp["fields"]);
    if (auto c = o.find("children"); c != o.end())
      for (auto& child : *c) object(child);
    if (auto ov = o.find("overrides"); ov != o.end()) overrides(*ov);
  }

  // An override's keys other than the object's own properties name components ("Type#1").
  void overrides(const Json& map) {
    static const std::set<std::string> props = {"name", "tag", "active", "position", "rotation", "scale"};
    for (auto& [path, ov] : map.items()) {
      for (auto& [key, value] : ov.items()) {
        if (key == "children") {
          for (auto& child : value) object(child);
        } else if (key == "components") {
          object(Json{{"components", value}});
        } else if (!props.count(key) && value.is_object()) {
          fields(key.substr(0, key.find('#')), value);
        }
      }
    }
  }

  void fields(const std::string& typeName, const Json& fields) {
    const eng::ComponentType* type = eng::ComponentTypes::global().find(typeName);
    ASSERT_NE(type, nullptr) << file_ << ": unknown component type " << typeName;
    for (auto& [name, value] : fields.items()) {
      const eng::FieldDesc* f = type->field(name);
      if (!f || (f->kind != eng::FieldKind::Asset && f->kind != eng::FieldKind::AssetList)) continue;
      if (value.is_string()) out_[f->detail].emplace(value.get<std::string>(), file_);
      if (value.is_array())
        for (auto& v : value)
          if (v.is_string()) out_[f->detail].emplace(v.get<std::string>(), file_);
    }
  }

  Named& out_;
  std::string file_;
};

class ContentAssets : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dreamguard::registerAllTypes();
    eng::Assets::instance().setContentDir(kContent);
    for (const char* dir : {"scenes", "prefabs"})
      for (auto& e : fs::recursive_directory_iterator(kContent / dir))
        if (e.path().extension() == ".json") Walker(named_).file(e.path());
  }
  static inline Named named_;
};

}  // namespace

TEST_F(ContentAssets, TheWalkFindsEveryKindTheScenesUse) {
  EXPECT_GT(named_["sprite"].size(), 50u);
  EXPECT_FALSE(named_["sound"].empty());
  EXPECT_TRUE(named_["sprite"].count("monsters/floater_ghostEntry")) << "prefab fields are walked";
  EXPECT_TRUE(named_["sound"].count("bell")) << "fields of components inside overrides are walked";
}

TEST_F(ContentAssets, EveryNamedSpriteIsAnSvgThatParses) {
  for (auto& [name, from] : named_["sprite"]) {
    SCOPED_TRACE(name + " (named in " + from + ")");
    EXPECT_TRUE(fs::exists(kContent / "art" / (name + ".svg")));
    try {
      auto sprite = eng::Assets::instance().get<eng::Sprite>(name);
      EXPECT_GT(sprite->size().x, 0);
      EXPECT_GT(sprite->size().y, 0);
      EXPECT_EQ(sprite->rasteriserError(), "");
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Loading only scans SVG structure; the rasteriser's full parse of all art happens here, named
// or not (code names sprites too).
TEST_F(ContentAssets, EveryArtFileRasterises) {
  int files = 0;
  for (auto& e : fs::recursive_directory_iterator(kContent / "art")) {
    if (e.path().extension() != ".svg") continue;
    ++files;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    try {
      auto sprite = eng::Sprite::fromMemory("art", text.str(), eng::Sprite::Format::Svg, e.path().string());
      EXPECT_EQ(sprite->rasteriserError(), "");
    } catch (const std::exception& ex) {
      ADD_FAILURE() << ex.what();
    }
  }
  EXPECT_GT(files, 50);
}

TEST_F(ContentAssets, EveryNamedSoundIsAudibleAndAsLongAsItsPatch) {
  for (auto& [name, from] : named_["sound"]) {
    SCOPED_TRACE(name + " (named in " + from + ")");
    try {
      const eng::PatchDesc patch = eng::loadPatchFile(kContent / "audio" / (name + ".json"));
      auto clip = eng::Assets::instance().get<eng::AudioClip>(name);
      // The asset may hold only its length (a silent backend); what a device would play is the
      // synthesized patch.
      const std::vector<float> samples = eng::synthesize(patch);
      ASSERT_EQ(samples.size(), eng::patchSampleCount(patch));
      EXPECT_EQ(clip->frames, samples.size());
      EXPECT_GT(clip->seconds(), 0.02);
      float peak = 0;
      for (float s : samples) peak = std::max(peak, std::fabs(s));
      EXPECT_GT(peak, 0.05f) << "silent";
      EXPECT_LE(peak, eng::kAudioCeiling + 1e-6f);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST_F(ContentAssets, EveryNamedAnimatorControllerParses) {
  for (auto& [name, from] : named_["animator"]) {
    SCOPED_TRACE(name + " (named in " + from + ")");
    EXPECT_NO_THROW(eng::Assets::instance().get<eng::AnimatorController>(name));
  }
}

// Controllers and patches no scene uses yet are still checked, so they are ready to be wired.
TEST_F(ContentAssets, EveryControllerAndPatchInContentLoads) {
  for (auto& e : fs::recursive_directory_iterator(kContent / "anim"))
    if (e.path().extension() == ".json") {
      SCOPED_TRACE(e.path().filename().string());
      EXPECT_NO_THROW(eng::AnimatorController::loadFile(e.path()));
    }
  for (auto& e : fs::recursive_directory_iterator(kContent / "audio"))
    if (e.path().extension() == ".json") {
      SCOPED_TRACE(e.path().filename().string());
      try {
        EXPECT_FALSE(eng::synthesize(eng::loadPatchFile(e.path())).empty());
      } catch (const std::exception& ex) {
        ADD_FAILURE() << ex.what();
      }
    }
}
