/*
 * Puts the costume ability page into the hub as a tab and opens it only once its pictures are
 * ready. Setup stores the card id and costume in a page model shared with TopPage, and Open starts
 * a routine that fills the page, requests the assets, waits for them and shows it. A serial number
 * shared between the tab and its routines lets a later Open or Close cancel an opening still under
 * way. The image sheet wait is also used on its own for the ability help.
 */
#include "chara/growth/ability/AbilityTab.h"

#include <optional>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/hub/ComponentTab.h"
#include "chara/growth/ability/AbilityPage.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "display/sprite/DelaySprite.h"
#include "engine/time/Routine.h"

namespace Chara::Appearance::Ability {

namespace {

// Requests and the wait in OpenCoroutine must share this key, or the page would open before its
// pictures are held.
constexpr const char* kAssetKey = "CharaListManager_NeedRelease";
// The sheets the page, its dialogs and its help draw from.
constexpr const char* kPageSheets[] = {"common/c32_ui_v5.png", "common/hotaru.png",
                                       "character/help_subSkill.png"};
// The present tab's favour items (item category 8).
constexpr const char* kFavorItems = "8";

class AbilityTab : public CharaDetailTab {
 public:
  // The page keeps only a weak pointer to the model, so this tab is its owner and a running
  // opening holds a further reference.
  AbilityTab(TopPage* page, const CharaDetailTabContext& context) : _page(page) {
    CharaDetail* hub = context.hub;
    _model->navi = context.navi;
    _model->data.Init();  // the two masters, once per hub
    _model->web.Init(kAssetKey);
    page->Init(_model, context.sort_filter, [hub] {
      if (hub) hub->ChangeTab(CharaMenu::PRESENT, std::string(kFavorItems));
    });
    page->Close();
  }
  // Only stores the values; the page is rebuilt from them in the next Open, so this has to come
  // first.
  void Setup(int32_t man_id, const std::optional<std::string>& param) override {
    _model->man_id = man_id;
    if (param) _model->appearance = *param;
  }
  void Open() override {
    GameLib::GameMgr* game = GameLib::GameMgr::IfCreated();
    engine::Component* runner = game ? game->GetSystemScenebehaviour() : nullptr;
    if (!runner || !_page) return;
    runner->StartRoutine(OpenCoroutine(runner, ++*_openSerial));
  }
  void Close() override {
    // Raising the serial makes a waiting opening stale: opened as 1, closed as 2, reopened as 3,
    // the first routine still compares with 1 and shows nothing.
    ++*_openSerial;
    if (_page) _page->Close();
  }

 private:
  // Under the busy indicator: the page's data, the heroine's standing picture, the item
  // pictures the result dialog shows parameter-up skills by and the page's image sheets, then
  // the page. A close or another opening meanwhile takes the indicator down and opens nothing.
  engine::Routine OpenCoroutine(engine::Component* runner, int serial) {
    // The tab can be destroyed while the routine waits. After the first wait the code uses these
    // local copies and no member, and a destroyed tab counts as a stale serial because the lock
    // fails.
    std::weak_ptr<int> alive = _openSerial;
    const auto current = [&alive, serial] {
      const auto now = alive.lock();
      return now && *now == serial;
    };
    const auto model = _model;
    engine::ObjRef<TopPage> page = _page;
    if (GameLib::GameMgr* game = GameLib::GameMgr::IfCreated()) game->StartIndicatorPanel(0.5f);
    co_await engine::NextFrame{};
    if (current() && page) {
      // The page rebuilds its offers from the card here, before the loop below reads the
      // parameter-up list.
      page->Setup();
      GameLib::GameMgr* game = GameLib::GameMgr::IfCreated();
      const auto card = game ? game->GetCharaData(model->man_id) : nullptr;
      auto assets = GameLib::GameAssetMgr::GetInstance();
      if (card) {
        const auto costume = card->_appearance_data.find(model->appearance);
        if (costume != card->_appearance_data.end()) {
          assets->StartLoadAsset_Chara(runner, card->_chara_id, costume->second->_pose,
                                       costume->second->_costume, kAssetKey);
        }
      }
      for (const auto& ability : model->data.GetDataManager()._paramUpSkillAbilityDataList) {
        const auto skill =
            ability ? GameLib::GameMgr::GetSkillData(ability->GetSkillId()) : nullptr;
        if (!skill || !skill->IsParamUp()) continue;
        assets->StartLoadAsset_Item(runner, Resource::GetImageId_fromItemId(skill->_item_id),
                                    kAssetKey);
        // One item picture is requested per frame, which spreads the requests out.
        co_await engine::NextFrame{};
      }
      while (current() && !GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(kAssetKey))
        co_await engine::NextFrame{};
      co_await WaitForPageSheets();
      // Tested again because the tab may have closed during the waits above.
      if (current() && page) page->Open();
    }
    // Stands outside the condition so that a cancelled opening also ends the indicator it started.
    if (GameLib::GameMgr* game = GameLib::GameMgr::IfCreated()) game->EndIndicatorPanel();
  }

  std::shared_ptr<PageModel> _model = std::make_shared<PageModel>();
  engine::ObjRef<TopPage> _page;
  std::shared_ptr<int> _openSerial = std::make_shared<int>(0);
};

}  // namespace

engine::Routine WaitForPageSheets() {
  // All sheets are requested before the wait begins, so they load together instead of one after
  // another.
  for (const char* sheet : kPageSheets) DelaySprite::RequestLoadImg(sheet);
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
}

// The opener is taken by value, which keeps it alive until the sheets are held.
engine::Routine OpenHelpDialogCoroutine(std::shared_ptr<Growth::HelpDialogOpener> help) {
  co_await WaitForPageSheets();
  help->Open();
}

std::unique_ptr<CharaDetailTab> MakeAbilityTab(const CharaDetailTabContext& context) {
  auto* page = InstantiateTab<TopPage>(context, TopPage::TEMPLATE, "AbilityParent");
  if (!page) return nullptr;
  return std::make_unique<AbilityTab>(page, context);
}

}  // namespace Chara::Appearance::Ability
