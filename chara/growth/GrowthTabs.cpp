#include "chara/growth/GrowthTabs.h"

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/growth/costume/CharaAppearance.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "chara/growth/present/CharaPresent.h"
#include "data/chara/AppearanceUserData.h"
#include "data/charascreen/CharaScreenState.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/record/NumberText.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

class AppearanceTab : public CharaDetailTab {
 public:
  explicit AppearanceTab(CharaAppearance* tab) : _tab(tab) {}
  void Setup(int32_t man_id, const std::optional<std::string>&) override {
    if (_tab) _tab->Setup(man_id);
  }
  void Open() override {
    if (_tab) _tab->Open();
  }
  void Close() override {
    if (_tab) _tab->Close();
  }

 private:
  engine::ObjRef<CharaAppearance> _tab;
};

class PresentTab : public CharaDetailTab {
 public:
  explicit PresentTab(CharaPresent* tab) : _tab(tab) {}
  void Setup(int32_t man_id, const std::optional<std::string>& param) override {
    // The opener's item category, or every growth item.
    const auto category = param ? NumberText::ParseInt32(*param) : std::nullopt;
    StdChara::_present_category = category.value_or(-1);
    if (_tab) _tab->Setup(man_id);
  }
  void Open() override {
    if (_tab) _tab->Open();
  }
  void Close() override {
    if (_tab) _tab->Close();
  }

 private:
  engine::ObjRef<CharaPresent> _tab;
};

}  // namespace

std::unique_ptr<CharaDetailTab> MakeCharaPresentTab(const CharaDetailTabContext& context) {
  engine::SceneObject* parent = context.parent ? context.parent : context.root;
  engine::SceneObject* made = engine::Instantiate(CharaPresent::TEMPLATE, parent);
  auto* tab = made ? made->GetComponent<CharaPresent>() : nullptr;
  if (!tab) {
    engine::LogError(std::string("CharaPresent: no tab from ") + CharaPresent::TEMPLATE);
    return nullptr;
  }
  made->SetName("CharaPresentParent");
  tab->Init(context.update_routine, context.root);
  engine::ObjRef<CharaPresent> self(tab);
  // After each present the list reloads with the new counts.
  tab->SetPresentCallback([self] {
    if (self) self->Setup(StdChara::_man_id);
  });
  tab->Close();
  return std::make_unique<PresentTab>(tab);
}

std::unique_ptr<CharaDetailTab> MakeCharaAppearanceTab(const CharaDetailTabContext& context) {
  engine::SceneObject* parent = context.parent ? context.parent : context.root;
  engine::SceneObject* made = engine::Instantiate(CharaAppearance::TEMPLATE, parent);
  auto* tab = made ? made->GetComponent<CharaAppearance>() : nullptr;
  if (!tab) {
    engine::LogError(std::string("CharaAppearance: no tab from ") + CharaAppearance::TEMPLATE);
    return nullptr;
  }
  made->SetName("CharaAppearanceParent");
  engine::SceneObject* dialogs = context.root ? context.root : made;
  engine::SceneObject* favor = engine::Instantiate(ConfirmCharaFavor::TEMPLATE, dialogs);
  tab->SetConfirmCharaFavor(favor ? favor->GetComponent<ConfirmCharaFavor>() : nullptr);
  CharaDetail* hub = context.hub;
  tab->Init(
      nullptr,
      [hub](int32_t menu, std::optional<std::string> param) {
        if (hub) hub->ChangeTab(menu, param);
      },
      context.update_routine,
      [hub](const StdChara::AppearanceUserData& costume) {
        if (hub) hub->ChangeTab(CharaMenu::ABILITY, costume.Appearance());
      },
      nullptr);
  tab->Close();
  return std::make_unique<AppearanceTab>(tab);
}

void LinkGrowthComponents() {
  PITCH_LINK_COMPONENT(CharaAppearance);
  PITCH_LINK_COMPONENT(CharaAppearanceUnit);
  PITCH_LINK_COMPONENT(ConfirmCharaFavor);
  PITCH_LINK_COMPONENT(CharaFavorPlusMinus);
  PITCH_LINK_COMPONENT(CharaCostumePointPlusMinus);
  PITCH_LINK_COMPONENT(CharaFavorItemUnit);
  PITCH_LINK_COMPONENT(CharaPresent);
  PITCH_LINK_COMPONENT(CharaItemUnit);
  PITCH_LINK_COMPONENT(CharaPresentPlusMuinus);
  PITCH_LINK_COMPONENT(ConfirmCharaPresent);
  PITCH_LINK_COMPONENT(ConfirmCharaResult);
}

}  // namespace Chara

void RegisterCharaGrowthComponents() {
  RegisterCharaDetailComponents();
  Chara::LinkGrowthComponents();
}
