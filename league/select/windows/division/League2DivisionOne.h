#pragma once

// One division row of a league page (league select window) or of the event top window: its
// button mode, joining mark, grade, AP cost and lock line, and its button, which picks the
// division or, when another division of the league is in play, opens the division change.

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "league/select/windows/division/DivisionRowState.h"

class League2DivisionDataM;
class NumericObj;

namespace League2Select {

class Main_League2Select;

class League2DivisionOne : public engine::Component {
 public:
  using SelectAction = std::function<void(const std::shared_ptr<League2DivisionDataM>&)>;

  // page: the league page the row lies on; null for the event top window.
  void Startup(Main_League2Select& root, engine::SceneObject* page,
               std::shared_ptr<League2DivisionDataM> division, SelectAction select_action);
  void UpdateParam();
  void OnOkAction();
  void SetBtnMode(BTN_MODE mode);
  void SetLockInfo(bool enable);

  const std::shared_ptr<League2DivisionDataM>& GetDivisionDataM() const { return _division_data_m; }
  BTN_MODE GetBtnMode() const { return _mode; }

 private:
  Main_League2Select* _root = nullptr;
  engine::SceneObject* _parent_obj = nullptr;
  SelectAction _select_action;
  std::shared_ptr<League2DivisionDataM> _division_data_m;
  engine::SceneObject* _grade_info = nullptr;
  engine::SceneObject* _case_challenge = nullptr;
  engine::SceneObject* _case_retry = nullptr;
  engine::SceneObject* _case_cannot_challenge = nullptr;
  NumericObj* _grade_num = nullptr;
  NumericObj* _plus_grade_num = nullptr;
  BTN_MODE _mode = BTN_MODE::LOCK;
};

}  // namespace League2Select
