#pragma once

// The skill equip window: the card's status panel on its skills page (the slot being replaced
// pulses) above the list of held skill items, sorted and filtered at the place
// CharaDetailSkill. In equip mode a row opens the equip confirmation; in sale mode it opens
// the sale dialog that turns skill items into gold.
//
// Template fields (child paths): "_status_info", "_list" (the ScrollControlList, nine pooled
// rows on its own camera), "_button_sort",
// "_text_sort", "_list_empty", "_text_no_item", "_text_gold", "_objEquipMode",
// "_objSaleMode", "_btnToSaleMode", "_btnToEquipMode".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/skill/CharaSkill.h"
#include "chara/detail/skill/CharaSkillEquipUnit.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"
#include "ui/control/ButtonAction.h"

class CharaStatusInfoSkillUnit;
class ScrollControlList;

namespace Chara {

class CharaStatusInfo;
class ConfirmCharaSkillBuy;
class ConfirmCharaSkillEquip;

class CharaSkillEquip : public engine::Component {
 public:
  static constexpr const char* SALE_TEMPLATE = "Prefabs/Chara/CharaDetail/DialogCharaskill_Sell";
  static constexpr const char* kSaleMessage = "Selected Skill will be converted to Gold.";
  static constexpr int POOL_ROWS = 9;
  using Item = std::shared_ptr<const ItemManager::ItemData>;
  using ErrorAction = std::function<void(const std::string&)>;

  void Init(SortFilter::SortFilterController* sort_filter, CharaSkill::Action after_equip,
            ErrorAction error, CharaSkill::FooterMessageAction footer_message,
            CharaSkill::UpdateRoutine update_routine);
  void Setup(int32_t man_id, int32_t record_id);
  void SetMode(CharaSkill::MODE mode);
  void UpdateData();
  void ExeSortFilter(const SortFilter::ObjectList& kept);
  void InitSaleMode();

  CharaSkill::MODE GetMode() const { return _mode; }
  const std::vector<Item>& GetShown() const { return _shown; }
  // The pooled rows that show an entry, in entry order.
  std::vector<CharaSkillEquipUnit*> GetRows() const;
  ScrollControlList* GetList() const { return _list.get(); }
  // The status panel's row of the slot being replaced.
  CharaStatusInfoSkillUnit* GetReplacedRow() const { return _skill_unit.get(); }
  ConfirmCharaSkillEquip* GetConfirmEquip() const { return _confirm_equip.get(); }
  ConfirmCharaSkillBuy* GetConfirmBuy() const { return _confirm_buy.get(); }
  bool IsEndSetupData() const { return _isEndSetupData; }
  // The first load of the item pictures has ended and the list is filled.
  bool IsLoaded() const { return _loaded; }

  // The replaced slot's row pulses towards a dim, translucent tint.
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  ~CharaSkillEquip() override { *_alive = false; }

 private:
  // The skill items the user holds, in sort-number order.
  std::vector<Item> HeldItems() const;
  void HandToController(bool first);
  void SetListItem(const std::vector<Item>& items);
  void InitList();
  void BindRow(CharaSkillEquipUnit& row, const Item& item);
  void UpdateGold();
  engine::Routine GetDataCoroutine();

  engine::ObjRef<CharaStatusInfo> _status_info;
  engine::ObjRef<ScrollControlList> _list;
  engine::ObjRef<engine::SceneObject> _list_empty, _objEquipMode, _objSaleMode;
  engine::ObjRef<engine::TextLabel> _text_sort, _text_no_item, _text_gold;
  engine::ObjRef<ButtonAction> _button_sort, _btnToSaleMode, _btnToEquipMode;
  std::vector<engine::ObjRef<CharaSkillEquipUnit>> _rows;
  std::vector<Item> _item_list, _shown;
  engine::ObjRef<ConfirmCharaSkillEquip> _confirm_equip;
  engine::ObjRef<ConfirmCharaSkillBuy> _confirm_buy;
  engine::ObjRef<CharaStatusInfoSkillUnit> _skill_unit;
  engine::ObjRef<engine::SpriteRenderer> _pulse_back;
  engine::Color _pulse_base;
  float _pulse_time = 0.0f;
  int32_t _man_id = -1;
  int32_t _skill_man_id = -1;
  CharaSkill::MODE _mode = CharaSkill::MODE::EQUIP;
  bool _isEndSetupData = false;
  bool _loaded = false;
  SortFilter::SortFilterController* _sortFilterController = nullptr;
  CharaSkill::Action _afterEquipAction;
  ErrorAction _errorAction;
  CharaSkill::FooterMessageAction _setFooterMessageAction;
  CharaSkill::UpdateRoutine _charaUpdateCoroutine;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
