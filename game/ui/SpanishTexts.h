#pragma once
#include <span>

// The Spanish column of the text table: every key of the table and of the home screens' own
// rows, written for this game (short and warm, for children and the grown-ups who play along).
struct SpanishText {
  const char* key;
  const char* sp;
};

namespace spanish_texts {
std::span<const SpanishText> rows();
// The Spanish text of `key`, or null when it has none.
const char* find(const char* key);
}  // namespace spanish_texts
