#pragma once
// The medals and the rewards that come with them, as the content file data/medals.txt lists
// them (its head describes the rows). The end of a night checks the rows in their order; the
// medal page shows them by number.
#include <string>
#include <string_view>
#include <vector>

namespace medals {

enum class Rule {
  PowerUp,
  FirstRetry,
  Toys,
  Kills,
  FirstMeeting,
  WeekAllStars,
  GameComplete,
  NightBadge,
  ToyBadge,
  AllStars
};

struct Medal {
  int number = 0;
  std::string title;  // text key; the description is the title followed by "_des"
  std::string popup;  // the text key the reward dialog shows
  Rule rule = Rule::FirstRetry;
  int night = -1;            // the night to win (from 0); -1 for rules without one
  int index = -1;            // by rule: the power-up, toy set, kill medal, week, badge or toy
  int moreThan = 0;          // kills: the total to pass
  int owned = -1;            // toys: the toy given outright, or -1
  std::vector<int> offered;  // toys: put up for sale
};

struct Table {
  static constexpr const char* kAssetKind = "medal table";
  std::vector<Medal> rows;       // in the order the end of a night checks them
  std::vector<size_t> byNumber;  // row of medal n

  const Medal& medal(int n) const { return rows[byNumber[static_cast<size_t>(n)]]; }
};

inline constexpr const char* kFile = "data/medals.txt";

// The table in `text`. Throws std::runtime_error naming the line, the medal and what is wrong.
Table parse(std::string_view text);

// The table of the content folder, read on first use and shared afterwards. Throws
// eng::AssetError naming the file, the line and the entry when it cannot be read or is wrong.
const Table& table();

}  // namespace medals
