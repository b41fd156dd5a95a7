/*
 * Switches the status window between its pages, making each on first use and keeping it for later
 * visits. The Setup calls store the card and go through ChangePage, which starts
 * ChangePageCoroutine on the system object; that routine hides the pages, loads the wanted one,
 * fills it and shows it. `_nowPageType` names the page last asked for and decides whether a
 * finished load may still show its page. Init must come before the first change, because pages are
 * made below the scene object it stores and load under its asset key.
 */
#include "navi/status/CharaStatusWindow.h"

#include "navi/status/GameRecordPage.h"
#include "navi/status/MainStatusPage.h"
#include "navi/status/ProfilePages.h"
#include "navi/status/SkillPage.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace CharaStatusWindow {

namespace {

// A new page type needs a case here and in PageTemplate; on a null result CreatePage logs an error
// and gives up.
std::unique_ptr<CharaStatusPage::CharaStatusPageBase> MakePage(CharaStatusWindow::PageType type) {
  using PageType = CharaStatusWindow::PageType;
  switch (type) {
    case PageType::Main:
      return std::make_unique<CharaStatusPage::MainStatusPage>();
    case PageType::Skill:
      return std::make_unique<CharaStatusPage::SkillPage>();
    case PageType::GameRecord:
      return std::make_unique<CharaStatusPage::GameRecordPage>();
    case PageType::Profile:
      return std::make_unique<CharaStatusPage::ProfilePage>();
    case PageType::Comment:
      return std::make_unique<CharaStatusPage::CommentPage>();
    case PageType::End:
      break;
  }
  return nullptr;
}

}  // namespace

const char* CharaStatusWindow::PageTemplate(PageType type) {
  switch (type) {
    case PageType::Main:
      return "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus1_Main_v5";
    case PageType::Skill:
      return "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus2_Skill_v5";
    case PageType::GameRecord:
      return "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus3_GameRecord_v5";
    case PageType::Profile:
      return "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus4_Profile_v5";
    case PageType::Comment:
      return "Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus5_Comment_v5";
    case PageType::End:
      break;
  }
  return "";
}

// Relies on the page types being consecutive with End last: the page just before End steps to
// End's value and so wraps to Main.
CharaStatusWindow::PageType CharaStatusWindow::NextPage(PageType type) {
  const int32_t next = static_cast<int32_t>(type) + 1;
  return next >= static_cast<int32_t>(PageType::End) ? PageType::Main : static_cast<PageType>(next);
}

CharaStatusWindow::~CharaStatusWindow() {
  *_alive = false;
}

void CharaStatusWindow::Init(engine::SceneObject* scene_object, std::string asset_key) {
  _sceneObject = scene_object;
  _assetKey = std::move(asset_key);
  engine::SceneObject* button =
      scene_object ? scene_object->Find("btn_change_status_page") : nullptr;
  _btnNextPage = button ? button->GetComponent<ButtonAction>() : nullptr;
  if (ButtonAction* next = _btnNextPage.get()) {
    // The button may fire after this window object is gone, so the handler holds a weak reference
    // and tests it before touching `this`. It reads the page at the press, so each press steps on
    // from the page current at that moment.
    std::weak_ptr<bool> alive = _alive;
    next->SetActionFunction([this, alive] {
      if (alive.lock()) ChangePage(NextPage(_nowPageType));
    });
  }
}

void CharaStatusWindow::Open() {
  if (engine::SceneObject* obj = _sceneObject.get()) obj->SetActive(true);
}

void CharaStatusWindow::Close() {
  if (engine::SceneObject* obj = _sceneObject.get()) obj->SetActive(false);
}

void CharaStatusWindow::SetupToTopPage(Card card) {
  _charaDataEx = std::move(card);
  ChangePage(PageType::Main);
}

void CharaStatusWindow::SetupToNowPage(Card card) {
  _charaDataEx = std::move(card);
  ChangePage(_nowPageType);
}

// The target is recorded before the change, so it is kept even when ChangePage finds no system
// object and starts no routine; a later SetupToNowPage then asks for it again.
void CharaStatusWindow::SetupToTargetPage(Card card, PageType type) {
  _nowPageType = type;
  _charaDataEx = std::move(card);
  ChangePage(type);
}

void CharaStatusWindow::SetActiveChangeBtn(bool shown) {
  if (ButtonAction* next = _btnNextPage.get()) next->gameObject()->SetActive(shown);
}

void CharaStatusWindow::SetOffsetOrder(int32_t offset) {
  // Passes the difference, as the objects already carry the previous offset: going from 10 to 25
  // passes 15, and repeating 25 passes 0.
  Common::SetOffsetOrder_All(_sceneObject.get(), offset - _orderOffset);
  _orderOffset = offset;
}

CharaStatusPage::CharaStatusPageBase* CharaStatusWindow::GetPage(PageType type) const {
  const auto it = _charaStatusPageDic.find(type);
  return it == _charaStatusPageDic.end() ? nullptr : it->second.get();
}

CharaStatusPage::CharaStatusPageBase* CharaStatusWindow::CreatePage(PageType type) {
  engine::SceneObject* instance = engine::Instantiate(PageTemplate(type), _sceneObject.get());
  std::unique_ptr<CharaStatusPage::CharaStatusPageBase> page = MakePage(type);
  // Nothing is stored on failure, so the next visit to this page tries again.
  if (!instance || !page) {
    engine::LogError("CharaStatusWindow: page " + std::to_string(static_cast<int32_t>(type)) +
                     " cannot be made");
    return nullptr;
  }
  // Earlier SetOffsetOrder calls did not reach this new instance, so it takes the whole offset
  // instead of a difference.
  if (_orderOffset != 0) Common::SetOffsetOrder_All(instance, _orderOffset);
  page->Init(instance);
  page->SetActive(false);
  CharaStatusPage::CharaStatusPageBase* made = page.get();
  _charaStatusPageDic[type] = std::move(page);
  return made;
}

void CharaStatusWindow::ChangePage(PageType type) {
  // Cleared at once, so a caller waiting on it never sees the end of an earlier change.
  _isEndLoad = false;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  GameLib::GameMgrSceneBehaviour* runner = mgr ? mgr->GetSystemScenebehaviour() : nullptr;
  if (!runner || !_charaDataEx) {
    engine::LogError("CharaStatusWindow: no card or no system object for the page change");
    // Callers wait for the end: it comes at once, with nothing shown.
    _isEndLoad = true;
    return;
  }
  // The routine gets its own Card, so a Setup call that replaces `_charaDataEx` during the load
  // does not change the card this load works with.
  runner->StartRoutine(ChangePageCoroutine(type, _charaDataEx));
}

engine::Routine CharaStatusWindow::ChangePageCoroutine(PageType type, Card card) {
  std::weak_ptr<bool> alive = _alive;
  if (GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated()) mgr->StartIndicatorPanel(0.0f);
  _isEndLoad = false;
  // Overwriting this retires a load still running: if Skill is asked for while Main loads, Main's
  // routine finds Skill here when it resumes and neither fills nor shows its page.
  _nowPageType = type;
  for (auto& [made_type, page] : _charaStatusPageDic) page->SetActive(false);
  CharaStatusPage::CharaStatusPageBase* page = GetPage(type);
  if (!page) page = CreatePage(type);
  if (page) {
    engine::Routine load = page->LoadCoroutine(*card, _assetKey);
    co_await load;
  }
  // The window and the pages it owns may be destroyed during the wait, so this test comes before
  // any member is read. The indicator raised at the start is lowered on this exit too, or it would
  // stay up.
  if (!alive.lock()) {
    GameLib::GameMgr::ShowIndicator(false);
    co_return;
  }
  // A later change started meanwhile owns the page now.
  if (_nowPageType == type && page) {
    page->Setup(*card);
    page->SetActive(true);
  }
  _isEndLoad = _nowPageType == type;
  GameLib::GameMgr::ShowIndicator(false);
}

// On false `_charaStatusWindow` has not been given a scene object, so Open and Close on it have no
// effect.
bool CharaStatusWindowController::Init(engine::SceneObject* parent, std::string asset_key) {
  engine::SceneObject* window = engine::Instantiate(CharaStatusWindow::kTemplate, parent);
  if (!window) {
    engine::LogError("CharaStatusWindowController: the window template cannot be made");
    return false;
  }
  _charaStatusWindow->Init(window, std::move(asset_key));
  return true;
}

}  // namespace CharaStatusWindow
