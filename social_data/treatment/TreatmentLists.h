// The three lists of the treatment scene, each keeping its records by position 0, 1, 2, ...
#pragma once

// List texts (friends and log): a format number, a TAB, then records separated by "|" whose
// fields are separated by ","; names stand as they are between the separators. Empty records
// (a stray "|") are dropped; a record with too few fields or a number field that does not
// read is skipped and logged, the others kept.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "social_data/treatment/TreatmentRecords.h"

namespace Treatment {

// The field lists of the records of a list text; empty for an empty list field (or a text
// without a TAB, logged).
std::vector<std::vector<std::string>> ListTextRecords(std::string_view text);

class TreatmentInjurySelfList {
 public:
  // The user's injured player cards whose injury has not ended by now (the end itself
  // included), latest end first.
  TreatmentInjurySelfList();
  std::map<int32_t, TreatmentInjurySelf>& FindAll() { return _treatment_selfs; }
  // The first record of that card takes the injury and the end time.
  void UpdateListItemByCharaManId(int32_t man_id, int32_t injury,
                                  std::optional<std::string> injury_time);
  // Keeps, numbered again, the records still injured with an end time not yet past.
  void UpdateListItemFromInjuryTime();
  bool IsValid() const { return true; }

 private:
  std::map<int32_t, TreatmentInjurySelf> _treatment_selfs;
};

class TreatmentInjuryFriendList {
 public:
  TreatmentInjuryFriendList(std::string_view list_text, int32_t use_act_response);
  std::map<int32_t, TreatmentInjuryFriend>& FindAll() { return _treatment_friends; }
  void UpdateListItemByCharaManId(int32_t man_id, int32_t injury,
                                  std::optional<std::string> injury_time);
  void UpdateListItemFromInjuryTime();
  // The first record of that friend, or null.
  TreatmentInjuryFriend* GetByFriendUserId(int32_t user_id);
  bool IsValid() const { return true; }

 private:
  std::map<int32_t, TreatmentInjuryFriend> _treatment_friends;
};

class TreatmentInjuryLogList {
 public:
  explicit TreatmentInjuryLogList(std::string_view list_text);
  std::map<int32_t, TreatmentInjuryLog>& FindAll() { return _treatment_logs; }
  TreatmentInjuryLog* FindByUserId(int32_t user_id);
  // Every record of that user takes the state.
  void UpdateFriendStateByTargetUserId(int32_t user_id, int32_t state);
  bool IsValid() const { return true; }

 private:
  std::map<int32_t, TreatmentInjuryLog> _treatment_logs;
};

}  // namespace Treatment
