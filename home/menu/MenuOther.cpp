/*
 * Wires the buttons under "FooterMenu_bg" and runs two routines: one keeps the news window until
 * it closes, the other fades the show button while the interface is hidden. Init finds the parts,
 * and InitOwnerRoomSetting must come after it because it works on what Init found. Hiding switches
 * the parts over, starts the fade and registers a back-key entry. Showing goes through that same
 * entry, whether the key or the button asked for it.
 */
#include "home/menu/MenuOther.h"

#include <algorithm>

#include "data/user/UserInfo.h"
#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "home/menu/MenuVer5.h"
#include "home/notice/InformationControll.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"

PITCH_REGISTER_COMPONENT(MenuOther)

namespace {

constexpr const char* kHideUIRoutine = "MenuOtherHideUI";
constexpr const char* kInformationRoutine = "MenuOtherInformation";

engine::ObjRef<ButtonAction2> ButtonAt(engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<ButtonAction2>() : nullptr;
}

// The button's caption is drawn apart from its picture: it fades with it.
void SetAlpha(engine::SceneObject* obj, float alpha) {
  if (!obj) return;
  for (auto* sprite : obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color color = sprite->color();
    color.a = alpha;
    sprite->SetColor(color);
  }
  for (auto* label : obj->GetComponentsInChildren<engine::TextLabel>(true)) {
    engine::Color color = label->color();
    color.a = alpha;
    label->SetColor(color);
  }
}

}  // namespace

// Constructor and destructor stand here, where InformationControll is a complete type: the
// unique_ptr member needs that to delete it.
MenuOther::MenuOther() = default;
MenuOther::~MenuOther() = default;

void MenuOther::Init(MenuVer5* menu) {
  _menu = menu;
  engine::SceneObject* parent = gameObject()->Find("FooterMenu_bg");
  _imageBtnParent = parent;
  if (!parent) return;
  _btnNews = NotificationBtn(parent->Find("button_news"));
  _objWindow = parent->Find("button_window");
  _btnWindowOn = ButtonAt(parent, "button_window/button_windowon");
  _btnWindowOff = ButtonAt(parent, "button_window/button_windowoff");
  _objChangeChara = parent->Find("button_CharaChange");
  _btnChangeChara = ButtonAt(parent, "button_CharaChange/button_content");
  _objChangeBG = parent->Find("button_BgEffect");
  _btnChangeBGEfectOn = ButtonAt(parent, "button_BgEffect/button_BgEffectOn");
  _btnChangeBGEfectOff = ButtonAt(parent, "button_BgEffect/button_BgEffectOff");
  _btnNews.Init([this] { OpenInfomation(); }, UserInfo::GetInstance()->InformationNum);
  SetActiveOwnerRoomBtn(false);
}

// The background switch is touched only when it is enabled, so a home with a single image does not
// get it shown from here.
void MenuOther::SetActiveOwnerRoomBtn(bool active) {
  engine::SetShown(_objWindow, active);
  engine::SetShown(_objChangeChara, active);
  if (_enableBtnChangeBG) engine::SetShown(_objChangeBG, active);
}

void MenuOther::OpenInfomation(std::function<void()> close) {
  // While the news window is open a second request is dropped, along with its `close`.
  if (_isOpeningInformation) return;
  _btnNews.SetNum(0);
  StartRoutine(OpenInfomationRoutine(std::move(close)), kInformationRoutine);
}

engine::Routine MenuOther::OpenInfomationRoutine(std::function<void()> close) {
  _isOpeningInformation = true;
  _information = std::make_unique<InformationControll>();
  InformationControll* information = _information.get();
  information->Open();
  co_await engine::WaitWhile{[information] { return information->IsOpen(); }};
  // The wait above uses a raw pointer to the window, so the window is freed only once the wait is
  // over. The flag falls before `close` runs, so `close` may open the news again.
  _information.reset();
  _isOpeningInformation = false;
  if (close) close();
}

void MenuOther::InitOwnerRoomSetting(OwnerRoomVer5::OwnerRoomVer5Manager* home) {
  // A change needs at least two images: with a list of one, or without a home, the button is off.
  _enableBtnChangeBG = home && home->GetResponceData()._BGImageIdList.size() > 1;
  SetActiveOwnerRoomBtn(true);
  engine::SetShown(_btnWindowOn, false);
  engine::SetShown(_btnWindowOff, true);
  if (_btnWindowOn)
    _btnWindowOn->SetActionFunction(
        [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(_showAction); });
  if (_btnWindowOff) _btnWindowOff->SetActionFunction([this] { BtnWindowOffAction(); });
  // The menu is kept across scenes and can outlast this home, so the callbacks hold a reference
  // they can test instead of the bare pointer.
  engine::ObjRef<OwnerRoomVer5::OwnerRoomVer5Manager> home_ref(home);
  if (_btnChangeChara)
    _btnChangeChara->SetActionFunction([home_ref] {
      if (home_ref) home_ref->ChangeChara();
    });
  engine::SetShown(_objChangeBG, _enableBtnChangeBG);
  if (!_enableBtnChangeBG) return;
  engine::SetShown(_btnChangeBGEfectOn, true);
  engine::SetShown(_btnChangeBGEfectOff, false);
  // Each button hides itself and shows the other: pressing On calls flip(false), which leaves Off
  // on screen. The callbacks copy `flip`, and with it the reference to the home, because this
  // local is gone when they run.
  const auto flip = [this, home_ref](bool on_shown) {
    if (home_ref) home_ref->ChangeBG();
    engine::SetShown(_btnChangeBGEfectOn, on_shown);
    engine::SetShown(_btnChangeBGEfectOff, !on_shown);
  };
  if (_btnChangeBGEfectOn) _btnChangeBGEfectOn->SetActionFunction([flip] { flip(false); });
  if (_btnChangeBGEfectOff) _btnChangeBGEfectOff->SetActionFunction([flip] { flip(true); });
}

void MenuOther::ShowWindowParts(bool shown) {
  // _objWindow itself is left alone here, since both switch buttons lie under it.
  engine::SetShown(_btnWindowOn, !shown);
  engine::SetShown(_btnWindowOff, shown);
  if (_menu) _menu->SwitchWindowDraw(shown);
  _btnNews.SetActive(shown);
  engine::SetShown(_objChangeChara, shown);
  if (_enableBtnChangeBG) engine::SetShown(_objChangeBG, shown);
}

void MenuOther::BtnWindowOffAction() {
  ShowWindowParts(false);
  StartRoutine(HideUIRoutine(), kHideUIRoutine);
  _isHidden = true;
  // The entry is kept as a member because the show button and OnDestroy both find the registration
  // through it.
  _showAction = {this, "MenuOtherShowUI", [this] { BtnWindowOnAction(); }};
  BackButtonInterfaceClass::RegisterBackButtonFunc(_showAction);
}

void MenuOther::BtnWindowOnAction() {
  _isHidden = false;
  ShowWindowParts(true);
  // The routine stops before the alpha is restored, or a later frame of it could fade the button
  // again.
  StopRoutine(kHideUIRoutine);
  // Shown again by the back key halfway through the fade: whole and pressable again.
  UpdateImageAlpha(1.0f);
  SetShowButtonUsable(true);
}

float MenuOther::FadeAlpha(int frames) {
  // Full for the first 120 frames, then a straight line down over 30: frame 135 gives 1 - 15/30 =
  // 0.5, frame 150 gives 0, and the max holds it there. The cast keeps the division out of
  // integers.
  if (frames < kStayFrames) return 1.0f;
  return std::max(0.0f, 1.0f - static_cast<float>(frames - kStayFrames) / kFadeFrames);
}

void MenuOther::SetShowButtonUsable(bool usable) {
  if (!_btnWindowOn) return;
  _btnWindowOn->SetActive(usable);
}

// Takes one step a frame and has no end of its own: BtnWindowOnAction stops it by name. The show
// button is unusable from the first step at kStayFrames until a press anywhere brings it back.
engine::Routine MenuOther::HideUIRoutine() {
  int counter = 0;
  while (true) {
    if (counter >= kStayFrames) {
      SetShowButtonUsable(false);
      UpdateImageAlpha(FadeAlpha(counter));
    }
    ++counter;
    // A quick tap is pressed and lifted between two frames: it is never seen held.
    engine::Engine* engine = engine::Engine::Current();
    if (engine && (engine->input().GetMouseButton(0) || engine->input().GetMouseButtonDown(0))) {
      // Holding the press resets the count every frame, so the idle time is counted from the
      // release.
      counter = 0;
      UpdateImageAlpha(1.0f);
      SetShowButtonUsable(true);
    }
    co_await engine::NextFrame{};
  }
}

void MenuOther::UpdateImageAlpha(float alpha) {
  if (_imageBtnParent) {
    if (auto* panel = _imageBtnParent->GetComponent<engine::SpriteRenderer>()) {
      engine::Color color = panel->color();
      // The panel is half transparent even at full strength: alpha 1.0 gives 0.5, and 0.5 gives
      // 0.25.
      color.a = alpha * 0.5f;
      panel->SetColor(color);
    }
  }
  if (_btnWindowOn) SetAlpha(_btnWindowOn->gameObject(), alpha);
}

void MenuOther::OnDestroy() {
  // The entry's callback captures this object, so a registration left behind would call into a
  // destroyed panel.
  if (auto entry = BackButtonInterfaceClass::GetRegistered(_showAction))
    BackButtonInterfaceClass::RemoveInterfaceClass(entry);
}
