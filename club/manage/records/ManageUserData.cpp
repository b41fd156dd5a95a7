/*
 * Parses the user's club record and keeps its staff assignments up to date in memory. Assignments
 * are held twice, as slot lists per facility and as a map from card to facility, so SetChara and
 * RemoveChara change both together. A slot holding -1 is free, and its position in the list is the
 * slot index. The static helpers do the same work on the record held by the data cache.
 */
#include "club/manage/records/ManageUserData.h"

#include <algorithm>
#include <string>

#include "club/manage/records/StdManage.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserDataSetBuild.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ResStrParser.h"

namespace Manage {

namespace {

// The pieces of `text` at `separator`, empty ones kept.
ResStrParser Pieces(std::string_view text, char separator) {
  ResStrParser pieces;
  pieces.SetSeparator(separator);
  pieces.ImportString(text);
  return pieces;
}

}  // namespace

void ManageUserData::Facility::Init(int32_t type, int32_t lv, DateTime buildEndTime) {
  _type = type;
  _lv = lv;
  _buildEndTime = buildEndTime;
  // Fixed when the record is read, unlike IsUnderBuild, which asks the clock each time. IsValid
  // needs it to tell a construction that finished since then from one that was already over.
  _isUnderBuildingAtFirst = buildEndTime > TimeManager::GetNowDateTime();
}

bool ManageUserData::Facility::IsUnderBuild() const {
  return _buildEndTime > TimeManager::GetNowDateTime();
}

void ManageUserData::SetResponseStr(std::string_view responseStr, ReadStatus& status) {
  ResStrParser fields;
  fields.ImportString(responseStr);
  const int32_t version = fields.GetValInc<int32_t>();
  // Gives each facility a slot list, even one the staff text does not mention.
  for (int32_t type = StdManage::COMPANY; type <= StdManage::CLUBHOUSE; ++type)
    _manageLocationListDic[type];
  const std::string staff = fields.GetValInc<std::string>();
  if (!fields.status()) {
    status.Fail("club record: " + fields.status().error());
    return;
  }
  if (!staff.empty()) {
    // "0:12,-1|2:7" gives facility 0 the slots 12 and free, and facility 2 the slot 7; the map
    // then holds 12 to 0 and 7 to 2.
    ResStrParser entries = Pieces(staff, '|');
    for (int e = 0; e < entries.Count(); ++e) {
      ResStrParser entry = Pieces(entries.GetVal<std::string>(e), ':');
      const int32_t type = entry.GetVal<int32_t>(0);
      ResStrParser ids = Pieces(entry.GetVal<std::string>(1), ',');
      // The type is checked before it is used as a key, as indexing the map with an unknown type
      // would add a facility.
      if (!entry.status() || entry.Count() != 2 || !StdManage::IsFacility(type)) {
        status.Fail("club record: staff entry " + std::to_string(e) + " is not type:ids");
        return;
      }
      for (int i = 0; i < ids.Count(); ++i) {
        const int32_t id = ids.GetVal<int32_t>(i);
        if (!ids.status()) {
          status.Fail("club record: staff ids of type " + std::to_string(type) + ": " +
                      ids.status().error());
          return;
        }
        // Free slots are stored too, or the cards after them would move to a lower index; only
        // real cards enter the map.
        _manageLocationListDic[type].push_back(id);
        if (id != -1) _charaAssinedManageTypeDict[id] = type;
      }
    }
  }
  // Version 1 has no facilities field: the list stays empty, GetFacility gives null and IsValid is
  // true.
  if (version < 2) return;
  ResStrParser facilities = Pieces(fields.GetValInc<std::string>(), '|');
  if (!fields.status() || facilities.Count() > StdManage::FACILITY_NUM) {
    status.Fail("club record: the facilities field is missing or holds more than three");
    return;
  }
  for (int n = 0; n < facilities.Count(); ++n) {
    ResStrParser facility = Pieces(facilities.GetVal<std::string>(n), ',');
    const int32_t lv = facility.GetVal<int32_t>(0);
    const DateTime end = facility.GetVal<DateTime>(1);
    if (!facility.status()) {
      status.Fail("club record: facility " + std::to_string(n) + ": " + facility.status().error());
      return;
    }
    // The position in the text is the facility type, and GetFacility relies on the list keeping
    // that order.
    _facilityList.emplace_back().Init(n, lv, end);
  }
}

std::shared_ptr<GameLib::UserDataSet> ManageUserData::Build(const Value& value) {
  return GameLib::BuildUserDataSet<ManageUserData>(value, "ManageUserData");
}

int32_t ManageUserData::GetCharaManageType(int32_t man_id) const {
  const auto it = _charaAssinedManageTypeDict.find(man_id);
  return it == _charaAssinedManageTypeDict.end() ? StdManage::NONE : it->second;
}

std::optional<int32_t> ManageUserData::HeldCharaManageType(int32_t man_id) {
  const auto record = GameLib::UserDataManager::GetInstance()->Get<ManageUserData>(
      GameLib::UserDataManager::DataType::MANAGE);
  // Callers can tell no record (nullopt) from a card without a job (NONE).
  if (!record) return std::nullopt;
  return record->GetCharaManageType(man_id);
}

bool ManageUserData::RemoveHeldChara(int32_t man_id) {
  const auto record = GameLib::UserDataManager::GetInstance()->Get<ManageUserData>(
      GameLib::UserDataManager::DataType::MANAGE);
  return record && record->RemoveChara(man_id);
}

bool ManageUserData::RemoveChara(int32_t man_id) {
  const auto it = _charaAssinedManageTypeDict.find(man_id);
  if (it == _charaAssinedManageTypeDict.end()) return false;
  // The slot list is fetched before the erase, which invalidates `it`.
  std::vector<int32_t>& slots = GetCharaManIdList(it->second);
  _charaAssinedManageTypeDict.erase(it);
  // The slot is freed in place so the others keep their index. A card entered by SetCharaOld alone
  // may have no slot; its map entry still goes and the result is true.
  if (auto slot = std::find(slots.begin(), slots.end(), man_id); slot != slots.end()) *slot = -1;
  return true;
}

bool ManageUserData::SetChara(int32_t man_id, int32_t manageType, int32_t index) {
  const auto list = _manageLocationListDic.find(manageType);
  if (list == _manageLocationListDic.end() || index < 0 ||
      index >= static_cast<int32_t>(list->second.size())) {
    engine::LogError("ManageUserData::SetChara: no slot " + std::to_string(index) +
                     " in facility " + std::to_string(manageType));
    return false;
  }
  int32_t& slot = list->second[static_cast<size_t>(index)];
  // The previous card loses its job before the new one is entered. In the other order, setting a
  // card into the slot it already holds would erase its own entry.
  if (slot != -1) _charaAssinedManageTypeDict.erase(slot);
  // Only the target slot is written; a card that works elsewhere has to leave its old slot through
  // RemoveChara first.
  _charaAssinedManageTypeDict[man_id] = manageType;
  slot = man_id;
  return true;
}

std::vector<int32_t>& ManageUserData::GetCharaManIdList(int32_t manageType) {
  // Indexing adds an empty list for an unknown type, so the returned reference always has
  // something to refer to; the const overload cannot insert and returns a shared empty list.
  return _manageLocationListDic[manageType];
}

const std::vector<int32_t>& ManageUserData::GetCharaManIdList(int32_t manageType) const {
  static const std::vector<int32_t> none;
  const auto it = _manageLocationListDic.find(manageType);
  return it == _manageLocationListDic.end() ? none : it->second;
}

const ManageUserData::Facility* ManageUserData::GetFacility(int32_t manageType) const {
  if (manageType < 0 || manageType >= static_cast<int32_t>(_facilityList.size())) return nullptr;
  return &_facilityList[static_cast<size_t>(manageType)];
}

bool ManageUserData::IsValid() const {
  const DateTime now = TimeManager::GetNowDateTime();
  // The record goes stale once a construction that was running when it was read has passed its
  // end. At the exact end time it is still valid, though IsUnderBuild is already false.
  return std::none_of(_facilityList.begin(), _facilityList.end(), [now](const Facility& f) {
    return f.IsUnderBuildAtFirst() && f.GetBuildEndTime() < now;
  });
}

}  // namespace Manage
