#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/SpanishTexts.h"
#include "game/ui/Translations.h"

namespace {

struct WritingCase {
  std::string key, lan, expected;
};

}  // namespace

TEST(Translations, Writing) {
  const std::vector<WritingCase> cases = {
      {"resume", "en", "  RESUME"},
      {"new_hero1_des", "en", "Powerful, yet cute! Your first toy collection."},
      {"nervous_breakdown", "en", "NERVOUS\nBREAKDOWN"},
      {"notif", "en", "NOTIFICATIONd"},
      {"fe_freezer_des", "en", "A very shy wanderer. They are always guarded… even when they don’t need to."},
      {"str_m_9_b", "en", "- The End -"},
      {"progress_text", "en", "Midnight approaching: "},
      {"she_got", "en", "SHE GOT"},
      {"she_got", "sp", "LA HAN"},
      {"resume", "sp", "  SEGUIR"},  // the same two leading spaces
      {"nervous_breakdown", "sp", "ATAQUE DE\nNERVIOS"},
      {"leave_game", "sp", "¿SALIR DEL JUEGO?"},  // a home screen row
      {"no_such_key", "sp", ""},
      {"resume", "es", ""},  // the game's code for Spanish is "sp"
      {"resume", "fr", ""},
      {"resume", "EN", ""},  // language codes are exact
      {"Resume", "en", ""},  // so are keys
      {" ", "en", ""},
      {"", "en", ""},
      {"no_such_key", "en", ""},
      {"areyousureyouwanttodelete", "en",
       "ALL YOUR PROGRESS AND Z-COINS WILL BE LOST!\nARE YOU SURE YOU WANT TO RESET?"},  // the later row
  };
  for (const auto& c : cases)
    EXPECT_EQ(Translations::Writing(c.key, c.lan), c.expected) << c.key << " / " << c.lan;
}

TEST(Translations, TableHas255RowsOf254KeysEachWithAnEnglishText) {
  auto rows = Translations::rows();
  ASSERT_EQ(rows.size(), 255u);
  std::map<std::string, int> seen;
  for (const auto& r : rows) {
    ++seen[r.key];
    EXPECT_NE(std::string(r.en), "") << r.key;
  }
  EXPECT_EQ(seen.size(), 254u);
  std::vector<std::string> twice;
  for (const auto& [key, n] : seen)
    if (n > 1) twice.push_back(key);
  EXPECT_EQ(twice, std::vector<std::string>{"areyousureyouwanttodelete"});
  EXPECT_EQ(std::string(rows.front().key), "she_got");
  EXPECT_EQ(std::string(rows[rows.size() - 2].key), "tip11");
}

// Spot checks of table order: a slipped row would give a neighbour's text.
TEST(Translations, KeysSitInTableOrder) {
  auto rows = Translations::rows();
  auto indexOf = [&](const std::string& key) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (key == rows[i].key) return static_cast<int>(i);
    return -1;
  };
  const std::vector<std::string> inOrder = {"she_got",    "gameLostText",     "resume",
                                            "b_lev5_des", "gn6_des",          "heroBadge11_des",
                                            "week_",      "sunday_s",         "areyousureyouwanttodelete",
                                            "music",      "fe_bigBoss_des",   "str_m_1_a",
                                            "str_m_9_b",  "missionisnotover", "tip1",
                                            "tip11"};
  for (size_t i = 1; i < inOrder.size(); ++i)
    EXPECT_LT(indexOf(inOrder[i - 1]), indexOf(inOrder[i])) << inOrder[i - 1] << " before " << inOrder[i];
  EXPECT_EQ(indexOf("she_got"), 0);
  EXPECT_EQ(indexOf("resume"), 24);
}

TEST(Translations, LongTextsKeepTheirOpenings) {
  const std::vector<std::pair<std::string, std::string>> openings = {
      {"levLoc0_des", "This is Vure’s home. She’s been here"},
      {"levLoc4_des", "Vure’s favoride place is the Tree House."},
      {"heroBadge8_des", "It's so cute, it's so cute, it's"},
      {"fe_planes_des", "Someone, please confiscate his pilot license… it’s"},
      {"str_m_1_a", "It was terrifying! Every night when I"},
      {"str_m_9_a", "IT WORKED! My 'ANTI-MONSTER MACHINE' is active."},
  };
  for (const auto& [key, start] : openings) {
    std::string text = Translations::Writing(key, "en");
    // rfind with position 0 looks only at the start of the text, so this is a prefix test; an
    // empty result from a failed lookup does not pass.
    EXPECT_EQ(text.rfind(start, 0), 0u) << key << ": " << text;
    EXPECT_GT(text.size(), start.size()) << key << " is more than its opening";
  }
}

// Spanish is complete: every key of the table and of the home screens' rows has a text of its own,
// and the Spanish column names no key the tables do not have (a renamed key would be left behind).
TEST(Translations, EveryKeyHasASpanishTextAndNoSpanishTextIsStray) {
  std::set<std::string> keys;
  for (auto table : {Translations::rows(), Translations::homeRows()})
    for (const auto& r : table) keys.insert(r.key);
  std::set<std::string> spanish;
  for (const auto& r : spanish_texts::rows()) {
    EXPECT_TRUE(spanish.insert(r.key).second) << r.key << " twice";
    EXPECT_TRUE(keys.count(r.key)) << r.key << " is in no table";
    EXPECT_NE(std::string(r.sp), "") << r.key;
  }
  for (const auto& k : keys) EXPECT_TRUE(spanish.count(k)) << k << " has no Spanish text";
  // Texts, not copies of the English (short words such as "NO" and "TOTAL:" are the same).
  int same = 0;
  for (const auto& k : keys) same += Translations::Writing(k, "sp") == Translations::Writing(k, "en");
  EXPECT_LT(same, 10);
}

// Our own texts call a night "Day", as the map does, in both languages ("the monsters of the
// night" and the toy NIGHT WATCHER speak of the night itself, not of one of the fifty).
TEST(Translations, OurOwnTextsCallANightADay) {
  const std::regex night(R"(\b(night|nights|level|levels)\b)", std::regex::icase);
  const std::regex noche(R"((^|[^a-záéíóúñ])(noche|noches|nivel|niveles)($|[^a-záéíóúñ]))",
                         std::regex::icase);
  for (const auto& row : Translations::homeRows()) {
    std::string en = Translations::Writing(row.key, "en");
    for (const char* about : {"of the night", "NIGHT WATCHER"})
      if (auto at = en.find(about); at != std::string::npos) en.erase(at, std::string(about).size());
    EXPECT_FALSE(std::regex_search(en, night)) << row.key << ": " << en;
    std::string sp = Translations::Writing(row.key, "sp");
    if (auto at = sp.find("de la noche"); at != std::string::npos) sp.erase(at, 11);
    EXPECT_FALSE(std::regex_search(sp, noche)) << row.key << ": " << sp;
  }
}
