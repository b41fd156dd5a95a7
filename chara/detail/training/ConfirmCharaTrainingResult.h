#pragma once

// The training result: the production (staff support first when a staff heroine helped, with
// her portrait, name and rarity mark, until its animation ends; the director's opening title
// "kst7203_tokkun_in_ont" with her voice 1001; one animation of the bundle
// "ssp_kst7203_tokkun_anim01" per used menu, in order; the director's support during a
// sure-success training; skippable), then the trained card's four parameters and game count
// after the training, in the solo layout or the with-staff layout, the heroine reacting with
// her first line for the result. Everything shown comes from the server's result.
//
// Template fields (child paths): "_obj_bg" (the background's sprite), "_obj_ssp_parent" (the
// animations' parent), "_obj_staff_support", "_navi_chara_staff", "_text_staff_name",
// "_obj_staff_rarity", "_animation_result_alone" (the staff support's animation end),
// "_obj_sora_support", "_obj_result_alone", "_navi_chara_result_alone",
// "_obj_result_alone_type" (one mark per outcome),
// "_text_result_alone_param_after" / "_text_result_alone_param_max" /
// "_obj_result_alone_pram_max" (four each), "_button_result_alone_ok", the same for
// "_obj_result_plural..." with "_navi_chara_result_plural_staff" and
// "_button_result_plural_ok", "_button_skip" (optional); the game counts are
// "result_status/status/status_4/_dytext_status" under each layout.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/training/TrainingUserData.h"
#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class AnimationCallback;
class ButtonAction;
class NaviChara;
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

  static constexpr int32_t _bg_id = 1;
  static constexpr const char* SSP_ID = "ssp_kst7203_tokkun_anim01";
  static constexpr const char* SSP_START = "kst7203_tokkun_in_ont";
  static constexpr const char* SSP_START_CLIP = "tokkun_in_sora_moji";
  static constexpr int32_t DIRECTOR_CHARA_ID = 6;
  static constexpr int32_t DIRECTOR_VOICE = 1001;

  // `runner` runs the loads of the background, the production's bundle and the director's
  // voices under `ctrl_key` + PRODUCTION_KEY_SUFFIX, read from the install only (a missing one
  // plays nothing, with no download or retry panel) and released with the dialog; `end` (may
  // be none) runs when the dialog ends.
  static constexpr const char* PRODUCTION_KEY_SUFFIX = "_production";
  void Init(engine::Component* runner, const std::string& ctrl_key, std::function<void()> end);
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
  // The menu animation playing now (none between steps and without the bundle).
  const SSPUnit& TrainingAnimation() const { return _ssp_training; }
  const SSPUnit& StartAnimation() const { return _ssp_sora; }

  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnDestroy() override;
  ~ConfirmCharaTrainingResult() override { *_alive = false; }

 private:
  std::string _production_key;
  struct Layout {
    engine::ObjRef<engine::SceneObject> root, type_parent;
    engine::ObjRef<NaviChara> chara, staff;
    std::array<engine::ObjRef<engine::TextLabel>, 4> after, max;
    std::array<engine::ObjRef<engine::SceneObject>, 4> at_max;
    engine::ObjRef<engine::TextLabel> games;
    engine::ObjRef<ButtonAction> ok;
  };
  void FillLayout(Layout& layout);
  // Plays `name` of the bundle on `unit` once (its clip `clip`, else the first); false without
  // the animation.
  bool PlaySsp(SSPUnit& unit, const char* name, const char* clip, void (ConfirmCharaTrainingResult::*end)());
  // The view hides for a frame while the animation starts, then the director speaks.
  engine::Routine SspErrorCoroutine();
  void SetupBackground();
  void React(Layout& layout);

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
  engine::ObjRef<engine::SceneObject> _obj_staff_support, _obj_sora_support, _obj_ssp_parent;
  engine::ObjRef<engine::SceneObject> _obj_staff_rarity, _ssp_view_obj;
  engine::ObjRef<engine::SpriteRenderer> _obj_bg;
  engine::ObjRef<NaviChara> _navi_chara_staff;
  engine::ObjRef<AnimationCallback> _animation_result_alone;
  engine::ObjRef<engine::TextLabel> _text_staff_name;
  SSPUnit _ssp_training, _ssp_sora;
  engine::ObjRef<ButtonAction> _button_skip;
  Layout _alone, _plural;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara
