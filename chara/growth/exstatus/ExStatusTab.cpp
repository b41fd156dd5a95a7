/*
 * Connects the ex-status page to the hub's tabs. MakeExStatusTab creates the page and a Controller
 * and wraps them in a tab; Setup stores the card's id, and Open starts a routine that loads the
 * sheets, fetches the points if needed and shows the page. Setup must come before Open, since the
 * routine finds the card by that id. Opening and closing share a serial number, which lets a later
 * call cancel an opening still in progress.
 */
#include "chara/growth/exstatus/ExStatusTab.h"

#include "chara/detail/hub/ComponentTab.h"
#include "chara/growth/exstatus/ExStatusPage.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"

namespace Chara::ExStatus {

namespace {

constexpr const char* kAssetKey = "CharaListManager_NeedRelease";
// The sheets the page and its dialogs draw from.
constexpr const char* kPageSheets[] = {"common/c32_ui_v5.png", "common/hotaru.png",
                                       "character/help_exStatus.png", "scout/scout_icon_Delay.png"};

class ExStatusTab : public CharaDetailTab {
 public:
  explicit ExStatusTab(std::unique_ptr<Controller> controller)
      : _controller(std::move(controller)) {}
  void Setup(int32_t man_id, const std::optional<std::string>&) override {
    _controller->Setup(man_id);
  }
  void Open() override {
    GameLib::GameMgrSceneBehaviour* runner =
        GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                      : nullptr;
    if (runner) runner->StartRoutine(_controller->OpenCoroutine());
  }
  void Close() override { _controller->Close(); }

 private:
  std::unique_ptr<Controller> _controller;
};

}  // namespace

// A null page is accepted: the requests still work, but an opening then shows nothing.
void Controller::Init(std::string asset_key, TopPage* page, NaviChara* navi) {
  _internalManager->Init(std::move(asset_key), navi);
  _webManager->Init(_internalManager);
  _topPage = page;
  if (page) {
    page->Init(_internalManager, _webManager);
    page->Close();
  }
}

engine::Routine Controller::OpenCoroutine() {
  // Each opening takes a new number. If this one gets 1 and Close raises it to 2 during a wait,
  // the check below finds 2 instead of 1 and the page stays shut.
  const int serial = ++*_openSerial;
  // Expires with the controller, so it must be checked after the waits before any member is used.
  std::weak_ptr<int> alive = _openSerial;
  // Shared copies keep both managers alive across the waits even if the controller goes.
  const auto manager = _internalManager;
  const auto web = _webManager;
  const auto card = manager->GetCharaDataEx();
  if (!card) co_return;
  for (const char* sheet : kPageSheets) DelaySprite::RequestLoadImg(sheet);
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  if (manager->NeedsOpenRequest()) {
    web->_webOpen.Execute(*card);
    while (web->_webOpen.IsLoading()) co_await engine::NextFrame{};
  }
  // A close or another opening meanwhile, or no open data of this card: no page.
  const auto serial_now = alive.lock();
  if (!serial_now || *serial_now != serial || manager->NeedsOpenRequest()) co_return;
  if (TopPage* page = _topPage.get()) {
    page->Setup();
    page->Open();
  }
}

void Controller::Close() {
  ++*_openSerial;
  if (TopPage* page = _topPage.get()) page->Close();
}

std::unique_ptr<CharaDetailTab> MakeExStatusTab(const CharaDetailTabContext& context) {
  auto* page = InstantiateTab<TopPage>(context, TopPage::TEMPLATE, "ExStatusParent");
  if (!page) return nullptr;
  auto controller = std::make_unique<Controller>();
  controller->Init(kAssetKey, page, context.navi);
  return std::make_unique<ExStatusTab>(std::move(controller));
}

}  // namespace Chara::ExStatus
