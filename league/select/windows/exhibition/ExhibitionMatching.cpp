/*
 * Fetches an exhibition's opponents and turns the answer into typed lists. MatchExhibition is a
 * routine that looks in the root's cache, sends the request on a miss, and passes a reduced entry
 * back through a shared optional. The two readers then work on that entry alone, without the
 * network. They tolerate missing blocks by returning empty results, so the entry may hold either
 * key, both or none.
 */
#include "league/select/windows/exhibition/ExhibitionMatching.h"

#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "league/select/Main_League2Select.h"
#include "match/sim/LeagueUtil.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"

namespace League2Select {
namespace {

constexpr int32_t kExhibitionType = 1;

// Null stands for both a missing key and a value of another type, so callers need a single check.
const Dict* Block(const Dict& response, const char* key) {
  const Value* value = response.Find(key);
  return value ? value->TryGetDict() : nullptr;
}

}  // namespace

std::string ExhibitionCacheKey(int32_t exhibition_id) {
  return LeagueGame2::LeagueUtil::CreateLeagueManId(kExhibitionType, exhibition_id, 0, 0);
}

engine::Routine MatchExhibition(Main_League2Select& root, int32_t exhibition_id,
                                bool need_opponents, std::shared_ptr<std::optional<Dict>> out) {
  const std::string key = ExhibitionCacheKey(exhibition_id);
  // A cached value that is not a dictionary counts as a miss and leads to a new request.
  if (auto cached = root.GetCacheData(key)) {
    if (const Dict* entry = cached->TryGetDict()) {
      *out = *entry;
      co_return;
    }
  }
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict fields;
  fields.Set("exhibition_id", Value(exhibition_id));
  loader->AddRequest(MATCHING_EXHIBITION_KEY, Common::GetWebServerURL(MATCHING_EXHIBITION_PATH),
                     &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(MATCHING_EXHIBITION_KEY);
  // A failed request has shown its error panel.
  if (!response) co_return;
  Dict entry;
  // Only the opponent keys are kept, and a key absent from the answer stays absent in the entry.
  for (const char* name : {TARGET_USER_DATA_KEY, TARGET_DIVISION_MAP_KEY}) {
    if (const Value* value = response->Find(name)) entry.Set(name, *value);
  }
  // This check stands before the cache write, so an answer without opponents is not remembered and
  // the next call asks again.
  if (need_opponents) {
    const Dict* users = Block(entry, TARGET_USER_DATA_KEY);
    if (!users || users->empty()) {
      engine::LogWarning("League2Select: exhibition " + std::to_string(exhibition_id) +
                         " found no opponents");
      co_return;
    }
  }
  // The cache gets its copy first, because the next line moves the entry away.
  root.SetCacheData(key, Value(entry));
  *out = std::move(entry);
}

std::vector<std::shared_ptr<League2UserInfoData>> ReadTargetUsers(const Dict& entry) {
  std::vector<std::shared_ptr<League2UserInfoData>> list;
  const Dict* users = Block(entry, TARGET_USER_DATA_KEY);
  if (!users) return list;
  for (const auto& [key, value] : *users) {
    const Dict* record = value.TryGetDict();
    if (!record) {
      engine::LogError("League2Select: opponent \"" + key + "\" is not a record");
      continue;
    }
    auto user = std::make_shared<League2UserInfoData>();
    ReadStatus status;
    user->SetData_fromMetaObj(*record, status);
    // Read errors are logged but the user still joins the list; only a value that is no record is
    // left out.
    if (!status) engine::LogError("League2Select: opponent \"" + key + "\": " + status.error());
    list.push_back(std::move(user));
  }
  return list;
}

// The result is sorted by numeric id, not kept in the answer's order.
std::map<int32_t, std::string> ReadTargetDivisions(const Dict& entry) {
  std::map<int32_t, std::string> map;
  const Dict* divisions = Block(entry, TARGET_DIVISION_MAP_KEY);
  if (!divisions) return map;
  for (const auto& [key, value] : *divisions) {
    const auto id = NumberText::ParseInt32(key);
    if (!id) {
      engine::LogError("League2Select: an opponent id is not a number: " + key);
      continue;
    }
    map[*id] = value.ToText();
  }
  return map;
}

}  // namespace League2Select
