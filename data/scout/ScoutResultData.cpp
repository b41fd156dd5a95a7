/*
 * Turns the server's answer to a scout play into plain fields and two lists. InitMetaData reads
 * the dictionary, then passes two of its texts, each JSON in itself, to createCharaAry and
 * createOmakeAry, which append one element per entry. Failures gather in the one ReadStatus handed
 * down through the calls, and the list builders test it before they store anything. The card
 * lookup is shared by all records and has to be installed before decoding for entries to get their
 * previous card.
 */
#include "data/scout/ScoutResultData.h"

#include <utility>

#include "data/master/MasterRowRead.h"
#include "foundation/common/Common.h"

namespace GameLib {

namespace {

// Built on first use, so it can be installed at any point of startup. Until then it is an empty
// function, which tests false.
ScoutResultData::CardLookup& InstalledLookup() {
  static ScoutResultData::CardLookup lookup;
  return lookup;
}

std::optional<std::vector<Dict>> EntryObjects(std::string_view json, const char* what,
                                              ReadStatus& status) {
  std::string error;
  auto list = Common::ConvertJsonDataToList(json, &error);
  if (!list) status.Fail(std::string(what) + " is not JSON: " + error);
  return list;
}

// Passing nullopt instead of a default is what makes the key mandatory.
int32_t Required(const Dict& entry, std::string_view key, ReadStatus& status) {
  return MasterRowRead::ParsedInt(entry, key, std::nullopt, status);
}

}  // namespace

void ScoutResultData::SetCardLookup(CardLookup lookup) {
  InstalledLookup() = std::move(lookup);
}

// The flags arrive as numbers and only 1 counts as true. A failed read does not stop the list: the
// remaining keys are still read, and the body tests the status once.
ScoutResultData::ScoutCharaData::ScoutCharaData(const Dict& entry, ReadStatus& status)
    : DataType(Required(entry, "type", status)),
      CharaId(Required(entry, "id", status)),
      Pose(Required(entry, "pose", status)),
      Costume(Required(entry, "costume", status)),
      Num(Required(entry, "num", status)),
      ManId(Required(entry, "man_id", status)),
      IsNew(Required(entry, "new", status) == 1),
      IsArari(Required(entry, "atari", status) == 1),
      IsDrop(Required(entry, "drop", status) == 1),
      Extra(MasterRowRead::ParsedInt(entry, "extra", 0, status)) {
  // Calling an empty std::function throws, hence the test for an installed lookup. The status may
  // also carry a failure from before this entry, which skips the copy too.
  if (!status || ManId < 0 || !InstalledLookup()) return;
  // A copy: the game manager updates its card from the same response right after.
  if (auto card = InstalledLookup()(ManId)) {
    PrevCharaData = std::make_shared<const StdChara::CharaDataEx>(*card);
  }
}

void ScoutResultData::InitMetaData(const Value& value, ReadStatus& status) {
  const Dict* dict = value.TryGetDict();
  if (!dict) return;
  using MasterRowRead::Text;
  using MasterRowRead::TypedInt;
  // Each field passes its current value as the default, so an absent key leaves it unchanged.
  _scout_id = TypedInt(*dict, "scout_id", _scout_id, status);
  _determined = TypedInt(*dict, "determined", _determined, status);
  _daily = TypedInt(*dict, "daily", _daily, status);
  _type = TypedInt(*dict, "type", _type, status);
  _num = TypedInt(*dict, "num", _num, status);
  _name = Text(*dict, "name", _name, status);
  _text = Text(*dict, "text", _text, status);
  _remainNum = MasterRowRead::ParsedInt(*dict, "remain_num", _remainNum, status);
  if (dict->Contains("get_data_str")) {
    _get_data_str = Text(*dict, "get_data_str", "", status);
    createCharaAry(_get_data_str, status);
  }
  if (dict->Contains("omake_data_str")) {
    _omake_data_str = Text(*dict, "omake_data_str", "", status);
    createOmakeAry(_omake_data_str, status);
  }
}

void ScoutResultData::createCharaAry(std::string_view json, ReadStatus& status) {
  auto objects = EntryObjects(json, "get_data_str", status);
  if (!objects) return;
  for (const Dict& object : *objects) {
    // The entry is checked before it is stored: if the second of three is damaged, the list keeps
    // the first and the third is not read.
    auto entry = std::make_shared<ScoutCharaData>(object, status);
    if (!status) return;
    _getList.push_back(std::move(entry));
  }
}

void ScoutResultData::createOmakeAry(std::string_view json, ReadStatus& status) {
  auto objects = EntryObjects(json, "omake_data_str", status);
  if (!objects) return;
  for (const Dict& object : *objects) {
    std::map<std::string, int32_t> bonus;
    for (const char* key : {"type", "id", "num", "man_id", "new", "atari"}) {
      bonus[key] = Required(object, key, status);
    }
    // Optional keys that are absent get no map element, not a 0, so readers have to look them up
    // with find or count.
    for (const char* key : {"pose", "costume", "extra"}) {
      if (object.Contains(key)) bonus[key] = Required(object, key, status);
    }
    // Tested after both loops, so a partly filled map is not stored.
    if (!status) return;
    _omakeAry.push_back(std::move(bonus));
  }
}

}  // namespace GameLib
