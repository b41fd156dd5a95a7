/*
 * Reads score records, either singly from a delimited line or in bulk from a dictionary of
 * records. The holder owns its records and each record links back weakly, so a record can ask for
 * the total without keeping the holder alive. That total is the latest score of the stage -1
 * record, not a sum over the stages.
 */
#include "data/league/records/ScoreAttackUserData.h"

#include "data/user/UserData.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

void ScoreAttackUserDataI::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _user_id, _ranking_id, _stage);
  PITCH_CAST_FIELDS(GetLong, meta_obj, status, _max_point, _now_point);
  _is_best_record = CastMethod::GetInt(meta_obj, "is_best_record", 0, status);
  PITCH_CAST_FIELDS(GetString, meta_obj, status, _update_time, _create_time);
}

void ScoreAttackUserDataI::SetData_fromString(std::string_view str, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(str);
  parser.GetValInc<int32_t>();  // format version
  // Parsing into a separate record lets a bad line return without touching this one.
  ScoreAttackUserDataI read;
  read._ranking_id = parser.GetValInc<int32_t>();
  read._stage = parser.GetValInc<int32_t>();
  read._max_point = parser.GetValInc<int64_t>();
  read._now_point = parser.GetValInc<int64_t>();
  read._is_best_record = parser.GetValInc<int32_t>();
  read._update_time = parser.GetValInc<std::string>();
  read._create_time = parser.GetValInc<std::string>();
  if (!parser.status()) {
    status.Fail("score attack record \"" + std::string(str) + "\": " + parser.status().error());
    return;
  }
  read._user_id = UserData::GetUserId();
  // The assignment below replaces every field, so the link to the holder must be carried over or
  // the total would read 0.
  read._score_attack_user_data_i_cls = _score_attack_user_data_i_cls;
  *this = std::move(read);
}

int64_t ScoreAttackUserDataI::GetTotalPoint() const {
  // Locking keeps the holder alive during the call; a holder already gone gives 0.
  const auto holder = GetScoreAttackUserDataICls();
  return holder ? holder->GetTotalPoint() : 0;
}

std::shared_ptr<ScoreAttackUserDataICls> ScoreAttackUserDataICls::Create() {
  // The constructor is private, so std::make_shared could not reach it.
  return std::shared_ptr<ScoreAttackUserDataICls>(new ScoreAttackUserDataICls());
}

void ScoreAttackUserDataICls::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  // Records gather here first, so a failure at a later entry adds none of the earlier ones.
  std::vector<std::shared_ptr<ScoreAttackUserDataI>> read;
  for (const auto& [key, value] : meta_obj) {
    const Dict* record = value.TryGetDict();
    if (!record) {
      status.Fail("score attack entry \"" + key + "\" is not a record");
      return;
    }
    auto data = std::make_shared<ScoreAttackUserDataI>();
    data->SetData_fromMetaObj(*record, status);
    if (!status) return;
    // The link works only if a shared pointer owns this holder, which Create ensures.
    data->SetScoreAttackUserDataICls(weak_from_this());
    read.push_back(std::move(data));
  }
  // Entries are appended to those of earlier calls, and a look-up by stage returns the earliest
  // match.
  _data_list.insert(_data_list.end(), read.begin(), read.end());
}

std::shared_ptr<ScoreAttackUserDataI> ScoreAttackUserDataICls::GetScoreAttackUserDataI(
    int32_t stage) const {
  for (const auto& data : _data_list) {
    if (data->_stage == stage) return data;
  }
  return nullptr;
}

int64_t ScoreAttackUserDataICls::GetTotalPoint() const {
  const auto total = GetScoreAttackUserDataI(TOTAL_STAGE);
  return total ? total->_now_point : 0;
}
