/*
 * Turns the server's answers into present records and, after a receipt, presents into the rows of
 * the received-gifts window. The box arrives as dictionary rows or as one packed string, and both
 * readers end in the same kind of PresentData vector, so sorting, filtering and row building need
 * not know which form came. ReceiveAnswer reads a receipt into plain id lists, and BuildResultRows
 * matches those ids against a tab's presents, looking up names in the game's master data. Nothing
 * is kept between calls: results go back to the caller, and read errors go into the caller's
 * ReadStatus.
 */
#include "rewards/present/PresentData.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/object/ObjectData.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace Present {

namespace {

// The object types that get a treatment of their own below; the other types go through the common
// object lookup.
constexpr int32_t kChara = 1;
constexpr int32_t kGold = 3;
constexpr int32_t kCostume = 9;

PresentData FromDict(const Dict& row, ReadStatus& status) {
  PresentData present;
  present._manId = CastMethod::GetInt(row, "man_id", 0, status);
  present._presentType = CastMethod::GetInt(row, "present_type", 0, status);
  present._objectType = CastMethod::GetInt(row, "object_type", 0, status);
  present._objectId = CastMethod::GetInt(row, "object_id", 0, status);
  present._num = CastMethod::GetInt(row, "object_num", -1, status);
  present._extra = CastMethod::GetInt(row, "object_extra", -1, status);
  present._msg = CastMethod::GetString(row, "message", "", status);
  present._presentTime =
      TimeManager::String2DateTime(CastMethod::GetString(row, "present_time", "", status));
  // Gold read here shares id 0 whatever id was sent, so BuildResultRows, which merges by type and
  // id, adds 50 and 70 gold up to one row of 120.
  if (present._objectType == kGold) present._objectId = 0;
  return present;
}

// A part "12,3,0,500,-1,2,1000" reads as present 12 of object type 3, id 0, count 500, extra -1,
// with entry 2 of the message table and second 1000 as its time. The tab is not in the text and
// comes from the caller. Fields after the seventh are ignored.
void ReadCompact(const std::string& text, int32_t tab, const std::vector<std::string>& messages,
                 std::vector<PresentData>& out, ReadStatus& status) {
  for (const std::string& part : Common::SplitText(text, "|")) {
    const std::vector<std::string> fields = Common::SplitText(part, ",");
    int64_t values[7] = {};
    bool ok = fields.size() >= 7;
    for (size_t i = 0; ok && i < 7; ++i) {
      const auto value = NumberText::ParseInt64(fields[i]);
      ok = value.has_value();
      if (ok) values[i] = *value;
    }
    if (!ok) {
      status.Fail("present \"" + part + "\" is not seven numbers");
      continue;
    }
    PresentData present;
    present._manId = static_cast<int32_t>(values[0]);
    present._presentType = tab;
    present._objectType = static_cast<int32_t>(values[1]);
    present._objectId = static_cast<int32_t>(values[2]);
    present._num = values[3];
    present._extra = static_cast<int32_t>(values[4]);
    // The field is an index into the message table: of three messages 2 takes the last, while 3 or
    // -1 leaves the text empty and the present stays.
    const int64_t message = values[5];
    if (message >= 0 && message < static_cast<int64_t>(messages.size()))
      present._msg = messages[static_cast<size_t>(message)];
    present._presentTime = TimeManager::ConvToDatetimeFromSquadSec(static_cast<int32_t>(values[6]));
    out.push_back(std::move(present));
  }
}

// Takes the values and ignores the keys; a missing field gives an empty list, and an entry that is
// no number is dropped without an error. Duplicates stay, which the bonus count in ReceiveAnswer
// relies on.
std::vector<int64_t> Ids(const Value* value) {
  std::vector<int64_t> ids;
  if (!value) return ids;
  for (const auto& [key, id] : value->AsDict()) {
    // An id may come as a number or as its text: 7 and "7" both give 7.
    const auto parsed =
        id.TryGetInteger() ? id.TryGetInteger() : NumberText::ParseInt64(id.ToText());
    if (parsed) ids.push_back(*parsed);
  }
  return ids;
}

}  // namespace

std::vector<PresentData> ReadPresentBox(const Dict& response, ReadStatus& status) {
  std::vector<PresentData> presents;
  // The key decides, not the content: an empty "present_list" returns an empty box and the compact
  // form is not looked at.
  if (const Value* list = response.Find("present_list")) {
    for (const auto& [key, row] : list->AsDict()) {
      // Each row gets a status of its own. Testing the shared one would drop every good row after
      // the first bad one.
      ReadStatus row_status;
      PresentData present = FromDict(row.AsDict(), row_status);
      if (row_status)
        presents.push_back(std::move(present));
      else
        status.Fail("present " + key + ": " + row_status.error());
    }
    return presents;
  }
  const Value* compact = response.Find("present_data");
  if (!compact) return presents;
  ResStrParser parser;
  parser.ImportString(compact->ToText());
  // The values are taken in turn, so the first has to be stepped over although nothing uses it;
  // otherwise the general tab would be read from it.
  parser.GetValInc<int32_t>();
  // A string with fewer values leaves the missing texts empty instead of reading past its end. The
  // message table comes last but serves both tabs, so it is split before either is read.
  const std::string general = parser.Count() > 1 ? parser.GetValInc<std::string>() : "";
  const std::string admin = parser.Count() > 2 ? parser.GetValInc<std::string>() : "";
  const std::string table = parser.Count() > 3 ? parser.GetValInc<std::string>() : "";
  const std::vector<std::string> messages = Common::SplitText(table, "#");
  ReadCompact(general, 0, messages, presents, status);
  ReadCompact(admin, 1, messages, presents, status);
  return presents;
}

void SortPresents(std::vector<PresentData>& presents, bool newest_first) {
  std::stable_sort(presents.begin(), presents.end(),
                   [newest_first](const PresentData& a, const PresentData& b) {
                     // Times are compared in whole seconds; a difference below that counts as
                     // equal and leaves the order to the ids.
                     const int64_t sa = a._presentTime.Ticks() / TimeSpan::TicksPerSecond;
                     const int64_t sb = b._presentTime.Ticks() / TimeSpan::TicksPerSecond;
                     if (sa != sb) return newest_first ? sa > sb : sa < sb;
                     // The ids compare as text, not as numbers: with 9 and 10 in the same second,
                     // newest first puts 9 ahead, since "9" is greater than "10".
                     const std::string ia = std::to_string(a._manId);
                     const std::string ib = std::to_string(b._manId);
                     return newest_first ? ia > ib : ia < ib;
                   });
}

std::vector<PresentData> WithoutIds(const std::vector<PresentData>& presents,
                                    const std::vector<int64_t>& ids) {
  std::vector<PresentData> kept;
  for (const PresentData& present : presents)
    if (std::find(ids.begin(), ids.end(), present._manId) == ids.end()) kept.push_back(present);
  return kept;
}

ReceiveAnswer::ReceiveAnswer(const Dict& response) {
  const Value* received = response.Find("receive_man_id");
  // A missing key and an empty list are different answers: the first means refused, the second
  // accepted with nothing received. GetPresentCoroutine tells them apart by this flag.
  _accepted = received != nullptr;
  _received = Ids(received);
  _over = Ids(response.Find("over_man_id"));
  // Counts repeated ids: 5, 8, 5 becomes (5, 2), (8, 1).
  for (const int64_t item : Ids(response.Find("drop_skill_item"))) {
    const auto id = static_cast<int32_t>(item);
    auto it = std::find_if(_bonus.begin(), _bonus.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it == _bonus.end())
      _bonus.emplace_back(id, 1);
    else
      ++it->second;
  }
  for (const int64_t chara : Ids(response.Find("rarity_up_chara")))
    _rarity_up.push_back(static_cast<int32_t>(chara));
  ReadStatus status;
  _set_present = CastMethod::GetInt(response, "set_present", 0, status) != 0;
}

// The presents passed in must still include the received ones, since an id without its present
// gives no row. _objects and _flags run in parallel: each new row pushes to both, and a merged
// present to neither.
ResultRows BuildResultRows(const std::vector<PresentData>& tab_presents,
                           const ReceiveAnswer& answer) {
  ResultRows rows;
  for (const PresentData& present : tab_presents) {
    if (std::find(answer._received.begin(), answer._received.end(), present._manId) ==
        answer._received.end())
      continue;
    // A heroine keeps a row for each present, because the flag and pose belong to the single row.
    // For other types a repeat adds only its count, and the row keeps the extra of its first
    // present.
    if (present._objectType != kChara) {
      auto same = std::find_if(rows._objects.begin(), rows._objects.end(), [&](const auto& row) {
        return row->_type == present._objectType && row->_id == present._objectId;
      });
      if (same != rows._objects.end()) {
        (*same)->_num += present._num;
        continue;
      }
    }
    std::shared_ptr<GameLib::ObjectData> object;
    bool flag = false;
    if (present._objectType == kCostume || present._objectType == kChara) {
      object = std::make_shared<GameLib::ObjectData>();
      object->_type = present._objectType;
      object->_id = present._objectId;
      object->_num = present._num;
      object->_extra = present._extra;
      // For these two types the object id packs character, pose and costume together, so it is
      // split before the lookups.
      const StdChara::CharaPoseCostume split = StdChara::SplitPackedId(present._objectId);
      if (present._objectType == kCostume) {
        const auto costume =
            GameLib::GameMgr::GetCharaAppearanceDataM(split._charaId, split._pose, split._costume);
        if (costume) object->_object_name = costume->_name;
      } else {
        object->_chara_data = GameLib::GameMgr::GetCharaMasterData(split._charaId);
        if (object->_chara_data) object->_object_name = object->_chara_data->_name;
        object->_chara_pose = split._pose;
        object->_chara_costume = split._costume;
        // The rarity list is compared with the character id from the split, not with the packed
        // id.
        flag = std::find(answer._rarity_up.begin(), answer._rarity_up.end(), split._charaId) !=
               answer._rarity_up.end();
      }
    } else {
      object =
          GameLib::GameMgr::GetObjectData2(present._objectType, present._objectId, -1, -1, 10000);
      // An object the lookup does not know still gets a row. Type, count and extra are set
      // afterwards for both cases, so they come from the present and not from the lookup.
      if (!object) {
        object = std::make_shared<GameLib::ObjectData>();
        object->_id = present._objectId;
      }
      object->_type = present._objectType;
      object->_num = present._num;
      object->_extra = present._extra;
    }
    rows._objects.push_back(std::move(object));
    rows._flags.push_back(flag);
  }
  // Bonus items are not merged with a received present of the same item: they follow as rows of
  // their own, and a single one is enough to set _cut_in.
  for (const auto& [item_id, count] : answer._bonus) {
    auto object = GameLib::GameMgr::GetObjectData2(2, item_id, -1, -1, 10000);
    if (!object) {
      object = std::make_shared<GameLib::ObjectData>();
      object->_type = 2;
      object->_id = item_id;
    }
    object->_num = count;
    rows._objects.push_back(std::move(object));
    rows._flags.push_back(true);
    rows._cut_in = true;
  }
  return rows;
}

}  // namespace Present
