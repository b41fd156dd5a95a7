/*
 * Fills a special-heroine row in two steps: ReadShared takes the base class's fields, then this
 * table's own ids and second effect value follow.
 */
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"

#include "net/codec/CastMethod.h"

void Event2LeagueCharaSpDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  ReadShared(meta_obj, status);
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _event_id, _league_type, _league_id, _division_id,
                    _effect_id);
  _effect_val2 = CastMethod::GetText(meta_obj, "effect_val2", "", status);
  pause(status);
}
