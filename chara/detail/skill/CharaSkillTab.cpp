/*
 * Builds the skill tab under the hub and wires it up: a failed instantiation gives null, otherwise
 * the tab comes back closed and wrapped for the hub.
 */
#include "chara/detail/skill/CharaSkillTab.h"

#include "chara/detail/hub/CharaDetail.h"
#include "chara/detail/hub/ComponentTab.h"
#include "chara/detail/skill/CharaSkill.h"

namespace Chara {

std::unique_ptr<CharaDetailTab> MakeCharaSkillTab(const CharaDetailTabContext& context) {
  auto* tab = InstantiateTab<CharaSkill>(context, CharaSkill::TEMPLATE, "CharaSkillParent");
  if (!tab) return nullptr;
  tab->Init(context.sort_filter, context.update_routine);
  // The hub outlives its tabs.
  if (CharaDetail* hub = context.hub) {
    // These actions hold the raw hub pointer. Without a hub they stay unset and the tab is still
    // made.
    tab->SetFooterReturnAction([hub](std::optional<CharaSkill::Action> action) {
      hub->SetFooterReturnFunction(std::move(action));
    });
    tab->SetFooterMessageAction(
        [hub](const std::optional<std::string>& text) { hub->SetFooterMessage(text); });
    tab->SetOpenHelpAction([hub] { hub->OpenHelp(ConfirmCharaHelp::TYPE::SKILL); });
  }
  tab->Close();
  return std::make_unique<ComponentTab<CharaSkill>>(tab, context);
}

}  // namespace Chara
