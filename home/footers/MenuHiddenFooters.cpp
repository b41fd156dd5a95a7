/*
 * Finds the buttons of a scene's footer bar and gives them their actions. The base Init runs the
 * kind's FindObj, then InitSub, and then binds the menu and scene-back buttons if they were found;
 * afterwards the scene picks which back button shows and what it does. A kind looks up just the
 * parts it has, and a reference left empty turns the calls on that part into no-ops. Scene changes
 * go through the fade manager.
 */
#include "home/footers/MenuHiddenFooters.h"

#include "display/text/Marquee2.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(MenuHiddenFooter)
PITCH_REGISTER_COMPONENT(MenuHiddenFooter_Chara)
PITCH_REGISTER_COMPONENT(MenuHiddenFooter_BackAndText)
PITCH_REGISTER_COMPONENT(MenuHiddenFooter_Playersbook)
PITCH_REGISTER_COMPONENT(MenuHiddenFooter_Scout)

namespace {

constexpr const char* kBar = "bar_black/";

void LoadScene(const std::string& scene) {
  FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

}  // namespace

// The path is taken below "bar_black/", so "footerButton_back" looks for
// "bar_black/footerButton_back". The result is null when the child or its button component is
// missing, and callers store that null as it is.
ButtonAction2* MenuHiddenFooterBase::ButtonAt(std::string_view path) const {
  engine::SceneObject* obj = gameObject()->Find(std::string(kBar) + std::string(path));
  return obj ? obj->GetComponent<ButtonAction2>() : nullptr;
}

std::function<void()> MenuHiddenFooterBase::HideAndLoad(std::string scene) {
  // The action keeps a reference that it tests when it runs, not `this`: with the footer gone it
  // skips the hiding and still loads the scene.
  engine::ObjRef<engine::SceneObject> footer(gameObject());
  return [footer, scene = std::move(scene)] {
    if (footer) footer->SetActive(false);
    LoadScene(scene);
  };
}

void MenuHiddenFooterBase::Init(std::function<void()> open_menu) {
  // FindObj has to come first, because InitSub and the bindings below work on the references it
  // fills.
  FindObj();
  InitSub();
  if (_btnMenu) {
    engine::ObjRef<engine::SceneObject> footer(gameObject());
    _btnMenu->SetActionFunction([footer, open_menu = std::move(open_menu)] {
      if (footer) footer->SetActive(false);
      if (open_menu) open_menu();
    });
  }
  // Both back buttons start hidden, so a scene that wants one calls EnableBtnBack or
  // EnableBtnSceneBack after Init.
  engine::SetShown(_btnBack, false);
  // Going back is the default action here. The plain back button gets none from Init; its action
  // comes from SetReturnActionFunction.
  if (_btnSceneBack) {
    _btnSceneBack->SetActionFunction(
        [] { FadeManager::GetInstance()->GoBack(FadeManager::FADE_SPEED_DEF); });
    engine::SetShown(_btnSceneBack, false);
  }
}

void MenuHiddenFooterBase::SetMessageText(const std::string& text) {
  // The scenes' own messages, some with coloured words; a line with its ticker scrolls.
  engine::TextLabel* label = _marquee.get();
  if (!label) return;
  label->SetMarkedText(text);
  if (auto* ticker = label->gameObject()->GetComponent<Marquee2>()) ticker->SetText(text);
}

void MenuHiddenFooterBase::SetReturnActionFunction(std::function<void()> action) {
  if (_btnBack) _btnBack->SetActionFunction(std::move(action));
}

void MenuHiddenFooterBase::SetReturnScene(std::optional<std::string> scene) {
  if (!_btnSceneBack) return;
  // This replaces the default bound by Init, so it must be called after it. An empty string still
  // counts as a scene; going back needs nullopt.
  _btnSceneBack->SetActionFunction([scene = std::move(scene)] {
    if (scene)
      LoadScene(*scene);
    else
      FadeManager::GetInstance()->GoBack(FadeManager::FADE_SPEED_DEF);
  });
}

void MenuHiddenFooterBase::InvalidBtnBack() {
  engine::SetShown(_btnBack, false);
  engine::SetShown(_btnSceneBack, false);
}

// The two back buttons exclude each other: showing one hides the other.
void MenuHiddenFooterBase::EnableBtnBack() {
  engine::SetShown(_btnBack, true);
  engine::SetShown(_btnSceneBack, false);
}

void MenuHiddenFooterBase::EnableBtnSceneBack() {
  engine::SetShown(_btnBack, false);
  engine::SetShown(_btnSceneBack, true);
}

void MenuHiddenFooter::FindObj() {
  _btnMenu = ButtonAt("footerButton_menu");
  _btnBack = ButtonAt("footerButton_back");
  _btnSceneBack = ButtonAt("footerButton_sceneback");
  if (engine::SceneObject* text = gameObject()->Find("bar_black/Text"))
    _marquee = text->GetComponent<engine::TextLabel>();
  _btnOwnerroom = ButtonAt("footerButton_ownerroom");
  _objBtnCover = gameObject()->Find("bar_black/btnCover");
  if (_btnOwnerroom) _btnOwnerroom->SetActionFunction(HideAndLoad(FadeManager::kHomeScene));
  // This kind starts with the home button showing; the two Enable overrides below hide it in
  // favour of a back button.
  engine::SetShown(_btnOwnerroom, true);
  engine::SetShown(_objBtnCover, false);
}

void MenuHiddenFooter::EnableBtnBack() {
  MenuHiddenFooterBase::EnableBtnBack();
  engine::SetShown(_btnOwnerroom, false);
}

void MenuHiddenFooter::EnableBtnSceneBack() {
  MenuHiddenFooterBase::EnableBtnSceneBack();
  engine::SetShown(_btnOwnerroom, false);
}

void MenuHiddenFooter::ActiveBtnCover() {
  engine::SetShown(_objBtnCover, true);
}

void MenuHiddenFooter::NotActiveBtnCover() {
  engine::SetShown(_objBtnCover, false);
}

// InvalidBtnBack alone does not bring the home button back after EnableBtnBack or
// EnableBtnSceneBack hid it; this call does.
void MenuHiddenFooter::EnableOwnerroomBack() {
  engine::SetShown(_btnOwnerroom, true);
  InvalidBtnBack();
}

void MenuHiddenFooter_Chara::FindObj() {
  _btnMenu = ButtonAt("footerButton_menu");
  if (engine::SceneObject* text = gameObject()->Find("bar_black/Text"))
    _marquee = text->GetComponent<engine::TextLabel>();
  _btnCharaList = ButtonAt("footerButton_charas");
  if (_btnCharaList) _btnCharaList->SetActionFunction(HideAndLoad("chara_list"));
  engine::SetShown(_btnCharaList, true);
  engine::SceneObject* buttons = gameObject()->Find("bar_black/buttons");
  for (int badge = 0; badge < kBadges; ++badge) {
    // Buttons and child names share the Badge order: index 2, SCENARIO, takes
    // "footerButton_scenario".
    _badges[badge] = NotificationBtn(buttons ? buttons->Find(kBadgeChildren[badge]) : nullptr);
    // Bound to a card by the character screen.
    _badges[badge].Init([] {}, 0);
  }
}

void MenuHiddenFooter_Chara::UpdateBtn(const HubActions& actions) {
  // An action left empty becomes a do-nothing function, which also replaces the "chara_list" load
  // bound in FindObj.
  if (_btnCharaList) _btnCharaList->SetActionFunction(actions.list ? actions.list : [] {});
  for (int badge = 0; badge < kBadges; ++badge) {
    const auto& action = actions.badges[badge];
    // With scenario_badge at 3, SCENARIO gets 3 and the other badges get 0.
    _badges[badge].Init(
        action ? action : [] {}, badge == SCENARIO ? actions.scenario_badge : 0);
  }
}

// The next UpdateBtn binds this button again, so the later of the two calls wins.
void MenuHiddenFooter_Chara::SetTrainingBtnAction(std::function<void()> action) {
  _badges[TRAINING].Init(std::move(action), 0);
}

// There is no menu button in this kind: HasMenuButton is false and the open_menu passed to Init is
// dropped.
void MenuHiddenFooter_BackAndText::FindObj() {
  _btnBack = ButtonAt("footerButton_back");
  _btnSceneBack = ButtonAt("footerButton_sceneback");
  if (engine::SceneObject* text = gameObject()->Find("bar_black/Text"))
    _marquee = text->GetComponent<engine::TextLabel>();
}

// The cover is not hidden here but in InitSub, which Init runs once this reference is set.
void MenuHiddenFooter_Playersbook::FindObj() {
  _btnMenu = ButtonAt("footerButton_menu");
  _objBtnCover = gameObject()->Find("bar_black/btnCover");
}

void MenuHiddenFooter_Playersbook::ActiveBtnCover() {
  engine::SetShown(_objBtnCover, true);
}

// Once shown, the cover would otherwise stay until the footer goes.
void MenuHiddenFooter_Playersbook::NotActiveBtnCover() {
  engine::SetShown(_objBtnCover, false);
}

void MenuHiddenFooter_Scout::FindObj() {
  _btnMenu = ButtonAt("footerButton_menu");
  _btnOwnerroom = ButtonAt("footerButton_ownerroom");
  _objBtnCover = gameObject()->Find("bar_black/btnCover");
  engine::SceneObject* buttons = gameObject()->Find("bar_black/buttons");
  _btnScout = NotificationBtn(buttons ? buttons->Find("footerButton_scout") : nullptr);
  _btnShop = NotificationBtn(buttons ? buttons->Find("footerButton_shop") : nullptr);
  engine::SetShown(_objBtnCover, false);
  if (_btnOwnerroom) _btnOwnerroom->SetActionFunction(HideAndLoad(FadeManager::kHomeScene));
  // Unlike the home button, these two are NotificationBtn, so their actions are bound together
  // with a count, here 0.
  _btnScout.Init(HideAndLoad("scout_ver5"), 0);
  _btnShop.Init(HideAndLoad("shop"), 0);
}

void MenuHiddenFooter_Scout::ActiveBtnCover() {
  engine::SetShown(_objBtnCover, true);
}

void MenuHiddenFooter_Scout::NotActiveBtnCover() {
  engine::SetShown(_objBtnCover, false);
}
