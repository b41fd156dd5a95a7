// Reading the half-time start-up answer.
#include "match/presentation/halftime/HalfTimeStartData.h"

#include "data/chara/CharaDataEx.h"
#include "match/sim/RecordRead.h"
#include "match/sim/TeamBtlRecordRead.h"
#include "net/codec/ReadStatus.h"

namespace LeagueHalfTime2 {

namespace {

// Turns the start-up answer into HalfTimeStartData. ReadHalfTimeStartData goes through the cards,
// the match record and the team-battle records and returns at the first error in the first two.
// What was read until then stays in data, so a caller has to test error before using it. A missing
// card list or match record is no error here: the list stays empty, or game_data stays unset for
// the caller to check.
constexpr std::size_t kMaxCards = 15;
constexpr const char* kWho = "half time";

}  // namespace

int32_t ReadWholeOrZero(const Dict& record, std::string_view key) {
  const Value* v = record.Find(key);
  return v ? LeagueGame2::ReadWholeNumber(*v).value_or(0) : 0;
}

HalfTimeGameData ReadHalfTimeGameData(const Dict& record) {
  HalfTimeGameData g;
  if (const Value* id = record.Find("league_man_id")) g._league_man_id = id->ToText();
  // A null value leaves the text empty, which ParsePlayData takes as a match that was not saved.
  if (const Value* play = record.Find("play_data_str"); play && !play->IsNull())
    g._play_data_str = play->ToText();
  g._select_formation_id = ReadWholeOrZero(record, "select_formation_id");
  return g;
}

HalfTimeStartRead ReadHalfTimeStartData(const Dict& response) {
  HalfTimeStartRead read;
  HalfTimeStartData& data = read.data;
  if (const Value* cards = response.Find("chara_data_ary")) {
    const Dict* records = cards->TryGetDict();
    if (!records) {
      read.error = "\"chara_data_ary\" is not a record";
      return read;
    }
    for (const auto& [name, card] : *records) {
      // Skipped cards take no index: if the second of three is null, the third gets start index 1.
      if (card.IsNull()) continue;
      const Dict* record = card.TryGetDict();
      ReadStatus status;
      auto parsed = record ? std::make_shared<StdChara::CharaDataEx>(*record, status) : nullptr;
      // A value that is not a record leaves parsed null while status is still ok, so the error
      // text then names the card without a further reason.
      if (!parsed || !status.ok()) {
        read.error = "card \"" + name + "\" does not read" +
                     (status.ok() ? std::string() : ": " + status.error());
        return read;
      }
      // Tested before the card is added, so 15 cards pass and the sixteenth is the error. Null
      // cards do not count.
      if (data.cards.size() == kMaxCards) {
        read.error = "more than 15 cards";
        return read;
      }
      data.cards.push_back(std::move(parsed));
    }
  }
  if (const Value* game = response.Find("league_game_data")) {
    const Dict* record = game->TryGetDict();
    if (!record) {
      read.error = "\"league_game_data\" is not a record";
      return read;
    }
    data.game_data = ReadHalfTimeGameData(*record);
  }
  data.team_btl_data_w =
      LeagueGame2::ReadTeamBtlRecord<TeamBtlDataW>(response, "team_btl_data_w", kWho);
  data.team_btl_data_i =
      LeagueGame2::ReadTeamBtlRecord<TeamBtlDataI>(response, "team_btl_data_i", kWho);
  data.is_enable_field_position_change =
      ReadWholeOrZero(response, "is_enable_field_position_change") != 0;
  return read;
}

}  // namespace LeagueHalfTime2
