#pragma once

// The league settings kept on the device: whether the match shows its half-time window and for
// how many seconds. The settings menu opens it; OK saves both to the local settings record.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace League2Select {

class LeagueOthersSettingDialog : public engine::Component {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "LeagueOthersSettingDialog";
  static constexpr const char* TEMPLATE = "Prefabs/Other/Canvas_LeagueOthersSettingDialog";
  static constexpr int32_t TIME_MAX = 99;

  // Instantiates the template when src_obj is null; the dialog destroys itself when it ends.
  static LeagueOthersSettingDialog* Create(engine::SceneObject* parent_obj,
                                           engine::SceneObject* src_obj);
  void Init();
  void StartDlg();
  void Destroy();
  void OnDestroy() override;

  bool IsEnd() const { return _is_end; }
  void SetSelectHalfTimeWnd(bool enable);
  bool IsSelectHalfTimeWnd() const { return _is_half_time_wnd; }
  void SetInputHalfTimeWndTime(int32_t time);
  // The field as a number clamped to 0..99; default_val when it is not a number.
  int32_t GetInputHalfTimeWndTime(int32_t default_val) const;

 private:
  engine::Routine MainCoroutine();
  // Static: it runs on after the dialog is gone.
  static engine::Routine SaveCoroutine(bool is_half_time_wnd, int32_t half_time_wnd_time,
                                       std::shared_ptr<bool> is_saved);
  void End(bool is_ok);

  engine::SceneObject* _top_obj = nullptr;
  bool _is_end = true;
  bool _is_ok = false;
  bool _is_half_time_wnd = true;
  int32_t _half_time_wnd_time = 0;
};

}  // namespace League2Select
