// The treatment scene's records: the user's injured players, friends' injured players, and
// the other users who healed the user's players.
#pragma once

// Rebuilt from the cards or the server each time the scene starts; nothing is stored on the
// device. Friends' records and the log arrive as list texts (TreatmentListText.h).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/time/DateTime.h"

namespace StdChara {
class CharaDataEx;
}

namespace Treatment {

// Relation of another user to the user; 0 means a request may be sent.
enum class FriendState : int32_t { NONE = -1, FRIEND = 1, APPLYING = 2, APPLICATED = 3 };

class TreatmentInjurySelf {
 public:
  // From one of the user's cards: its injury now, its end time, the hearts to heal it now.
  explicit TreatmentInjurySelf(StdChara::CharaDataEx& card);

  int32_t ManId() const { return _man_id; }
  int32_t CharaId() const { return _chara_id; }
  int32_t Injury() const { return _injury; }
  void SetInjury(int32_t injury) { _injury = injury; }
  const std::optional<std::string>& InjuryTime() const { return _injury_time; }
  void SetInjuryTime(std::optional<std::string> time) { _injury_time = std::move(time); }
  int32_t UseTokenNum() const { return _use_token_num; }
  void SetUseTokenNum(int32_t num) { _use_token_num = num; }
  DateTime InjuryDateTime() const;
  int32_t UserId() const { return _user_id; }
  const std::string& UserName() const { return _user_name; }

 private:
  int32_t _man_id = 0;
  int32_t _chara_id = 0;
  int32_t _injury = 0;
  std::optional<std::string> _injury_time;
  int32_t _use_token_num = 0;
  int32_t _user_id = 0;
  std::string _user_name;
};

class TreatmentInjuryFriend {
 public:
  static constexpr std::size_t FIELD_COUNT = 15;
  // The fields of one list record (at least FIELD_COUNT, in record order) and the list's cost
  // flag; none (the reason in `why`) when a number field does not read.
  static std::optional<TreatmentInjuryFriend> FromFields(const std::vector<std::string>& fields,
                                                         int32_t use_act_response,
                                                         std::string& why);

  int32_t TargetUserId() const { return _target_userId; }
  int32_t ManId() const { return _man_id; }
  int32_t CharaId() const { return _chara_id; }
  int32_t Pose() const { return _pose; }
  int32_t CostumeId() const { return _costume_id; }
  int32_t Lv() const { return _lv; }
  int32_t MaxLv() const { return _max_lv; }
  int32_t Exp() const { return _exp; }
  int32_t Rarity() const { return _rarity; }
  int32_t Rank() const { return _rank; }
  int32_t Injury() const { return _injury; }
  void SetInjury(int32_t injury) { _injury = injury; }
  // None for the record value "0" (no end time).
  const std::optional<std::string>& InjuryTime() const { return _injury_time; }
  void SetInjuryTime(std::optional<std::string> time) { _injury_time = std::move(time); }
  int32_t RankExp() const { return _rank_exp; }
  int32_t RankExpStart() const { return _rank_exp_start; }
  const std::string& TargetUserName() const { return _target_user_name; }
  int32_t UseActNum() const { return _use_act_num; }
  void SetUseActNum(int32_t num) { _use_act_num = num; }
  const std::string& CharaName() const { return _chara_name; }
  const std::string& CharaFurigana() const { return _chara_furigana; }
  int32_t UseActResponse() const { return _use_act_response; }

 private:
  int32_t _target_userId = 0;
  int32_t _man_id = 0;
  int32_t _chara_id = 0;
  int32_t _pose = 0;
  int32_t _costume_id = 0;
  int32_t _lv = 0;
  int32_t _max_lv = 0;
  int32_t _exp = 0;
  int32_t _rarity = 0;
  int32_t _rank = 0;
  int32_t _injury = 0;
  std::optional<std::string> _injury_time;
  int32_t _rank_exp = 0;
  int32_t _rank_exp_start = 0;
  std::string _target_user_name;
  int32_t _use_act_num = 0;
  std::string _chara_name;
  std::string _chara_furigana;
  int32_t _use_act_response = 0;
};

class TreatmentInjuryLog {
 public:
  static constexpr std::size_t FIELD_COUNT = 11;
  static std::optional<TreatmentInjuryLog> FromFields(const std::vector<std::string>& fields,
                                                      std::string& why);
  // The league row's name and the division row's name, joined; "????" unless the text is a
  // league id and a division id joined by ":" whose master rows both exist.
  static std::string DeepestDivisionName(const std::string& division_id_map);

  int32_t TargetUserId() const { return _target_user_id; }
  const std::string& OwnerName() const { return _owner_name; }
  int32_t OwnerLv() const { return _owner_lv; }
  int32_t RentalCharaId() const { return _rental_charaId; }
  int32_t RentalCharaPose() const { return _rental_chara_pose; }
  int32_t RentalCharaCostumeId() const { return _rental_chara_costume_id; }
  int32_t FriendStateValue() const { return _friend_state; }
  void SetFriendState(int32_t state) { _friend_state = state; }
  const std::string& DeepestDivisionIdMap() const { return _deepest_division_id_map; }
  const std::string& LastLogin() const { return _last_login; }
  const std::string& TreatmentTime() const { return _treatment_time; }
  int32_t TreatmentCharaId() const { return _treatment_chara_id; }
  const std::string& DeepestDivisionNameText() const { return _deepest_division_name; }

 private:
  int32_t _target_user_id = 0;
  std::string _owner_name;
  int32_t _owner_lv = 0;
  int32_t _rental_charaId = 0;
  int32_t _rental_chara_pose = 0;
  int32_t _rental_chara_costume_id = 0;
  int32_t _friend_state = 0;
  std::string _deepest_division_id_map;
  std::string _last_login;
  std::string _treatment_time;
  int32_t _treatment_chara_id = 0;
  std::string _deepest_division_name;
};

}  // namespace Treatment
