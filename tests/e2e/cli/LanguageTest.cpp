// The first start speaks the system's language when the game has it, else English; later starts
// keep the stored choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "SystemLanguage.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

TEST(Language, LocaleNamesMapToTheTablesCodes) {
  struct Case {
    const char* locale;
    const char* code;
  };
  for (Case c :
       {Case{"es_ES.UTF-8", "sp"}, Case{"es", "sp"}, Case{"es-419", "sp"}, Case{"ES_mx", "sp"},
        Case{"es_ES@euro", "sp"}, Case{"en_GB.UTF-8", "en"}, Case{"en-US", "en"}, Case{"fr_FR.UTF-8", "en"},
        Case{"C", "en"}, Case{"POSIX", "en"}, Case{"", "en"}, Case{"est_EE", "en"}})
    EXPECT_EQ(dreamguard::languageCodeFor(c.locale), c.code) << c.locale;
}

TEST(Language, AFreshSaveTakesTheSystemsLanguageAndKeepsIt) {
  struct Case {
    const char* env;
    const char* stored;
  };
  // LC_ALL wins over LC_MESSAGES, which wins over LANG, as for the C library.
  for (Case c : {Case{"LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8", "sp"},
                 Case{"LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8", "en"},
                 Case{"LC_ALL=en_US.UTF-8 LC_MESSAGES= LANG=es_ES.UTF-8", "en"},
                 Case{"LC_ALL= LC_MESSAGES=es_MX.UTF-8 LANG=en_GB.UTF-8", "sp"}}) {
    TempDir dir;
    const std::string env = std::string("env ") + c.env + " ";
    auto saved = [&] {
      RunResult p = runGameWithPrefix(env, "--print-save", dir.path());
      EXPECT_EQ(p.status, 0) << p.out;
      return nlohmann::json::parse(p.out).value("lan", std::string("<none>"));
    };
    ASSERT_EQ(runGameWithPrefix(env, "--headless --scene 01_home --frames 2", dir.path()).status, 0);
    EXPECT_EQ(saved(), c.stored) << c.env;
    // A later start under another language keeps the first choice.
    ASSERT_EQ(
        runGameWithPrefix("env LC_ALL=fr_FR.UTF-8 ", "--headless --scene 01_home --frames 2", dir.path())
            .status,
        0);
    EXPECT_EQ(saved(), c.stored) << c.env << ", started again";
  }
}
