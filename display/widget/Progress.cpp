// The download display's frame: installer counts to numbers and bar, the error pop-up and the
// completion step.
#include "display/widget/Progress.h"

#include "assets/install/InstallMgr.h"
#include "display/ChildPath.h"
#include "display/DisplayServices.h"
#include "display/widget/ProgressDrawObj.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"

namespace {

// Matched by position with PathTargets: entry i here names the path whose object goes into target
// i there, so "slash" at index 8 fills the slash reference. Changing the order of one list alone
// would bind objects to the wrong references.
constexpr std::array<const char*, 9> kPathKeys{"completeDraw", "errorPanel", "errorBtnRetry",
                                               "errorBtnTop",  "barText",    "compText",
                                               "nowNumUnit",   "maxNumUnit", "slash"};

}  // namespace

std::array<engine::ObjRef<engine::SceneObject>*, 9> Progress::PathTargets() {
  return {&_complete_draw_object, &_error_panel, &_error_btn_retry,
          &_error_btn_top,        &_bar_text,    &_comp_text,
          &now_num_unit,          &max_num_unit, &slash};
}

void Progress::ReadProperties(const engine::PropertyReader& reader) {
  for (size_t i = 0; i < kPathKeys.size(); ++i) _paths[i] = reader.GetString(kPathKeys[i], "");
}

// An empty path leaves its reference unset. Later uses allow for that: ShowNum skips an empty unit
// and the error pop-up skips an empty button.
void Progress::Awake() {
  const auto targets = PathTargets();
  for (size_t i = 0; i < targets.size(); ++i) {
    if (_paths[i].empty()) continue;
    *targets[i] = FindChildOrLog(*gameObject(), _paths[i], "Progress");
  }
}

void Progress::ShowNum(const engine::ObjRef<engine::SceneObject>& unit, int32_t num) {
  if (unit) DisplayServices::Get().SetDownloadNum(*unit, num);
}

// Has to run before Update does anything, which is why _isInitialize is set last. The total is
// read once here and kept for the numbers, the bar and the final count.
void Progress::Initialize(eType type) {
  _install_mgr = GameLib::InstallMgr::GetInstance();
  _load_max = _install_mgr->GetDownloadFileNum();
  ShowNum(max_num_unit, _load_max);
  ShowNum(now_num_unit, 0);
  _type = type;
  // With NUM no bar is built, _progrress_draw stays empty and Update drives the numbers alone. A
  // template that cannot be built ends the same way, after a log line.
  if (type == eType::GAUGE) {
    engine::SceneObject* bar = engine::Instantiate(kGaugeTemplate);
    if (!bar) {
      engine::LogError(std::string("Progress: cannot build ") + kGaugeTemplate);
    } else {
      _progrress_draw_object = bar;
      auto* draw = bar->AddComponent<ProgressDrawGauge>();
      _progrress_draw = draw;
      draw->Initialize(0.0f, -3.016f, _load_max);
      bar->SetParent(gameObject(), true);
      // Read after parenting, so x and y stay where that left them and only z is replaced: with
      // this display at world z 5 the bar goes to 4.
      engine::Vec3 p = bar->position();
      p.z = gameObject()->position().z - 1.0f;
      bar->SetWorldPosition(p);
    }
  }
  _isInitialize = true;
}

void Progress::Update() {
  if (!_isInitialize || !_install_mgr) return;
  // From the frame after the finish the installer's counts are no longer read; each frame only
  // asks CompletionStep whether it can switch the view.
  if (_finish_flg) {
    CompletionStep();
    return;
  }
  _load_num = _install_mgr->GetEndDownLoadFileNum();
  _finish_flg = _install_mgr->IsEndInstall();
  // An error wait overrides the finish: dropping the flag keeps the next frame out of the
  // completion branch, so polling goes on. The pop-up step repeats on each frame of the wait and
  // sets the same button actions again.
  if (_install_mgr->IsErrorUserWait()) {
    _finish_flg = false;
    ErrorPopupStep();
  }
  // This is the last frame that writes the count, so it is forced to the total: with 40 files and
  // 39 reported, the display still ends on 40.
  if (_finish_flg) _load_num = _load_max;
  ShowNum(now_num_unit, _load_num);
  if (_progrress_draw) _progrress_draw->SetNow(_load_num);
}

void Progress::CompletionStep() {
  // Reached on each frame after the finish. It waits here until the after-install work has ended,
  // and _install_finish_flg then makes the switch happen once.
  if (_install_finish_flg || !DisplayServices::Get().IsEndAfterInstall()) return;
  _install_finish_flg = true;
  Common::Log(" download progress call FinishedInstall +++++");
  engine::SetShown(_bar_text, false);
  engine::SetShown(_comp_text, true);
  engine::SetShown(now_num_unit, false);
  engine::SetShown(max_num_unit, false);
  engine::SetShown(slash, false);
  engine::SetShown(_complete_draw_object, true);
}

void Progress::ErrorPopupStep() {
  engine::SetShown(_error_panel, true);
  auto bind = [this](const engine::ObjRef<engine::SceneObject>& obj, std::string scene) {
    auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
    if (!button) return;
    // The action holds its own reference to the installer and its own scene name rather than this
    // component, so a press does not reach back into the display. It clears the wait before asking
    // for the scene; a wait still set would make a display polling this installer open the pop-up
    // again.
    engine::ObjRef<GameLib::InstallMgr> mgr = _install_mgr;
    button->SetActionFunction([mgr, scene = std::move(scene)] {
      if (mgr) mgr->SetErrorUserWait(false);
      engine::LoadSceneAsync(scene);
    });
  };
  bind(_error_btn_retry, "downloading");
  bind(_error_btn_top, "_common");
}

PITCH_REGISTER_COMPONENT(Progress)
