/*
 * Builds the training tab for the hub: it makes the tab, hands it its sale dialog, initialises and
 * closes it, and wraps it for the hub's calls.
 */
#include "chara/detail/training/CharaTrainingTab.h"

#include "chara/detail/hub/ComponentTab.h"
#include "chara/detail/training/CharaTraining.h"
#include "chara/detail/training/ConfirmCharaTrainingBuy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

std::unique_ptr<CharaDetailTab> MakeCharaTrainingTab(const CharaDetailTabContext& context) {
  auto* tab =
      InstantiateTab<CharaTraining>(context, CharaTraining::TEMPLATE, "CharaTrainingParent");
  if (!tab) return nullptr;
  engine::SceneObject* dialogs = context.root ? context.root : tab->gameObject();
  engine::SceneObject* buy = engine::Instantiate(CharaTraining::BUY_TEMPLATE, dialogs);
  // When the sale dialog cannot be made the tab gets null and is still returned.
  tab->SetConfirmCharaTrainingBuy(buy ? buy->GetComponent<ConfirmCharaTrainingBuy>() : nullptr);
  tab->Init(context.sort_filter, context.update_routine, dialogs);
  tab->Close();
  return std::make_unique<ComponentTab<CharaTraining>>(tab, context);
}

}  // namespace Chara
