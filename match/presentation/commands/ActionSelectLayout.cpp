// The action-select root from its templates.

#include "match/presentation/commands/ActionSelectLayout.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {

namespace {

constexpr const char* kHalves[] = {"left", "right"};

// The half's objects take the holder's place in the layout: its children move into the holder
// (the half's own root is a bare object), so the panels' paths run through "left" or "right".
void MakeHalf(engine::SceneObject* root, const char* name) {
  engine::SceneObject* holder = root->Find(name);
  if (holder == nullptr) {
    engine::LogError("ActionSelectUI: no \"" + std::string(name) + "\" in \"" +
                     ACTION_SELECT_UI_TEMPLATE + "\"; its panels are not shown");
    return;
  }
  // Logged by the template reader; the half's panels then find none of their parts.
  engine::SceneObject* half = engine::Instantiate(ACTION_SELECT_HALF_TEMPLATE, holder);
  if (half == nullptr) return;
  while (half->childCount() > 0) half->GetChild(0)->SetParent(holder, false);
  engine::DestroyImmediate(half);
}

}  // namespace

ActionSelectBuild::ActionSelectBuild(engine::SceneObject* parent)
    : _parent(parent), _has_parent(parent != nullptr) {}

bool ActionSelectBuild::Step() {
  if (IsBuilt()) return true;
  if (_step == 0) {
    engine::SceneObject* parent = _parent.get();
    if (_has_parent && parent == nullptr) {
      // The scene went before its screen was made: nothing is left to make it in.
      _step = kSteps;
      return true;
    }
    engine::SceneObject* root = engine::Instantiate(ACTION_SELECT_UI_TEMPLATE, parent);
    // Logged by the template reader; the panels then find none of their parts.
    if (!root) root = engine::CreateObject("ActionSelectUI", parent);
    root->SetName("ActionSelectUI");
    // Neither drawn nor woken until Wake.
    _is_root_active = root->activeSelf();
    root->SetActive(false);
    _root = root;
  } else if (engine::SceneObject* root = _root.get()) {
    MakeHalf(root, kHalves[_step - 1]);
  }
  ++_step;
  return IsBuilt();
}

engine::SceneObject* ActionSelectBuild::Wake() {
  engine::SceneObject* root = _root.get();
  if (root) root->SetActive(_is_root_active);
  return root;
}

engine::SceneObject* BuildActionSelectUI(engine::SceneObject* parent) {
  ActionSelectBuild build(parent);
  while (!build.Step()) {
  }
  return build.Wake();
}

}  // namespace LeagueGame2
