/*
 * Passes a node to the left or the right side window and leaves the drawing to that side. Init has
 * to run first, as it gives both sides the manager and loads the icon sheet that SetData hands on.
 */
#include "board/windows/node/LMBoardNodeWindow.h"

#include "board/graph/GraphNodeBehaviour.h"
#include "board/scene/LumenBoardManager.h"
#include "board/windows/node/LMBoardNodeWindowSide.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace LumenBoard {

void LMBoardNodeWindow::Init(LumenBoardManager* manager, std::vector<int64_t> scenarioIdList) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
  _scenarioIdList = std::move(scenarioIdList);
  for (LMBoardNodeWindowSide* side : {_left.get(), _right.get()})
    if (side) side->Init(manager);
  // The window shares ownership of the sheet, while the sides receive a bare pointer with each
  // SetData.
  _spriteAry = CharaGraphResourceHolder::LoadIconSheet();
  Hide();
}

void LMBoardNodeWindow::SetData(CharaGraph::NodeInfo* nodeInfo, bool isLeft) {
  // A null node hides the whole window and leaves both sides untouched.
  gameObject()->SetActive(nodeInfo != nullptr);
  if (!nodeInfo) return;
  if (_left) _left->gameObject()->SetActive(isLeft);
  if (_right) _right->gameObject()->SetActive(!isLeft);
  if (LMBoardNodeWindowSide* shown = Side(isLeft)) shown->SetData(nodeInfo, _spriteAry.get());
}

void LMBoardNodeWindow::Hide() {
  // Only the parent object is switched off; each side keeps its own active flag until the next
  // SetData sets both.
  gameObject()->SetActive(false);
}

LMBoardNodeWindowSide* LMBoardNodeWindow::Side(bool left) const {
  return left ? _left.get() : _right.get();
}

void LMBoardNodeWindow::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _left, _right);
}

PITCH_REGISTER_COMPONENT(LMBoardNodeWindow)

}  // namespace LumenBoard
