/*
 * Drives the facility screen and its two pop-ups from the club record, the master tables and the
 * user's gold and items. UpdateScene redraws the view for the facility selected in the manager:
 * SetupLeft handles level and building state, SetupRight the gold and the log list.
 * UpdateSceneEveryFrame refreshes only the remaining time. The pop-ups are built on first opening;
 * their confirm buttons start a request at the manager, whose callback redraws the view and hides
 * the window. Init must come first, as it supplies the manager.
 */
#include "club/manage/Manage2Facility.h"

#include "club/ClubParts.h"
#include "club/manage/LogListUnit.h"
#include "club/manage/ManageImgLvControl.h"
#include "club/manage/records/StdManage.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/ConfirmBase.h"

namespace Manage2 {

using Manage::StdManage;

namespace {

// Both tables are indexed by facility type and hold object names looked up in the templates, so
// the spellings must match those. The left area uses kMarks; the right area and the level-up
// panels use kTypeMarks.
const char* const kMarks[] = {"campany", "studium", "clubhouse"};
const char* const kTypeMarks[] = {"company", "stadium", "clubhouse"};

void SetAction(const engine::SceneObject* root, std::string_view path, std::function<void()> fn) {
  // A missing object or button is passed over without a message, and the action is dropped.
  engine::SceneObject* obj = Club::Find(root, path);
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr)
    button->SetActionFunction(std::move(fn));
}

void ShowOnlyMark(const engine::SceneObject* parent, const char* const (&marks)[3], int32_t type) {
  // A type outside 0 to 2 hides all three marks.
  for (int32_t t = 0; t < 3; ++t) Club::Show(parent, marks[t], t == type);
}

}  // namespace

// --- pop-ups --------------------------------------------------------------------------------

void FacilityPopup::Init(engine::SceneObject* mainObject, std::string_view buttonPath,
                         std::function<void()> ok) {
  _mainObject = mainObject;
  _windowObject = Club::Find(mainObject, "Window/Dialog/Dialog0");
  _confirmBase = _windowObject ? _windowObject->GetComponent<ConfirmBase>() : nullptr;
  _naibuObject = Club::Find(_windowObject.get(), "Dialog");
  SetAction(_naibuObject.get(), buttonPath, std::move(ok));
  // The root object is switched on here and left on; showing and hiding go through the
  // ConfirmBase, which starts off. mainObject must not be null.
  mainObject->SetActive(true);
  if (_confirmBase) _confirmBase->Off();
}

void FacilityPopup::Open() {
  if (_confirmBase) _confirmBase->On();
}

void FacilityPopup::HideWindow() {
  if (_confirmBase && _confirmBase->IsActive()) _confirmBase->Off();
}

bool FacilityPopup::IsShowWindow() const {
  return _confirmBase && _confirmBase->IsActive();
}

// --- the view -------------------------------------------------------------------------------

void Manage2Facility::Init(Manage2Manager* manager) {
  _manager = manager;
  // Once _mainObject is set, another call only swaps the manager. The button actions below read
  // _manager when clicked, so they follow the swap.
  if (_mainObject) return;
  _isInitEnd = false;
  engine::SceneObject* screen = MakeScreen(TEMPLATE, "Manage2Facility");
  if (!screen) return;
  _leftArea = Club::Find(screen, "Scroll/ScrollList/Tab2/Window/Interface/left_area");
  _rightArea = Club::Find(screen, "Scroll/ScrollList/Tab2/Window/Interface/right_area");
  engine::SceneObject* list = Club::Find(screen, "Scroll/ScrollList/Tab2/Window/List/List");
  _list =
      engine::ObjRef<ScrollControlList>(list ? list->GetComponent<ScrollControlList>() : nullptr);
  if (!_list) {
    engine::LogError("Manage2Facility: the log list has no scroll list");
  } else {
    Club::MakeRowPool(
        *_list, LOG_ROW_TEMPLATE, list->parent(), LOG_ROWS,
        [](engine::SceneObject& row) {
          if (!row.GetComponent<LogListUnit>()) row.AddComponent<LogListUnit>();
        },
        [](engine::SceneObject& row, const std::shared_ptr<void>& entry) {
          // Entries reach the list untyped, so this cast holds only while UpdateList fills it with
          // ManageCharaActLogData.
          if (auto* unit = row.GetComponent<LogListUnit>())
            unit->SetLog(*std::static_pointer_cast<ManageCharaActLogData>(entry));
        });
  }
  SetAction(_leftArea.get(), "facility/underconstruction/btn_completing",
            [this] { OpenTimeSavingWindow(); });
  SetAction(_leftArea.get(), "btn_addstuff",
            [this] { _manager->ChangeMode(Manage2Manager::Mode::SetMember); });
  SetAction(_leftArea.get(), "btn_extent", [this] { OpenLvUPFacilityWindow(); });
  _isInitEnd = true;
}

void Manage2Facility::SetVisible(bool isShow) {
  if (_mainObject) _mainObject->SetActive(isShow);
}

std::string Manage2Facility::GetMneuMarqueeString() const {
  // Without a manager, -1 leads to the default case and an empty text.
  switch (_manager ? _manager->GetSelectedFacility() : -1) {
    case StdManage::COMPANY:
      return "Invest in the Office to level it up and increase Gold gained from matches.";
    case StdManage::STADIUM:
      return "Invest in the Stadium to level it up and increase Fans gained from matches.";
    case StdManage::CLUBHOUSE:
      return "Invest in the Clubhouse to level it up and increase EXP gained from matches.";
    default:
      return {};
  }
}

void Manage2Facility::UpdateScene() {
  const auto record = Manage2Manager::ClubRecord();
  const auto* facility = record ? record->GetFacility(_manager->GetSelectedFacility()) : nullptr;
  // On this path the screen keeps what it showed before.
  if (!facility) {
    engine::LogError("Manage2Facility: no facility " +
                     std::to_string(_manager->GetSelectedFacility()) + " in the club record");
    return;
  }
  SetupLeft(*facility);
  SetupRight();
}

void Manage2Facility::SetupLeft(const Manage::ManageUserData::Facility& facility) {
  const engine::SceneObject* left = _leftArea.get();
  const int32_t type = facility.GetManageType();
  const int32_t lv = facility.GetLv();
  const auto* row = _manager->GetFaciltyData(type, lv);
  // No row for the next level means the facility is at its top level; this decides the max-level
  // mark and the choice of buttons below.
  const auto* next = _manager->GetFaciltyData(type, lv + 1);
  engine::SceneObject* marks = Club::Find(left, "facility");
  ShowOnlyMark(marks, kMarks, type);
  const std::string unit = Manage2Manager::GetTypeEffectUnitStr(type);
  Club::SetText(marks, "_dytext_facility",
                "+" + Common::GetValueCommaStr(row ? row->_base_val : 0) + " " + unit);
  Club::SetText(
      marks, "_dytext_staff",
      "+" + Common::GetValueCommaStr(_manager->fnc_getStaffCharaSumParam(type)) + " " + unit);
  ManageImgLvControl::SetLevel(Club::Find(left, "Level"), lv);
  Club::Show(left, "Level/lvmax", next == nullptr);
  const auto& slots = Manage2Manager::ClubRecord()->GetCharaManIdList(type);
  // An id of -1 marks an empty staff slot: slots 12, -1 and 7 read "2/3".
  const auto filled =
      std::count_if(slots.begin(), slots.end(), [](int32_t id) { return id != -1; });
  Club::SetText(left, "btn_addstuff/_dytext_staff_count",
                Common::GetValueCommaStr(filled) + "/" +
                    Common::GetValueCommaStr(static_cast<int64_t>(slots.size())));
  engine::SceneObject* picture = Club::Find(marks, "symbol");
  // While building, the three level-up states are hidden and the picture is set for level 0. The
  // early return keeps the code below from showing one of the buttons again.
  if (facility.IsUnderBuild()) {
    Club::Show(marks, "underconstruction", true);
    for (const char* hidden : {"btn_extent", "btn_lvMAX", "btn_cannnot_extent"})
      Club::Show(left, hidden, false);
    ManageImgLvControl::SetFacilityPicture(picture, type, 0);
    return;
  }
  Club::Show(marks, "underconstruction", false);
  ManageImgLvControl::SetFacilityPicture(picture, type, lv);
  if (!next) {
    Club::Show(left, "btn_extent", false);
    Club::Show(left, "btn_cannnot_extent", false);
    Club::Show(left, "btn_lvMAX", true);
    return;
  }
  // Gold equal to the cost is enough. Just one of the two buttons is shown, and the price is
  // written to that one.
  const bool canPay = UserData::GetGold() >= next->_need_gold;
  Club::Show(left, "btn_extent", canPay);
  Club::Show(left, "btn_cannnot_extent", !canPay);
  Club::Show(left, "btn_lvMAX", false);
  Club::SetText(left, canPay ? "btn_extent/_dytext_cost" : "btn_cannnot_extent/_dytext_cost",
                Common::GetValueCommaStr(next->_need_gold) + "G");
}

void Manage2Facility::SetupRight() {
  const engine::SceneObject* right = _rightArea.get();
  Club::SetText(right, "G/_dytext_gold", Common::GetValueCommaStr(UserData::GetGold()));
  ShowOnlyMark(Club::Find(right, "manage_type"), kTypeMarks, _manager->GetSelectedFacility());
  UpdateList();
}

ManageCharaActLogData Manage2Facility::fncCharaActLogDataCreate(
    const ManageTables& tables, const ManageLog::ManageLogUserDataI& logDataI) {
  ManageCharaActLogData data;
  data._logDataI = logDataI;
  data._logDataM = tables.GetManageLogTypeData(logDataI._type, logDataI._act_man_id);
  // An unknown heroine gives an empty name, and the row is still made.
  const auto master = GameLib::GameMgr::GetCharaMasterData(logDataI._chara_id);
  const std::string name = master ? master->_name.value_or("") : std::string();
  data._act_day = logDataI._createTime.Format("MM/dd") + "―――――――――――――――";
  data._act_time = logDataI._createTime.Format("HH:mm");
  data._act_message_01 = name;
  // An entry with a row in the log type table is an activity that earned experience. Without one
  // it is a staffing change: the remove id reads as removed, and any other id as added.
  if (data._logDataM) {
    data._act_message_02 = data._logDataM->_chara_action;
    data._act_message_03 = "exp +" + std::to_string(logDataI._get_exp);
  } else {
    data._act_message_02 =
        logDataI._act_man_id == Manage::ManageBuildLogTypeDataM::MANAGE_LOG_REMOVE_ID
            ? "Removed from staff"
            : "Added to staff";
  }
  return data;
}

void Manage2Facility::UpdateList() {
  if (!_list) return;
  // Without a log the rows stay empty and are still handed to the list below, so the previous
  // facility's entries do not linger.
  _rows.clear();
  if (const auto log = Manage2Manager::ClubLog()) {
    for (const auto& entry : log->GetLogDataList(_manager->GetSelectedFacility())) {
      auto row = std::make_shared<ManageCharaActLogData>(
          fncCharaActLogDataCreate(_manager->Tables(), entry));
      // The raw pointer to the row above survives growth of the vector, because each row is its
      // own shared object and only the shared pointers move.
      if (!_rows.empty()) row->_listAboveData = _rows.back().get();
      _rows.push_back(std::move(row));
    }
  }
  // Each visit starts at the top of the facility's log.
  _list->SetNum(0);
  _list->SetBaseObjectList({_rows.begin(), _rows.end()});
  _list->UpdatePos();
  _list->UpdateBaseObject(true, true);
  if (ScrollControlListBar* bar = _list->GetBar()) bar->SetScale();
}

void Manage2Facility::UpdateSceneEveryFrame() {
  const auto record = Manage2Manager::ClubRecord();
  const auto* facility = record ? record->GetFacility(_manager->GetSelectedFacility()) : nullptr;
  // A missing facility is passed over quietly here, as this is meant to run each frame;
  // UpdateScene is where it gets logged.
  if (!facility) return;
  const std::string left = Manage2Manager::GetRemainTimeStr(facility->GetBuildEndTime());
  Club::SetText(_leftArea.get(),
                "facility/underconstruction/back_lefttime/_dytext_underconstruction_time", left);
  // The pop-up shows the same countdown, updated only while it is open; OpenTimeSavingWindow
  // writes the first value.
  if (_timeSavingWindow.IsShowWindow())
    Club::SetText(_timeSavingWindow.Dialog(),
                  "underconstruction/left_time/_dytext_underconstruction_time", left);
}

// --- level-up -------------------------------------------------------------------------------

void Manage2Facility::SetupFacilityInfo(engine::SceneObject* panel,
                                        const Manage::ManageBuildDataM& row, bool isBefore) const {
  Club::SetText(panel, "_dytext_count",
                "+" + Common::GetValueCommaStr(row._base_val) +
                    Manage2Manager::GetTypeEffectUnitStr(row._type));
  Club::SetText(panel, "_dytext_staff_count", Common::GetValueCommaStr(row._staff_num));
  ManageImgLvControl::SetLevel(Club::Find(panel, "Lv"), row._lv);
  engine::SceneObject* marks = Club::Find(panel, "facility");
  ShowOnlyMark(marks, kTypeMarks, row._type);
  // This test has to come before the type is used as an index into kTypeMarks, which has three
  // entries.
  if (!StdManage::IsFacility(row._type)) return;
  engine::SceneObject* mark = Club::Find(marks, kTypeMarks[row._type]);
  // The reward lines are hidden when the text is empty and, for the stadium, on the "before" panel
  // as well.
  const bool explain =
      !(isBefore && row._type == StdManage::STADIUM) && !row._reward_explain.empty();
  Club::Show(mark, "reward_title", explain);
  Club::Show(panel, "_dytext_reward_explain", explain);
  if (explain) Club::SetText(panel, "_dytext_reward_explain", row._reward_explain);
  ManageImgLvControl::SetFacilityPicture(Club::Find(mark, "Symbol"), row._type, row._lv);
}

void Manage2Facility::OpenLvUPFacilityWindow() {
  const int32_t type = _manager->GetSelectedFacility();
  const auto* row = _manager->GetFaciltyData(type);
  const auto* next = row ? _manager->GetFaciltyData(type, row->_lv + 1) : nullptr;
  // Nothing opens at the top level, where there is no next row to preview.
  if (!row || !next) return;
  // The dialog reference doubles as the mark that the pop-up was built, so later openings reuse it
  // with its button action and only refill the texts.
  if (!_lvupWindow.Dialog()) {
    engine::SceneObject* popup = engine::Instantiate(LVUP_TEMPLATE, _manager->gameObject());
    if (!popup) return;
    _lvupWindow.Init(popup, "exeBtn",
                     [this] { _manager->StartExpandFacility([this] { CallbackExpand(); }); });
  }
  engine::SceneObject* dialog = _lvupWindow.Dialog();
  SetupFacilityInfo(Club::Find(dialog, "before"), *row, true);
  SetupFacilityInfo(Club::Find(dialog, "after"), *next, false);
  const int64_t gold = UserData::GetGold();
  Club::SetText(dialog, "money/_dytext_money_before", Common::GetValueCommaStr(gold));
  // This is a preview: 5,000 gold and a cost of 1,200 show 3,800, and nothing is deducted here.
  Club::SetText(dialog, "money/_dytext_money_after",
                Common::GetValueCommaStr(gold - next->_need_gold));
  _lvupWindow.Open();
}

void Manage2Facility::CallbackExpand() {
  // The sound is tied to a successful request, but the window closes and the view is redrawn
  // either way.
  if (_manager->IsLastRequestOk()) AudioManager::PlaySe("se_0107");
  _lvupWindow.HideWindow();
  UpdateScene();
}

// --- time saving ----------------------------------------------------------------------------

void Manage2Facility::OpenTimeSavingWindow() {
  const int32_t type = _manager->GetSelectedFacility();
  const auto record = Manage2Manager::ClubRecord();
  const auto* facility = record ? record->GetFacility(type) : nullptr;
  // The price of finishing early is read from the row of the level being built, one above the
  // current level.
  const auto* next = facility ? _manager->GetFaciltyData(type, facility->GetLv() + 1) : nullptr;
  if (!next) return;
  if (!_timeSavingWindow.Dialog()) {
    engine::SceneObject* popup = engine::Instantiate(TIME_SAVING_TEMPLATE, _manager->gameObject());
    if (!popup) return;
    _timeSavingWindow.Init(popup, "case_enough_hearts/btn_ok", [this] {
      _manager->StartTimeSaveingProcess([this] { CallbackTimeSaveing(); });
    });
    // Both cases live in one dialog, so both buttons are wired once here, and the case shown at
    // each opening decides which one the user sees.
    SetAction(_timeSavingWindow.Dialog(), "case_lack_hearts/btn_goto_shop", [] {
      FadeManager::GetInstance()->LoadLevel("shop", FadeManager::FADE_SPEED_DEF,
                                            -FadeManager::FADE_SPEED_DEF, false);
    });
  }
  engine::SceneObject* dialog = _timeSavingWindow.Dialog();
  const int64_t hearts = UserItemHolder::GetInstance()->GetItemNum("1");
  const int64_t cost = next->_speed_use_num;
  Club::SetText(dialog, "underconstruction/left_time/_dytext_underconstruction_time",
                Manage2Manager::GetRemainTimeStr(facility->GetBuildEndTime()));
  Club::SetText(dialog, "_dytext_need_hearts", Common::GetValueCommaStr(cost));
  // Hearts equal to the cost are enough: 50 held at a cost of 50 shows the confirm case with 0
  // left. With 49 the shop case appears instead, and the money texts are left alone because their
  // panel is hidden.
  const bool enough = hearts - cost >= 0;
  Club::Show(dialog, "money", enough);
  Club::Show(dialog, "case_enough_hearts", enough);
  Club::Show(dialog, "case_lack_hearts", !enough);
  if (enough) {
    Club::SetText(dialog, "money/_dytext_money_before", Common::GetValueCommaStr(hearts));
    Club::SetText(dialog, "money/_dytext_money_after", Common::GetValueCommaStr(hearts - cost));
  }
  _timeSavingWindow.Open();
}

void Manage2Facility::CallbackTimeSaveing() {
  if (_manager->IsLastRequestOk()) AudioManager::PlaySe("se_0107");
  // As after a level-up, the view and the window are updated whatever the request's result.
  UpdateScene();
  _timeSavingWindow.HideWindow();
}

}  // namespace Manage2
