// The download scene's progress display: counts, bar, error pop-up and completion view.
#pragma once

// The download scene's progress display: each frame it reads the installer's file counts,
// shows done / total with the scene's number units and drives the bar; while the installer
// waits for the player after an error it shows the error pop-up (retry, back to the start);
// once the install and the after-install work are done it shows the completion view.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace GameLib {
class InstallMgr;
}
class ProgressDrawObj;

class Progress : public engine::Component {
 public:
  enum class eType : int32_t { GAUGE = 0, NUM = 1 };
  static constexpr const char* kGaugeTemplate = "Prefabs/MiniGame/Gauge";

  void Initialize(eType type);

  void Awake() override;
  void Update() override;
  // Child paths: "completeDraw", "errorPanel", "errorBtnRetry", "errorBtnTop", "barText",
  // "compText", "nowNumUnit", "maxNumUnit", "slash".
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool _isInitialize = false;
  engine::ObjRef<GameLib::InstallMgr> _install_mgr;
  eType _type = eType::GAUGE;
  int32_t _load_max = 0;
  int32_t _load_num = 0;
  bool _finish_flg = false;
  engine::ObjRef<engine::SceneObject> _progrress_draw_object;
  engine::ObjRef<ProgressDrawObj> _progrress_draw;
  engine::ObjRef<engine::SceneObject> _complete_draw_object;
  engine::ObjRef<engine::SceneObject> _error_panel;
  engine::ObjRef<engine::SceneObject> _error_btn_retry;
  engine::ObjRef<engine::SceneObject> _error_btn_top;
  engine::ObjRef<engine::SceneObject> _bar_text;
  engine::ObjRef<engine::SceneObject> _comp_text;
  engine::ObjRef<engine::SceneObject> now_num_unit;
  engine::ObjRef<engine::SceneObject> max_num_unit;
  engine::ObjRef<engine::SceneObject> slash;
  bool _install_finish_flg = false;

 private:
  void CompletionStep();
  void ErrorPopupStep();
  static void ShowNum(const engine::ObjRef<engine::SceneObject>& unit, int32_t num);

  // The template's paths of the objects above, in the order of kPathKeys.
  std::array<engine::ObjRef<engine::SceneObject>*, 9> PathTargets();
  std::array<std::string, 9> _paths;
};
