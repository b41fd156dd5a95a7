#pragma once

// The board change window: one button per board of the heroine, highest board number first,
// `_boardBtns` buttons a page with page arrows. A heroine with one board sees no buttons.
// Properties: "_boardBtns" (list of LMBoardChangeBtn paths), "_next", "_prev" (ButtonAction).

#include <cstdint>
#include <memory>
#include <vector>

#include "board/data/LMBMasterDataHolder.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnit;

namespace LumenBoard {

class LumenBoardManager;

namespace LMBoardChange {

// One board button; the shown board's button cannot be tapped. Looks: "_selectObj",
// "_noSelectObj", "_limitObj", "_noLimitObj", "_boardText", "_limitSelectedObj",
// "_noLimitSelectedObj", "_noLimitSelectedboardText"; the limited-period looks stay hidden.
class LMBoardChangeBtn : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetBoardData(std::shared_ptr<const LMBMasterData> info);
  void SetSelect(bool on);
  const LMBMasterData* BoardInfo() const { return _boardInfo.get(); }
  bool IsSelect() const { return _isSelect; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Refresh();

  engine::ObjRef<LumenBoardManager> _manager;
  std::shared_ptr<const LMBMasterData> _boardInfo;
  bool _isSelect = false;
  engine::ObjRef<engine::SceneObject> _selectObj;
  engine::ObjRef<engine::SceneObject> _noSelectObj;
  engine::ObjRef<engine::SceneObject> _limitObj;
  engine::ObjRef<engine::SceneObject> _noLimitObj;
  engine::ObjRef<TextUnit> _boardText;
  engine::ObjRef<engine::SceneObject> _limitSelectedObj;
  engine::ObjRef<engine::SceneObject> _noLimitSelectedObj;
  engine::ObjRef<TextUnit> _noLimitSelectedboardText;
};

class LMBoardChange : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetData(const LMBMasterDataHolder::CharaDict& boardList, int32_t boardNumber);
  void SetPage(int32_t page);
  void SetSelect(int32_t boardNumber);
  int32_t NowPage() const { return _nowPage; }
  int32_t PageNum() const { return _pageNum; }
  const std::vector<engine::ObjRef<LMBoardChangeBtn>>& Buttons() const { return _boardBtns; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::vector<std::shared_ptr<const LMBMasterData>> _boardList;
  std::vector<engine::ObjRef<LMBoardChangeBtn>> _boardBtns;
  engine::ObjRef<ButtonAction> _next;
  engine::ObjRef<ButtonAction> _prev;
  int32_t _nowPage = 0;
  int32_t _pageNum = 0;
  int32_t _boardBtnNum = 0;
  int32_t _selectBoardNumber = 0;
  engine::ObjRef<LumenBoardManager> _manager;
};

}  // namespace LMBoardChange
}  // namespace LumenBoard
