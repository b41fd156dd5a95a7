// A developer scene to tune the portrait's hop and bow: one heroine with a jump and a bow
// button.
#pragma once

// Template properties: "naviChara", "jumpBtn", "bowBtn", "shakeBtn" (no action), and the
// overrides "charaId", "costume", "jumpPow", "jumpTime", "jumpNum", "bowPow", "bowTime",
// "bowNum".

#include <cstdint>
#include <memory>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;
class HttpLoader;
class NaviChara;

class CheckActionManager : public CommonManager {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "CheckActionManager";
  static constexpr const char* kSceneName = "debug_check_action";
  static constexpr const char* kLayoutTemplate = "Prefabs/Debug/CheckActionScene";

  CheckActionManager();
  ~CheckActionManager() override;

  void ReadProperties(const engine::PropertyReader& reader) override;
  void InitScene() override;
  bool IsStartSceneOK() override { return _loaded; }
  void StartScene() override {}
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;

  void ParamInit();

  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<ButtonAction> _button_jump;
  engine::ObjRef<ButtonAction> _button_bow;
  engine::ObjRef<ButtonAction> _button_shake;
  int32_t _chara_id = 1;
  int32_t _costume = 0;
  float _jump_pow = 1.0f;
  float _jump_time = 0.15f;
  int32_t _jump_num = 1;
  float _bow_pow = 0.75f;
  float _bow_time = 0.2f;
  int32_t _bow_num = 1;

 private:
  engine::Routine LoadRoutine();
  // A hop of the portrait unless one still runs.
  void Hop(float power, float time, int32_t count);

  std::shared_ptr<HttpLoader> _http_loader;
  bool _loaded = false;
};

void RegisterCheckActionComponents();
