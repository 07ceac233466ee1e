#pragma once
#include <span>
#include <string>

#include "engine/core/Component.h"

// One row of the text table: the key and its English text. The Spanish texts are in
// SpanishTexts.cpp, by key.
struct TranslationRow {
  const char* key;
  const char* en;
};

// Every text the player reads, by key and language code. It sits on the object tagged
// "GameController" of every scene, where labels and code that composes texts find it.
class Translations final : public eng::Component {
 public:
  // The text of `str` for `lanCode` ("en" or "sp"; a key without a Spanish text gives its
  // English one). An unknown key or language gives the empty text; a key with two rows gives
  // the later row's text.
  static std::string Writing(const std::string& str, const std::string& lanCode);

  // The rows in table order.
  static std::span<const TranslationRow> rows();
  // The home screens' own rows, looked up after the table.
  static std::span<const TranslationRow> homeRows();
};
