/*
 * Pages through a heroine's boards on a fixed set of buttons and asks the manager to change to the
 * one tapped. Init counts the buttons and wires them, so it has to run before SetData, which sorts
 * the boards and works out the pages from that count. SetPage does the drawing: it gives each
 * button its board and its selected state and sets the arrows. A tap does not move the selection
 * here; that takes a call to SetSelect on the window.
 */
#include "board/windows/LMBoardChange.h"

#include <algorithm>

#include "board/scene/LumenBoardManager.h"
#include "board/windows/BoardButtons.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard::LMBoardChange {

// --- one button
// ----------------------------------------------------------------------------------------

void LMBoardChangeBtn::Init(LumenBoardManager* manager) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
  _isSelect = false;
  if (auto* button = gameObject()->GetComponent<ButtonAction>()) {
    engine::ObjRef<LMBoardChangeBtn> self(this);
    button->SetActionFunction([self] {
      // The board is looked up at the press, so the same button works for whichever page it shows.
      if (self && self->_boardInfo && self->_manager) {
        self->_manager->ChangeBoard(self->_boardInfo->_boardNumber);
      }
    });
  }
}

void LMBoardChangeBtn::SetBoardData(std::shared_ptr<const LMBMasterData> info) {
  _boardInfo = std::move(info);
  Refresh();
}

void LMBoardChangeBtn::SetSelect(bool on) {
  _isSelect = on;
  Refresh();
}

void LMBoardChangeBtn::Refresh() {
  // Nothing is drawn before the first board arrives, as the titles below are read from it.
  if (!_boardInfo) return;
  // The button of the selected board ignores taps, so the current board is not asked for again.
  if (auto* button = gameObject()->GetComponent<ButtonAction>()) SetUsable(button, !_isSelect);
  engine::SetShown(_selectObj, _isSelect);
  engine::SetShown(_noSelectObj, !_isSelect);
  // Selected and unselected looks have their own objects and title texts, so just the pair being
  // shown is updated.
  if (_isSelect) {
    engine::SetShown(_limitSelectedObj, false);
    engine::SetShown(_noLimitSelectedObj, true);
    if (_noLimitSelectedboardText) _noLimitSelectedboardText->SetText(_boardInfo->_title);
  } else {
    engine::SetShown(_limitObj, false);
    engine::SetShown(_noLimitObj, true);
    if (_boardText) _boardText->SetText(_boardInfo->_title);
  }
}

void LMBoardChangeBtn::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _selectObj, _noSelectObj, _limitObj, _noLimitObj, _boardText,
                   _limitSelectedObj, _noLimitSelectedObj, _noLimitSelectedboardText);
}

// --- the window
// ----------------------------------------------------------------------------------------

void LMBoardChange::Init(LumenBoardManager* manager) {
  engine::ObjRef<LMBoardChange> self(this);
  if (_next) {
    _next->SetActionFunction([self] {
      // The limits are checked here as well as in the arrows' look, so a press cannot leave the
      // range of pages.
      if (self && self->_nowPage < self->_pageNum - 1) self->SetPage(self->_nowPage + 1);
    });
  }
  if (_prev) {
    _prev->SetActionFunction([self] {
      if (self && self->_nowPage > 0) self->SetPage(self->_nowPage - 1);
    });
  }
  _boardBtnNum = static_cast<int32_t>(_boardBtns.size());
  for (auto& button : _boardBtns) {
    if (button) button->Init(manager);
  }
  _manager = engine::ObjRef<LumenBoardManager>(manager);
}

void LMBoardChange::SetData(const LMBMasterDataHolder::CharaDict& boardList, int32_t boardNumber) {
  _boardList.clear();
  for (const auto& [number, row] : boardList) {
    // Empty rows are dropped here, which lets the sort and SetPage use the pointers without
    // checking.
    if (row) _boardList.push_back(row);
  }
  // Highest board number first, so the first page starts with it.
  std::stable_sort(_boardList.begin(), _boardList.end(),
                   [](const auto& a, const auto& b) { return a->_boardNumber > b->_boardNumber; });
  _selectBoardNumber = boardNumber;
  const auto count = static_cast<int32_t>(_boardList.size());
  // Rounds up: 7 boards on 3 buttons give (7 + 3 - 1) / 3 = 3 pages. With no buttons the count is
  // 0, which also avoids dividing by zero.
  _pageNum = _boardBtnNum > 0 ? (count + _boardBtnNum - 1) / _boardBtnNum : 0;
  SetPage(0);
}

void LMBoardChange::SetPage(int32_t page) {
  // A single board leaves nothing to choose, so buttons and arrows are all hidden.
  if (_boardList.size() == 1) {
    for (auto& button : _boardBtns) {
      if (button) button->gameObject()->SetActive(false);
    }
    if (_next) _next->gameObject()->SetActive(false);
    if (_prev) _prev->gameObject()->SetActive(false);
  } else {
    for (int32_t i = 0; i < _boardBtnNum; ++i) {
      LMBoardChangeBtn* button = _boardBtns[static_cast<size_t>(i)].get();
      if (!button) continue;
      // With 3 buttons, page 2 covers indexes 6 to 8; of 7 boards just index 6 exists, so the
      // other two buttons are hidden. An empty list hides them all.
      const int64_t index = static_cast<int64_t>(page) * _boardBtnNum + i;
      const bool shown = index >= 0 && index < static_cast<int64_t>(_boardList.size());
      button->gameObject()->SetActive(shown);
      if (!shown) continue;
      const auto& board = _boardList[static_cast<size_t>(index)];
      button->SetBoardData(board);
      // Has to follow SetBoardData, which redraws with the selection left from the button's
      // previous board.
      button->SetSelect(board->_boardNumber == _selectBoardNumber);
    }
    const bool arrows = _pageNum > 1;
    for (ButtonAction* arrow : {_next.get(), _prev.get()}) {
      if (arrow) arrow->gameObject()->SetActive(arrows);
    }
    if (arrows) {
      if (_prev) SetUsable(_prev.get(), page > 0);
      if (_next) SetUsable(_next.get(), page < _pageNum - 1);
    }
  }
  _nowPage = page;
}

void LMBoardChange::SetSelect(int32_t boardNumber) {
  _selectBoardNumber = boardNumber;
  // Draws the current page again and does not jump to the page that holds the new selection.
  SetPage(_nowPage);
}

void LMBoardChange::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _boardBtns, _next, _prev);
}

PITCH_REGISTER_COMPONENT(LMBoardChangeBtn)
PITCH_REGISTER_COMPONENT(LMBoardChange)

}  // namespace LumenBoard::LMBoardChange
