#pragma once

// The training tab of the player hub: the held training menus, sorted and filtered at the
// place CharaDetailTraining, chosen (up to five) for the training confirmation or (any number)
// for the sale dialog. The user's training state and campaigns are fetched from
// "web/chara/get_chara_training.php" only when missing or from an earlier clock hour.
//
// Template fields (child paths): "_list" (the ScrollControlList: seven pooled rows on its own
// camera, with a bar), "_list_empty_obj",
// "_text_menu_num", "_text_menu_max", "_tab_training" / "_tab_buy" (two each: the active look,
// the button that selects it), "_training_btn_obj", "_training_btn_obj_campaign" (each with
// "btn_sell", the campaign one with "_dytext_campaign_text"), "_button_sale",
// "_text_total_sale", "_number_g", "_button_sort", "_text_sort".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chara/detail/training/TrainingOwner.h"
#include "chara/detail/training/TrainingRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"

class ButtonAction;
class CampaignDataM;
class NumberDisp;
class ScrollControlList;

namespace Chara {

class CharaTrainingMenuUnit;
class ConfirmCharaTraining;
class ConfirmCharaTrainingBuy;
class ConfirmCharaTrainingResult;

class CharaTraining : public engine::Component, public TrainingOwner {
 public:
  enum class TAB : int32_t { TRAINING = 0, BUY = 1 };
  using UpdateRoutine = std::function<engine::Routine()>;
  using Container = GameLib::TrainingData::TrainingMenuContainer;
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/CharaTraining";
  // The result production's loads; the list scene releases them when it ends.
  static constexpr const char* ASSET_KEY = "CharaTraining";
  static constexpr const char* CONFIRM_TEMPLATE = "Prefabs/Confirm/DialogCharaTraining";
  static constexpr const char* RESULT_TEMPLATE = "Prefabs/Confirm/DialogCharaTrainingResult";
  static constexpr const char* BUY_TEMPLATE = "Prefabs/Chara/CharaDetail/DialogCharaTrainingBuy";
  static constexpr const char* GET_URL = "web/chara/get_chara_training.php";
  static constexpr int32_t SAME_TRAINING_MENU_MAX = Training::kSameTrainingMenuMax;

  ~CharaTraining() override;

  void SetConfirmCharaTrainingBuy(ConfirmCharaTrainingBuy* dialog);
  // `dialog_parent` receives the confirm and result dialogs (the hub root).
  void Init(SortFilter::SortFilterController* controller, UpdateRoutine update_routine,
            engine::SceneObject* dialog_parent);
  void Setup(int32_t man_id);
  void Open();
  void Close();
  void OnDestoryScene();

  // After a training or a sale: the list is rebuilt from the user's training state.
  void OnItemUseCallback() override;
  void OpenConfirmTrainingResult(const GameLib::TrainingData::TrainingResult& result,
                                 const std::vector<std::string>& ssp_names) override;
  bool IsTrainingTab() const override { return true; }
  std::shared_ptr<const CampaignDataM> GetTargetCampaignDataM() const override;

  void OnSelectItemCallback(const std::shared_ptr<Container>& menu, bool use, bool chosen);
  bool IsSelectedMenu(const std::shared_ptr<Container>& menu) const;
  static bool IsNeedWebServerAccess();
  void ExeSortFilter(const SortFilter::ObjectList& kept);
  void SetListItem(const Training::MenuList& list);
  void UpdateObject();
  void UpdateExeBtn();
  void ResetSelectItem() { _selectedList.clear(); }
  void UpdateData();
  TAB GetTab() const { return _tab; }
  void SetTab(TAB tab);
  bool loaded() const { return _loaded; }
  const Training::MenuList& GetSelectedList() const { return _selectedList; }
  // The training mode's choice of one to five menus: what the training buttons send.
  bool CanTrain() const;
  const Training::MenuList& GetShownList() const { return _sortFilterMenuList; }
  ConfirmCharaTraining* GetConfirmTraining() const { return _confirm_training.get(); }
  ConfirmCharaTrainingResult* GetConfirmResult() const { return _confirm_result.get(); }
  ConfirmCharaTrainingBuy* GetConfirmBuy() const { return _confirm_buy.get(); }
  // The pooled rows that show an entry, in entry order.
  std::vector<CharaTrainingMenuUnit*> GetRows() const;
  ScrollControlList* GetList() const { return _list.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine LoadRoutine();
  void UpdateRow(CharaTrainingMenuUnit& row) const;
  void RebuildMenus();
  void HandToController();
  void InitList();
  void ShowList(bool shown);

  TAB _tab = TAB::TRAINING;
  int32_t _charaManId = -1;
  Training::MenuList _trainingMenuList;
  Training::MenuList _sortFilterMenuList;
  Training::MenuList _selectedList;
  std::vector<std::shared_ptr<const CampaignDataM>> _campaign_data_m_list;
  bool _loaded = false;
  bool _loading = false;
  SortFilter::SortFilterController* _sortFilterController = nullptr;
  UpdateRoutine _updateRoutine;
  engine::ObjRef<engine::SceneObject> _dialog_parent;
  engine::ObjRef<ConfirmCharaTraining> _confirm_training;
  engine::ObjRef<ConfirmCharaTrainingResult> _confirm_result;
  engine::ObjRef<ConfirmCharaTrainingBuy> _confirm_buy;
  std::vector<engine::ObjRef<CharaTrainingMenuUnit>> _rows;
  engine::ObjRef<ScrollControlList> _list;
  engine::ObjRef<engine::SceneObject> _list_empty_obj;
  engine::ObjRef<engine::TextLabel> _text_menu_num, _text_menu_max, _text_total_sale, _text_sort;
  std::array<engine::ObjRef<engine::SceneObject>, 2> _tab_training, _tab_buy;
  engine::ObjRef<engine::SceneObject> _training_btn_obj, _training_btn_obj_campaign;
  engine::ObjRef<ButtonAction> _button_sale, _button_sort;
  engine::ObjRef<NumberDisp> _number_g;
  // The load runs on the central manager's object and stops when the tab is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
