#pragma once

// Two small widgets of the challenge family that the layout may place: a pair of toggle
// buttons with a number (`ChallengeClearBtn`) and a navigator that speaks one line per tab
// (`ChallengeNaviControll`).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class NaviChara;
class TabControl;

namespace Challenge {

// Pressing one button of the pair selects it and unselects its partner.
class ChallengeClearBtn : public ButtonAction {
 public:
  void Action() override;
  void StartActive();
  void SetNum(int32_t number);
  bool IsSelected() const;
  // "_num", "_select_on", "_select_off", "_other_btn"; the button's own beside them.
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowSelected(bool selected);

  engine::ObjRef<engine::SceneObject> _num;
  engine::ObjRef<engine::SceneObject> _select_on;
  engine::ObjRef<engine::SceneObject> _select_off;
  engine::ObjRef<ChallengeClearBtn> _other_btn;
};

// Shows the line of the selected tab in the navigator's window whenever the tab changes.
class ChallengeNaviControll : public engine::Component {
 public:
  void Init(int32_t chara_id);
  void AddNavi(const std::string& text);
  void Update() override;
  int32_t ShownTab() const { return _tab_id; }
  // "_tab_controll", "_navi_chara", "_message" (one line per tab).
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TabControl> _tab_controll;
  engine::ObjRef<NaviChara> _navi_chara;
  std::vector<std::string> _message;
  int32_t _tab_id = -1;
};

}  // namespace Challenge
