#pragma once

// The parts of the staff assignment screen: a staff slot (`StaffUnit`) and a player row
// (`ListUnit`, also the selected-player panel). Both show what their screen tells them
// through the two small interfaces below.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace StdChara {
class CharaDataEx;
}
class ButtonAction;

namespace Manage2 {

// Where a player is, for the list's marks; only NONE may be placed.
enum class LocationStatus : int32_t {
  NONE = 0,
  TEAM_MEMBER = 1,
  EXPEDTION = 2,
  STADIUM = 3,
  COMPANY = 4,
  CLUBHOUSE = 5,
  ALREADY_LOCATION = 6,
};

class StaffUnit {
 public:
  class IStaffListUnitFunc {
   public:
    virtual ~IStaffListUnitFunc() = default;
    virtual void OnSelect(int32_t index) = 0;
  };

  // `mainObject` is made from "Prefabs/Manage2/StaffListUnit".
  void Init(int32_t index, engine::SceneObject* mainObject, IStaffListUnitFunc* interfaceObj);
  // Locked (showing `openLv`) while `facilityLv` is below it; else the card or the empty look.
  void SetChara(IStaffListUnitFunc* interfaceObj, std::shared_ptr<StdChara::CharaDataEx> chara_data,
                int32_t facilityLv, int32_t openLv);
  void SetVisible(bool isVisible);
  void SetSelect(bool isSelect);
  bool IsLocked() const;
  engine::SceneObject* GetMainObject() const { return _mainObject.get(); }

 private:
  IStaffListUnitFunc* _interface = nullptr;
  int32_t _index = 0;
  engine::ObjRef<engine::SceneObject> _mainObject;
  std::shared_ptr<StdChara::CharaDataEx> _charaData;
  engine::ObjRef<engine::SceneObject> _emptyMemberObj, _selectCircleObj, _objectIcon, _closeObj;
  engine::ObjRef<ButtonAction> _button;
};

class ListUnit : public engine::Component {
 public:
  struct AbilityString {
    std::string _title;
    std::string _value;
  };
  class IListUnitFunc {
   public:
    virtual ~IListUnitFunc() = default;
    virtual void OnSelectCharaFunc(std::shared_ptr<StdChara::CharaDataEx> charaData) = 0;
    virtual void OnDetailBtnFunc(std::shared_ptr<StdChara::CharaDataEx> charaData) = 0;
    virtual AbilityString GetManageAbilityValue(const StdChara::CharaDataEx& charaData) const = 0;
    virtual LocationStatus GetLocationState(const StdChara::CharaDataEx& charaData) const = 0;
  };

  void Init();
  void SetChara(IListUnitFunc* interfaceObj, std::shared_ptr<StdChara::CharaDataEx> chara_data);
  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaData() const { return _charaData; }

 private:
  void SetLocationMarks(LocationStatus state);
  void SetCardTexts(const StdChara::CharaDataEx& card);

  IListUnitFunc* _interface = nullptr;
  bool _isInitEnd = false;
  std::shared_ptr<StdChara::CharaDataEx> _charaData;
  engine::ObjRef<engine::SceneObject> _normalObj, _selectedObj, _selectCircleObj, _cantSelectObj;
  engine::ObjRef<engine::SceneObject> _cantSelectStaffObj, _cantSelectInjuryObj,
      _cantSelectTeamMemberObj, _cantSelectExpeditionObj;
  engine::ObjRef<engine::SceneObject> _onCompanyObj, _onStadiumObj, _onClubHouseObj;
  engine::ObjRef<engine::SceneObject> _nextExpObj1, _nextExpObj2, _lvMaxObj, _texts;
  engine::ObjRef<ButtonAction> _detailBtn, _iconBtn;
};

}  // namespace Manage2
