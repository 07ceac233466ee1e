#pragma once
#include <string>

// The 52 medals by number: the text-table keys of their titles and descriptions.
namespace medal_catalogue {

inline constexpr int kCount = 52;

// The title key of medal n (0 … 51); empty outside that range.
std::string titleKey(int n);
// Always the title key followed by "_des"; empty outside the range.
std::string descriptionKey(int n);

}  // namespace medal_catalogue
