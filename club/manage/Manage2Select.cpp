/*
 * Draws the three facility buttons from the held club record and the manager's tables, and turns a
 * tap into a switch to the facility view. The screen and its button actions are built once, in
 * Init; SetupScene refills levels, bonuses, pictures and the navigator line on each visit, after
 * the pictures have loaded. Between visits to SetupScene the per-frame update touches nothing but
 * the time left of running constructions.
 */
#include "club/manage/Manage2Select.h"

#include "assets/load/GameAssetMgr.h"
#include "club/ClubParts.h"
#include "club/manage/ManageImgLvControl.h"
#include "club/manage/records/ManageUserData.h"
#include "club/manage/records/StdManage.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "ui/control/ButtonAction.h"

namespace Manage2 {

using Manage::StdManage;

namespace {

// Shared by the set-up and the per-frame update, so both write to the same text.
const char* const kTimePath = "Symbol/underconstruction/left_time/_dytext_underconstruction_time";

}  // namespace

const char* Manage2Select::NaviLine(int32_t draw) {
  switch (draw) {
    case 0:
      return "If you need more gold from matches, develop the Office! ♪";
    case 1:
      return "Develop the Stadium to gain more Fans from matches! ♪";
    // The default takes 2 and whatever else is drawn, so no draw is left without a line.
    default:
      return "If you want more EXP from matches, be sure to develop the Clubhouse!♪";
  }
}

void Manage2Select::Init(Manage2Manager* manager) {
  _manager = manager;
  // On a later visit the screen exists and _isInitEnd is still true, so the manager's wait ends at
  // once.
  if (_mainObject) return;
  _isInitEnd = false;
  engine::SceneObject* screen = MakeScreen(TEMPLATE, "Manage2Select");
  if (!screen) return;
  _campanyObject = Club::Find(screen, "Company");
  _staduimObject = Club::Find(screen, "Stadium");
  _clubhouseObject = Club::Find(screen, "Clubhouse");
  const std::pair<engine::SceneObject*, int32_t> buttons[] = {
      {_campanyObject.get(), StdManage::COMPANY},
      {_staduimObject.get(), StdManage::STADIUM},
      {_clubhouseObject.get(), StdManage::CLUBHOUSE}};
  for (const auto& [object, type] : buttons) {
    auto* button = object ? object->GetComponent<ButtonAction>() : nullptr;
    if (!button) continue;
    // The init-capture copies the type into the action, so it outlives the loop; a structured
    // binding could not be captured by plain name before C++20.
    button->SetActionFunction([this, type = type] { OnFacilityButtonDown(type); });
  }
  _isInitEnd = true;
}

// The pictures of all three facilities load under one key, so IsEndResource needs a single test
// and the manager releases them together.
void Manage2Select::StartLoadResource() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (int32_t type = StdManage::COMPANY; type <= StdManage::CLUBHOUSE; ++type)
    assets->StartLoadAsset_ManageAll(_manager, type, Manage2Manager::ASSET_KEY);
}

bool Manage2Select::IsEndResource() const {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(Manage2Manager::ASSET_KEY);
}

void Manage2Select::SetupScene() {
  SetupFaciilty(_staduimObject.get(), StdManage::STADIUM);
  SetupFaciilty(_campanyObject.get(), StdManage::COMPANY);
  SetupFaciilty(_clubhouseObject.get(), StdManage::CLUBHOUSE);
  engine::SceneObject* serif = Club::Find(_mainObject.get(), "Navi/fukidashi/_dytext_serif");
  if (auto* text = serif ? serif->GetComponent<TextUnit>() : nullptr)
    text->SetText3(NaviLine(engine::Random::Shared().Range(0, 3)), NAVI_LINE_WIDTH);
}

void Manage2Select::SetupFaciilty(engine::SceneObject* button, int32_t type) {
  if (!button) return;
  const auto record = Manage2Manager::ClubRecord();
  const auto* facility = record ? record->GetFacility(type) : nullptr;
  // A missing record or facility counts as level 0 and is drawn as not yet built.
  const int32_t lv = facility ? facility->GetLv() : 0;
  auto* action = button->GetComponent<ButtonAction>();
  const bool built = lv >= 1;
  if (action) {
    action->SetActive(built);
    // The button is both deactivated and marked invalid below level 1, and both are undone once
    // the facility is built, since this runs again on the same button.
    action->_invalid_flg = !built;
  }
  Club::Show(button, "Symbol/under_limit", !built);
  Club::Show(button, "Lv", built);
  Club::Show(button, "Count", built);
  engine::SceneObject* picture = Club::Find(button, "Symbol/Symbol");
  if (!built) {
    Club::Show(button, "Symbol/underconstruction", false);
    ManageImgLvControl::SetFacilityPicture(picture, type, 0);
  } else {
    const auto* row = _manager->GetFaciltyData(type, lv);
    // The total is the level's base value plus the staff's share: 1000 with staff worth 82 is
    // shown as 1082 behind a plus sign. A missing row counts as 0.
    const int64_t bonus = (row ? row->_base_val : 0) + _manager->fnc_getStaffCharaSumParam(type);
    Club::SetText(button, "Count/_dytext_count", "+" + Common::GetValueCommaStr(bonus));
    // No null test is needed here: a level of 1 or more can only have come from an existing
    // facility.
    const bool building = facility->IsUnderBuild();
    Club::Show(button, "Symbol/underconstruction", building);
    if (building) {
      std::string left;
      Manage2Manager::CalcLeftTimeStr(facility->GetBuildEndTime(), left);
      Club::SetText(button, kTimePath, left);
    }
    // During a construction the picture is that of level 0, while the level display keeps the
    // current level.
    ManageImgLvControl::SetFacilityPicture(picture, type, building ? 0 : lv);
    ManageImgLvControl::SetLevel(Club::Find(button, "Lv"), lv);
    // The maximum is read from the table: with rows up to level 10, a facility at level 10 finds
    // no row for 11 and gets the mark.
    Club::Show(button, "Lv/lvmax", _manager->GetFaciltyData(type, lv + 1) == nullptr);
  }
  Club::SetText(_mainObject.get(), "G/_dytext_gold", Common::GetValueCommaStr(UserData::GetGold()));
}

void Manage2Select::UpdateSceneEveryFrame() {
  const auto record = Manage2Manager::ClubRecord();
  if (!record) return;
  const std::pair<engine::SceneObject*, int32_t> buttons[] = {
      {_staduimObject.get(), StdManage::STADIUM},
      {_campanyObject.get(), StdManage::COMPANY},
      {_clubhouseObject.get(), StdManage::CLUBHOUSE}};
  for (const auto& [button, type] : buttons) {
    const auto* facility = record->GetFacility(type);
    // A missing button or facility skips just that one; the others still count down.
    if (!button || !facility) continue;
    // Once the construction has ended the text keeps its last value until the next set-up.
    if (std::string left;
        Manage2Manager::CalcLeftTimeStr(facility->GetBuildEndTime(), left) && facility->IsOpen())
      if (engine::SceneObject* text = CommonScene::GetFindGameObj_formPath(button, kTimePath))
        if (text->activeInHierarchy()) Club::SetText(button, kTimePath, left);
  }
}

void Manage2Select::SetVisible(bool isShow) {
  if (_mainObject) _mainObject->SetActive(isShow);
}

void Manage2Select::OnFacilityButtonDown(int32_t type) {
  // ChangeMode carries no facility, so the choice is stored in the manager first, where the next
  // mode and the requests find it.
  _manager->SetSelectedFacility(type);
  _manager->ChangeMode(Manage2Manager::Mode::Facility);
}

}  // namespace Manage2
