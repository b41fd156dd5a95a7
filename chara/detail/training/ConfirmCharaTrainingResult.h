#pragma once

// The training result: the production (staff support first when a staff heroine helped, the
// director's support during a sure-success training, one step per used menu, skippable), then
// the trained card's four parameters and game count after the training, in the solo layout or
// the with-staff layout. Everything shown comes from the server's result.
//
// Template fields (child paths): "_obj_staff_support", "_text_staff_name", "_obj_sora_support",
// "_obj_result_alone", "_obj_result_alone_type" (one mark per outcome),
// "_text_result_alone_param_after" / "_text_result_alone_param_max" /
// "_obj_result_alone_pram_max" (four each), "_button_result_alone_ok", the same for
// "_obj_result_plural..." and "_button_result_plural_ok", "_button_skip" (optional); the game
// counts are "result_status/status/status_4/_dytext_status" under each layout.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/training/TrainingUserData.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
namespace engine {
class TextLabel;
}
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

class ConfirmCharaTrainingResult : public ConfirmBase {
 public:
  enum class TASK : int32_t {
    NONE = -1,
    START = 0,
    STAFF_START = 1,
    STAFF_END = 2,
    TRAINING_START = 3,
    TRAINING_PRODUCTION = 4,
    TRAINING_END = 5,
    FINISH = 6,
    END = 7,
  };

  // The production's background and sprite animations are not loaded until they are drawn.
  void Init(std::function<void()> end);
  // The staff card is the user's card of the result's staff heroine (none when not owned).
  void Open(const GameLib::TrainingData::TrainingResult& result,
            std::shared_ptr<StdChara::CharaDataEx> card, const std::vector<std::string>& names);
  void Open(const GameLib::TrainingData::TrainingResult& result,
            std::shared_ptr<StdChara::CharaDataEx> card,
            std::shared_ptr<StdChara::CharaDataEx> staff, const std::vector<std::string>& names);
  void ChangeTask(TASK task, bool force = false);
  void AnimationAlready_TrainingStart();
  void AnimationAlready_TrainingComp();
  // The staff support's animation has ended.
  void StaffSupportEnd();
  void Skip();
  TASK GetTask() const { return _task; }
  int32_t GetExeMenuIndex() const { return _exe_menu_index; }
  bool IsStaffSupport() const { return _staff_support_flg; }
  bool IsSoraSupport() const { return _sora_support_flg; }

  void ReadProperties(const engine::PropertyReader& reader) override;
  ~ConfirmCharaTrainingResult() override { *_alive = false; }

 private:
  struct Layout {
    engine::ObjRef<engine::SceneObject> root, type_parent;
    std::array<engine::ObjRef<engine::TextLabel>, 4> after, max;
    std::array<engine::ObjRef<engine::SceneObject>, 4> at_max;
    engine::ObjRef<engine::TextLabel> games;
    engine::ObjRef<ButtonAction> ok;
  };
  void FillLayout(Layout& layout);
  // The production step's end comes back through `done` on the next frame.
  void PlayStep(std::function<void()> done);

  TASK _task = TASK::NONE;
  GameLib::TrainingData::TrainingResult _resultData;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data;
  std::shared_ptr<StdChara::CharaDataEx> _staff_data;
  bool _staff_support_flg = false;
  bool _sora_support_flg = false;
  std::vector<std::string> _menu_ssp_name;
  int32_t _exe_menu_index = 0;
  std::function<void()> _end_callback;
  std::optional<std::string> _play_bgm;
  std::array<int64_t, 4> _before{}, _after{};
  engine::ObjRef<engine::SceneObject> _obj_staff_support, _obj_sora_support;
  engine::ObjRef<engine::TextLabel> _text_staff_name;
  engine::ObjRef<ButtonAction> _button_skip;
  Layout _alone, _plural;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
