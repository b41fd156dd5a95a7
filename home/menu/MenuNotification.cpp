/*
 * Runs the menu's shortcut buttons with their counts, the event-result button, and the animations
 * that show and hide the bar. Init looks up the parts once but binds actions and counts on every
 * call; UpdateNotification later refreshes just the numbers. The animation is a named routine on
 * the game's system behaviour, and _isAnim blocks scene changes while it runs. If the bar is
 * deactivated midway, the routine leaves a flag and OnEnable plays the animation again.
 */
#include "home/menu/MenuNotification.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserInfo.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/data/MenuDataManager.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(MenuNotification)

namespace {

// StopMyCoroutine finds the routine by this name, so starting and stopping must use the same one.
constexpr const char* kAnimRoutine = "MenuNotificationAnim";

// Null once the game manager is gone: a bar destroyed after it must not make a new one.
GameLib::GameMgrSceneBehaviour* System() {
  if (!GameLib::GameMgr::IsCreated()) return nullptr;
  return GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
}

}  // namespace

// A row's index is also its index in _buttons. It joins the button's path, the scene it loads and
// the function that reads its count.
const std::array<MenuNotification::Shortcut, 6> MenuNotification::kShortcuts = {{
    {"FooterMenu_bg/button_box", "present", [](UserInfo& u) { return u.PresentNum; }},
    {"FooterMenu_bg/button_challenge", "challenge", [](UserInfo& u) { return u.challengeNum; }},
    {"FooterMenu_bg/button_bingo", "bingo", [](UserInfo& u) { return u.BingoNum; }},
    {"FooterMenu_bg/button_friend", "friend", [](UserInfo& u) { return u.FriendOffsetNum; }},
    {"FooterMenu_bg/button_injury", "treatment", [](UserInfo& u) { return u.injuryPlayerNum(); }},
    {"FooterMenu_bg/button_scenario", "scenario_select",
     [](UserInfo& u) { return u.notYetReadScenarioNum; }},
}};

void MenuNotification::Init(MenuVer5* menu) {
  engine::SceneObject* root = gameObject();
  // The lookups are skipped on later calls, while everything below is bound afresh.
  if (!_found) {
    _found = true;
    for (size_t i = 0; i < kShortcuts.size(); ++i)
      _buttons[i] = NotificationBtn(root->Find(kShortcuts[i].path));
    _btnEvent = NotificationBtn(root->Find("FooterMenu_bg/button_event"));
    if (auto* close = root->Find("FooterMenu_bg/Button_hide"))
      _btnClose = close->GetComponent<ButtonAction2>();
    if (auto* open = root->Find("FooterMenu_bg/Button_show"))
      _btnOpen = open->GetComponent<ButtonAction2>();
    _notificationIcon = NotificationIcon(root->Find("FooterMenu_bg/Button_show/unread_bg"));
    _animNotification = root->GetComponent<engine::Animator>();
  }
  UserInfo& info = *UserInfo::GetInstance();
  for (size_t i = 0; i < kShortcuts.size(); ++i) {
    const std::string scene = kShortcuts[i].scene;
    _buttons[i].Init([this, scene] { ChangeScene(scene); }, kShortcuts[i].count(info));
  }
  InitEventButton(menu);
  if (_btnClose)
    _btnClose->SetActionFunction([this] { PlayAnimation(kHide, [this] { SetBarIn(false); }); });
  if (_btnOpen)
    _btnOpen->SetActionFunction([this] { PlayAnimation(kShow, [this] { SetBarIn(true); }); });
  // The bar state must be set before UpdateNotification, which reads the close button's active
  // state to decide whether the total is hidden.
  SetBarIn(true);
  _notificationIcon.SetActive(false);
  UpdateNotification();
}

std::string MenuNotification::EventResultScene(const MenuDataManager& data) {
  constexpr std::string_view kScheme = "scene://";
  const DateTime at = data.GetInitDateTime();
  for (const auto& event : data.GetEventDataMList()) {
    if (!event || !event->IsResult(at) || !event->_transition_result.starts_with(kScheme)) continue;
    return event->_transition_result.substr(kScheme.size());
  }
  return {};
}

void MenuNotification::InitEventButton(const MenuVer5* menu) {
  std::string scene = menu ? EventResultScene(menu->GetMenuDataManager()) : std::string();
  // The name comes from event data, so it has to be one a link may open. A refused name is logged
  // and cleared, which hides the button like having no result at all.
  if (!scene.empty() && !FadeManager::IsLinkTarget(scene)) {
    engine::LogWarning("MenuNotification: event result \"" + scene +
                       "\" names no scene a link may open");
    scene.clear();
  }
  _btnEvent.SetActive(!scene.empty());
  if (scene.empty()) return;
  // The count is a fixed 1, not a tally; EnableExclamation then asks for the mark.
  _btnEvent.Init([this, scene] { ChangeScene(scene); }, 1);
  _btnEvent.EnableExclamation();
}

void MenuNotification::SetBarIn(bool in) {
  if (_btnClose) _btnClose->gameObject()->SetActive(in);
  if (_btnOpen) _btnOpen->gameObject()->SetActive(!in);
  // The icon needs no hiding when the bar is in: it is a child of the open button, which has just
  // been hidden. When the bar goes away, a total of 0 keeps the icon off.
  if (!in) _notificationIcon.SetActive(_notificationIcon.Num() > 0);
}

void MenuNotification::UpdateNotification() {
  UserInfo& info = *UserInfo::GetInstance();
  int32_t total = 0;
  for (size_t i = 0; i < kShortcuts.size(); ++i) {
    const int32_t count = kShortcuts[i].count(info);
    _buttons[i].SetNum(count);
    // Counts of 2, 0, 1, 0, 0 and 3 give a total of 6. The event button is not part of the sum.
    total += count;
  }
  _notificationIcon.SetNum(total);
  // The total shows only while the bar is out.
  if (_btnClose && _btnClose->gameObject()->activeSelf()) _notificationIcon.SetActive(false);
}

void MenuNotification::ShowNotification() {
  // The total disappears before the animation starts, while the buttons swap only at its end.
  _notificationIcon.SetActive(false);
  PlayAnimation(kShow, [this] { SetBarIn(true); });
}

void MenuNotification::ChangeScene(const std::string& scene) {
  // A press during the show or hide animation is dropped, not queued.
  if (_isAnim) return;
  FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void MenuNotification::PlayAnimation(const std::string& state, std::function<void()> end) {
  _animeEndFunc = std::move(end);
  if (_isAnim) return;
  // The routine belongs to the system behaviour, not to the bar, so it can watch the bar being
  // deactivated. Without that behaviour nothing is played.
  if (GameLib::GameMgrSceneBehaviour* system = System())
    system->StartRoutine(AnimCoroutine(state), kAnimRoutine);
}

engine::Routine MenuNotification::AnimCoroutine(std::string state) {
  _animStateName = state;
  // A fresh start cancels a pending replay; the state name saved above is what OnEnable would
  // play.
  _isOnEnableAnime = false;
  _isAnim = true;
  engine::Animator* animator = _animNotification.get();
  // If the animation cannot start, the end function does not run and the buttons stay as they
  // were.
  if (!animator || !animator->Play(state)) {
    _isAnim = false;
    co_return;
  }
  // The wait spans frames in which either object may be destroyed, so both are held as references
  // and tested each time.
  engine::ObjRef<engine::Animator> watched(animator);
  engine::ObjRef<engine::SceneObject> bar(gameObject());
  bool interrupted = false;
  co_await engine::WaitUntil{[&watched, &bar, &interrupted] {
    if (!watched || !bar) return true;
    if (!bar->activeInHierarchy()) {
      interrupted = true;
      return true;
    }
    // A normalized time of 1.0 is one full play, so the wait ends just past it.
    return watched->normalizedTime() > 1.0f;
  }};
  // An interruption leaves _animeEndFunc in place, so the replay can still finish with it.
  if (interrupted) {
    // Replayed from its start once the bar shows again.
    _isOnEnableAnime = true;
    if (watched) watched->SetEnabled(false);
  } else if (_animeEndFunc) {
    _animeEndFunc();
  }
  _isAnim = false;
}

void MenuNotification::OnEnable() {
  // An ordinary activation finds the flag down and returns here.
  if (!_isOnEnableAnime || _animStateName.empty() || !_animNotification) return;
  // The interrupted animation's animator was switched off: on again, and the flag cleared so
  // the replay is the only one.
  _animNotification->SetEnabled(true);
  _isOnEnableAnime = false;
  if (GameLib::GameMgrSceneBehaviour* system = System())
    system->StartRoutine(AnimCoroutine(_animStateName), kAnimRoutine);
}

void MenuNotification::StopMyCoroutine() {
  if (GameLib::GameMgrSceneBehaviour* system = System()) system->StopRoutine(kAnimRoutine);
  // A stopped routine never reaches its own last line, so the flag is cleared here; left set, it
  // would block ChangeScene and PlayAnimation.
  _isAnim = false;
}

void MenuNotification::OnDestroy() {
  // The system behaviour can outlive the bar, and the routine and its end function use `this`, so
  // it must be stopped here.
  StopMyCoroutine();
}
