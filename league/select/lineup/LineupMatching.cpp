/*
 * Builds the keys for cached matching answers and handles the team battle's candidates.
 * TeamBtlCandidatesBlock cuts an answer down to two entries, and ReadTeamBtlCandidates makes
 * records from the first of them. The reader needs nothing else from the answer, so it can run on
 * a block taken from the cache.
 */
#include "league/select/lineup/LineupMatching.h"

#include "data/league/common/LeagueManId.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "match/sim/LeagueUtil.h"
#include "net/codec/ReadStatus.h"

namespace League2Select {
namespace {

constexpr const char* kCandidates = "target_user_data_ary";
constexpr const char* kCandidateDivisions = "target_user_id_deepest_division_id_map";

}  // namespace

std::string LeagueMatchingCacheKey(int32_t league_id, int32_t division_id) {
  return LeagueGame2::LeagueUtil::CreateLeagueManId(static_cast<int32_t>(LEAGUE_TYPE::NORMAL),
                                                    league_id, division_id, 0);
}

std::string ExhibitionTargetCacheKey(int32_t exhibition_id, int32_t is_npc, int32_t encount_id) {
  // The colons keep the numbers apart: 11, 1, 3 gives "11:1:3" and 1, 1, 13 gives "1:1:13", while
  // both would be "1113" without them.
  return std::to_string(exhibition_id) + ":" + std::to_string(is_npc) + ":" +
         std::to_string(encount_id);
}

std::string TeamBtlMatchingCacheKey(int32_t exhibition_id) {
  return std::string(MATCHING_EXHIBITION_KEY) + "_" +
         LeagueGame2::LeagueUtil::CreateLeagueManId(static_cast<int32_t>(LEAGUE_TYPE::EXHIBTION),
                                                    exhibition_id, 0, 0);
}

Dict TeamBtlCandidatesBlock(const Dict& response) {
  Dict block;
  for (const char* key : {kCandidates, kCandidateDivisions}) {
    if (const Value* value = response.Find(key)) block.Set(key, *value);
  }
  return block;
}

std::vector<std::shared_ptr<League2UserInfoData>> ReadTeamBtlCandidates(const Dict& block) {
  std::vector<std::shared_ptr<League2UserInfoData>> candidates;
  const Value* value = block.Find(kCandidates);
  const Dict* list = value ? value->TryGetDict() : nullptr;
  // A missing list, or one that is not a dictionary, counts as no candidates and is not logged.
  if (!list) return candidates;
  for (const auto& entry : *list) {
    const Dict* record = entry.second.TryGetDict();
    if (!record) continue;
    auto candidate = std::make_shared<League2UserInfoData>();
    // A fresh status for this record, so one failed read does not spoil the next.
    ReadStatus status;
    candidate->SetData_fromMetaObj(*record, status);
    if (!status) {
      engine::LogError("team battle candidate does not read: " + status.error());
      continue;
    }
    candidates.push_back(std::move(candidate));
  }
  return candidates;
}

}  // namespace League2Select
