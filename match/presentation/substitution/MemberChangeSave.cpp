// The substitution records in the match save: reserve entries and the change logs.
#include "foundation/record/Value.h"
#include "match/presentation/lineup/MemberChangeData.h"
#include "match/presentation/substitution/MemberChange.h"
#include "match/sim/Chara.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {

namespace {

// Writes substitution records to save dictionaries, reads them back, and rebuilds the change log:
// a map from a change's order number to its bench slot and pitch index. The writer and the reader
// of a record must agree on the same three keys. The log is built either from the saved players or
// from the bench nodes of the half-time data. Bad values are reported through ReadStatus, and
// reading goes on with the next field or player.
bool InRange(int32_t value, int32_t last) {
  return value >= 0 && value <= last;
}

}  // namespace

Dict CreateChangeDataMetaObj(const MemberChange::ChangeData& data) {
  Dict dic;
  dic.Set("state", static_cast<int32_t>(data._state));
  dic.Set("index", data._index);
  dic.Set("field_index", data._field_index);
  return dic;
}

void SetChangeDataFromMetaObj(MemberChange::ChangeData& data, const Dict& dic, ReadStatus& status) {
  const int32_t state = CastMethod::GetInt(dic, "state", static_cast<int32_t>(data._state), status);
  // The number is checked before the cast, and a refused one leaves the old state in place.
  // EXCHANGE is taken as the highest state, so one added after it would be refused until this
  // bound moves.
  if (InRange(state, static_cast<int32_t>(MemberChange::STATE::EXCHANGE))) {
    data._state = static_cast<MemberChange::STATE>(state);
  } else {
    status.Fail("state: " + std::to_string(state) + " is no substitution state");
  }
  data._index = CastMethod::GetInt(dic, "index", data._index, status);
  data._field_index = CastMethod::GetInt(dic, "field_index", data._field_index, status);
}

std::map<int32_t, MemberChange::ChangeData> MemberChange::GetChangeLog(const Dict& saved_players,
                                                                       ReadStatus& status) {
  std::map<int32_t, ChangeData> log;
  for (const auto& [key, value] : saved_players) {
    const Dict* player = value.TryGetDict();
    if (!player || !player->Find("exchange_order")) continue;
    // A separate status per player ties an error to that player's key and lets the others still
    // load.
    ReadStatus read;
    const int32_t order = CastMethod::GetInt(*player, "exchange_order", -1, read);
    const int32_t bench = CastMethod::GetInt(*player, "exchange_bench", -1, read);
    const int32_t field = CastMethod::GetInt(*player, "exchange_field", -1, read);
    if (!read) {
      status.Fail(key + ": " + read.error());
      continue;
    }
    // An order of -1 marks no exchange, so bench and field are not checked for it.
    if (order == -1) continue;
    // BENCH_SLOT_NUM is a count, hence the - 1, while FIELD_MEMBER_MAX is itself the last valid
    // index.
    if (!InRange(bench, BENCH_SLOT_NUM - 1) || !InRange(field, FIELD_MEMBER_MAX)) {
      status.Fail(key + ": exchange of bench slot " + std::to_string(bench) + " and field " +
                  std::to_string(field) + " is outside the side");
      continue;
    }
    // The map sorts the changes by order; a repeated order replaces the earlier entry.
    log[order] = ChangeData{STATE::EXCHANGE, bench, field};
  }
  return log;
}

std::map<int32_t, MemberChange::ChangeData> MemberChange::GetChangeLog_fromMemberChangeData(
    const LeagueHalfTime2::MemberChangeData& data, const std::vector<Chara*>& players) {
  std::map<int32_t, ChangeData> log;
  const auto& nodes = data.GetBenchNodeAry();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].IsEmpty() || nodes[i].GetOrderIndex() < 0) continue;
    // Stays -1 when the target is not among the players; the change is logged all the same.
    int32_t field = -1;
    for (std::size_t k = 0; k < players.size(); ++k) {
      if (players[k] && players[k]->GetGlobalManId() == nodes[i].GetTargetGlobalManId()) {
        field = static_cast<int32_t>(k);
        break;
      }
    }
    log[nodes[i].GetOrderIndex()] = ChangeData{STATE::EXCHANGE, static_cast<int32_t>(i), field};
  }
  return log;
}

}  // namespace LeagueGame2
