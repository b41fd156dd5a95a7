/*
 * Loads one division's reward row: the two ids first, then the ten reward texts in a single call
 * that gets the key, text member and node list of each.
 */
#include "data/league/division/League2RewardDataM.h"

#include "net/codec/CastMethod.h"

void League2RewardDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _league_id, _division_id);
  // The text members share one type and so do the lists, so a key paired with the wrong member
  // still compiles. When adding a reward, check all three names of its entry.
  RewardNode::ReadRewardTexts(
      meta_obj,
      {{"reward_join", &_reward_join, &_reward_join_list},
       {"reward_win", &_reward_win, &_reward_win_list},
       {"reward_championship_first", &_reward_championship_first, &_reward_championship_first_list},
       {"reward_championship_since", &_reward_championship_since, &_reward_championship_since_list},
       {"reward_event_join", &_reward_event_join, &_reward_event_join_list},
       {"reward_event_win", &_reward_event_win, &_reward_event_win_list},
       {"reward_event_championship_first", &_reward_event_championship_first,
        &_reward_event_championship_first_list},
       {"reward_event_championship_since", &_reward_event_championship_since,
        &_reward_event_championship_since_list},
       {"reward_manual", &_reward_manual, &_reward_manual_list},
       {"reward_semi_auto", &_reward_semi_auto, &_reward_semi_auto_list}},
      status);
}
