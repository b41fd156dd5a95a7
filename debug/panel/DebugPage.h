// The one-button panel and the page that is such a button, with its panels in rows of two.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debug/panel/DebugInputBase.h"
#include "engine/scene/ObjRef.h"

namespace DebugCom {
class DebugCommandManager;
}

// Draws one button with its text at (x + 10, y), 48 units per character wide and 60 high.
// Template property: "labelText".
class DebugInputButton : public DebugInputBase {
 public:
  using Action = std::function<void(DebugInputBase&)>;

  int32_t getHeight() const override { return 80; }
  void OnGUI() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  void SetLabel(std::string text) { _labelText = std::move(text); }
  void SetAction(Action action) { _btn_action = std::move(action); }
  void InitGUI() {}
  // What a press runs.
  void Press();
  engine::Rect DesignRect() const;

  std::string _labelText;
  std::vector<DebugConstParam> _constParam;
  Action _btn_action;
};

// One page of the debug scene: it is itself the button that selects it. At creation it places
// its panels once, in rows of two from (offset_x, offset_y + 10): the second of a pair 550
// units right of the first, each row as high as its second panel; an odd last one alone.
// Template properties: "offsetX", "offsetY", "inputs" (paths of the panels, in layout order).
class DebugPage : public DebugInputButton {
 public:
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  virtual void Startup() {}
  // Shows or hides the page's panels; the page button stays.
  virtual void SetPageActive(bool flag);
  void StartupSys(DebugCom::DebugCommandManager* root);
  DebugCom::DebugCommandManager* GetRootPage() const;
  // The layout step, also for a page made in code.
  void LayoutInputs();

  std::vector<engine::ObjRef<DebugInputBase>> _debugInputAry;
  int32_t _offset_x = 0;
  int32_t _offset_y = 0;

 private:
  engine::ObjRef<DebugCom::DebugCommandManager> _root;
};
