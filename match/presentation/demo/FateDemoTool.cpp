// The fate demo test tool's request, answer and list rules.

#include "match/presentation/demo/FateDemoTool.h"

#include <set>

#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/SkillDemoId.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/sim/RecordRead.h"

namespace LeagueGame2 {
namespace {

void SetError(std::string* error, std::string why) {
  // Callers that do not want the reason may pass null; the result alone then reports the failure.
  if (error) *error = std::move(why);
}

}  // namespace

std::optional<Dict> CreateFateDataForm(std::string_view chara1_id, std::string_view chara2_id,
                                       std::string* error) {
  if (!IsDeveloperBuild()) {
    SetError(error, "the fate demo tool is for developer builds");
    return std::nullopt;
  }
  // Both ids are checked before they are joined, because the comma is the only separator in the
  // field: "3001" and "3002" become "3001,3002". The first bad id ends the call and is the one
  // named in the error.
  for (const std::string_view id : {chara1_id, chara2_id}) {
    if (!ParseDecimalDigits(id)) {
      SetError(error, "a chara id is digits only: \"" + std::string(id) + "\"");
      return std::nullopt;
    }
  }
  return Dict{{"chara_id_ary", std::string(chara1_id) + "," + std::string(chara2_id)}};
}

std::string FateDemoIdText(std::string_view typed) {
  std::string digits;
  // Other characters are skipped instead of ending the scan, so "30a01" gives "3001". Ten digits
  // can still be too large for 32 bits; CreateFateDataForm is what rejects those.
  for (const char c : typed) {
    if (c >= '0' && c <= '9' && digits.size() < static_cast<size_t>(FATE_ID_MAX_LENGTH)) {
      digits.push_back(c);
    }
  }
  return digits;
}

std::optional<std::vector<FateCharaData>> ReadFateCharaData(const Dict& answer,
                                                            std::string_view chara1_id,
                                                            std::string_view chara2_id,
                                                            std::string* error) {
  const Value* block = answer.Find("chara_data_ary");
  if (block == nullptr || !block->IsDict()) {
    SetError(error, "\"chara_data_ary\" is not a record");
    return std::nullopt;
  }
  std::vector<FateCharaData> out;
  // The output order is that of the arguments, not of the answer, so entry 0 is the first player
  // and entry 1 the second. The same id twice gives two equal entries.
  for (const std::string_view id : {chara1_id, chara2_id}) {
    const Value* entry = block->TryGetDict()->Find(id);
    if (entry == nullptr || !entry->IsDict()) {
      SetError(error, "no player record for chara id " + std::string(id));
      return std::nullopt;
    }
    const Dict& row = *entry->TryGetDict();
    FateCharaData c;
    if (const Value* name = row.Find("name")) c.name = name->ToText();
    struct Field {
      const char* key;
      int32_t* target;
    };
    // The targets point into the local record, so the table has to be used up before that record
    // is moved into the list.
    for (const Field& f :
         {Field{"chara_id", &c.chara_id}, Field{"rarity", &c.rarity}, Field{"shoot", &c.shoot},
          Field{"dribble", &c.dribble}, Field{"pass", &c.pass}, Field{"technic", &c.technic},
          Field{"stamina", &c.stamina}}) {
      const Value* v = row.Find(f.key);
      // A missing key and an unreadable number both end up empty here and share one error. Only
      // the name may be absent.
      const std::optional<int32_t> n = v ? ReadWholeNumber(*v) : std::nullopt;
      if (!n) {
        SetError(error, "player " + std::string(id) + ": \"" + f.key + "\" is not a whole number");
        return std::nullopt;
      }
      *f.target = *n;
    }
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<const LeagueDemoPlayer_DATA*> GetFateSkillDemoList(const DemoDataMgr& demo_data) {
  std::vector<const LeagueDemoPlayer_DATA*> out;
  std::set<std::string> seen;
  for (const auto& record : demo_data.GetAllDemoDataList()) {
    if (!record->demo_id.starts_with("sp_")) continue;
    // The insert succeeds only for an id not seen before, so the first record of an id wins. The
    // pointers are borrowed from the manager's records.
    if (seen.insert(record->demo_id).second) out.push_back(record.get());
  }
  return out;
}

int32_t GetNextFateDemoIndex(int32_t index, int32_t step, int32_t count) {
  if (count <= 0) return 0;
  // The sum is taken in 64 bits so that it cannot overflow. The wrap is no modulo: with 5 entries,
  // index 3 and step 10 give 0, while index 0 and step -1 give 4.
  const int64_t next = int64_t{index} + step;
  if (next >= count) return 0;
  if (next < 0) return count - 1;
  return static_cast<int32_t>(next);
}

}  // namespace LeagueGame2
