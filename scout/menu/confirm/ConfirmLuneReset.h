#pragma once

// The fountain's reset and step-up dialog of the older scout scene: one inner window per
// action, its confirm button starting the scene's action once (a second press does nothing),
// and the dialog ended (and, when made so, destroyed) once the inner window has closed.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ConfirmBase;

namespace Gacha {

class GachaData;
class GachaManager;
class GachaUnit;

class ConfirmLuneReset : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Gacha/ConfirmLuneReset";
  enum class ACTION_TYPE : int32_t { RESET = 0, STEP_UP = 1 };

  // Made from the template, under the parent when there is one.
  static ConfirmLuneReset* Create(engine::SceneObject* parent, bool is_auto_destroy);

  // The confirm button starts the manager's reset routine for the panel's fountain.
  void Open(GachaManager* manager, GachaUnit* panel, std::shared_ptr<GachaData> gacha_data,
            ACTION_TYPE action);
  void Close();
  void EndFunc();
  bool IsEnd() const { return _is_end; }
  ConfirmBase* GetDialog() const { return _dialog.get(); }

 private:
  engine::Routine WatchDialog();

  engine::ObjRef<ConfirmBase> _dialog;
  engine::RoutineHandle _watch;
  bool _is_end = true;
  bool _is_auto_destroy = false;
};

}  // namespace Gacha
