/*
 * Works out how many points one press puts into a board node, shows the result and hands the
 * amount to the manager. SetData takes a snapshot of the node's charge, its need and the points
 * held, and SetBarValue redraws the labels and the bar from that snapshot. A report from the hold
 * control reaches OnCallbackTouch2, which fixes the amount and calls StartExeReleaseNode. Init has
 * to come first, since SetData returns early without a manager.
 */
#include "board/windows/node/LMBoardNodeWindowSideUnlocked.h"

#include <algorithm>
#include <string>

#include "board/scene/LumenBoardManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "ui/touch/LongTouchCbVal.h"

namespace LumenBoard {

void LMBoardNodeWindowSideUnlocked::Init(LumenBoardManager* manager) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
  if (!_longTouch) return;
  engine::ObjRef<LMBoardNodeWindowSideUnlocked> self(this);
  // Both callbacks test their object reference before use: with the panel gone a report does
  // nothing, and the end check answers true.
  _longTouch->SetCallbackFunc([self](float val, bool isEnd) {
    if (self) self->OnCallbackTouch2(val, isEnd);
  });
  _longTouch->SetEndCheckFunc([self] { return !self || self->_left < 1; });
}

void LMBoardNodeWindowSideUnlocked::ShowPanels(bool free, bool charge, bool noPoints) {
  if (_freeObj) _freeObj->SetActive(free);
  if (_chargeObj) _chargeObj->SetActive(charge);
  if (_noLumenPt) _noLumenPt->SetActive(noPoints);
}

void LMBoardNodeWindowSideUnlocked::SetData(CharaGraph::NodeInfo* nodeInfo) {
  if (!nodeInfo || !_manager) return;
  _nodeInfo = nodeInfo;
  _prevCharge = _manager->GetNodeCharge(nodeInfo->NodeID());
  _need = nodeInfo->GetNeedKoukando(0);
  _left = _need - _prevCharge;
  _have = _manager->GetLUXPt();
  if (_bar) _bar->SetParam(_prevCharge, _need, 0, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  // Comes after the fields and SetParam are filled, because it draws from _need, _prevCharge and
  // _have.
  SetBarValue(0);
  _isStartSE = false;
  ShowPanels(_have >= 1, false, _have < 1);
  _valid = nodeInfo->canChargeNode();
  if (_longTouch) {
    _longTouch->SetValid(_valid);
    _longTouch->SetFirst();
  }
  if (_timeOutObj) _timeOutObj->SetActive(_manager->IsExpiredCharge());
}

void LMBoardNodeWindowSideUnlocked::SetBarValue(int32_t charge) {
  const int32_t total = _prevCharge + charge;
  if (_leftLUXPt)
    _leftLUXPt->SetText("Needed:\u3000" + Common::GetValueCommaStr(_need - total));
  if (_bar) {
    _bar->Val(static_cast<float>(total));
    _bar->UpdateSprite();
  }
  if (_nowLUXPt) _nowLUXPt->SetText(Common::GetValueCommaStr(_have - charge));
}

void LMBoardNodeWindowSideUnlocked::OnCallbackTouch2(float /*val*/, bool isEnd) {
  if (!_valid || !_nodeInfo || !_manager) return;
  _isStartSE = true;
  AudioManager::PlaySe(CHARGE_SE);
  // The result cannot exceed _left, so it fits int32_t, and a negative balance counts as 0. With a
  // need of 500, 200 already in and 120 held, _left is 300 and the charge 120: the labels show 180
  // needed and 0 kept, and without isEnd the last branch runs.
  const auto charge =
      static_cast<int32_t>(std::min<int64_t>({_left, _need, std::max<int64_t>(_have, 0)}));
  SetBarValue(charge);
  const int32_t node_id = _nodeInfo->NodeID();
  if (charge == _left || isEnd) {
    if (isEnd) {
      _prevCharge += charge;
      _left -= charge;
      _have -= charge;
    } else {
      _valid = false;
    }
    _isStartSE = false;
    ShowPanels(true, false, false);
    _manager->StartExeReleaseNode(node_id, charge);
    return;
  }
  // The points held do not cover what is left: they all go in and the panel takes no more.
  _valid = false;
  ShowPanels(false, false, true);
  _manager->StartExeReleaseNode(node_id, charge);
  _isStartSE = false;
}

void LMBoardNodeWindowSideUnlocked::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _leftLUXPt, _nowLUXPt, _bar, _longTouch, _freeObj, _chargeObj,
                   _noLumenPt, _timeOutObj);
}

PITCH_REGISTER_COMPONENT(LMBoardNodeWindowSideUnlocked)

}  // namespace LumenBoard
