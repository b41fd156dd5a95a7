/*
 * Runs a settings page that combines a uniform colour kept by the server with two half-time values
 * kept on the device. StartDlg starts MainCoroutine, which requests the settings, builds the
 * buttons from the answer and then watches until the page closes. OK runs OkCoroutine, which saves
 * the local values, sends the colour and closes the page, and that closing ends the dialog.
 * ReadSettingAnswer fills the unlock and open-colour lists, BuildUniformButtons turns them into
 * the button list, and the selection methods work on that last list alone.
 */
#include "league/select/settings/LeagueSettingDialog.h"

#include <algorithm>
#include <cstdio>

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/user/UserData.h"
#include "display/sprite/DelaySprite.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"
#include "ui/window/ConfirmBase.h"

namespace League2Select {
namespace {

constexpr const char* kPagePath = "Window/Dialog_setting/Dialog0";
constexpr const char* kButtonsPath = "Dialog/setting_uniform/buttons";

// Takes a Find result directly, null included, and adds the component where the layout has none.
ButtonAction* ButtonOf(engine::SceneObject* obj) {
  return obj ? obj->GetOrAddComponent<ButtonAction>() : nullptr;
}

// Goes through the text form, so a number and a string holding that number read alike. Anything
// else gives no value, and the caller picks the default.
std::optional<int32_t> IntOf(const Value& value) {
  return NumberText::ParseInt32(value.ToText());
}

// Refills the user's settings record from the answer's text form and stores it back.
void ReadSettingText(const Dict& response) {
  const Value* text = response.Find("league_user_setting_data_i");
  if (!text) return;
  // The answer is parsed into a copy that is stored only on success, so a malformed text leaves
  // the user's record as it was.
  LeagueUserSettingDataI record = UserData::GetLeagueUserSettingDataI();
  ReadStatus status;
  record.SetData_fromString(text->ToText(), status);
  if (!status.ok()) {
    engine::LogError("LeagueSettingDialog: " + status.error());
    return;
  }
  UserData::SetLeagueUserSettingDataI(record);
}

}  // namespace

// Only builds and attaches the object; nothing is requested until StartDlg. With is_auto_destroy
// false, the object remains after the dialog ends and its removal is up to the caller.
LeagueSettingDialog* LeagueSettingDialog::Create(engine::SceneObject* parent_obj,
                                                 engine::SceneObject* src_obj,
                                                 bool is_auto_destroy) {
  engine::SceneObject* obj = src_obj ? src_obj : engine::Instantiate(TEMPLATE);
  if (!obj) {
    engine::LogError(std::string("LeagueSettingDialog: no template ") + TEMPLATE);
    return nullptr;
  }
  auto* dialog = obj->GetOrAddComponent<LeagueSettingDialog>();
  dialog->_is_auto_destroy = is_auto_destroy;
  if (parent_obj) obj->SetParent(parent_obj, false);
  return dialog;
}

engine::SceneObject* LeagueSettingDialog::Page() const {
  return gameObject()->Find(kPagePath);
}

void LeagueSettingDialog::StartDlg() {
  _is_end = false;
  _window_top_obj = gameObject()->Find("Window");
  engine::SceneObject* page = Page();
  _dlg_obj = page ? page->GetOrAddComponent<ConfirmBase>() : nullptr;
  // One of two ways into EndDlg; the other is MainCoroutine finding the page inactive. Whichever
  // comes first does the work.
  if (_dlg_obj) _dlg_obj->SetFunctionCloseButton([this] { EndDlg(); });
  _mask_top_obj = page ? page->Find("Mask_top") : nullptr;
  engine::SetShown(_mask_top_obj, false);
  _main_routine = StartRoutine(MainCoroutine());
}

// The value is padded to two digits, so colour 3 gives
// "Dialog/setting_uniform/buttons/uniform_03". The buffer has room for the prefix and seven more
// characters; snprintf would cut off anything longer.
std::string LeagueSettingDialog::GetLocalUniformIconObjPath(UNIFORM_COLOR_TYPE colour) {
  char name[16];
  std::snprintf(name, sizeof(name), "uniform_%02d", static_cast<int32_t>(colour));
  return std::string(kButtonsPath) + "/" + name;
}

bool LeagueSettingDialog::IsCanOpenUniformColorType(UNIFORM_COLOR_TYPE colour) const {
  return std::find(_open_uniform_type_list.begin(), _open_uniform_type_list.end(), colour) !=
         _open_uniform_type_list.end();
}

// The first entry wins if a colour is listed twice. Null means the answer had no entry for it,
// which BuildUniformButtons treats as locked.
std::shared_ptr<LeagueSettingDialog::UniformUnlockData> LeagueSettingDialog::GetUniformUnlockData(
    UNIFORM_COLOR_TYPE colour) const {
  for (const auto& data : _uniform_unlock_data_list) {
    if (data->_uniform_color_type == colour) return data;
  }
  return nullptr;
}

// The result points into _uniform_obj_list, so it holds only until BuildUniformButtons refills
// that list. It is null for a colour that got no button.
const LeagueSettingDialog::UniformObj* LeagueSettingDialog::GetFindUniformObj(
    UNIFORM_COLOR_TYPE colour) const {
  for (const UniformObj& obj : _uniform_obj_list) {
    if (obj._uniform_color_type == colour) return &obj;
  }
  return nullptr;
}

void LeagueSettingDialog::ReadSettingAnswer(const Dict& response) {
  if (const Dict* list = response.Find("uniform_unlock_data_ary")
                             ? response.Find("uniform_unlock_data_ary")->TryGetDict()
                             : nullptr) {
    for (const auto& entry : *list) {
      const Dict* row = entry.second.TryGetDict();
      // An entry that is not a dictionary is dropped without affecting the rest.
      if (!row) continue;
      auto data = std::make_shared<UniformUnlockData>();
      const Value* unlock = row->Find("is_unlock");
      const Value* colour = row->Find("uniform_color_type");
      const Value* msg = row->Find("msg");
      // Only a readable number other than 0 unlocks; a missing or unreadable field counts as
      // locked. A missing colour is read as 0.
      data->_is_unlock = unlock && IntOf(*unlock).value_or(0) != 0;
      data->_uniform_color_type =
          static_cast<UNIFORM_COLOR_TYPE>(colour ? IntOf(*colour).value_or(0) : 0);
      data->_msg = msg ? msg->ToText() : "";
      _uniform_unlock_data_list.push_back(std::move(data));
    }
  }
  ReadSettingText(response);
  // Optional: when the key is absent, the member keeps the value it had.
  if (const Value* enable = response.Find("enable_uniform_select")) {
    _is_enable_uniform_select = IntOf(*enable).value_or(0) != 0;
  }
  // There are three cases. A list opens each entry that reads as a number, a value of another kind
  // opens nothing, and an absent key opens colours 0 to 5.
  const Value* open = response.Find("open_uniform_color_type_ary");
  if (const Dict* list = open ? open->TryGetDict() : nullptr) {
    for (const auto& entry : *list) {
      if (const auto colour = IntOf(entry.second)) {
        _open_uniform_type_list.push_back(static_cast<UNIFORM_COLOR_TYPE>(*colour));
      }
    }
  } else if (!open) {
    for (int32_t colour = 0; colour <= 5; ++colour) {
      _open_uniform_type_list.push_back(static_cast<UNIFORM_COLOR_TYPE>(colour));
    }
  }
}

void LeagueSettingDialog::BuildUniformButtons() {
  _uniform_obj_list.clear();
  engine::SceneObject* page = Page();
  if (!page) return;
  for (UNIFORM_COLOR_TYPE colour : _open_uniform_type_list) {
    // This colour gets no button even when the answer lists it. A skipped colour stays hidden,
    // because MainCoroutine has switched off all the buttons beforehand.
    if (colour == UNIFORM_COLOR_TYPE::TYPE_ENEMEY_ONLY) continue;
    engine::SceneObject* button = page->Find(GetLocalUniformIconObjPath(colour));
    if (!button) continue;
    const auto unlock = GetUniformUnlockData(colour);
    engine::SceneObject* tips = button->Find("lock_tips");
    engine::SetShown(tips, false);
    Common::SetFindTextVal2(tips, "text", unlock ? unlock->_msg : "");
    // Without an unlock entry the button shows its lock, and OnUniformPressed ignores the press
    // because there is no message to show.
    const bool unlocked = unlock && unlock->_is_unlock;
    engine::SetShown(button->Find("lock_fillter"), !unlocked);
    if (ButtonAction* action = ButtonOf(button)) {
      action->_scale_flg = unlocked;
      // The entry travels with the button, so the press handler needs no lookup by colour.
      action->SetUserParamObj(unlock);
      action->SetActionFunction([this, button] { OnUniformPressed(button); });
    }
    button->SetActive(true);
    _uniform_obj_list.push_back({unlock, button, colour});
  }
}

void LeagueSettingDialog::OnUniformPressed(engine::SceneObject* button) {
  ButtonAction* action = button->GetComponent<ButtonAction>();
  // The cast is unchecked, so nothing but a UniformUnlockData may be attached to these buttons.
  const auto unlock =
      action ? std::static_pointer_cast<UniformUnlockData>(action->GetUserParamObj()) : nullptr;
  if (!unlock) return;
  if (unlock->_is_unlock) {
    SetSelectUniformIconObj(button);
    return;
  }
  engine::SceneObject* tips = button->Find("lock_tips");
  engine::SetShown(tips, true);
  engine::SetShown(_mask_top_obj, true);
  if (ButtonAction* mask = ButtonOf(_mask_top_obj)) {
    // Replaced on each press of a locked button, so a tap on the mask hides the tip shown last,
    // together with the mask itself.
    mask->SetActionFunction([this, tips] {
      engine::SetShown(tips, false);
      engine::SetShown(_mask_top_obj, false);
    });
  }
}

// Returns every listed button to the unselected, pressable state before marking one, so no more
// than one is ever marked. The button must come from _uniform_obj_list: another one would clear
// the marks but leave the chosen colour unchanged.
void LeagueSettingDialog::SetSelectUniformIconObj(engine::SceneObject* button) {
  const UniformObj* chosen = nullptr;
  for (const UniformObj& obj : _uniform_obj_list) {
    engine::SetShown(obj._icon_obj->Find("unselect"), true);
    engine::SetShown(obj._icon_obj->Find("select"), false);
    if (auto* collider = obj._icon_obj->GetComponent<engine::BoxCollider2D>()) {
      collider->SetEnabled(true);
    }
    if (obj._icon_obj == button) chosen = &obj;
  }
  if (!chosen) return;
  engine::SetShown(button->Find("select"), true);
  engine::SetShown(button->Find("unselect"), false);
  // A selected button cannot be pressed again.
  if (auto* collider = button->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
  _select_uniform_color_type = chosen->_uniform_color_type;
}

// A colour without a button changes neither the marks nor the chosen colour.
void LeagueSettingDialog::SetSelectUniformIconObj_fromUniformColorType(UNIFORM_COLOR_TYPE colour) {
  if (const UniformObj* obj = GetFindUniformObj(colour)) SetSelectUniformIconObj(obj->_icon_obj);
}

void LeagueSettingDialog::SetActiveAllUniformButton(bool visible) {
  for (const UniformObj& obj : _uniform_obj_list) engine::SetShown(obj._icon_obj, visible);
}

void LeagueSettingDialog::SetActiveUniformButton(UNIFORM_COLOR_TYPE colour, bool visible) {
  if (const UniformObj* obj = GetFindUniformObj(colour)) engine::SetShown(obj->_icon_obj, visible);
}

void LeagueSettingDialog::SetupHalfTime() {
  engine::SceneObject* page = Page();
  engine::SceneObject* check = page ? page->Find("Dialog/setting/setting1/check_obj") : nullptr;
  _view_half_time_wnd_check_obj = check ? check->Find("val_obj/on") : nullptr;
  _view_half_time_wnd_input_obj = page ? page->Find("Dialog/setting/setting2/input") : nullptr;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr) return;
  // The mark's own active flag is the value of the switch, with no member beside it: the toggle
  // flips it and SaveHalfTime reads it back.
  engine::SetShown(_view_half_time_wnd_check_obj, mgr->Loacl_data()._league_is_half_time_wnd);
  if (ButtonAction* toggle = ButtonOf(check)) {
    toggle->SetActionFunction([this] {
      if (_view_half_time_wnd_check_obj) {
        _view_half_time_wnd_check_obj->SetActive(!_view_half_time_wnd_check_obj->activeSelf());
      }
    });
  }
  if (auto* field = _view_half_time_wnd_input_obj
                        ? _view_half_time_wnd_input_obj->GetOrAddComponent<InputTextField>()
                        : nullptr) {
    field->SetText(std::to_string(mgr->Loacl_data()._league_half_time_wnd_time));
  }
}

// A value is taken over only when its control exists and, for the seconds, holds a number;
// otherwise the record keeps what it had. An entry of "-5" is stored as 0.
void LeagueSettingDialog::SaveHalfTime() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (!mgr) return;
  GameLib::LocalData& local = mgr->Loacl_data();
  if (_view_half_time_wnd_check_obj) {
    local._league_is_half_time_wnd = _view_half_time_wnd_check_obj->activeSelf();
  }
  auto* field = _view_half_time_wnd_input_obj
                    ? _view_half_time_wnd_input_obj->GetComponent<InputTextField>()
                    : nullptr;
  if (const auto seconds = field ? NumberText::ParseInt32(field->GetText()) : std::nullopt) {
    local._league_half_time_wnd_time = std::clamp(*seconds, 0, TIME_MAX);
  }
  if (!local.Save()) engine::LogError("LeagueSettingDialog: the local data was not saved");
}

void LeagueSettingDialog::tmp_Action_Ok() {
  if (_dlg_obj) _dlg_obj->Off();
  SaveHalfTime();
}

engine::Routine LeagueSettingDialog::MainCoroutine() {
  engine::SceneObject* page = Page();
  if (engine::SceneObject* buttons = page ? page->Find(kButtonsPath) : nullptr) {
    // All buttons start hidden, so the page ends up showing only those that BuildUniformButtons
    // turns on.
    for (engine::SceneObject* child : buttons->children()) child->SetActive(false);
  }
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (mgr) {
    mgr->StartIndicatorPanel(0.5f);
    if (!mgr->Loacl_data().Load()) engine::LogWarning("LeagueSettingDialog: no local data yet");
  }
  DelaySprite::RequestLoadImg("common/buttonUniform.png");
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  _uniform_unlock_data_list.clear();
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(GET_SETTING_PATH));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed read (the queue's error panel) leaves the page with the stored choice only.
  if (const Dict* response = loader->GetResponceData(REQUEST_KEY)) ReadSettingAnswer(*response);
  BuildUniformButtons();
  // Has to follow both steps above: the answer may have just refreshed the user's record, and a
  // selection needs the button list.
  SetSelectUniformIconObj_fromUniformColorType(UserData::GetLeagueSelectUnifromColorType());
  engine::SetShown(page ? page->Find("Dialog/setting_uniform") : nullptr,
                   _is_enable_uniform_select);
  if (ButtonAction* submit = ButtonOf(page ? page->Find("Dialog/btn_submit") : nullptr)) {
    submit->SetActionFunction([this] {
      // One set request per dialog, however often OK is pressed.
      if (_is_sending) return;
      _is_sending = true;
      StartRoutine(OkCoroutine());
    });
  }
  SetupHalfTime();
  // Shown before the watch below begins. The page lies under this object and would otherwise count
  // as inactive, ending the dialog at once.
  engine::SetShown(_window_top_obj, true);
  if (mgr) mgr->EndIndicatorPanel();
  while (page && page->activeInHierarchy()) co_await engine::NextFrame{};
  // Stops this very routine and may destroy the dialog, so nothing may follow it.
  EndDlg();
}

engine::Routine LeagueSettingDialog::OkCoroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (mgr) mgr->StartIndicatorPanel(0.5f);
  // Saved ahead of the request, so the half-time values are kept even if the server cannot be
  // reached.
  SaveHalfTime();
  // Passed to the loader by address; as a local of this coroutine it stays alive through the waits
  // until the request is complete.
  Dict fields{
      {"select_league_uniform_color_type", static_cast<int32_t>(_select_uniform_color_type)}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(SET_SETTING_PATH), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // After an error the user's record is left alone, but the page still closes.
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData(REQUEST_KEY);
  if (mgr) mgr->EndIndicatorPanel();
  if (response) ReadSettingText(*response);
  // Closing the page ends the dialog, which may destroy it: last.
  if (_dlg_obj) _dlg_obj->Off();
}

void LeagueSettingDialog::EndDlg() {
  // Both the close button and MainCoroutine can get here; a second call must neither stop the
  // routine nor destroy the object again.
  if (_is_end) return;
  _main_routine.Stop();
  _is_end = true;
  // Kept last, because no member may be used once the object is given up.
  if (_is_auto_destroy) engine::Destroy(gameObject());
}

}  // namespace League2Select
