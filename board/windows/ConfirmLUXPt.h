#pragma once

// The point conversion pop-up of the board scene: the heroine's favour to board points, the
// list of favour items held, and one item to points. The board scene makes the request.
//
// Layout: "Prefabs/LumenBoard/ConfirmLUXPt" with the three panels "favor", "itemList",
// "itemConv"; the list's rows are "Prefabs/LumenBoard/changeItemUnit".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/item/ItemData.h"
#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/PlusMinusBehaviour2.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class ObjectIcon;
class ScrollControlList;
class TextUnit;

namespace LumenBoard {

class ConfirmLUXPt;
class LumenBoardManager;

// A conversion panel: a stepper for the amount, the points before and after, and the button
// that converts; every change of the stepper redraws the panel. Template fields:
// "_plusMinusBh", "_beforeLUXpt", "_afterLUXpt", "_exeBtn".
class LUXPtStepperPanel : public engine::Component, public PlusMinusBehaviour2::IEventCallback {
 public:
  void OnSetValue(int before, int after) override;
  void OnChgValue(int before, int after, bool isEnd) override;
  int Value() const;

  void ReadProperties(const engine::PropertyReader& reader) override;

 protected:
  // Keeps the board scene and listens to the stepper.
  void InitStepper(LumenBoardManager* manager);
  virtual void Redraw() = 0;

  engine::ObjRef<LumenBoardManager> _manager;
  engine::ObjRef<PlusMinusBehaviour2> _plusMinusBh;
  engine::ObjRef<engine::TextLabel> _beforeLUXpt;
  engine::ObjRef<engine::TextLabel> _afterLUXpt;
  engine::ObjRef<ButtonAction> _exeBtn;
  int64_t _nowLUXpt = 0;
};

// The favour panel. Template fields besides the stepper panel's: "_beforeFavor",
// "_afterFavor", "_toItemModeBtn".
class ConfrimLUXPtSubFavor : public LUXPtStepperPanel {
 public:
  // The favour the panel always leaves to the heroine.
  static constexpr int32_t KEEP_FAVOR = 500;

  void Init(LumenBoardManager* manager, ConfirmLUXPt* dialog);
  void Setup(int32_t favor, int32_t minimum, int64_t points);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Redraw() override;

  engine::ObjRef<engine::TextLabel> _beforeFavor;
  engine::ObjRef<engine::TextLabel> _afterFavor;
  engine::ObjRef<ButtonAction> _toItemModeBtn;
  int32_t _nowFavor = 0;
};

// The list of favour items held. Template fields: "_toFavorBtn", "_scrollList".
class ConfrimLUXPtSubItemList : public engine::Component {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/LumenBoard/changeItemUnit";
  static constexpr int ROW_POOL = 6;

  // The favour items the user holds, filled at the board's first load; it only shrinks as
  // items run out (items gained later in the scene are not added).
  static ItemManager::ItemRows _itemDataList;
  // Fills the list and starts loading the items' pictures under the key.
  static void LoadAndSetupItem(engine::Component* runner, const std::string& ctrlKey);

  void Init(LumenBoardManager* manager, ConfirmLUXPt* dialog);
  // Rebuilds the rows when the list is marked.
  void Setup();
  void SetDusty() { _isDusty = true; }
  void SaveScrollPosition();
  const ItemManager::ItemRows& Shown() const { return _shown; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<LumenBoardManager> _manager;
  engine::ObjRef<ConfirmLUXPt> _confirmLUXPt;
  engine::ObjRef<ButtonAction> _toFavorBtn;
  engine::ObjRef<ScrollControlList> _scrollList;
  ItemManager::ItemRows _shown;
  bool _isDusty = true;
  engine::Vec3 _lastScrollPos{};
  bool _isValidScrollPos = false;
};

// One item to points. Template fields besides the stepper panel's: "_toFavorBtn", "_toList",
// "_icon", "_itemNameText", "_itemNumText".
class ConfrimLUXPtSubItemConv : public LUXPtStepperPanel {
 public:
  void Init(LumenBoardManager* manager, ConfirmLUXPt* dialog);
  void Setup(int32_t itemId);
  int32_t ItemId() const { return _itemId; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Redraw() override;
  int32_t Effect() const;

  engine::ObjRef<ButtonAction> _toFavorBtn;
  engine::ObjRef<ButtonAction> _toList;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::TextLabel> _itemNameText;
  engine::ObjRef<engine::TextLabel> _itemNumText;
  int32_t _itemId = 0;
  int32_t _holdNum = 0;
};

// One row of the favour-item list. Template fields: "_itemName", "_charaFavorText", "_icon",
// "_btn".
class LMBoardFavorItemBehaviour : public engine::Component {
 public:
  void SetData(ConfirmLUXPt* confirmLUXPt, std::shared_ptr<const ItemManager::ItemData> itemData);
  const ItemManager::ItemData* Item() const { return _itemData.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _itemName;
  engine::ObjRef<TextUnit> _charaFavorText;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<ButtonAction> _btn;
  engine::ObjRef<ConfirmLUXPt> _confirmLUXPt;
  std::shared_ptr<const ItemManager::ItemData> _itemData;
};

// Template fields (besides the window's): "_FavorToLUXPtObj", "_itemListObj",
// "_itemToLUXPtObj".
class ConfirmLUXPt : public ConfirmBase {
 public:
  enum class Mode : int32_t { FAVOR_TO_LUXPT = 0, ITEM_LIST = 1, ITEM_TO_LUXPT = 2 };

  void Init(LumenBoardManager* manager);
  void SetupFavorToLUXPtWindow();
  void SetupItemListWindow();
  void SetupItemToLUXPtWindow(int32_t itemId);
  void ResetItemList();
  void SavePositionOnItemWindow();
  Mode GetMode() const { return _mode; }

  ConfrimLUXPtSubFavor* FavorPanel() const { return _FavorToLUXPtObj.get(); }
  ConfrimLUXPtSubItemList* ItemListPanel() const { return _itemListObj.get(); }
  ConfrimLUXPtSubItemConv* ItemPanel() const { return _itemToLUXPtObj.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowOnly(Mode mode);

  Mode _mode = Mode::FAVOR_TO_LUXPT;
  engine::ObjRef<ConfrimLUXPtSubFavor> _FavorToLUXPtObj;
  engine::ObjRef<ConfrimLUXPtSubItemList> _itemListObj;
  engine::ObjRef<ConfrimLUXPtSubItemConv> _itemToLUXPtObj;
  engine::ObjRef<LumenBoardManager> _manager;
};

}  // namespace LumenBoard
