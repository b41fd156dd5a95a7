/*
 * Runs the turned portrait view from wiring to close. Init finds the template's buttons and gives
 * them their actions, Setup takes a card and a navigator and places the portrait, and Open shows
 * the view and starts the routine that fades the buttons. The close button goes through the
 * back-key entry made in Open, whose callback is CloseByBackBtn, so both ways of leaving share one
 * clean-up. The routines run on the game manager's behaviour, not on the view, so they check a
 * weak pointer to the view's flag after every wait before touching a member.
 */
#include "navi/status/CharaZoom.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/StdChara.h"
#include "data/line/SerifData.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "navi/status/LookLoads.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/Pinch.h"

namespace {

constexpr int32_t kMaxZoomPlace = 99;

// Null when there is no manager; each caller then skips its routine.
engine::Component* SystemRunner() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  return mgr ? mgr->GetSystemScenebehaviour() : nullptr;
}

template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

bool CharaZoom::TouchedThisFrame() {
  engine::Engine* e = engine::Engine::Current();
  return e && (e->input().GetMouseButton(0) || e->input().GetMouseButtonDown(0));
}

// Timer 120 still gives 1, 135 gives 1 - 15/30 = 0.5, and from 150 on the clamp holds 0 however
// long the timer runs.
float CharaZoom::ButtonAlpha(int32_t timer) {
  if (timer < kStayFrames) return 1.0f;
  return std::max(0.0f, 1.0f - static_cast<float>(timer - kStayFrames) / kFadeFrames);
}

std::string CharaZoom::NextCostumeKey(const StdChara::CharaDataEx& card, const std::string& now) {
  const auto& costumes = card._appearance_data;
  if (costumes.empty()) return {};
  auto it = costumes.find(now);
  // The increment runs only when the key was found, so an end iterator is not advanced. With the
  // keys 0000, 0100 and 0102, 0100 gives 0102, while 0102 and an absent 0500 both give 0000.
  if (it == costumes.end() || ++it == costumes.end()) return costumes.begin()->first;
  return it->first;
}

std::vector<CharaZoom::Line> CharaZoom::VoicedLines(StdChara::CharaDataEx& card) {
  std::vector<Line> lines;
  for (const Line& line : SerifDataManager::GetInstance()->GetSerifData(
           card._chara_id, SerifDataManager::NaviCharaId)) {
    if (!line || !line->_serifVoiceData || line->_place > kMaxZoomPlace) continue;
    // The condition call needs this output, but only its return value decides here.
    bool is_tap = false;
    if (NaviChara::IsSerifCondition(*line, &card, is_tap)) lines.push_back(line);
  }
  return lines;
}

// The entry's callback captures this view, so an entry still registered must be removed before the
// view goes.
CharaZoom::~CharaZoom() {
  *_alive = false;
  _hideUICoroutine.Stop();
  // With the manager gone its back-key targets went too; asking for it would start a new one.
  if (_backButtonInterfaceClass && GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
}

bool CharaZoom::Init(engine::Camera* camera, engine::SceneObject* background, std::string asset_key,
                     std::function<void()> close_action) {
  _sceneObject = engine::Instantiate(kTemplate);
  engine::SceneObject* root = _sceneObject.get();
  if (!root) {
    engine::LogError("CharaZoom: the view's template cannot be made");
    return false;
  }
  // Hidden until Open; IsOpen reads this same flag.
  root->SetActive(false);
  _objBG = background;
  _assetKey = std::move(asset_key);
  _closeAction = std::move(close_action);
  _btnBack = Part<ButtonAction>(root, "btn_rotation");
  _btnAppearanceChange = Part<ButtonAction>(root, "btn_cloth_change");
  _btnVoice = Part<ButtonAction>(root, "btn_talk");
  _pinch = Part<Pinch>(root, "Pinch");
  if (Pinch* pinch = _pinch.get()) {
    pinch->SetPinchRateLimit(0.5f, 2.0f);
    pinch->SetChildRect({-5.0f, -2.5f, 10.0f, 5.0f});
    pinch->SetPos({0.0f, 0.0f, 0.0f});
    pinch->SetPinchRate(1.0f);
    pinch->SetCamera(camera);
  }
  std::weak_ptr<bool> alive = _alive;
  if (ButtonAction* back = _btnBack.get()) {
    back->SetActionFunction([this, alive] {
      if (!alive.lock()) return;
      if (Pinch* pinch = _pinch.get()) pinch->Reset();
      Close();
    });
  }
  if (ButtonAction* costume = _btnAppearanceChange.get()) {
    costume->SetActionFunction([this, alive] {
      if (!alive.lock()) return;
      if (Pinch* pinch = _pinch.get()) pinch->Reset();
      if (engine::Component* runner = SystemRunner())
        runner->StartRoutine(ChangeAppearanceCoroutine());
    });
  }
  if (ButtonAction* voice = _btnVoice.get()) {
    voice->SetActionFunction([this, alive] {
      if (alive.lock()) NextSerif();
    });
  }
  return true;
}

// One costume leaves nothing to change to, so its button shows from two on. A null card hides the
// button and empties the line list.
void CharaZoom::Setup(std::shared_ptr<StdChara::CharaDataEx> card, NaviChara* navi) {
  _charaDataEx = std::move(card);
  _naviChara = navi;
  if (ButtonAction* costume = _btnAppearanceChange.get())
    costume->gameObject()->SetActive(_charaDataEx && _charaDataEx->_appearance_data.size() > 1);
  if (Pinch* pinch = _pinch.get()) pinch->Reset();
  SetupSerif();
  SetupNaviCharaTransform();
}

void CharaZoom::SetupSerif() {
  _serifDataList.clear();
  _serifIndex = 0;
  if (_charaDataEx) _serifDataList = VoicedLines(*_charaDataEx);
}

int32_t CharaZoom::PlayNextLine(const std::vector<Line>& lines, int32_t index, NaviChara* navi) {
  // Steps before playing: with three lines, index 0 goes to 1, then 2, then back to 0. A single
  // line repeats, and an empty list returns 0 and plays nothing.
  ++index;
  if (index >= static_cast<int32_t>(lines.size())) index = 0;
  if (!lines.empty() && navi) navi->SetCommentReaction(*lines[static_cast<std::size_t>(index)]);
  return index;
}

void CharaZoom::NextSerif() {
  _serifIndex = PlayNextLine(_serifDataList, _serifIndex, _naviChara.get());
}

void CharaZoom::SetupNaviCharaTransform() {
  NaviChara* navi = _naviChara.get();
  Pinch* pinch = _pinch.get();
  if (!navi || !pinch) return;
  // The new parent comes first, because TurnPortrait writes local values that count relative to
  // it.
  pinch->AddChild(navi->gameObject());
  pinch->Reset();
  TurnPortrait(*navi);
}

void CharaZoom::TurnPortrait(NaviChara& navi) {
  engine::SceneObject* obj = navi.gameObject();
  // Starts from neutral values, so a second call does not build on the turn, scale or offset of
  // the last one.
  obj->SetLocalPosition({0.0f, 0.0f, 0.0f});
  obj->SetLocalScale({1.0f, 1.0f, 1.0f});
  obj->SetLocalEulerZ(0.0f);
  CharaBase* portrait = navi.GetCharaBase();
  if (portrait) {
    portrait->gameObject()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    portrait->gameObject()->SetLocalEulerZ(0.0f);
    portrait->SetRate({1.0f, 1.0f});
  }
  obj->SetLocalEulerZ(90.0f);
  if (!portrait) return;
  // Only shrinks: a rate of 0.8 is used as it is, 1.3 becomes 1.
  const float rate = std::min(portrait->GetScaleRate(1138.0f, 640.0f), 1.0f);
  obj->SetLocalScale({rate, rate, 1.0f});
  const engine::Vec2 offset = portrait->GetPivotOffset();
  obj->SetLocalPosition({offset.x, offset.y, 0.0f});
  // Her holder would put her back, unturned, where the caller's page had her.
  portrait->HoldPlace();
}

void CharaZoom::Open() {
  // A second Open without a close keeps the entry it has, so the view is not registered twice.
  if (!_backButtonInterfaceClass) {
    _backButtonInterfaceClass =
        BackButtonInterfaceClass::Create({this, "CharaZoom", [this] { CloseByBackBtn(); }});
  }
  if (engine::SceneObject* bg = _objBG.get()) {
    // Turned, the background's height lies across the screen; the scale of 1138/640, about 1.78,
    // makes a height of 640 span 1138.
    bg->SetLocalEulerZ(90.0f);
    bg->SetLocalScale({kBgScale, kBgScale, 1.0f});
  }
  if (engine::SceneObject* root = _sceneObject.get()) root->SetActive(true);
  // Stopped first so that two routines never count and fade the same buttons.
  _hideUICoroutine.Stop();
  if (engine::Component* runner = SystemRunner())
    _hideUICoroutine = runner->StartRoutine(HideUICoroutine());
}

void CharaZoom::Close() {
  if (_backButtonInterfaceClass) {
    // CloseByBackBtn clears the member while the entry's function is running; this copy keeps the
    // entry alive until that call returns.
    std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceClass;
    entry->BackButtonFunc();
    return;
  }
  CloseByBackBtn();
}

void CharaZoom::CloseByBackBtn() {
  // Cleared so that the next Open makes a fresh entry and a further Close does not use the spent
  // one.
  _backButtonInterfaceClass = nullptr;
  _hideUICoroutine.Stop();
  if (engine::SceneObject* bg = _objBG.get()) {
    bg->SetLocalEulerZ(0.0f);
    bg->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (engine::SceneObject* root = _sceneObject.get()) root->SetActive(false);
  // Comes last, when the view is already hidden and its background upright, so the caller's action
  // has the final word on both.
  if (_closeAction) _closeAction();
}

bool CharaZoom::IsOpen() const {
  const engine::SceneObject* root = _sceneObject.get();
  return root && root->activeSelf();
}

void CharaZoom::SetActiveVoiceBtn(bool shown) {
  _isActiveBtnVoice = shown;
  if (ButtonAction* voice = _btnVoice.get()) voice->gameObject()->SetActive(shown);
}

std::vector<ButtonAction*> CharaZoom::FadingButtons() const {
  std::vector<ButtonAction*> buttons;
  for (ButtonAction* button : {_btnAppearanceChange.get(), _btnBack.get()}) {
    if (button) buttons.push_back(button);
  }
  // A voice button switched off by SetActiveVoiceBtn is left out of fading and of the inert state.
  if (_isActiveBtnVoice && _btnVoice) buttons.push_back(_btnVoice.get());
  return buttons;
}

void CharaZoom::SetButtonAlpha(ButtonAction& button, float alpha) {
  engine::Color color = button._color;
  color.a = alpha;
  button.SetColor(color);
  // Its caption is drawn apart from its picture.
  for (auto* caption : button.gameObject()->GetComponentsInChildren<engine::TextLabel>(true)) {
    engine::Color text = caption->color();
    text.a = alpha;
    caption->SetColor(text);
  }
}

void CharaZoom::UpdateBtnAlpha(float alpha) {
  for (ButtonAction* button : FadingButtons()) SetButtonAlpha(*button, alpha);
}

void CharaZoom::SetBtnInvalid(bool invalid) {
  for (ButtonAction* button : FadingButtons()) {
    button->SetActive(!invalid);
    button->_invalid_flg = invalid;
  }
}

engine::Routine CharaZoom::HideUICoroutine() {
  std::weak_ptr<bool> alive = _alive;
  int32_t timer = 0;
  while (alive.lock()) {
    // The buttons go inert as the fade begins, at timer 120 with alpha still 1, not when it ends.
    // A touch later in the same pass overrides both and restarts the count.
    if (timer >= kStayFrames) {
      UpdateBtnAlpha(ButtonAlpha(timer));
      SetBtnInvalid(true);
    }
    ++timer;
    if (TouchedThisFrame()) {
      timer = 0;
      UpdateBtnAlpha(1.0f);
      SetBtnInvalid(false);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine CharaZoom::ChangeAppearanceCoroutine() {
  std::weak_ptr<bool> alive = _alive;
  NaviChara* navi = _naviChara.get();
  engine::Component* runner = SystemRunner();
  if (!navi || !_charaDataEx || !runner) co_return;
  // The current look is read from the navigator, not remembered here, so the step is right even
  // after something else changed her.
  const std::string key =
      NextCostumeKey(*_charaDataEx, StdChara::CharaFormat(navi->GetPose(), navi->GetCostume()));
  if (key.empty()) co_return;
  const LookLoads::Look look = LookLoads::Of(key);
  const int32_t chara = _charaDataEx->_chara_id;
  LookLoads::Start(runner, chara, look, _assetKey);
  GameLib::GameMgr::ShowIndicator(true);
  co_await LookLoads::Wait(_assetKey, kLoadWaitFrames);
  // The view or the navigator may have gone during the wait, so both are looked up again. A wait
  // that ran out of frames still goes on to change the look.
  if (alive.lock() && (navi = _naviChara.get()))
    navi->SetChara(chara, look.pose, look.costume, static_cast<int32_t>(StdChara::FACE::BASIC),
                   false, false);
  co_await engine::NextFrame{};
  if (alive.lock()) SetupNaviCharaTransform();
  // Reached on every path after the indicator went up, even with the view gone, so it cannot stay
  // on screen.
  GameLib::GameMgr::ShowIndicator(false);
}
