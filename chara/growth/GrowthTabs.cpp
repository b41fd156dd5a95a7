/*
 * Builds the present, costume and scenario tabs for the hub and links the components their
 * templates use. Each maker instantiates its tab, initialises it, closes it and returns it wrapped
 * in a ComponentTab, or returns null when the tab could not be made. The tabs reach the hub only
 * through callbacks handed over here, while the present tab also works with values shared through
 * StdChara. RegisterCharaGrowthComponents gathers the link functions of the growth features into
 * one call.
 */
#include "chara/growth/GrowthTabs.h"

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/hub/ComponentTab.h"
#include "chara/growth/ability/AbilityDialogs.h"
#include "chara/growth/ability/AbilityPage.h"
#include "chara/growth/ability/AbilityTab.h"
#include "chara/growth/costume/CharaAppearance.h"
#include "chara/growth/costume/CharaAppearanceDetail.h"
#include "chara/growth/exstatus/ExStatusPage.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "chara/growth/mixer/SkillMixerManager.h"
#include "chara/growth/present/CharaPresent.h"
#include "chara/growth/scenario/CharaScenario.h"
#include "chara/growth/scenario/CharaScenarioUnit.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/AppearanceUserData.h"
#include "data/charascreen/CharaScreenState.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/record/NumberText.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

std::unique_ptr<CharaDetailTab> MakeCharaPresentTab(const CharaDetailTabContext& context) {
  auto* tab = InstantiateTab<CharaPresent>(context, CharaPresent::TEMPLATE, "CharaPresentParent");
  if (!tab) return nullptr;
  tab->Init(context.update_routine, context.root);
  engine::ObjRef<CharaPresent> self(tab);
  // After each present the list reloads with the new counts.
  tab->SetPresentCallback([self] {
    // _man_id is read when the callback runs, so the reload uses the value it holds by then and
    // not the one from the tab's creation.
    if (self) self->Setup(StdChara::_man_id);
  });
  tab->Close();
  // The opener's item category, or every growth item.
  return std::make_unique<ComponentTab<CharaPresent>>(
      tab, context, [](const std::optional<std::string>& param) {
        // A parameter of "3" gives category 3; a missing parameter, or text that does not parse as
        // an integer, gives -1.
        const auto category = param ? NumberText::ParseInt32(*param) : std::nullopt;
        StdChara::_present_category = category.value_or(-1);
      });
}

std::unique_ptr<CharaDetailTab> MakeCharaAppearanceTab(const CharaDetailTabContext& context) {
  auto* tab =
      InstantiateTab<CharaAppearance>(context, CharaAppearance::TEMPLATE, "CharaAppearanceParent");
  if (!tab) return nullptr;
  // Without a root in the context, the favor dialog is placed under the tab's own object.
  engine::SceneObject* dialogs = context.root ? context.root : tab->gameObject();
  engine::SceneObject* favor = engine::Instantiate(ConfirmCharaFavor::TEMPLATE, dialogs);
  tab->SetConfirmCharaFavor(favor ? favor->GetComponent<ConfirmCharaFavor>() : nullptr);
  // The callbacks outlive this call, so they capture the hub pointer by value and not the context
  // reference. A null hub turns each of them into a no-op.
  CharaDetail* hub = context.hub;
  tab->SetNaviChara(context.navi);
  tab->Init(
      [hub] {
        if (hub) hub->OpenHelp(ConfirmCharaHelp::TYPE::COSTUME);
      },
      [hub](int32_t menu, std::optional<std::string> param) {
        if (hub) hub->ChangeTab(menu, param);
      },
      context.update_routine,
      [hub](const StdChara::AppearanceUserData& costume) {
        // The costume travels as the tab parameter in its Appearance() form, so the ability tab
        // can be opened for that costume.
        if (hub) hub->ChangeTab(CharaMenu::ABILITY, costume.Appearance());
      },
      [help = std::make_shared<Growth::HelpDialogOpener>(Appearance::Ability::HELP_TEMPLATE)] {
        GameLib::GameMgr* game = GameLib::GameMgr::IfCreated();
        // The routine runs on the game's system behaviour and not on this tab; without a game or
        // that behaviour the tap does nothing.
        if (engine::Component* runner = game ? game->GetSystemScenebehaviour() : nullptr)
          runner->StartRoutine(Appearance::Ability::OpenHelpDialogCoroutine(help));
      });
  tab->Close();
  return std::make_unique<ComponentTab<CharaAppearance>>(tab, context);
}

std::unique_ptr<CharaDetailTab> MakeCharaScenarioTab(const CharaDetailTabContext& context) {
  auto* tab =
      InstantiateTab<CharaScenario>(context, CharaScenario::TEMPLATE, "CharaScenarioParent");
  if (!tab) return nullptr;
  tab->Init();
  tab->Close();
  return std::make_unique<ComponentTab<CharaScenario>>(tab, context);
}

void LinkGrowthComponents() {
  PITCH_LINK_COMPONENT(CharaAppearance);
  PITCH_LINK_COMPONENT(CharaAppearanceDetail);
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
  PITCH_LINK_COMPONENT(CharaScenario);
  PITCH_LINK_COMPONENT(CharaScenarioUnit);
  PITCH_LINK_COMPONENT(CharaScenarioUnitParts);
}

}  // namespace Chara

void RegisterCharaGrowthComponents() {
  RegisterCharaDetailComponents();
  Chara::LinkGrowthComponents();
  Chara::Growth::LinkGrowthDialogComponents();
  SkillMixer::LinkSkillMixerComponents();
  Chara::ExStatus::LinkExStatusComponents();
  Chara::Appearance::Ability::LinkAbilityComponents();
}
