/*
 * Switches the look of paired buttons and sets the navigator's line for the current tab. A press
 * on a ChallengeClearBtn changes both partners at once, while ChallengeNaviControll polls its
 * TabControl in Update and speaks only when the index differs from the last one shown.
 */
#include "missions/challenge/ChallengeWidgets.h"

#include "navi/navi/NaviChara.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "missions/MissionParts.h"
#include "ui/control/TabControl.h"
#include "ui/text/Message.h"

namespace Challenge {

namespace {

constexpr int32_t kFaceBasic = 1;

}  // namespace

// --- toggle pair ----------------------------------------------------------------------------

void ChallengeClearBtn::Action() {
  ButtonAction::Action();
  ShowSelected(true);
  // A button bound as its own partner would otherwise switch itself off again at once.
  if (ChallengeClearBtn* other = _other_btn.get(); other && other != this) other->StartActive();
}

// Gives the button its unselected look without running Action, so two partners do not call each
// other in turn.
void ChallengeClearBtn::StartActive() {
  ShowSelected(false);
}

void ChallengeClearBtn::ShowSelected(bool selected) {
  engine::SetShown(_select_on.get(), selected);
  engine::SetShown(_select_off.get(), !selected);
}

// The active state of _select_on is the only record of the choice; without that part the answer is
// false.
bool ChallengeClearBtn::IsSelected() const {
  return _select_on && _select_on->activeSelf();
}

void ChallengeClearBtn::SetNum(int32_t number) {
  Missions::SetText(_num.get(), std::to_string(number));
}

void ChallengeClearBtn::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _num, _select_on, _select_off, _other_btn);
}

PITCH_REGISTER_COMPONENT(ChallengeClearBtn)

// --- tab navigator --------------------------------------------------------------------------

void ChallengeNaviControll::Init(int32_t chara_id) {
  NaviChara* navi = _navi_chara.get();
  if (!navi) return;
  navi->SetChara(chara_id, 0, 0, kFaceBasic, false, false);
  navi->_mouse_anim = true;
}

void ChallengeNaviControll::AddNavi(const std::string& text) {
  _message.push_back(text);
}

void ChallengeNaviControll::Update() {
  const TabControl* tabs = _tab_controll.get();
  NaviChara* navi = _navi_chara.get();
  if (!tabs || !navi) return;
  const int32_t index = tabs->getTabIndex();
  // _tab_id starts at -1, so the first valid tab gets its line too. A tab without a line is passed
  // over and the previous text stays.
  if (index == _tab_id || index < 0 || index >= static_cast<int32_t>(_message.size())) return;
  Message* window = navi->GetMessage();
  if (!window) return;
  window->SetMessage(_message[static_cast<size_t>(index)], nullptr, true, 0, false);
  // Noted only after the line is set, so a missing window is tried again on the next Update.
  _tab_id = index;
}

void ChallengeNaviControll::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _tab_controll, _navi_chara);
  if (reader.Has("_message")) _message = reader.GetStringList("_message");
}

PITCH_REGISTER_COMPONENT(ChallengeNaviControll)

}  // namespace Challenge
