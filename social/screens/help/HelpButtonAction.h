// The help buttons: a press opens a pop-up with the game's web view on a help page (or any
// page of the game's site set with SetHelpUrl), stamped afresh on every opening.
#pragma once

// Two kinds share one core: `help::HelpButtonAction` on a sprite with a collider, with its
// dialog objects set in the scene, and `help::HelpButtonAction2` on a screen-space image,
// which builds its dialog from "Prefabs/Help/HelpConfirm" when none is set, can move it to a
// render layer and tells whether it is open.
//
// Template properties: "_web_view", "_close_btn", "_obj_confirm", "_confirm" (paths),
// "_url", "_id", "_dec_other_se_play_flg"; the second kind also "_camera".

#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

class ConfirmBase;
class WebView;

namespace help {

template <class Base>
class HelpButtonCore : public Base {
 public:
  using typename Base::DelegateFunc;

  void Init();
  void SetHelpUrl(std::string a_url) { _url = std::move(a_url); }
  const std::string& GetUrl() const { return _url; }
  void SetCloseFunc(DelegateFunc func) { _close_action = std::move(func); }
  void SetId(int32_t id) { _id = id; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& GetName() const { return _name; }
  // Opens the dialog and loads the page.
  void ActionScene();
  // Once per opening: hides the web view and the dialog, then the close callback.
  void Close();
  static std::string GetHelpUrl(std::string_view now_scene);

  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<WebView> _web_view;
  int32_t _id = -1;
  std::string _name;
  engine::ObjRef<ButtonAction> _close_btn;
  std::string _url;
  engine::ObjRef<engine::SceneObject> _obj_confirm;
  engine::ObjRef<ConfirmBase> _confirm;
  bool _dec_other_se_play_flg = false;
  DelegateFunc _close_action;
  bool _is_close = false;
  bool _init = false;

 protected:
  HelpButtonCore();
  // What the kinds do differently: the set-up before the shared one, and the opening.
  virtual void InitKind() {}
  virtual void OpenDialog() = 0;
  void HideDialog();
};

class HelpButtonAction : public HelpButtonCore<ButtonAction> {
 public:
  void Awake() override;

 protected:
  void OpenDialog() override;
};

class HelpButtonAction2 : public HelpButtonCore<ButtonAction2> {
 public:
  static constexpr const char* CONFIRM_TEMPLATE = "Prefabs/Help/HelpConfirm";

  bool IsOpenConfirm() const;
  // The dialog and everything below it to the layer, drawn by the dialog camera alone.
  void SetLayer(std::string_view layerName);

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::Camera> _camera;

 protected:
  void InitKind() override;
  void OpenDialog() override;
};

extern template class HelpButtonCore<ButtonAction>;
extern template class HelpButtonCore<ButtonAction2>;

}  // namespace help
