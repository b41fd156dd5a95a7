#pragma once

// The board scene's small panels: the special-item panel (the board's special item and the
// board's progress counts), the point panel of a heroine board (the heroine's favour and the
// points held, with the button to the point conversion) and the point panel of an event board
// (the event point's name and amount).

#include <cstdint>
#include <memory>

#include "data/board/LMBMasterData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnit;

namespace LumenBoard {

class LumenBoardManager;

// Template fields: "_eventInfo", "_charaInfo" (groups), "_specialItemUseNum",
// "_specialItemBoardText", "_nodeReleaseText", "_eventReleaseText" (labels), "_useItemBtn",
// "_cnvItemBtn" (buttons, each with a child label "_dytext_item").
class LMBoardItemInfo : public engine::Component {
 public:
  static constexpr const char* ITEM_LABEL = "_dytext_item";

  void Init(LumenBoardManager* manager);
  void SetBoardInfo(const LMBMasterData& masterData);
  void SetBoardStateInfo(int32_t nodeNum, int32_t releaseNum, int32_t getSpecailItemNum,
                         int32_t specailItemOnBoard);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _eventInfo;
  engine::ObjRef<engine::SceneObject> _charaInfo;
  engine::ObjRef<TextUnit> _specialItemUseNum;
  engine::ObjRef<TextUnit> _specialItemBoardText;
  engine::ObjRef<TextUnit> _nodeReleaseText;
  engine::ObjRef<ButtonAction> _useItemBtn;
  engine::ObjRef<ButtonAction> _cnvItemBtn;
  engine::ObjRef<TextUnit> _eventReleaseText;
  std::shared_ptr<const LMBMasterData> _masterData;
  engine::ObjRef<LumenBoardManager> _manager;
  int32_t _specailItemId = 0;
  int32_t _specailItemId_2 = 0;
};

// Template fields: "_lumenText", "_charaFavorText" (labels), "_btn".
class LMBoardPlayerInfo : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetData();
  void SetCharaFavor();
  void SetLumenPt();
  void SetLumenPt(int64_t amount);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _lumenText;
  engine::ObjRef<TextUnit> _charaFavorText;
  engine::ObjRef<ButtonAction> _btn;
  engine::ObjRef<LumenBoardManager> _manager;
};

// Template fields: "_pointNameText", "_pointText".
class LMBoardPlayerInfoEvent : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetData();
  void SetLumenPt(int64_t amount);

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _pointNameText;
  engine::ObjRef<TextUnit> _pointText;
  engine::ObjRef<LumenBoardManager> _manager;
};

}  // namespace LumenBoard
