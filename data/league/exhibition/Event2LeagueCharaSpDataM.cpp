#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"

#include "net/codec/CastMethod.h"

void Event2LeagueCharaSpDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  ReadShared(meta_obj, status);
  _event_id = CastMethod::GetInt(meta_obj, "event_id", 0, status);
  _league_type = CastMethod::GetInt(meta_obj, "league_type", 0, status);
  _league_id = CastMethod::GetInt(meta_obj, "league_id", 0, status);
  _division_id = CastMethod::GetInt(meta_obj, "division_id", 0, status);
  _effect_id = CastMethod::GetInt(meta_obj, "effect_id", 0, status);
  _effect_val2 = CastMethod::GetText(meta_obj, "effect_val2", "", status);
  pause(status);
}
