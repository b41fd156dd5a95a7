/*
 * Lists the chosen menus as sale rows and sells them. Open refills the scroll list from a pool of
 * rows and records the menu ids. ExeBuyCoroutine, called through the SaleConfirm base, sends those
 * ids, takes the menus out of the user's training state, tells the tab and closes the dialog with
 * its effect. Init comes first, because it sets the tab and prepares the base.
 */
#include "chara/detail/training/ConfirmCharaTrainingBuy.h"

#include "chara/detail/ViewParts.h"
#include "chara/detail/training/CharaTraining.h"
#include "chara/detail/training/TrainingWeb.h"
#include "data/user/UserDataManager.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace Chara {

namespace {

using Parts::Text;

constexpr const char* kBuyIconTemplate = "Prefabs/Common/Icon";
constexpr const char* kBuyKey = "exe_chara_training_buy";

}  // namespace

// Rows are used again for other menus, so the icon is made once and then only changed. Without
// master data the row shows an empty name and a price of 0.
void CharaTrainingMenuSaleUnit::Init(const GameLib::TrainingData::TrainingMenuContainer& menu) {
  if (!_icon && _obj_icon) {
    engine::SceneObject* made = engine::Instantiate(kBuyIconTemplate, _obj_icon.get());
    _icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
  }
  if (_icon && menu._userData)
    _icon->SetIconTraining(menu._userData->_menu, ObjectIcon::SIZE::SIZE_96,
                           ObjectIcon::FRAME::NOT_TOUCH);
  Text(_text_menu_name, menu._masterData ? menu._masterData->_menu_name : std::string());
  Text(_text_buy_price,
       Common::GetValueCommaStr(menu._masterData ? menu._masterData->_sale_price : 0));
}

void CharaTrainingMenuSaleUnit::SetIconLayer(const std::string& layer) {
  if (_icon) _icon->SetLayer(layer, "middle", 40);
}

void CharaTrainingMenuSaleUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _text_menu_name, _text_buy_price);
}

void ConfirmCharaTrainingBuy::Init(CharaTraining* tab) {
  _parent = tab;
  InitSale();
}

// With five rows from an earlier opening and three menus now, rows 0 to 2 are filled again and
// rows 3 and 4 are hidden.
void ConfirmCharaTrainingBuy::Open(const Training::MenuList& menus) {
  _buy_menu_list.clear();
  ScrollControlList* list = GetScrollList();
  if (list) {
    list->SetNum(0);
    list->ClearObjectList();
    list->ClearIntervalList();
  }
  size_t n = 0;
  for (const auto& menu : menus) {
    // A skipped entry gets neither a row nor an id, and n does not move, so the rows stay without
    // gaps.
    if (!menu || !menu->_userData) continue;
    if (n == _create_list.size()) {
      engine::SceneObject* made =
          list ? engine::Instantiate(CharaTrainingMenuSaleUnit::TEMPLATE, list->GetParent())
               : nullptr;
      auto* row = made ? made->GetComponent<CharaTrainingMenuSaleUnit>() : nullptr;
      if (!row) {
        engine::LogError(std::string("ConfirmCharaTrainingBuy: no row from ") +
                         CharaTrainingMenuSaleUnit::TEMPLATE);
        break;
      }
      _create_list.emplace_back(row);
    }
    CharaTrainingMenuSaleUnit* row = _create_list[n].get();
    row->gameObject()->SetActive(true);
    list->SetObjectParam(row->gameObject(), static_cast<int>(n));
    list->AddNum(row->gameObject());
    // Has to come before the layer steps below, because it makes the icon they apply to.
    row->Init(*menu);
    // The window's own list camera draws the row, its icon included, by the list's layer.
    row->gameObject()->SetLayerRecursively(list->GetParent()->layer());
    row->SetIconLayer(engine::Layers::LayerToName(list->GetParent()->layer()));
    // Recorded only once the row is filled, so a menu that got no row is not sold.
    _buy_menu_list.push_back(menu->_userData->_man_id);
    ++n;
  }
  for (size_t rest = n; rest < _create_list.size(); ++rest)
    if (_create_list[rest]) _create_list[rest]->gameObject()->SetActive(false);
  if (ScrollControlListBar* bar = list ? list->GetBar() : nullptr) bar->SetScale();
  Text(_text_total_price, Common::GetValueCommaStr(Training::SaleTotal(menus)));
  Stop();
  On();
}

engine::Routine ConfirmCharaTrainingBuy::ExeBuyCoroutine() {
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  _isLoading = true;
  // A copy, so that the ids removed after the answer are the ids that were sent, even if the
  // member list is refilled during the wait.
  const std::vector<int32_t> ids = _buy_menu_list;
  const Dict form = Training::SaleForm(ids);
  auto loader = Training::Send(kBuyKey, EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // No member may be touched after the wait until this check has passed, since the dialog can be
  // destroyed meanwhile.
  if (!alive.lock()) co_return;
  Training::EndIndicator();
  if (loader->IsError() || !loader->GetResponceData(kBuyKey)) {
    // The queue has shown its panel: nothing was sold, no effect plays.
    _isLoading = false;
    Training::EnableBackKey(true);
    co_return;
  }
  if (auto training =
          GameLib::UserDataManager::GetInstance()->Get<GameLib::TrainingData::TrainingUserData>(
              GameLib::UserDataManager::DataType::TRAINING))
    Training::RemoveMenus(*training, ids);
  // The tab is told only after the menus have left the training state, so the list it rebuilds no
  // longer has them.
  if (_parent) _parent->OnItemUseCallback();
  CloseAfterEffect();
  _isLoading = false;
}

void ConfirmCharaTrainingBuy::ReadProperties(const engine::PropertyReader& reader) {
  SaleConfirm::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _text_total_price);
}

PITCH_REGISTER_COMPONENT(CharaTrainingMenuSaleUnit)
PITCH_REGISTER_COMPONENT(ConfirmCharaTrainingBuy)

}  // namespace Chara
