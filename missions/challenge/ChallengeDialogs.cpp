/*
 * Fills and runs the challenge scene's pop-ups from data handed in by the caller. The detail
 * window registers a back-button entry on each SetData, and its close button goes through that
 * entry when there is one. The single reward is polled by Update until its animation has ended,
 * while the receive-all dialog builds its rows in a hidden list that the callback given to On
 * shows. The digit widget needs Initialize before SetNumbers, which draws nothing while there are
 * no places. Callbacks that touch a component or scene object hold an ObjRef and test it, since
 * they may run after it is gone.
 */
#include "missions/challenge/ChallengeDialogs.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/object/ObjectData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonScene.h"
#include "foundation/record/NumberText.h"
#include "missions/MissionParts.h"
#include "missions/challenge/ChallengeRules.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace Challenge {

namespace {

// Takes a number as it is and parses a text, so 12 and "12" both give 12; a text that does not
// parse, or any other kind of value, gives 0.
int32_t IntOf(const Value& value) {
  if (auto number = value.TryGetInteger()) return static_cast<int32_t>(*number);
  if (auto text = value.TryGetText()) return NumberText::ParseInt32(*text).value_or(0);
  return 0;
}

void ShowButton(ButtonAction* button, engine::SceneObject* label, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
  engine::SetShown(label, shown);
}

}  // namespace

// --- detail ---------------------------------------------------------------------------------

void ChallengeDetail::Awake() {
  engine::SetShown(_window.get(), false);
  if (_btnClose) {
    _btnClose->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<ChallengeDetail> self(this);
    _btnClose->SetActionFunction([self] {
      if (self) self->Close();
    });
  }
}

void ChallengeDetail::Close() {
  // The local copy keeps the entry alive after the member is reset. The callback registered in
  // SetData hides the window, so hiding it directly is needed only when no entry is held.
  if (auto entry = _BackButtonInterfaceClass) {
    _BackButtonInterfaceClass.reset();
    entry->BackButtonFunc();
  } else {
    engine::SetShown(_window.get(), false);
  }
}

bool ChallengeDetail::IsOpen() const {
  return _window && _window->activeSelf();
}

void ChallengeDetail::SetData(const DetailData& data) {
  engine::ObjRef<ChallengeDetail> self(this);
  // A second SetData while the window is open would leave the former entry registered, so it is
  // removed before a new one is made.
  if (_BackButtonInterfaceClass)
    BackButtonInterfaceClass::RemoveInterfaceClass(_BackButtonInterfaceClass);
  _BackButtonInterfaceClass = BackButtonInterfaceClass::Create(
      BackButtonAction{this, "ChallengeDetail", [self] {
                         if (!self) return;
                         self->_BackButtonInterfaceClass.reset();
                         engine::SetShown(self->_window.get(), false);
                       }});
  engine::SetShown(_window.get(), true);
  Missions::SetText(_challenge_id.get(), std::to_string(data.challenge_id));
  Missions::SetText(_challenge_text.get(), data.challenge_text);
  Missions::SetText(_end_date.get(), data.end_date);
  if (engine::SceneObject* detail = _detail_text.get()) {
    if (auto* unit = detail->GetComponent<TextUnit>())
      unit->SetText3(data.detail_text, 33);
    else
      Missions::SetText(detail, data.detail_text);
  }
  if (_icon) {
    // Pose and costume count only for icon type 1; other types pass 0 for both, whatever the data
    // holds.
    const bool chara = data.icon_type == 1;
    _icon->SetIcon(static_cast<ObjectIcon::TYPE>(data.icon_type), ObjectIcon::SIZE::SIZE_76,
                   data.icon_id, chara ? data.icon_pose : 0, chara ? data.icon_costume : 0,
                   ObjectIcon::FRAME::NOT_TOUCH);
  }
  Missions::SetText(_name.get(), data.name);
  // The first path decides for both buttons: when it is empty the second is hidden too, even if
  // scene_path2 is set. Both are hidden explicitly because the window is reused and may still show
  // the buttons of the challenge before.
  if (data.scene_path.empty()) {
    ShowButton(_btnTransition.get(), _btnTransitionText.get(), false);
    ShowButton(_btnTransition2.get(), _btnTransitionText2.get(), false);
    return;
  }
  ShowButton(_btnTransition.get(), _btnTransitionText.get(), true);
  Missions::SetText(_btnTransitionText.get(), data.scene_name);
  BindJump(_btnTransition.get(), data.scene_path);
  const bool second = !data.scene_path2.empty();
  ShowButton(_btnTransition2.get(), _btnTransitionText2.get(), second);
  if (second) {
    Missions::SetText(_btnTransitionText2.get(), data.scene_name2);
    BindJump(_btnTransition2.get(), data.scene_path2);
  }
}

void ChallengeDetail::BindJump(ButtonAction* button, const std::string& path) {
  if (!button) return;
  button->SetDecisionState(ButtonAction::State::NONE);
  // The path is captured by value, since the caller's DetailData may be gone by the time of the
  // press. It is resolved only then, and a path without an address does nothing.
  button->SetActionFunction([path] {
    if (const auto address = JumpAddress(path)) Missions::LoadScene(*address);
  });
}

void ChallengeDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _window, _challenge_id, _challenge_text, _end_date, _detail_text, _icon,
                   _name, _btnClose, _btnTransition, _btnTransitionText, _btnTransition2,
                   _btnTransitionText2);
}

PITCH_REGISTER_COMPONENT(ChallengeDetail)

// --- reward ---------------------------------------------------------------------------------

void ChallengeRecieveReward::StartAnime(const RecieveRewardData& data) {
  if (_reward_icon) {
    if (data._icon_type == 1) {
      _reward_icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_76, data._icon_id,
                            data._icon_pose, data._icon_costume, ObjectIcon::FRAME::NOT_TOUCH);
      _reward_icon->SetRarity(data._icon_extra_data);
    } else {
      _reward_icon->SetIcon(static_cast<ObjectIcon::TYPE>(data._icon_type),
                            ObjectIcon::SIZE::SIZE_96, data._icon_id, 0, 0,
                            ObjectIcon::FRAME::NOT_TOUCH);
    }
  }
  // Type 1 shows the bare name; others add the count, so the name "Coin" with _icon_num "5" reads
  // "Coin×5".
  Missions::SetText(_reward_name.get(), data._icon_type == 1
                                            ? data._icon_name
                                            : data._icon_name + "×" + data._icon_num);
  engine::SetShown(_reward.get(), true);
  AudioManager::PlaySe("se_0107", std::string("reward"), false);
}

bool ChallengeRecieveReward::IsPlaying() const {
  return _reward && _reward->activeSelf();
}

void ChallengeRecieveReward::Update() {
  if (!IsPlaying()) return;
  // Without its animation the reward closes at once.
  engine::Animator* anime = _reward_anime.get();
  // Both tests are needed: normalizedTime can also reach 1 at the end of an earlier state, and
  // being in END_STATE does not yet mean it has played through.
  if (anime && !(anime->IsInState(END_STATE) && anime->normalizedTime() >= 1.0f)) return;
  engine::SetShown(_reward.get(), false);
  // Runs once per reward, since the hidden object makes the next Update return early. StartAnime
  // itself does not touch the back key.
  Missions::SetBackKey(true);
}

void ChallengeRecieveReward::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _reward, _reward_anime, _reward_name, _reward_icon);
}

PITCH_REGISTER_COMPONENT(ChallengeRecieveReward)

// --- receive-all ----------------------------------------------------------------------------

void ChallengeRecieveDialog::Init() {
  if (_btn_close) {
    _btn_close->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<ChallengeRecieveDialog> self(this);
    _btn_close->AddActionFunction([self] {
      if (self) self->HideWindow();
    });
  }
  Off();
}

namespace {
// The display record of one receive-all reward: a heroine by her packed appearance id with her
// master row (the rarity as the extra value), anything else from the reward masters.
std::shared_ptr<GameLib::ObjectData> ReceivedRecord(const Value& reward) {
  const int32_t type = IntOf(reward["type"]);
  const int32_t id = IntOf(reward["id"]);
  const int32_t num = IntOf(reward["num"]);
  if (type != 1) {
    // Type 3 is looked up under id 0, whatever id the reward carries.
    auto record = GameLib::GameMgr::GetObjectData2(type, type == 3 ? 0 : id, -1, -1, 10000);
    if (record) record->_num = num;
    return record;
  }
  auto record = std::make_shared<GameLib::ObjectData>();
  record->_type = 1;
  record->_id = id;
  record->_num = num;
  // The packed id stays in _id, while the master row is looked up with the chara_id split from it.
  // With no master row the record is still returned, but its name is not set.
  const Dict split = StdChara::CharaFormat(id);
  record->_chara_data = GameLib::GameMgr::GetCharaMasterData(split["chara_id"].AsInt32());
  if (record->_chara_data) record->_object_name = record->_chara_data->_name;
  record->_extra = IntOf(reward["extra"]["data"]["rarity"]);
  return record;
}
}  // namespace

void ChallengeRecieveDialog::ShowWindow(const Dict& reward_data) {
  engine::SceneObject* parent = _obj_list_parent.get();
  ScrollControlList* list = _scroll_control_list.get();
  if (list) list->SetNum(0);
  if (parent) parent->DestroyChildren();
  // Walks the keys by number, not in the Dict's own order: three rewards are read as "0", "1",
  // "2". A missing key is logged and skipped, and as the row position comes from i, its place in
  // the list stays empty.
  for (size_t i = 0; i < reward_data.size(); ++i) {
    const Value* entry = reward_data.Find(std::to_string(i));
    if (!entry) {
      engine::LogError("ChallengeRecieveDialog: reward " + std::to_string(i) + " is missing");
      continue;
    }
    const Value& reward = (*entry)["0"];
    const std::shared_ptr<GameLib::ObjectData> record = ReceivedRecord(reward);
    engine::SceneObject* row = Missions::Make(ROW_TEMPLATE, parent);
    if (!row) continue;
    // The present box's received row draws the reward, as in the present box.
    auto* received = row->GetComponent<Present::PresentReceived>();
    if (!received) received = row->AddComponent<Present::PresentReceived>();
    if (record) received->Init(*record, false, true);
    // Row 0 sits at y 1.35 and row 2 at 1.35 - 2 * 0.8 = -0.25.
    row->SetLocalPosition({ROW_X, ROW_TOP - ROW_STEP * static_cast<float>(i), 0.0f});
    if (list) {
      list->AddNum(row);
      if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
    }
  }
  if (parent) {
    // The list is still closed here: the whole subtree takes the list camera's layer.
    CommonScene::SetLayer2(parent, engine::Layers::NameToLayer("ConfirmList"));
    parent->SetActive(false);
  }
  engine::ObjRef<engine::SceneObject> shown(parent);
  On([shown] {
    if (shown) shown->SetActive(true);
  });
}

void ChallengeRecieveDialog::HideWindow() {
  Off();
  gameObject()->SetActive(false);
}

void ChallengeRecieveDialog::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _btn_close, _obj_list_parent, _scroll_control_list);
}

PITCH_REGISTER_COMPONENT(ChallengeRecieveDialog)

// --- digits ---------------------------------------------------------------------------------

void ChallengeIconNumber::Initialize(ePutType type, float x, float y, int32_t keta,
                                     int32_t number) {
  _put_type = type;
  _pos = {x, y};
  // Initialize can run again on a live widget, so the digit objects of the former layout are
  // destroyed before the vectors are refilled.
  for (auto& place : _numbers)
    if (place) engine::Destroy(place.get());
  _keta = std::max(keta, 1);
  _numbers.assign(static_cast<size_t>(_keta), nullptr);
  _digits.assign(static_cast<size_t>(_keta), -1);
  SetNumbers(number);
}

// Splits the number from the ones upward and drops digits beyond _keta. With five places, 507
// fills 7, 0, 5, counts three in _enable_keta and hides the other two places; 0 still shows its
// ones place.
void ChallengeIconNumber::SetNumbers(int32_t n) {
  if (_keta < 1) return;
  _enable_keta = 1;
  SetNum(0, n % 10);
  engine::SetShown(Place(0), true);
  n /= 10;
  for (int32_t k = 1; k < _keta; ++k) {
    if (n < 1) {
      // A hidden leading place still gets a zero object, so Digits reports 0 for it and not -1.
      SetNum(k, 0);
      engine::SetShown(Place(k), false);
      continue;
    }
    SetNum(k, n % 10);
    engine::SetShown(Place(k), true);
    ++_enable_keta;
    n /= 10;
  }
  switch (_put_type) {
    case ePutType::RIGHT:
      PutForRight();
      break;
    case ePutType::LEFT:
      PutForLeft();
      break;
    default:
      PutForCenter();
      break;
  }
}

// Replaces the object of one place. The place is emptied first, so a digit outside 0 to 9 or a
// template that cannot be made leaves it at -1. The new object is not positioned here; that is
// left to the PutFor methods.
void ChallengeIconNumber::SetNum(int32_t place, int32_t digit) {
  if (place < 0 || place >= _keta) return;
  auto& slot = _numbers[static_cast<size_t>(place)];
  if (slot) engine::Destroy(slot.get());
  slot = nullptr;
  _digits[static_cast<size_t>(place)] = -1;
  if (digit < 0 || digit > 9) return;
  slot = Missions::Make("Prefabs/Challenge/Number/Num_" + std::to_string(digit), gameObject());
  if (slot) _digits[static_cast<size_t>(place)] = digit;
}

engine::SceneObject* ChallengeIconNumber::Place(int32_t place) const {
  if (place < 0 || place >= _keta) return nullptr;
  return _numbers[static_cast<size_t>(place)].get();
}

std::vector<int32_t> ChallengeIconNumber::Digits() const {
  return _digits;
}

namespace {

void PutAt(engine::SceneObject* obj, float x) {
  if (obj) obj->SetLocalPosition({x, 0.0f, 0.0f});
}

}  // namespace

void ChallengeIconNumber::PutForCenter() {
  for (int32_t i = 0; i < _enable_keta; ++i)
    PutAt(Place(i),
          (static_cast<float>(_enable_keta) * 0.5f - static_cast<float>(i)) * WIDTH + _pos.x);
}

// Keeps the ones fixed at _pos.x and grows to the left: three digits with _pos.x 0 stand at 0,
// -0.21 and -0.42.
void ChallengeIconNumber::PutForRight() {
  for (int32_t i = 0; i < _enable_keta; ++i)
    PutAt(Place(i), -static_cast<float>(i) * WIDTH + _pos.x);
}

// Keeps the highest digit fixed one WIDTH right of _pos.x, while the ones move right as digits are
// added: three digits with _pos.x 0 stand at 0.63, 0.42 and 0.21, ones first.
void ChallengeIconNumber::PutForLeft() {
  for (int32_t i = 0; i < _enable_keta; ++i)
    PutAt(Place(i), static_cast<float>(_enable_keta - i) * WIDTH + _pos.x);
}

PITCH_REGISTER_COMPONENT(ChallengeIconNumber)

}  // namespace Challenge
