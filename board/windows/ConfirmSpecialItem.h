#pragma once

// The board's special-item pop-ups: the use (gold by the heroine card's rarity) and the
// convert (the heroine's special items into the board's second item). The requests and their
// effects are the scene's.
//
// Template fields of the use dialog: "_itemName", "_itemNameExplain", "_cost", "_goldBefore",
// "_goldAfter" (texts), "_useItemBtn", "_lackGoldObj", "_canNotUseObj"; of the convert dialog
// "_itemName", "_itemNameExplain", "_goldBefore", "_goldAfter" (texts), "_useItemBtn", and the
// title "Dialog/unlock_special/text_title" with "ITEM_NAME1" and "ITEM_NAME2" in it.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class TextUnit;

namespace LumenBoard {

class LumenBoardManager;

// What both dialogs share: the item's name and text, two counts before and after, and the
// button that makes the scene's request.
class SpecialItemDialog : public ConfirmBase {
 public:
  // Item texts wrap at the first blank after every this many characters.
  static constexpr int32_t EXPLAIN_LINE = 30;

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init(LumenBoardManager* manager);

 protected:
  // The scene's request for the button.
  virtual void Use(LumenBoardManager& manager) = 0;
  void ShowItem(int32_t itemId);

  engine::ObjRef<TextUnit> _itemName, _itemNameExplain, _goldBefore, _goldAfter;
  engine::ObjRef<ButtonAction> _useItemBtn;
  engine::ObjRef<LumenBoardManager> _manager;
};

class ConfirmSpecialItemUse : public SpecialItemDialog {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;
  // The cost comes from the manager (-1, cannot be used, without one).
  void SetData(int32_t itemId);
  void SetData(int32_t itemId, int64_t cost);
  int32_t ItemId() const { return _itemId; }

 private:
  void Use(LumenBoardManager& manager) override;

  engine::ObjRef<TextUnit> _cost;
  engine::ObjRef<engine::SceneObject> _lackGoldObj, _canNotUseObj;
  int32_t _itemId = 0;
};

class ConfirmSpecialItemCnv : public SpecialItemDialog {
 public:
  static constexpr const char* TITLE_PATH = "Dialog/unlock_special/text_title";
  static constexpr const char* HEART_PATH = "Dialog/unlock_special/item2_gold_confirm";

  void SetData(int32_t charaId, int32_t item1Id, int32_t item2Id);
  int32_t Item1Id() const { return _item1_id; }
  int32_t Item2Id() const { return _item2_id; }

 private:
  void Use(LumenBoardManager& manager) override;

  int32_t _item1_id = 0;
  int32_t _item2_id = 0;
  // The title as the template has it, before the names went in.
  std::optional<std::string> _titleTemplate;
};

}  // namespace LumenBoard
