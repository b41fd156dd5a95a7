#pragma once

// What every screen that shows gifts shares: the present box's tabs and limit and the display
// text of a present object.

#include <cstdint>
#include <functional>
#include <string>

class StdPresent {
 public:
  enum class PRESENT_TYPE : int32_t { NONE = -1, GENERAL = 0, ADMINISTRATION = 1 };
  static constexpr int32_t PresentSaveMaxNum = 200;
  // The tab the present box opens on.
  static inline PRESENT_TYPE _setting_present_type = PRESENT_TYPE::GENERAL;

  // The title of a scenario by its eight-digit id; the story folder sits above this one and
  // the app installs it. Empty until then.
  static void SetScenarioTitleSource(std::function<std::string(const std::string&)> source);

  // The text of a present object of that type (heroine, item, gold, hearts, scenario, heroine
  // item, costume, rental points); empty for other types.
  static std::string GetPresentObjectName(int32_t type, int32_t id, int64_t num, int32_t extra);
};
