// Splitting rich message text into per-character display units.
#pragma once

// Message text helpers of the UI kit.

#include <string>
#include <string_view>
#include <vector>

class Message {
 public:
  // One display unit per visible character: the character wrapped in the rich-text tags
  // (<color>, <size>, <b>, <i>) open at that point, each closed again after it; a line
  // break is the unit "\n". Text that is not a known tag counts as characters.
  static std::vector<std::string> SplitMessage(std::string_view text);
};
