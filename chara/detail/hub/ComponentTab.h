#pragma once

// A hub tab that is one component made from its own template: the hub's calls go to the
// component while it lives. The makers of the growth tabs build on it.

#include <functional>
#include <optional>
#include <string>

#include "chara/detail/hub/CharaDetailTabs.h"
#include "chara/detail/hub/HubNavi.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace Chara {

template <class T>
class ComponentTab : public CharaDetailTab {
 public:
  // Runs before each set-up with the opener's parameter.
  using ParamHook = std::function<void(const std::optional<std::string>& param)>;

  ComponentTab(T* tab, const CharaDetailTabContext& context, ParamHook before_setup = {})
      : _tab(tab), _navi(context.navi), _before_setup(std::move(before_setup)) {}
  // The navigator moves beside the tab, when the tab has a place for her.
  void Setup(int32_t man_id, const std::optional<std::string>& param) override {
    if (_before_setup) _before_setup(param);
    if (!_tab) return;
    _tab->Setup(man_id);
    PlaceNaviOnTab(_navi.get(), _tab->gameObject());
  }
  void Open() override {
    if (_tab) _tab->Open();
  }
  void Close() override {
    if (_tab) _tab->Close();
  }
  void OnDestoryScene() override {
    if constexpr (requires(T & t) { t.OnDestoryScene(); }) {
      if (_tab) _tab->OnDestoryScene();
    }
  }
  void OnHubOpen() override {
    if constexpr (requires(T & t) { t.OnHubOpen(); }) {
      if (_tab) _tab->OnHubOpen();
    }
  }

 private:
  engine::ObjRef<T> _tab;
  engine::ObjRef<NaviChara> _navi;
  ParamHook _before_setup;
};

// The tab's template made under the context's scrolling parent (else the hub root) and named
// `name`; its component, or null (logged) when the template gives none.
template <class T>
T* InstantiateTab(const CharaDetailTabContext& context, const char* path, const char* name) {
  engine::SceneObject* parent = context.parent ? context.parent : context.root;
  engine::SceneObject* made = engine::Instantiate(path, parent);
  T* tab = made ? made->GetComponent<T>() : nullptr;
  if (!tab) {
    engine::LogError(std::string(name) + ": no tab from " + path);
    return nullptr;
  }
  made->SetName(name);
  return tab;
}

}  // namespace Chara
