#pragma once

// What the board needs from the screens above it, installed by the app's wiring; an empty
// member does nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LumenBoard {

struct BoardHooks {
  // Covers (true) or uncovers the current footer's buttons.
  std::function<void(bool cover)> cover_footer_buttons;
  // Shows the current footer's back button, which then runs `on_back`.
  std::function<void(std::function<void()> on_back)> show_footer_back;
  // A scenario's title once its information is read; none before.
  std::function<std::optional<std::string>(std::string_view adv_id)> scenario_title;
  // The heading title of a scenario once its information is read; none before.
  std::function<std::optional<std::string>(std::string_view adv_id)> scenario_head_title;
  // Starts reading a scenario's information (its title among it).
  std::function<void(const std::string& adv_id)> read_scenario_info;
  // Some scenario information is still being read.
  std::function<bool()> is_reading_scenario_info;
  // Drops the information read for these scenarios.
  std::function<void(const std::vector<std::string>& adv_ids)> release_scenario_info;

  static BoardHooks& Get() {
    static BoardHooks hooks;
    return hooks;
  }
};

}  // namespace LumenBoard
