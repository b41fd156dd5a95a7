/*
 * Turns the rental answer into lists and a map, and derives the cache key, division copy and skill
 * rows for the rental windows. Read handles its four blocks independently, so a missing one does
 * not stop the others. It clears nothing first: a second Read on the same object appends to the
 * lists again, while the map overwrites entries with the same user id. Division texts are stored
 * as sent and parsed when GetDeepestDivisionCopy looks one up.
 */
#include "league/select/lineup/RentalOffer.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "foundation/record/NumberText.h"
#include "match/sim/LeagueUtil.h"
#include "net/codec/ReadStatus.h"
#include "team/widget/CardSkillList.h"
#include "team/widget/PresetSkillListAndCloth.h"

namespace League2Select {
namespace {

// The block's name goes into the log because this reader serves both the friend list's values and
// the division map's keys.
std::optional<int32_t> ReadId(std::string_view text, const char* block) {
  const auto id = NumberText::ParseInt32(text);
  if (!id) {
    engine::LogError(std::string("RentalOffer: a user id of \"") + block +
                     "\" is not a number: " + std::string(text));
  }
  return id;
}

const Dict* Block(const Dict& response, const char* key) {
  const Value* value = response.Find(key);
  return value ? value->TryGetDict() : nullptr;
}

}  // namespace

void RentalOffer::Read(const Dict& response) {
  if (const Dict* friends = Block(response, "friend_user_id_ary")) {
    for (const auto& entry : *friends) {
      if (auto id = ReadId(entry.second.ToText(), "friend_user_id_ary"))
        _friend_user_id_list.push_back(*id);
    }
  }
  if (const Dict* owners = Block(response, "rental_user_data_ary")) {
    for (const auto& entry : *owners) {
      auto owner = std::make_shared<League2UserInfoData>();
      ReadStatus status;
      owner->SetData_fromMetaObj(entry.second.AsDict(), status);
      if (!status) {
        engine::LogError("RentalOffer: an owner does not read: " + status.error());
        continue;
      }
      _rental_user_data_list.push_back(std::move(owner));
    }
  }
  if (const Dict* deepest = Block(response, "rental_user_id_deepest_division_id_map")) {
    for (const auto& entry : *deepest) {
      // The user id is the entry's key here, not its value as in the friend list.
      if (auto id = ReadId(entry.first, "rental_user_id_deepest_division_id_map"))
        _rental_user_id_deepest_division_id_map[*id] = entry.second.ToText();
    }
  }
  if (const Dict* cards = Block(response, "rental_chara_data_ary")) {
    for (const auto& entry : *cards) {
      const Dict* record = entry.second.TryGetDict();
      if (!record) {
        // An entry that is not a dictionary still takes a place, as a default card, whereas a
        // record that fails to read is dropped below. Positions in this list can therefore differ
        // from the answer's, and must not be used to index the owner list.
        _rental_chara_data_list.push_back(std::make_shared<StdChara::CharaDataEx>());
        continue;
      }
      ReadStatus status;
      auto card = std::make_shared<StdChara::CharaDataEx>(*record, status);
      if (!status) {
        engine::LogError("RentalOffer: a card does not read: " + status.error());
        continue;
      }
      _rental_chara_data_list.push_back(std::move(card));
    }
  }
}

std::shared_ptr<League2UserInfoData> RentalOffer::GetRentalUserData(int32_t rental_user_id) const {
  for (const auto& owner : _rental_user_data_list) {
    if (owner && owner->GetOwnerUserId() == rental_user_id) return owner;
  }
  return nullptr;
}

std::string RentalCacheKey(int32_t league_id, int32_t division_id, int32_t division_cnt) {
  return "rental[" +
         LeagueGame2::LeagueUtil::CreateLeagueManId(0, league_id, division_id, division_cnt) + "]";
}

std::optional<std::pair<int32_t, int32_t>> ParseDeepestDivision(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto league_id = NumberText::ParseInt32(text.substr(0, colon));
  // The text is split at the first colon: "3:12" gives league 3 and division 12. Whatever follows
  // that colon, further colons included, goes to this second parse.
  const auto division_id = NumberText::ParseInt32(text.substr(colon + 1));
  if (!league_id || !division_id) return std::nullopt;
  return std::make_pair(*league_id, *division_id);
}

std::shared_ptr<League2DivisionDataM> GetDeepestDivisionCopy(
    const std::map<int32_t, std::string>& map, int32_t user_id) {
  const auto entry = map.find(user_id);
  if (entry == map.end()) return nullptr;
  const auto ids = ParseDeepestDivision(entry->second);
  if (!ids) return nullptr;
  const auto row = GameLib::GameMgr::GetLeagueDivisionDataM(ids->first, ids->second);
  if (!row) return nullptr;
  auto copy = row->Clone();
  // The link is cleared on the clone, so the row that GameMgr handed out is not the one changed.
  copy->ClearILink();
  return copy;
}

std::vector<std::shared_ptr<SkillData>> RentalSkillRows(const StdChara::CharaDataEx& card) {
  auto rows = Team::MakeCardSkillList(card, Team::SkillRows::SKILL_LIST);
  // The card list has no costume row at all without a costume; this window keeps it empty.
  if (!card._now_appearance_user_data) rows.insert(rows.begin(), nullptr);
  // Padding comes after the costume row, which therefore counts towards the eight. Five skill rows
  // without a costume become six, then two null rows are added; padding first would give nine. A
  // longer list is not cut.
  if (rows.size() < PresetSkillListAndCloth::LIST_NUM)
    rows.resize(PresetSkillListAndCloth::LIST_NUM);
  return rows;
}

}  // namespace League2Select
