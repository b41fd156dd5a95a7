#pragma once

// The staff assignment screen: the staff slots of one facility on the left (some locked
// until the facility's level), the user's players on the right as a sorted list with the
// player of the selected slot. Placing and freeing change the held club record at once; the
// scene manager sends it later.
//
// Layout: "Prefabs/Manage2/SetMember", its slots "Prefabs/Manage2/StaffListUnit" and its rows
// "Prefabs/Manage2/ListUnit".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "club/manage/Manage2Manager.h"
#include "club/manage/Manage2StaffParts.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"

namespace Team {
class CharaDetailWindow;
}

class ScrollControlList;

namespace Manage2 {

class Manage2SetMember : public Manage2ModeBase,
                         public ListUnit::IListUnitFunc,
                         public StaffUnit::IStaffListUnitFunc {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Manage2/SetMember";
  static constexpr const char* STAFF_TEMPLATE = "Prefabs/Manage2/StaffListUnit";
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Manage2/ListUnit";
  static constexpr int32_t STAFF_SLOTS = 9;
  // Pooled rows of the player list: the five in view and those scrolling in.
  static constexpr int32_t LIST_ROWS = 8;
  using CardList = std::vector<std::shared_ptr<StdChara::CharaDataEx>>;

  // The free-players-only toggle; it outlives the scene for the rest of the run.
  static bool _IsOnlyCanLocation;

  void Init(Manage2Manager* manager) override;
  void SetupScene() override;
  void SetVisible(bool isShow) override;
  std::string GetMneuMarqueeString() const override {
    return "Select the position, then tap the player to assign.";
  }

  // --- from the rows and slots ---
  void OnSelectCharaFunc(std::shared_ptr<StdChara::CharaDataEx> charaData) override;
  void OnDetailBtnFunc(std::shared_ptr<StdChara::CharaDataEx> charaData) override;
  ListUnit::AbilityString GetManageAbilityValue(
      const StdChara::CharaDataEx& charaData) const override;
  LocationStatus GetLocationState(const StdChara::CharaDataEx& charaData) const override {
    return GetLocationStateOwn(charaData);
  }
  void OnSelect(int32_t index) override;

  void UpdateScene();
  void ChangeTab(int32_t type);
  void RemoveMember();
  void OnCheckOnlyCanLocation();
  void SortCallback(const SortFilter::ObjectList& objList);
  static LocationStatus GetLocationStateOwn(const StdChara::CharaDataEx& charaData);
  void SetForceListUpdate();

  int32_t GetSelectIconIndex() const { return _selectIconIndex; }
  const CardList& GetShownList() const { return _shownList; }
  const StaffUnit& GetStaffUnit(int32_t index) const { return _staffUnitList.at(index); }

 private:
  engine::Routine BuildRoutine();
  void InitSort();
  void UpdateTab();
  void UpdateMember();
  void UpdateRight();
  void UpdateList(const CardList& objList);
  void UpdateStaffCursor();
  void UpdateOnlyCanLocation();
  void RefreshRows();
  int32_t SelectedManId() const;
  // A slot out of range or not yet open at the facility's level.
  bool IsLockedSlot(int32_t index) const;

  engine::ObjRef<ScrollControlList> _list;
  SortFilter::SortFilterController _sortFilterController;
  CardList _sortedCharaListOrigin;
  bool _isNowOnlyCanLocation = false;
  CardList _nowCharaList;
  bool _hasNowCharaList = false;
  std::string _nowFileterStr;
  CardList _shownList;
  std::array<engine::ObjRef<engine::SceneObject>, 3> _tabs;
  int32_t _selectIconIndex = -1;
  std::vector<StaffUnit> _staffUnitList;
  engine::ObjRef<engine::SceneObject> _rightNotSelectedObj;
  engine::ObjRef<ListUnit> _rightSelectedUnit;
  engine::ObjRef<Team::CharaDetailWindow> _charaDetailWindow;
};

}  // namespace Manage2
