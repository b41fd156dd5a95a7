#pragma once

// The base of the command panels: the panel's object, the player choosing, the panel to go
// back to, and the button set-up every button panel follows (press sound, stamina number,
// offered only when the player can pay, "Do Nothing" stand-ins).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;

namespace LeagueGame2 {

class Chara;
class CmdUILeague;
class CmdUIMgr;

class CmdUIPanel {
 public:
  virtual ~CmdUIPanel() = default;

  // Stores the scene and the manager; each panel also looks up its object.
  virtual void Startup(CmdUILeague* league, CmdUIMgr* cmd_mgr);
  void PreStart() { onPreStart(); }
  // The player chooses on this panel: its buttons and nodes are built, it is shown and
  // becomes the manager's active panel.
  void Start(Chara& player);
  void SetEnable(bool enable);
  // The panel's object exists and is itself active (its parents aside).
  bool IsEnable() const;
  bool IsCharaMove() const { return true; }
  // Hides this panel and shows the one it was opened from, without starting it again.
  void MovePrevPanel();
  CmdUIPanel* GetPrevPanel() const { return _prev_panel; }
  void SetPrevPanel(CmdUIPanel* panel) { _prev_panel = panel; }
  // The button at a path under the panel's object; null when missing.
  ButtonAction* GetFindButtonAction(std::string_view path) const;
  engine::SceneObject* GetMainObj() const { return _main_obj.get(); }
  Chara* GetTargetChara() const { return _target_chara; }

 protected:
  virtual void onPreStart() {}
  virtual void onStart() {}

  // The half of the action-select root the user's panels use, followed by "/" and the name.
  engine::SceneObject* FindSideObj(std::string_view name) const;
  // The button at a direct path under the panel's object, with its press sound and its cost
  // shown; null when the object is missing.
  engine::SceneObject* SetupButton(std::string_view name, int32_t cost) const;
  // Offers a paid command: when the player's stamina covers the cost the button is shown
  // with the handler and true returned; otherwise it is hidden.
  bool OfferButton(std::string_view name, int32_t cost, std::function<void()> handler) const;
  // A "Do Nothing" button: shown with its cost forced visible at 0 and the handler.
  void OfferDoNothing(std::string_view name, std::function<void()> handler) const;
  void ShowChild(std::string_view name, bool show) const;
  // The parameter gauge on a child, bound to the player and shown.
  void BindGauge(std::string_view name, const Chara* chara) const;
  // The skill button "ActionButton_sp": when a skill of the kinds is usable its nodes are
  // offered and the button shown; a press hides this panel and opens the skill list.
  bool OfferSkillButton(const std::vector<SkillDataActive::SKILL_TYPE>& types,
                        const std::vector<Chara*>& receivers, bool is_corner_kick);
  // The manager's result becomes the offered node with the id; this panel is hidden.
  void ChooseAndHide(const std::string& id);
  void Choose(const std::string& id) const;

  CmdUILeague* _league = nullptr;
  CmdUIMgr* _cmd_mgr = nullptr;
  engine::ObjRef<engine::SceneObject> _main_obj;
  Chara* _target_chara = nullptr;
  CmdUIPanel* _prev_panel = nullptr;
};

namespace CmdUIUtil {
// Shows a cost on a button's "stamina" number: visible when forced or above 0.
void SetBtnStamina(engine::SceneObject* button, int32_t stamina, bool is_force_visible);
}  // namespace CmdUIUtil

}  // namespace LeagueGame2
