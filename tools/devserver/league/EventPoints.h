#pragma once

// The account's standing in the events it takes part in: each event's points, rank, point item
// and board heroine (the login's event list, "udres" "9") and the reward it works towards (the
// league select's "event_reward_data_i_ary"), with the event's reward thresholds
// ("event2_reward_data_m") and its open time ("event_data_m"). A league match of an event league
// adds its points here; the thresholds it passes are reached once each. Kept in memory like the
// rest of the account.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/record/Value.h"

namespace devserver {

class EventPoints {
 public:
  static constexpr const char* LOGIN_ANSWER = "answers/web/user/get_user_data.php.answer";
  static constexpr const char* LEAGUE_DATA_ANSWER =
      "answers/web/league2/get_league_data.php.answer";
  static constexpr const char* EVENT_MASTER = "event_data_m";
  static constexpr const char* REWARD_MASTER = "event2_reward_data_m";
  // The "udres" member of the event list, and the league select's progress records.
  static constexpr const char* EVENT_LIST_KEY = "9";
  static constexpr int32_t EVENT_LIST_SET = 9;
  static constexpr const char* PROGRESS_KEY = "event_reward_data_i_ary";

  struct Entry {
    int64_t points = 0;
    int64_t rank = 0;
    int64_t point_item_id = -1;
    int64_t board_chara_id = -1;
    // The reward worked towards; none without a progress record.
    std::optional<int64_t> now_reward_id;
  };
  // One threshold passed: the reward master's row.
  struct Reward {
    int64_t reward_id = 0;
    int64_t point = 0;
    std::string item_data;
  };
  struct Gain {
    int64_t before = 0;
    int64_t after = 0;
    std::vector<Reward> reached;
  };

  // `list` is the login's event list text; `progress` the league select's progress records;
  // `events` and `rewards` the two masters.
  EventPoints(std::string_view list, const Dict& progress, Dict events, Dict rewards);

  // The entries of an event list text ("<head>\t<id>,<points>,<rank>,<item>,<chara>|..."); the
  // entries that do not read are left out.
  static std::map<int64_t, Entry> ReadList(std::string_view list);

  std::optional<Entry> Find(int64_t event_id) const;
  // The event master's row of the event; null without one.
  const Dict* EventRow(int64_t event_id) const;
  // The event master's kind of the event (0 without a row).
  int64_t EventType(int64_t event_id) const;
  // The message of the present a reached reward is sent as.
  std::string RewardMessage(int64_t event_id, int64_t point) const;
  // Whether the event runs at `now` (its master's start and end time).
  bool IsOpen(int64_t event_id, int64_t now) const;
  // Adds `points` to the user's entry of the event: the total before and after and the rewards
  // whose thresholds were passed, in threshold order (the progress moves past them). None when
  // the user has no entry of it.
  std::optional<Gain> Add(int64_t event_id, int64_t points);

  // The event list text as it stands, and the progress records.
  std::string ListText() const;
  Dict Progress() const;
  // `answer` with the event list in its "udres" and, for the league select, the progress.
  void PatchAnswer(Dict& answer, bool with_progress) const;

 private:
  mutable std::mutex _mutex;  // guards the entries; the masters do not change
  std::string _head;
  std::map<int64_t, Entry> _entries;
  Dict _events;
  Dict _rewards;
};

// A reward list's event points (the counts of its items `point_item_id`) and the list without
// them.
struct PointShare {
  int64_t points = 0;
  std::string rest;
};
PointShare SharePointItems(std::string_view rewards, int64_t point_item_id);

// From `data_dir`'s canned login and league select answers and served masters; none (and
// `error`) when one does not read.
std::shared_ptr<EventPoints> ReadEventPoints(const std::string& data_dir,
                                             const std::string& response_password,
                                             std::string* error);

}  // namespace devserver
