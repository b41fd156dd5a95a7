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
#include "data/skill/SkillData.h"

namespace Chara::Appearance::Ability {

namespace {

constexpr const char* kAssetKey = "CharaListManager_NeedRelease";
// The present tab's favour items (item category 8).
constexpr const char* kFavorItems = "8";

class AbilityTab : public CharaDetailTab {
 public:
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
  void Setup(int32_t man_id, const std::optional<std::string>& param) override {
    _model->man_id = man_id;
    if (param) _model->appearance = *param;
  }
  void Open() override {
    if (!_page) return;
    _page->Setup();
    LoadItemPictures();
    _page->Open();
  }
  void Close() override {
    if (_page) _page->Close();
  }

 private:
  // The result dialog shows a parameter-up skill as its item's picture.
  void LoadItemPictures() const {
    GameLib::GameMgr* game = GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance().get()
                                                           : nullptr;
    engine::Component* runner = game ? game->GetSystemScenebehaviour() : nullptr;
    auto assets = GameLib::GameAssetMgr::GetInstance();
    for (const auto& ability : _model->data.GetDataManager()._paramUpSkillAbilityDataList) {
      const auto skill = ability ? GameLib::GameMgr::GetSkillData(ability->GetSkillId()) : nullptr;
      if (!skill || !skill->IsParamUp()) continue;
      assets->StartLoadAsset_Item(runner, Resource::GetImageId_fromItemId(skill->_item_id),
                                  kAssetKey);
    }
  }

  std::shared_ptr<PageModel> _model = std::make_shared<PageModel>();
  engine::ObjRef<TopPage> _page;
};

}  // namespace

std::unique_ptr<CharaDetailTab> MakeAbilityTab(const CharaDetailTabContext& context) {
  auto* page = InstantiateTab<TopPage>(context, TopPage::TEMPLATE, "AbilityParent");
  if (!page) return nullptr;
  return std::make_unique<AbilityTab>(page, context);
}

}  // namespace Chara::Appearance::Ability
