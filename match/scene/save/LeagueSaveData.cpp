// Writing and restoring the save record of a match.

#include "match/scene/save/LeagueSaveData.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "match/scene/LeaguePitch.h"
#include "match/scene/action/ActionPointObj.h"
#include "match/scene/save/MemberChangeRecord.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/RecordRead.h"
#include "match/sim/event/EventNode.h"
#include "net/codec/ReadStatus.h"

namespace LeagueGame2 {
namespace {

// Puts each record at its player's member_index, which need not be the player's place in the team
// vector. A slot that no player claims keeps its default Value.
List TeamRecords(LeaguePitch& pitch, bool is_enemy) {
  const auto& team = pitch.GetAllAry(is_enemy);
  List records(team.size());
  for (const std::unique_ptr<Chara>& c : team) {
    const int32_t index = c->member_index();
    // An index outside the list would write past its end, so such a player is left out of the
    // record.
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) continue;
    records[static_cast<std::size_t>(index)] = Value(c->CreateDictionary());
  }
  return records;
}

// Matches any key that contains the text, so "ball_chara_lg_man_id" is covered as well as a plain
// "lg_man_id".
bool IsLgManIdKey(std::string_view key) {
  return key.find("lg_man_id") != std::string_view::npos;
}

// Each such id must be a whole number and, unless negative, name somebody on the pitch; a negative
// id passes as nobody. Nested records are not followed, so the caller has to pass them in
// separately.
bool CheckIds(const LeaguePitch& pitch, const Dict& d) {
  for (const auto& [key, value] : d) {
    if (!IsLgManIdKey(key)) continue;
    const std::optional<int32_t> id = ReadWholeNumber(value);
    if (!id) return false;
    if (*id >= 0 && pitch.GetFindChara_formLgManId(*id) == nullptr) return false;
  }
  return true;
}

// A saved team read into temporary players, none applied yet.
struct SavedPlayer {
  std::unique_ptr<Chara> chara;
  // Kept beside the player because ApplyTeams finds the user's live players by this id; opponents
  // are found by their man id.
  std::string global_man_id;
};

// Returns an error text, empty on success. A missing key is a success without players. After an
// error `out` may hold the players read so far, so callers must not apply it.
std::string ReadTeam(const Dict& dic, std::string_view key, bool is_enemy,
                     std::vector<SavedPlayer>& out) {
  const Value* v = dic.Find(key);
  if (v == nullptr) return {};
  const Dict* records = v->TryGetDict();
  if (records == nullptr) return "save record: \"" + std::string(key) + "\" is not a list";
  for (const auto& [index, record] : *records) {
    // Empty slots of the saved list are passed over, so `out` can be shorter than the list and its
    // positions are not member indices.
    if (record.IsNull()) continue;
    const Dict* r = record.TryGetDict();
    if (r == nullptr) return "save record: \"" + std::string(key) + "\" holds a non-record";
    SavedPlayer p{std::make_unique<Chara>(is_enemy), {}};
    if (std::string error = p.chara->SetData_fromMetaObj(*r); !error.empty()) return error;
    if (const Value* id = r->Find("global_man_id")) p.global_man_id = id->ToText();
    out.push_back(std::move(p));
  }
  return {};
}

// `values` holds just the keys the record had, which keeps a missing number apart from a saved 0.
// std::less<> lets Get look up a string_view without building a string.
struct SavedScalars {
  std::map<std::string, int32_t, std::less<>> values;
  std::string error;
};

// The whole numbers of the record, each checked against its range.
SavedScalars ReadScalars(const Dict& dic) {
  struct Range {
    const char* key;
    int32_t min;
    int32_t max;
  };
  // Both ends are included: turn_phase_no takes 0, 1 and 2, and member_change_order may be -1.
  // rand_seed has the full range, so it fails only when it is not a whole number.
  static constexpr Range RANGES[] = {
      {"rand_seed", INT32_MIN, INT32_MAX},
      {"score_1p", 0, INT32_MAX},
      {"score_2p", 0, INT32_MAX},
      {"turn_cnt", 0, Def::TURN_LIMIT + 1},
      {"turn_phase_no", 0, 2},
      {"is_second_half", 0, 1},
      {"action_point_total", 0, INT32_MAX},
      {"action_combo_cnt", 0, INT32_MAX},
      {"member_change_order", -1, INT32_MAX},
      {"is_player_ball", 0, 1},
  };
  SavedScalars s;
  for (const Range& r : RANGES) {
    const Value* v = dic.Find(r.key);
    // A missing key is no error; Get then returns nothing and the caller decides what that means.
    if (v == nullptr) continue;
    const std::optional<int32_t> n = ReadWholeNumber(*v);
    if (!n || *n < r.min || *n > r.max) {
      s.error = std::string("save record: \"") + r.key + "\" is out of range";
      return s;
    }
    s.values[r.key] = *n;
  }
  return s;
}

std::optional<int32_t> Get(const SavedScalars& s, std::string_view key) {
  const auto it = s.values.find(key);
  return it == s.values.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

// The reserved substitutions of the record; bench and field slots must exist.
std::optional<std::vector<MemberChangeData>> ReadReserve(const LeaguePitch& pitch,
                                                         const Dict& list) {
  // What the team has beyond TEAM_MEMBER_NUM is the bench: with five players more than that, the
  // bench slots run from 0 to 4.
  const int32_t bench_num =
      static_cast<int32_t>(pitch.GetAllAry(false).size()) - Def::TEAM_MEMBER_NUM;
  std::vector<MemberChangeData> reserve;
  for (const auto& [index, entry] : list) {
    const Dict& e = entry.AsDict();
    const std::optional<int32_t> state = ReadWholeNumber(e["state"]);
    const std::optional<int32_t> bench = ReadWholeNumber(e["index"]);
    const std::optional<int32_t> field = ReadWholeNumber(e["field_index"]);
    // One bad entry rejects the whole list, so the caller gets all the reservations or none. The
    // state is checked against 0 to 3 before it is cast to the enum.
    if (!state || !bench || !field || *state < 0 || *state > 3 || *bench < 0 ||
        *bench >= bench_num || *field < 0 || *field >= Def::TEAM_MEMBER_NUM) {
      return std::nullopt;
    }
    reserve.push_back({static_cast<MemberChangeData::STATE>(*state), *bench, *field});
  }
  return reserve;
}

// Copies the saved players onto the live ones; saved players of the user's side nobody of the
// team has any more are listed once in `first_half_only` when given.
void ApplyTeams(LeaguePitch& pitch, const std::vector<SavedPlayer>& players,
                const std::vector<SavedPlayer>& enemies,
                std::vector<LoadSaveResult::FirstHalfOnly>* first_half_only) {
  // The live players stay the same objects and take over the saved data. A saved opponent without
  // a live match is passed over and listed nowhere.
  for (const SavedPlayer& p : players) {
    if (Chara* live = pitch.GetFindPlayer_fromGlobalManId(p.global_man_id, true)) {
      live->SetData_fromChara(*p.chara);
    } else if (first_half_only != nullptr) {
      first_half_only->push_back({p.chara->GetManId(), p.chara->GetFan()});
    }
  }
  for (const SavedPlayer& e : enemies) {
    if (Chara* live = pitch.GetFindEnemy(e.chara->GetManId(), false)) {
      live->SetData_fromChara(*e.chara);
    }
  }
}

// The substitutions of the saved match, in their order, from the leaving players' records.
void ReplayExchanges(LeaguePitch& pitch, const std::vector<SavedPlayer>& players) {
  std::vector<const Chara*> log;
  for (const SavedPlayer& p : players) {
    // An order of -1 marks a player without a substitution to replay; a negative field slot is
    // left out as well.
    if (p.chara->exchange_order() != -1 && p.chara->exchange_field() >= 0) {
      log.push_back(p.chara.get());
    }
  }
  // The records come in list order, but a later change can build on the slots an earlier one left,
  // so orders 2, 0, 1 have to run as 0, 1, 2. Equal orders keep their list order.
  std::stable_sort(log.begin(), log.end(), [](const Chara* a, const Chara* b) {
    return a->exchange_order() < b->exchange_order();
  });
  for (const Chara* c : log) {
    pitch.ExeMemberChange(c->exchange_field(), c->exchange_bench(), c->exchange_order());
  }
}

// The half-time line-up's changes in their order, then its field slots. A change that does
// not resolve, or field slots that do not name the players on the pitch, are skipped and said.
std::string ReplayLineup(LeaguePitch& pitch, const LeagueHalfTime2::MemberChangeRecord& lineup) {
  std::string error;
  for (const LeagueHalfTime2::BenchNode* node : lineup.GetChangeBenchNodeAry_OderIndexSort()) {
    // A failed change does not stop the ones after it. `error` keeps the last message, and one
    // from the field slots replaces it.
    if (!pitch.ExeMemberChange2(
            pitch.GetFindPlayerChara_fromGlobalManId(node->GetGlobalManId()),
            pitch.GetFindPlayerChara_fromGlobalManId(node->GetTargetGlobalManId()),
            node->GetIndex(), node->GetOrderIndex())) {
      error = "the change " + node->ToString() + " does not resolve";
    }
  }
  if (std::string why = pitch.SetFieldLineup(lineup.GetFieldGlobalManIdAry()); !why.empty()) {
    error = why;
  }
  return error.empty() ? error : "save record: \"member_change_data\": " + error;
}

}  // namespace

Dict CreateDictionary(LeaguePitch& pitch, int32_t turn_cnt, int32_t turn_phase_no,
                      bool is_second_half, bool is_player_ball, bool is_start_data,
                      const EventNode* now_event, const ActionPointObj* action_point) {
  Dict d;
  d.Set("save_data_ver", Def::SAVE_DATA_VER);
  d.Set("rand_seed", pitch.GetRand().GetRandSeed());
  d.Set("player_ary", Value(TeamRecords(pitch, false)));
  d.Set("enemy_ary", Value(TeamRecords(pitch, true)));
  d.Set("score_1p", pitch.GetScore().GetScore1P());
  d.Set("score_2p", pitch.GetScore().GetScore2P());
  d.Set("turn_cnt", turn_cnt);
  d.Set("turn_phase_no", turn_phase_no);
  d.Set("is_second_half", is_second_half ? 1 : 0);
  // Without action points a 0 is written, which is not the same as a missing key: on loading,
  // ApplyActionPoint sets the total to 0 instead of leaving it alone.
  d.Set("action_point_total", action_point ? action_point->GetActionPointTotal() : 0);
  d.Set("action_combo_cnt", action_point ? action_point->GetActionComboCnt() : 0);
  // Start data carries no reserve key, so loading it leaves the pitch's reserve as it is. Other
  // records write the key even with nothing reserved, as an empty list.
  if (!is_start_data) {
    List reserve;
    for (const MemberChangeData& c : pitch.GetMemberChangeReserve()) {
      reserve.push_back(Value(Dict{{"state", static_cast<int32_t>(c._state)},
                                   {"index", c._index},
                                   {"field_index", c._field_index}}));
    }
    d.Set("member_change_reserve_list", Value(std::move(reserve)));
  }
  d.Set("is_player_ball", is_player_ball ? 1 : 0);
  // Without a holder the key is left out, and Load_SaveData then leaves the pitch's holder
  // unchanged.
  if (const Chara* holder = pitch.GetBallChara())
    d.Set("ball_chara_lg_man_id", holder->GetLgManId());
  d.Set("is_hi_speed_mode", pitch.GetGameSpeedRate() > Def::GAME_SPEED ? 1 : 0);
  // An event that has nothing to save leaves no key, and a load of the record then hands back no
  // event data.
  if (now_event != nullptr && now_event->IsExistCreateMetaObj()) {
    d.Set("now_event_data", Value(now_event->CreateMetaObj()));
  }
  return d;
}

// The event's ids lie one level down, so they get a check of their own. Ids are looked up on the
// live pitch, so the answer depends on the line-up at the time of the call.
bool IsSaveDataCheck(const LeaguePitch& pitch, const Dict& meta_obj) {
  if (!CheckIds(pitch, meta_obj)) return false;
  const Value* event = meta_obj.Find("now_event_data");
  return event == nullptr || CheckIds(pitch, event->AsDict());
}

// Works in three stages: read everything into temporaries, apply it to the pitch, then check the
// player ids against the line-up that results. An error in the first stage leaves the pitch
// untouched. A failed id check comes later, with is_loaded already true and the teams, score and
// turn already applied, so callers must look at is_check_failed too.
LoadSaveResult Load_SaveData(LeaguePitch& pitch, const Dict& dic) {
  LoadSaveResult result;
  const Value* ver = dic.Find("save_data_ver");
  // A version that is no whole number is refused like a wrong one, because an empty optional
  // compares unequal to any number.
  if (ver == nullptr || ReadWholeNumber(*ver) != Def::SAVE_DATA_VER) {
    result.error = "save record: not of version 1";
    return result;
  }
  // Everything is read and checked before the first value is applied.
  const SavedScalars scalars = ReadScalars(dic);
  std::vector<SavedPlayer> players;
  std::vector<SavedPlayer> enemies;
  result.error = scalars.error;
  // Each read runs only while there is no error, so the first problem found is the one reported.
  if (result.error.empty()) result.error = ReadTeam(dic, "player_ary", false, players);
  if (result.error.empty()) result.error = ReadTeam(dic, "enemy_ary", true, enemies);
  const int32_t team_size = static_cast<int32_t>(pitch.GetAllAry(false).size());
  for (const SavedPlayer& p : players) {
    const int32_t bench = p.chara->exchange_bench();
    // ReplayExchanges hands the slot on as it is, so it is checked here: with three bench players,
    // 0 to 2 pass. The opponents are left out because their substitutions are not replayed.
    if (result.error.empty() && p.chara->exchange_order() != -1 &&
        (bench < 0 || bench >= team_size - Def::TEAM_MEMBER_NUM)) {
      result.error = "save record: a substitution names no bench slot";
    }
  }
  if (!result.error.empty()) return result;
  // A line-up that does not read leaves the dialog's log to replay the changes.
  std::optional<LeagueHalfTime2::MemberChangeRecord> lineup;
  // A saved null counts as no line-up. A line-up that does not read is reported in lineup_error,
  // not in error, so the load goes on; the reset below is what later picks ReplayExchanges.
  if (const Value* saved = dic.Find("member_change_data"); saved && !saved->IsNull()) {
    ReadStatus status;
    lineup.emplace();
    if (const Dict* record = saved->TryGetDict()) {
      lineup->SetData_fromMetaObj(*record, status);
    } else {
      status.Fail("not a record");
    }
    if (!status) {
      result.lineup_error = "save record: \"member_change_data\": " + status.error();
      lineup.reset();
    }
  }

  result.is_loaded = true;
  if (const auto seed = Get(scalars, "rand_seed")) pitch.InitRandSeed(*seed);
  // From here on the pitch changes; a value the record did not have leaves the pitch's own in
  // place.
  ApplyTeams(pitch, players, enemies, &result.first_half_only);
  if (const auto v = Get(scalars, "turn_cnt")) pitch.SetTurnCnt(*v);
  if (const auto v = Get(scalars, "turn_phase_no")) pitch.SetTurnPhaseNo(*v);
  if (const auto v = Get(scalars, "is_second_half")) pitch.SetSecondHalf(*v != 0);
  if (const auto v = Get(scalars, "score_1p")) pitch.GetScore().SetScore1P(*v);
  if (const auto v = Get(scalars, "score_2p")) pitch.GetScore().SetScore2P(*v);
  if (const auto v = Get(scalars, "member_change_order")) pitch.SetMemberChangeOrder(*v);
  // The action points do not live on the pitch, so they are handed back for ApplyActionPoint to
  // set.
  result.action_point_total = Get(scalars, "action_point_total");
  result.action_combo_cnt = Get(scalars, "action_combo_cnt");
  // A record without the flag restarts with the user's ball.
  result.is_restart_player_ball = Get(scalars, "is_player_ball").value_or(1) != 0;
  if (dic.Contains("player_ary")) {
    // One of the two ways runs, never both: replaying the same substitutions twice would move the
    // players again.
    if (lineup) {
      result.lineup_error = ReplayLineup(pitch, *lineup);
    } else {
      ReplayExchanges(pitch, players);
    }
  }
  // Comes after the replay, so the positions are made for the final line-up and not for the one
  // before the changes.
  pitch.RecreateCharaPosition(false);

  // Has to wait for the line-up, since ids are looked up on the pitch. On a failure the phase goes
  // back to 0, and the record's reservations, ball holder and event are not taken.
  if (!IsSaveDataCheck(pitch, dic)) {
    result.is_check_failed = true;
    pitch.SetTurnPhaseNo(0);
    return result;
  }
  if (const Value* list = dic.Find("member_change_reserve_list")) {
    // A list with a bad entry is dropped without an error, and the pitch keeps the reserve it had.
    if (auto reserve = ReadReserve(pitch, list->AsDict())) pitch.SetMemberChangeReserve(*reserve);
  }
  if (const Value* id = dic.Find("ball_chara_lg_man_id")) {
    // The id check lets negative ids through, so the lookup may find nobody; the holder is then
    // left unchanged.
    if (Chara* holder = pitch.GetFindChara_formLgManId(ReadWholeNumber(*id).value_or(-1))) {
      pitch.SetBallChara(holder);
    }
  }
  if (const Value* event = dic.Find("now_event_data"); event && event->IsDict()) {
    // The event is not built here: its data goes to the caller, after its ids have passed the
    // check above.
    result.now_event_data = event->AsDict();
  }
  return result;
}

// A value the record did not have leaves the object's own, whereas a saved 0 is set like any other
// number.
void ApplyActionPoint(const LoadSaveResult& loaded, ActionPointObj& action_point) {
  if (loaded.action_point_total) action_point.SetActionPoint(*loaded.action_point_total, true);
  if (loaded.action_combo_cnt) action_point.SetActionComboCnt(*loaded.action_combo_cnt);
}

// Brings the running match to the state a resume from `record` would start with. Just the two
// teams' player data is taken from it: score, turn and seed are not read, and no substitution is
// replayed. A read error is returned before anything is applied.
std::string PutOnSaveRecord(LeaguePitch& pitch, const Dict& record) {
  std::vector<SavedPlayer> players;
  std::vector<SavedPlayer> enemies;
  std::string error = ReadTeam(record, "player_ary", false, players);
  if (error.empty()) error = ReadTeam(record, "enemy_ary", true, enemies);
  if (!error.empty()) return error;
  // No list is passed for players the team no longer has, so those are passed over here.
  ApplyTeams(pitch, players, enemies, nullptr);
  // A resumed line-up starts with fresh movement state: so does the match played on.
  pitch.RecreateCharaPosition(false);
  // A resumed half reseeds the shuffle stream from the saved seed and has set the strategies up
  // for no holder yet.
  pitch.ReseedShuffleRand();
  pitch.SetOldBallChara(nullptr);
  return {};
}

}  // namespace LeagueGame2
