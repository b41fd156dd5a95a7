#pragma once

// The present tab of the player hub: the growth items the card may be given with the counts
// held, given with "web/chara/exe_chara_item.php" after the present confirmation, then the
// present result. A row (CharaItemUnit) shows the item and its give button; the heroine
// tutorial binds a lone row with the tutorial flag.
//
// Tab template fields: "_list" (the ScrollControlList: eight pooled rows on its own camera),
// "_list_empty_obj". Row fields: "_obj_icon",
// "_text_name", "_text_item_text", "_button_use", "_button_none".

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chara/growth/present/PresentRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;
class ObjectIcon;
namespace StdChara {
class CharaDataEx;
}

class ScrollControlList;

namespace Chara {

class CharaPresent;
class ConfirmCharaPresent;
class ConfirmCharaResult;

class CharaItemUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaItemUnit";
  // In tutorial mode the use button runs `tutorial_use` instead of the present dialog.
  void Init(bool tutorial, std::function<void()> tutorial_use = {});
  // `held` -1: the user's count, else the heroine's.
  void UpdateData(std::shared_ptr<const ItemManager::ItemData> item,
                  const StdChara::CharaDataEx& card, CharaPresent* owner, int32_t held = -1);
  bool IsUse(const ItemManager::ItemData& item, const StdChara::CharaDataEx& card) const;
  int32_t Num() const { return _num; }
  bool IsCharaItem() const { return _chara_item; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::shared_ptr<const ItemManager::ItemData> _item_data;
  int32_t _num = -1;
  bool _chara_item = false;
  CharaPresent* _owner = nullptr;
  bool _tutorial_flg = false;
  std::function<void()> _tutorial_use;
  bool _isEndInit = false;
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::TextLabel> _text_name, _text_item_text;
  engine::ObjRef<ButtonAction> _button_use;
  engine::ObjRef<engine::SceneObject> _button_none;
};

class CharaPresent : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/CharaPresent";
  static constexpr const char* CONFIRM_TEMPLATE = "Prefabs/Confirm/DialogCharaPresent";
  static constexpr const char* RESULT_TEMPLATE = "Prefabs/Confirm/DialogCharaResult";
  static constexpr const char* CHARA_PRESENT_LOADING_KEY = "CharaPresent";
  static constexpr const char* EXE_URL = "web/chara/exe_chara_item.php";
  using UpdateRoutine = std::function<engine::Routine()>;

  ~CharaPresent() override { *_alive = false; }

  // `dialog_parent` receives the two dialogs (the hub root).
  void Init(UpdateRoutine update_routine, engine::SceneObject* dialog_parent);
  void SetPresentCallback(std::function<void()> callback) { _pesentCallback = std::move(callback); }
  void Setup(int32_t man_id);
  void Open();
  void Close();
  // The items new to the list.
  ItemManager::ItemRows UpdateItemList(int32_t man_id);
  void UpdateList();
  void ExePresent(int32_t man_id, int32_t item_id, int32_t count);
  int64_t GetSNovaCost(int32_t rarity) const { return _SNovaCostDic.Get(rarity); }
  std::vector<int32_t> GetItemIdList() const;
  ConfirmCharaPresent* GetConfirmCharaPresent() const { return _confirm_present.get(); }
  ConfirmCharaResult* GetConfirmResult() const { return _confirm_result.get(); }
  bool IsRarityFragment() const { return _is_rarity_fragment; }
  void IsRarityFragment(bool on) { _is_rarity_fragment = on; }
  bool loaded() const { return _loaded; }
  bool IsLoading() const { return _isLoading; }
  // The pooled rows that show an entry, in entry order.
  std::vector<CharaItemUnit*> GetRows() const;
  ScrollControlList* GetList() const { return _list.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine LoadRoutine();
  engine::Routine PresentRoutine(int32_t man_id, int32_t item_id, int32_t count);
  void InitList();

  int32_t _man_id = -1;
  ItemManager::ItemRows _item_list;
  Present::SNovaCost _SNovaCostDic;
  engine::ObjRef<ConfirmCharaPresent> _confirm_present;
  engine::ObjRef<ConfirmCharaResult> _confirm_result;
  std::function<void()> _pesentCallback;
  UpdateRoutine _charaUpdateCoroutine;
  bool _is_rarity_fragment = false;
  bool _isLoading = false;
  bool _loaded = false;
  std::vector<engine::ObjRef<CharaItemUnit>> _rows;
  engine::ObjRef<ScrollControlList> _list;
  engine::ObjRef<engine::SceneObject> _list_empty_obj;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
