#pragma once

// The charge panel: the points the node still needs, the points the user would keep, the
// node's charge bar, and the charge button held to charge. One press puts in what the node
// still needs, or every point held when they are fewer (and the panel then takes no more).
// Properties "_leftLUXPt", "_nowLUXPt" (TextUnits), "_bar", "_longTouch" (the charge
// button's hold control), "_freeObj", "_chargeObj", "_noLumenPt", "_timeOutObj".

#include <cstdint>

#include "board/graph/CharaGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class LongTouchCbVal;
class TextUnit;

namespace SpriteUtil {
class BarSpriteRenderer;
}

namespace LumenBoard {

class LumenBoardManager;

class LMBoardNodeWindowSideUnlocked : public engine::Component {
 public:
  static constexpr const char* CHARGE_SE = "se_0001";

  void Init(LumenBoardManager* manager);
  void SetData(CharaGraph::NodeInfo* nodeInfo);
  // Shows the panel as if `charge` more points went in.
  void SetBarValue(int32_t charge);
  // The hold control's report; `val` is not used.
  void OnCallbackTouch2(float val, bool isEnd);

  bool IsValid() const { return _valid; }
  int32_t Left() const { return _left; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowPanels(bool free, bool charge, bool noPoints);

  engine::ObjRef<TextUnit> _leftLUXPt;
  engine::ObjRef<TextUnit> _nowLUXPt;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar;
  engine::ObjRef<LongTouchCbVal> _longTouch;
  engine::ObjRef<engine::SceneObject> _freeObj;
  engine::ObjRef<engine::SceneObject> _chargeObj;
  engine::ObjRef<engine::SceneObject> _noLumenPt;
  engine::ObjRef<engine::SceneObject> _timeOutObj;
  engine::ObjRef<LumenBoardManager> _manager;
  CharaGraph::NodeInfo* _nodeInfo = nullptr;
  bool _valid = true;
  int32_t _prevCharge = 0;
  int32_t _left = 0;
  int32_t _need = 0;
  int64_t _have = 0;
  bool _isStartSE = false;
};

}  // namespace LumenBoard
