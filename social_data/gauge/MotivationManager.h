// The action-point gauge and its refill for hearts.
#pragma once

// On every screen that shows the gauge (the league select hub, the menu's owner information,
// the treatment scene). It shows the points now, the maximum and the time until the gauge is
// full, refreshes them about once a second (every target-frame-rate + 1 frames), and owns a
// confirm that offers to restore the missing points for hearts ("web/common/exe_cure.php").
// The request carries no amount: the server restores what the hearts pay for, the confirm
// only shows what to expect; the client never refuses a refill.
//
// Calling order of a screen: Init, SetAccountItemData with the heart total, optionally
// SetCostomCureAction; OpenConfirm whenever the screen wants the offer shown.
//
// Template properties (child paths below the component's object): "textNow", "textMax",
// "textTime" (labels), "objCureComp", "objCureYet", "button" (the recovery button),
// "objConfirm" (the confirm's root, with the children "actionP" and "heart_confirm"),
// "confirm" (the object with the confirm's window behaviour), "objFull", "objHalf", "objNone"
// (its variants), "buttonOk", "buttonHalf".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ConfirmBase;
class HttpLoader;
class TextUnit;

class MotivationManager : public engine::Component {
 public:
  static constexpr const char* CURE_KEY = "exe_cure";
  static constexpr const char* CURE_PATH = "web/common/exe_cure.php";

  // Which confirm the hearts give.
  enum class ConfirmVariant { FULL, HALF, NONE };
  // What the confirm shows for these figures (COST_ACT_CURE hearts per point).
  struct ConfirmView {
    int32_t use = 0;    // hearts the refill uses
    int32_t after = 0;  // points after it
    ConfirmVariant variant = ConfirmVariant::NONE;
  };
  static ConfirmView ComputeConfirm(int32_t now, int32_t max, int32_t pos, int32_t cost,
                                    int32_t cost_per_point);
  // "{h}:{mm}:{ss}" until full: the time to the next point, one interval per further missing
  // point, and one second; the hours keep counting past 24. Negative spans show 0:00:00.
  static std::string TimeToFullText(int64_t seconds_to_next, int32_t interval, int32_t now,
                                    int32_t max);

  void Init();
  void SetAccountItemData(int32_t hearts_held, int32_t use_count);
  void SetCostomCureAction(std::function<void()> action) {
    _costom_cure_action = std::move(action);
  }
  // Opens the confirm at the centre of the screen (the main camera's view), wherever the
  // widget stands, and keeps it there while open: at the top of a screen a confirm centred on
  // the widget would be cut off.
  void OpenConfirm();
  void CloseConfirm();
  void UpdateMotivation();
  void SetMotivation(int32_t now, int32_t max, const std::optional<std::string>& due_time);
  void UpdateConfirm();
  void ExeCure();

  void Awake() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t pos_account_item = 0;
  int32_t use_account_item = 0;
  int32_t cost_account_item = 0;

  engine::ObjRef<TextUnit> _text_now;
  engine::ObjRef<TextUnit> _text_max;
  engine::ObjRef<TextUnit> _text_time;
  engine::ObjRef<engine::SceneObject> _obj_cure_comp;
  engine::ObjRef<engine::SceneObject> _obj_cure_yet;
  engine::ObjRef<ButtonAction> _button;
  engine::ObjRef<engine::SceneObject> _obj_confirm;
  engine::ObjRef<ConfirmBase> _confirm;
  engine::ObjRef<engine::SceneObject> _obj_full;
  engine::ObjRef<engine::SceneObject> _obj_half;
  engine::ObjRef<engine::SceneObject> _obj_none;
  engine::ObjRef<ButtonAction> _button_ok;
  engine::ObjRef<ButtonAction> _button_half;

 private:
  engine::Routine ExeCureCoroutine();
  void StartCure();
  void CentreConfirm();

  std::function<void()> _costom_cure_action;
  int32_t _cnt = 0;
  std::shared_ptr<HttpLoader> _http_loader;
  struct Paths {
    std::string text_now, text_max, text_time, cure_comp, cure_yet, button, confirm_root, confirm,
        full, half, none, button_ok, button_half;
  } _paths;
};
