#pragma once

// The reward texts of a league match under the keys its answers use: the started match
// carries them, the result record and the result scene's hand-over as well.

#include <array>
#include <string>
#include <utility>

struct MatchRewardTexts {
  // Each text with its answer key, in answer order.
  std::array<std::pair<const char*, std::string*>, 6> RewardTextFields() {
    return {{{"reward_join", &_reward_join},
             {"reward_win", &_reward_win},
             {"reward_championship", &_reward_championship},
             {"reward_event_join", &_reward_event_join},
             {"reward_event_win", &_reward_event_win},
             {"reward_event_championship", &_reward_event_championship}}};
  }

  std::string _reward_join;
  std::string _reward_win;
  std::string _reward_championship;
  std::string _reward_event_join;
  std::string _reward_event_win;
  std::string _reward_event_championship;
};

// A finished match's: the event's special rewards and points and the play mode's reward too.
struct MatchResultRewardTexts : MatchRewardTexts {
  std::array<std::pair<const char*, std::string*>, 9> ResultRewardTextFields() {
    const auto base = RewardTextFields();
    return {{base[0], base[1], base[2], base[3], base[4], base[5],
             {"reward_event_special", &_reward_event_special},
             {"reward_event_point", &_reward_event_point},
             {"reward_play_mode", &_reward_play_mode}}};
  }

  std::string _reward_event_special;
  std::string _reward_event_point;
  std::string _reward_play_mode;
};
