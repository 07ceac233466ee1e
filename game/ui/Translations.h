#pragma once
#include <span>
#include <string>

#include "engine/core/Component.h"

// One row of the text table: the key, its English text and, for the one row that has it, the
// Spanish text (null otherwise).
struct TranslationRow {
  const char* key;
  const char* en;
  const char* sp = nullptr;
};

// Every text the player reads, by key and language code. It sits on the object tagged
// "GameController" of every scene, where labels and code that composes texts find it.
class Translations final : public eng::Component {
 public:
  // The text of `str` for `lanCode` ("en"; "sp" knows only she_got). An unknown key or
  // language gives the empty text; a key with two rows gives the later row's text.
  static std::string Writing(const std::string& str, const std::string& lanCode);

  // The rows in table order.
  static std::span<const TranslationRow> rows();
  // The home screens' own rows, looked up after the table.
  static std::span<const TranslationRow> homeRows();
};
