#include "chara/growth/ability/AbilityTab.h"

#include <optional>
#include <string>

#include "chara/detail/hub/ComponentTab.h"
#include "chara/growth/ability/AbilityPage.h"

namespace Chara::Appearance::Ability {

namespace {

constexpr const char* kAssetKey = "CharaListManager_NeedRelease";

class AbilityTab : public CharaDetailTab {
 public:
  explicit AbilityTab(TopPage* page) : _page(page) {
    _model->data.Init();  // the two masters, once per hub
    _model->web.Init(kAssetKey);
    page->Init(_model);
    page->Close();
  }
  void Setup(int32_t man_id, const std::optional<std::string>& param) override {
    _model->man_id = man_id;
    if (param) _model->appearance = *param;
  }
  void Open() override {
    if (!_page) return;
    _page->Setup();
    _page->Open();
  }
  void Close() override {
    if (_page) _page->Close();
  }

 private:
  std::shared_ptr<PageModel> _model = std::make_shared<PageModel>();
  engine::ObjRef<TopPage> _page;
};

}  // namespace

std::unique_ptr<CharaDetailTab> MakeAbilityTab(const CharaDetailTabContext& context) {
  auto* page = InstantiateTab<TopPage>(context, TopPage::TEMPLATE, "AbilityParent");
  if (!page) return nullptr;
  return std::make_unique<AbilityTab>(page);
}

}  // namespace Chara::Appearance::Ability
