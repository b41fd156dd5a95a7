/*
 * Binds list rows to treatment records and keeps what they show current. ReadProperties stores
 * child paths, Awake turns them into parts, and Init attaches a record. For own and friends'
 * players, Update then recomputes time and cost and writes both back to the record, so a press
 * hands the manager the figures the row shows. These rows hold their record by raw pointer, so it
 * must outlive the binding. The alternative log row has no record: its caller pushes values in and
 * receives presses through a callback.
 */
#include "social/screens/treatment/TreatmentRows.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"
#include "social_data/treatment/TreatmentCost.h"
#include "social_data/treatment/TreatmentRecords.h"
#include "social/screens/treatment/TreatmentCountdown.h"
#include "social/screens/treatment/TreatmentManager.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"

namespace Treatment {

namespace {

// Text parts are optional: a template without one simply shows nothing there.
void RowText(const engine::ObjRef<TextUnit>& unit, std::string_view text) {
  if (unit) unit->SetText(text);
}

// An id without master data gives an empty name.
std::string MasterName(int32_t chara_id) {
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  return master ? master->_name : std::string();
}

void WireRow(const engine::ObjRef<ButtonAction>& button, std::function<void()> action) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(action));
}

// Update calls this every frame, so the active state is compared first and SetActive runs only on
// a change.
void ShowButton(const engine::ObjRef<ButtonAction>& button, bool on) {
  if (button && button->gameObject()->activeSelf() != on) button->gameObject()->SetActive(on);
}

}  // namespace

// A property the template lacks is stored as an empty path.
void RowPaths::Read(const engine::PropertyReader& reader, std::initializer_list<const char*> keys) {
  for (const char* key : keys) _paths[key] = reader.GetString(key, "");
}

// Returns a reference, so the fallback for an unknown key is static and outlives the call.
const std::string& RowPaths::Of(const std::string& key) const {
  static const std::string kNone;
  const auto it = _paths.find(key);
  return it == _paths.end() ? kNone : it->second;
}

// Type, size and frame are the same for all callers; a null icon is skipped, so rows can pass an
// unresolved part.
void SetCharaIcon(ObjectIcon* icon, int32_t chara_id, int32_t pose, int32_t costume,
                  const char* layer, const char* sorting_layer, int32_t order) {
  if (!icon) return;
  icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, chara_id, pose, costume,
                ObjectIcon::FRAME::NOT_TOUCH);
  icon->SetLayer(layer, sorting_layer, order);
}

// --- own players -------------------------------------------------------------------------------

void TreatmentListItemSelf::Init(TreatmentManager* manager, TreatmentInjurySelf* record) {
  // A recycled row still carries the flags of its previous record; a leftover _is_cure would keep
  // Update from ever counting the new one.
  _is_cure = false;
  _is_tutorial = false;
  _treatment_manager = manager;
  _treatment_injury_self = record;
  if (!record) return;
  // During the opening tutorial the heal is free and the clock stands still: the flag makes Update
  // return before it can overwrite the time or the cost. This has to precede the cost text below,
  // which reads the 0 just set.
  if (OpeningTutorial::GetInstance()->IsNowOpening()) {
    record->SetUseTokenNum(0);
    RowText(_injury_time_text, "59:59");
    _is_tutorial = true;
  }
  // Kept in a field because the icon is given the raw pointer below; the shared pointer keeps the
  // data alive while the row is bound. Without held data the name, taken from the master, and the
  // cost still show.
  _chara_data = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(record->CharaId());
  RowText(_chara_name_text, MasterName(record->CharaId()));
  RowText(_use_token_text, std::to_string(record->UseTokenNum()));
  if (_chara_data) {
    SetCharaIcon(_icon.get(), _chara_data->_chara_id, _chara_data->_pose, _chara_data->_costume,
                 "List", "middle", 10);
    if (_icon) _icon->SetEventPointUp(_chara_data.get(), 0, -1, -1, -1);
  }
  engine::ObjRef<TreatmentListItemSelf> self(this);
  // The record is looked up at press time through the row, so a recycled row opens the dialog for
  // the record it holds then, not the one it was wired with.
  WireRow(_button, [self] {
    if (self && self->_treatment_manager && self->_treatment_injury_self)
      self->_treatment_manager->OpenDialogTreatmentSelf(*self->_treatment_injury_self);
  });
  // Update hides the button once a player is healed, so a reused row must show it again.
  ShowButton(_button, true);
}

// Runs until the cost falls below 1. At cost 1 the row shows the running time and its button; at
// cost 0 it shows "0:00", hides the button, and the next frame returns at the first test.
void TreatmentListItemSelf::Update() {
  if (_is_cure || _is_tutorial || !_treatment_injury_self) return;
  Countdown now = CountDown(_treatment_injury_self->InjuryTime());
  const int32_t cost = UseTokenNum(now.end);
  _is_cure = cost < 1;
  // The cost counts whole seconds: the last part of a second is already free, and the row
  // stops counting, so it shows the end.
  RowText(_injury_time_text, _is_cure ? "0:00" : now.text);
  // The end time is moved out here, so the cost has to be computed from it beforehand.
  _treatment_injury_self->SetInjuryTime(std::move(now.end));
  _treatment_injury_self->SetUseTokenNum(cost);
  RowText(_use_token_text, std::to_string(cost));
  ShowButton(_button, !_is_cure);
}

void TreatmentListItemSelf::Awake() {
  // Needs the paths from ReadProperties; resolving below this object gives each copy its own parts
  // instead of the template's.
  ChildRef::Resolve(_icon, gameObject(), _paths.Of("_icon"));
  ChildRef::Resolve(_button, gameObject(), _paths.Of("_button"));
  ChildRef::Resolve(_chara_name_text, gameObject(), _paths.Of("_chara_name_text"));
  ChildRef::Resolve(_injury_time_text, gameObject(), _paths.Of("_injury_time_text"));
  ChildRef::Resolve(_use_token_text, gameObject(), _paths.Of("_use_token_text"));
}

void TreatmentListItemSelf::ReadProperties(const engine::PropertyReader& reader) {
  // These keys must match the ones Awake looks up: one left out here resolves with an empty path.
  _paths.Read(reader,
              {"_icon", "_button", "_chara_name_text", "_injury_time_text", "_use_token_text"});
}

// --- friends' players --------------------------------------------------------------------------

void TreatmentListItemFriend::Init(TreatmentManager* manager, TreatmentInjuryFriend* record) {
  _is_cure = false;
  _treatment_manager = manager;
  _treatment_injury_friend = record;
  if (!record) return;
  // Everything comes from the record, with no lookup among the user's own players, since this
  // heroine belongs to someone else. The time text is left to the first Update.
  RowText(_chara_name_text, record->CharaName());
  RowText(_owner_name_text, record->TargetUserName());
  RowText(_use_act_text, std::to_string(record->UseActNum()));
  SetCharaIcon(_icon.get(), record->CharaId(), record->Pose(), record->CostumeId(), "List",
               "middle", 10);
  engine::ObjRef<TreatmentListItemFriend> self(this);
  WireRow(_button, [self] {
    if (self && self->_treatment_manager && self->_treatment_injury_friend)
      self->_treatment_manager->OpenDialogTreatmentFriend(*self->_treatment_injury_friend);
  });
  ShowButton(_button, true);
}

void TreatmentListItemFriend::Update() {
  if (_is_cure || !_treatment_injury_friend) return;
  TreatmentInjuryFriend& record = *_treatment_injury_friend;
  Countdown now = CountDown(record.InjuryTime());
  // Depends on the remaining time and on the record's UseActResponse, which stays untouched here;
  // only the time and the resulting cost are written back.
  const int32_t cost = UseActNum(now.end, record.UseActResponse());
  _is_cure = cost < 1;
  RowText(_injury_time_text, _is_cure ? "0:00" : now.text);
  record.SetInjuryTime(std::move(now.end));
  record.SetUseActNum(cost);
  RowText(_use_act_text, std::to_string(cost));
  ShowButton(_button, !_is_cure);
}

void TreatmentListItemFriend::Awake() {
  ChildRef::Resolve(_icon, gameObject(), _paths.Of("_icon"));
  ChildRef::Resolve(_button, gameObject(), _paths.Of("_button"));
  ChildRef::Resolve(_owner_name_text, gameObject(), _paths.Of("_owner_name_text"));
  ChildRef::Resolve(_chara_name_text, gameObject(), _paths.Of("_chara_name_text"));
  ChildRef::Resolve(_injury_time_text, gameObject(), _paths.Of("_injury_time_text"));
  ChildRef::Resolve(_use_act_text, gameObject(), _paths.Of("_use_act_text"));
}

void TreatmentListItemFriend::ReadProperties(const engine::PropertyReader& reader) {
  _paths.Read(reader, {"_icon", "_button", "_owner_name_text", "_chara_name_text",
                       "_injury_time_text", "_use_act_text"});
}

// --- log ---------------------------------------------------------------------------------------

void TreatmentListItemLog::Init(TreatmentManager* manager, TreatmentInjuryLog* record) {
  _treatment_manager = manager;
  _treatment_inijury_log = record;
  if (!record) return;
  RowText(_owner_name_text, record->OwnerName());
  // A time that can't be parsed is shown as the record has it.
  const auto when = TimeManager::TryString2DateTime(record->TreatmentTime());
  RowText(_treatment_time_text,
          "Healed: " + (when ? when->Format("yyyy/MM/dd HH:mm") : record->TreatmentTime()));
  // The healed heroine as the user holds her; one the user no longer holds shows as the
  // master draws her.
  const int32_t chara_id = record->TreatmentCharaId();
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(chara_id);
  SetCharaIcon(_icon.get(), chara_id, card ? card->_pose : 1, card ? card->_costume : 0, "List",
               "middle", 10);
  SetFriendState();
  engine::ObjRef<TreatmentListItemLog> self(this);
  WireRow(_button, [self] {
    if (self && self->_treatment_manager && self->_treatment_inijury_log)
      self->_treatment_manager->OpenDialogTreatmentApplicate(*self->_treatment_inijury_log);
  });
}

void TreatmentListItemLog::SetFriendState() {
  // A row without a record counts as -1, which is not 0 and so leaves the button invalid.
  const int32_t state = _treatment_inijury_log ? _treatment_inijury_log->FriendStateValue() : -1;
  RowText(_friend_state_text, LogRowStateText(state));
  if (!_button) return;
  _button->_invalid_flg = state != 0;
  if (state == 0) {
    _button->ChangeStateNone();
  } else {
    _button->ChangeStateInvalid();
  }
}

void TreatmentListItemLog::Awake() {
  ChildRef::Resolve(_icon, gameObject(), _paths.Of("_icon"));
  ChildRef::Resolve(_button, gameObject(), _paths.Of("_button"));
  ChildRef::Resolve(_owner_name_text, gameObject(), _paths.Of("_owner_name_text"));
  ChildRef::Resolve(_friend_state_text, gameObject(), _paths.Of("_friend_state_text"));
  ChildRef::Resolve(_treatment_time_text, gameObject(), _paths.Of("_treatment_time_text"));
}

void TreatmentListItemLog::ReadProperties(const engine::PropertyReader& reader) {
  _paths.Read(reader, {"_icon", "_button", "_owner_name_text", "_friend_state_text",
                       "_treatment_time_text"});
}

// --- alternative log row -----------------------------------------------------------------------

void TreatmentLogUnit::Init(DelegateFriendCallback callback) {
  // An icon already bound is kept; otherwise the first child of _obj_icon that carries an
  // ObjectIcon is used.
  if (!_icon && _obj_icon) {
    for (engine::SceneObject* child : _obj_icon->children()) {
      if (auto* icon = child->GetComponent<ObjectIcon>()) {
        _icon = icon;
        break;
      }
    }
  }
  engine::ObjRef<TreatmentLogUnit> self(this);
  if (_button_friend) {
    // The owner id is read when the button is pressed, so SetOwner may run after Init; until it
    // does, the callback receives -1.
    _button_friend->SetActionFunction([self, callback = std::move(callback)] {
      if (self && callback) callback(self->_owner_id);
    });
  }
}

void TreatmentLogUnit::SetChara(int32_t chara_id, int32_t pose, int32_t costume) {
  SetCharaIcon(_icon.get(), chara_id, pose, costume, "List", "middle", 10);
}

void TreatmentLogUnit::SetOwner(int32_t owner_id, const std::string& name, const std::string& time,
                                int32_t state) {
  _owner_id = owner_id;
  RowText(_text_name, name);
  if (const auto when = TimeManager::TryString2DateTime(time)) {
    // Only the minute is padded: hour 9 and minute 5 give "9:05", because "5" is shorter than two
    // characters.
    const std::string minute = std::to_string(when->Minute());
    RowText(_text_time,
            std::to_string(when->Hour()) + ":" + (minute.size() < 2 ? "0" : "") + minute);
  }
  SetState(state);
}

// The state isn't stored, so each change has to be passed in; the text is updated even when the
// layout has no button.
void TreatmentLogUnit::SetState(int32_t state) {
  if (_button_friend) {
    _button_friend->_invalid_flg = state != 0;
    if (state == 0) {
      _button_friend->ChangeStateNone();
    } else {
      _button_friend->ChangeStateInvalid();
    }
  }
  RowText(_text_state, LogUnitStateText(state));
}

void TreatmentLogUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _icon, _text_name, _text_time, _text_state, _button_friend);
}

}  // namespace Treatment

// The macros stand outside the namespace, so the class is given qualified and its registered name
// without the namespace.
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentListItemSelf, TreatmentListItemSelf)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentListItemFriend, TreatmentListItemFriend)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentListItemLog, TreatmentListItemLog)
PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentLogUnit, TreatmentLogUnit)
