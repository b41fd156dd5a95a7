#pragma once

// The user's club record (per-user data type 14): which card works in which facility, the
// staff slots of each facility and the facilities' levels and constructions.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

namespace Manage {

class ManageUserData : public GameLib::UserDataSet {
 public:
  class Facility {
   public:
    void Init(int32_t type, int32_t lv, DateTime buildEndTime);
    bool IsOpen() const { return _lv > 0; }
    bool IsUnderBuild() const;
    bool IsUnderBuildAtFirst() const { return _isUnderBuildingAtFirst; }
    int32_t GetLv() const { return _lv; }
    DateTime GetBuildEndTime() const { return _buildEndTime; }
    int32_t GetManageType() const { return _type; }

    int32_t _type = -1;
    int32_t _lv = 0;
    DateTime _buildEndTime;
    bool _isUnderBuildingAtFirst = false;
  };

  // Fills the record from the tab-separated text; a text that breaks the form fails `status`
  // and leaves what was read before it.
  void SetResponseStr(std::string_view responseStr, ReadStatus& status);
  // The data cache's builder of type MANAGE: null (logged) when the text is refused.
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  int32_t GetCharaManageType(int32_t man_id) const;
  // Over the record the data cache holds: none while no record has come.
  static std::optional<int32_t> HeldCharaManageType(int32_t man_id);
  // Frees the card's job in the held record; false without a record or a job.
  static bool RemoveHeldChara(int32_t man_id);
  // False when the card had no job.
  bool RemoveChara(int32_t man_id);
  // False (logged, nothing changed) for a facility or slot the record does not hold.
  bool SetChara(int32_t man_id, int32_t manageType, int32_t index);
  void SetCharaOld(int32_t man_id, int32_t manageType) {
    _charaAssinedManageTypeDict[man_id] = manageType;
  }
  // The facility's slot list itself (an empty one for a type the record does not hold).
  std::vector<int32_t>& GetCharaManIdList(int32_t manageType);
  const std::vector<int32_t>& GetCharaManIdList(int32_t manageType) const;
  // Null for a facility the record does not hold (a version-1 record holds none).
  const Facility* GetFacility(int32_t manageType) const;
  bool IsValid() const;

  std::map<int32_t, int32_t> _charaAssinedManageTypeDict;
  std::map<int32_t, std::vector<int32_t>> _manageLocationListDic;
  std::vector<Facility> _facilityList;
};

}  // namespace Manage
