/*
 * Reads the unlocked formation ids from a tab-separated text; Build wraps that in a new set, or
 * gives null when the text is refused.
 */
#include "data/deck/TeamEditData.h"

#include <string>

#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "net/codec/ResStrParser.h"

namespace GameLib {

bool TeamEditData::SetResponseStr(std::string_view text) {
  ResStrParser fields;
  fields.ImportString(text);
  if (fields.Count() < 2) {
    engine::LogError("TeamEditData: team-edit text has no TAB");
    return false;
  }
  // Item numbers count from 0, so this is the second field: "3,10" there gives the ids 3 and 10.
  const std::string id_text = fields.GetVal<std::string>(1);
  std::vector<int32_t> ids;
  if (!id_text.empty()) {
    ResStrParser items;
    items.SetSeparator(',');
    items.ImportString(id_text);
    for (int i = 0; i < items.Count(); ++i) ids.push_back(items.GetVal<int32_t>(i));
    if (!items.status()) {
      engine::LogError("TeamEditData: formation ids unreadable: " + items.status().error());
      return false;
    }
  }
  // Assigned only after the checks above, which is why a refused text leaves the old list in
  // place.
  _releaseFormationIdList = std::move(ids);
  return true;
}

std::shared_ptr<UserDataSet> TeamEditData::Build(const Value& value) {
  auto set = std::make_shared<TeamEditData>();
  if (!set->SetResponseStr(value.ToText())) return nullptr;
  return set;
}

}  // namespace GameLib
