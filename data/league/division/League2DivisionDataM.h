#pragma once

// A division master row ("db/league2_division_data_m.dat") and its links: the parent league,
// the division's reward row, and the device user's record of the division while a league
// scene shows it.

#include <cstdint>
#include <memory>
#include <string>

#include "data/event/EventDataMgr.h"
#include "data/event/EventMasterDataHolder.h"
#include "data/league/common/LeagueMatchTerms.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class League2DataM;
class League2DivisionDataI;
class League2RewardDataM;

class League2DivisionDataM : public LeagueMatchTerms {
 public:
  static constexpr const char* kTableName = "League2DivisionDataM";
  // Unlock kinds of the division list.
  static constexpr int32_t UNLOCK_TYPE_OWNER_LV = 2;
  static constexpr int32_t UNLOCK_TYPE_DIVISION_CLEAR = 3;

  // Absent or null keys keep the defaults; a number that does not read or a malformed unlock
  // time fails `status`. The unlock fields are read from "unlock_start_time", "unlock_type"
  // and "unlock_val" when the row has them.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  // "{league id}-{division id}".
  std::string ToString() const;
  int32_t GetGameNum() const { return _max_games - 1; }
  // A user record is linked and its next match is the last of the series.
  bool IsLastGame() const;
  bool IsDivisionClear() const;
  bool IsPlaying(bool is_pre_playing) const;
  // The parent league's event flag (false without a parent link).
  bool IsEvent() const;
  bool IsScoreAttackEvent() const;
  GameLib::EventDataMgr::Entry getEventData() const;
  GameLib::EventMasterDataHolder::Row GetEventDataM() const;

  // A shallow copy (links copied). A copy shown for another user drops its user link, so the
  // shared row keeps the device user's record.
  std::shared_ptr<League2DivisionDataM> Clone() const;
  void ClearILink() { _division_data_i.reset(); }

  // Empty without an unlock time, else "M/d HH:mm".
  std::string GetUnlockStartTimeStr() const;
  int32_t GetUnlockType() const { return _unlock_type; }
  int32_t GetUnlockVal() const { return _unlock_val; }

  // The parent league: kept weakly (the league lists its divisions).
  void SetLeagueDataM(std::weak_ptr<League2DataM> league) { _league_data_m = std::move(league); }
  std::shared_ptr<League2DataM> GetLeagueDataM() const { return _league_data_m.lock(); }
  // The user record belongs to the scene that read it: kept weakly, and dropped by each
  // linking pass and at the scene's end.
  void SetDivisionDataI(const std::shared_ptr<League2DivisionDataI>& data) {
    _division_data_i = data;
  }
  std::shared_ptr<League2DivisionDataI> GetDivisionDataI() const { return _division_data_i.lock(); }
  void SetLeagueRewardData(std::shared_ptr<League2RewardDataM> data) {
    _league_reward_data_m = std::move(data);
  }
  const std::shared_ptr<League2RewardDataM>& GetLeagueRewardData() const {
    return _league_reward_data_m;
  }

  // The cost, points and reward bases are LeagueMatchTerms'.
  int32_t _league_id = 0;
  int32_t _division_id = 0;
  CompactText _name;
  int32_t _promote_point = 0;
  int32_t _promote_flg = 0;
  int32_t _demote_point = 0;
  int32_t _demote_flg = 0;
  int32_t _max_games = 0;
  CompactText _adv_id_promote;
  CompactText _adv_id_demote;
  CompactText _adv_id_normal;
  CompactText _popup_promote_title;
  CompactText _popup_promote_detail;
  int32_t _unlock_league_id = 0;
  // Empty for none.
  CompactText _unlock_start_time;
  int32_t _unlock_type = 0;
  int32_t _unlock_val = 0;

  // Links, main thread only.
  std::weak_ptr<League2DataM> _league_data_m;
  std::weak_ptr<League2DivisionDataI> _division_data_i;
  std::shared_ptr<League2RewardDataM> _league_reward_data_m;
};
