/*
 * Shows the action-point gauge with its time to full, and runs the dialog that trades hearts for
 * points. Property paths are read first, Awake resolves them to objects, and Init sets the labels
 * and button actions. Update then refreshes the gauge about once a second through
 * UpdateMotivation, which takes the numbers from UserData and passes them to SetMotivation and,
 * while the dialog is open, UpdateConfirm. A confirmed purchase runs as a routine that waits for
 * the server before it refreshes the same state.
 */
#include "social_data/gauge/MotivationManager.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/user/UserData.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "social_data/GameRequest.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"
#include "ui/window/ConfirmBase.h"

PITCH_REGISTER_COMPONENT(MotivationManager)

namespace {

constexpr const char* kPressSe = "se_0001";
constexpr const char* kCureSe = "se_0100";

int32_t CostPerPoint() {
  return StdChara::ConstInt(GameLib::Def::COST_ACT_CURE);
}

int32_t RecoveryInterval() {
  return StdChara::ConstInt(GameLib::Def::REC_ACT_TIME_INTERVAL);
}

void SetLabel(const engine::ObjRef<TextUnit>& label, const std::string& text) {
  // An unresolved label is skipped, so a template may leave some of them out.
  if (TextUnit* t = label.get()) t->SetText(text);
}

std::string TwoDigits(int64_t value) {
  // Meant for values from 0 up: 7 gives "07" and 12 gives "12".
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// Pure arithmetic with no access to the widget. `cost` is the price of filling the gauge, `pos`
// the hearts held. At 5 hearts a point with 4 of 10 points, the cost is 30: holding 12 uses 10,
// ends at 6 points and gives HALF; holding 30 uses all and gives FULL; holding 3 uses 0, stays at
// 4 and gives NONE.
MotivationManager::ConfirmView MotivationManager::ComputeConfirm(int32_t now, int32_t max,
                                                                 int32_t pos, int32_t cost,
                                                                 int32_t cost_per_point) {
  ConfirmView view;
  view.use = cost;
  view.after = max;
  if (pos < cost && cost_per_point > 0) {
    // Integer division rounds down to whole points, so no hearts are spent on part of a point. The
    // check for a positive price also prevents a division by zero.
    view.use = cost_per_point * (pos / cost_per_point);
    view.after = now + view.use / cost_per_point;
  }
  // Holding exactly one point's price buys that point: the variant follows what the texts
  // above show and what the server restores for those hearts.
  if (pos < cost_per_point) {
    view.variant = ConfirmVariant::NONE;
  } else {
    view.variant = pos < cost ? ConfirmVariant::HALF : ConfirmVariant::FULL;
  }
  return view;
}

std::string MotivationManager::TimeToFullText(int64_t seconds_to_next, int32_t interval,
                                              int32_t now, int32_t max) {
  // The next point is covered by seconds_to_next, so only max - now - 1 full intervals are added.
  // With 100 seconds left, an interval of 300 and 7 of 10 points, the total is 100 + 600 + 1 =
  // 701, shown as "0:11:41". The multiplication is done in 64 bits, and a negative total shows as
  // zero.
  const int64_t total =
      std::max<int64_t>(0, seconds_to_next + int64_t{interval} * (max - now - 1) + 1);
  return std::to_string(total / 3600) + ":" + TwoDigits(total / 60 % 60) + ":" +
         TwoDigits(total % 60);
}

void MotivationManager::ReadProperties(const engine::PropertyReader& reader) {
  _paths.text_now = reader.GetString("textNow", "");
  _paths.text_max = reader.GetString("textMax", "");
  _paths.text_time = reader.GetString("textTime", "");
  _paths.cure_comp = reader.GetString("objCureComp", "");
  _paths.cure_yet = reader.GetString("objCureYet", "");
  _paths.button = reader.GetString("button", "");
  _paths.confirm_root = reader.GetString("objConfirm", "");
  _paths.confirm = reader.GetString("confirm", "");
  _paths.full = reader.GetString("objFull", "");
  _paths.half = reader.GetString("objHalf", "");
  _paths.none = reader.GetString("objNone", "");
  _paths.button_ok = reader.GetString("buttonOk", "");
  _paths.button_half = reader.GetString("buttonHalf", "");
}

void MotivationManager::Awake() {
  const engine::SceneObject* root = gameObject();
  ChildRef::Resolve(_text_now, root, _paths.text_now);
  ChildRef::Resolve(_text_max, root, _paths.text_max);
  ChildRef::Resolve(_text_time, root, _paths.text_time);
  ChildRef::Resolve(_obj_cure_comp, root, _paths.cure_comp);
  ChildRef::Resolve(_obj_cure_yet, root, _paths.cure_yet);
  ChildRef::Resolve(_button, root, _paths.button);
  ChildRef::Resolve(_obj_confirm, root, _paths.confirm_root);
  ChildRef::Resolve(_confirm, root, _paths.confirm);
  ChildRef::Resolve(_obj_full, root, _paths.full);
  ChildRef::Resolve(_obj_half, root, _paths.half);
  ChildRef::Resolve(_obj_none, root, _paths.none);
  ChildRef::Resolve(_button_ok, root, _paths.button_ok);
  ChildRef::Resolve(_button_half, root, _paths.button_half);
  // One loader serves the widget for its whole life; the cure routine takes its own share of it.
  _http_loader = std::make_shared<HttpLoader>();
}

// Zeroes the heart counts, so SetAccountItemData has to be called after it; until then the dialog
// would treat the player as holding no hearts.
void MotivationManager::Init() {
  pos_account_item = 0;
  use_account_item = 0;
  cost_account_item = 0;
  SetMotivation(UserData::GetMotivationNow(), UserData::GetMotivationMax(),
                UserData::GetMotivationTime());
  if (ButtonAction* b = _button.get()) {
    b->SetDecisionState(ButtonAction::State::NONE);
    b->SetPlaySe(kPressSe);
    b->SetActionFunction([this] { OpenConfirm(); });
  }
  if (ButtonAction* b = _button_ok.get()) {
    b->SetDecisionState(ButtonAction::State::NONE);
    b->SetPlaySe(kPressSe);
    b->SetActionFunction([this] { StartCure(); });
  }
  if (ButtonAction* b = _button_half.get()) {
    b->SetDecisionState(ButtonAction::State::NONE);
    b->SetActionFunction([this] { StartCure(); });
  }
  // Hidden directly, because CloseConfirm does nothing while the dialog is not active.
  if (ConfirmBase* confirm = _confirm.get()) confirm->gameObject()->SetActive(false);
  engine::SetShown(_obj_confirm, false);
}

// The points are brought up to date first, since the cost depends on how many are missing.
// use_account_item starts at the full cost, and UpdateConfirm later lowers it to what the hearts
// can pay.
void MotivationManager::SetAccountItemData(int32_t hearts_held, int32_t /*use_count*/) {
  UserData::UpdateMotivation();
  UpdateMotivation();
  cost_account_item =
      CostPerPoint() * (UserData::GetMotivationMax() - UserData::GetMotivationNow());
  pos_account_item = hearts_held;
  use_account_item = cost_account_item;
}

void MotivationManager::OpenConfirm() {
  // Texts and variant are filled in before the dialog is shown. The root must be active before
  // CentreConfirm, which ignores an inactive one.
  UpdateConfirm();
  if (engine::SceneObject* root = _obj_confirm.get()) root->SetActive(true);
  CentreConfirm();
  if (ConfirmBase* confirm = _confirm.get()) {
    confirm->On();
    confirm->SetFunctionCloseButton([this] { CloseConfirm(); });
  }
}

void MotivationManager::CentreConfirm() {
  engine::SceneObject* root = _obj_confirm.get();
  if (!root || !root->activeSelf()) return;
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the dialog goes to the world origin. Depth is always set to 0, whatever
  // the camera's own depth.
  const engine::Vec3 centre = camera ? camera->gameObject()->position() : engine::Vec3{};
  root->SetWorldPosition({centre.x, centre.y, 0.0f});
}

void MotivationManager::CloseConfirm() {
  ConfirmBase* confirm = _confirm.get();
  // Makes repeated calls harmless; SetMotivation calls this on every refresh while there is no due
  // time.
  if (!confirm || !confirm->IsActive()) return;
  confirm->Off();
  engine::SetShown(_obj_confirm, false);
}

void MotivationManager::UpdateMotivation() {
  UserData::UpdateMotivation();
  const int32_t now = UserData::GetMotivationNow();
  const int32_t max = UserData::GetMotivationMax();
  SetMotivation(now, max, UserData::GetMotivationTime());
  // Must come before UpdateConfirm, which reads the cost from this field. SetMotivation has
  // already run, so a dialog it closed is not refreshed again.
  cost_account_item = CostPerPoint() * (max - now);
  if (engine::SceneObject* root = _obj_confirm.get(); root && root->activeSelf()) UpdateConfirm();
}

void MotivationManager::SetMotivation(int32_t now, int32_t max,
                                      const std::optional<std::string>& due_time) {
  SetLabel(_text_now, std::to_string(now));
  SetLabel(_text_max, "/" + std::to_string(max));
  // No due time is treated as a full gauge: the button is disabled, the complete mark replaces the
  // countdown, and an open dialog is closed because there is nothing left to buy.
  if (!due_time) {
    if (ButtonAction* b = _button.get()) b->_invalid_flg = true;
    engine::SetShown(_obj_cure_comp, true);
    engine::SetShown(_obj_cure_yet, false);
    CloseConfirm();
    return;
  }
  if (ButtonAction* b = _button.get()) b->_invalid_flg = false;
  engine::SetShown(_obj_cure_comp, false);
  engine::SetShown(_obj_cure_yet, true);
  // The cast drops fractions of a second; TimeToFullText adds one second to the total.
  const int64_t to_next = static_cast<int64_t>(TimeManager::DiffTime(*due_time).TotalSeconds());
  SetLabel(_text_time, TimeToFullText(to_next, RecoveryInterval(), now, max));
}

void MotivationManager::UpdateConfirm() {
  if (cost_account_item == 0) CloseConfirm();
  const int32_t now = UserData::GetMotivationNow();
  const int32_t max = UserData::GetMotivationMax();
  const ConfirmView view =
      ComputeConfirm(now, max, pos_account_item, cost_account_item, CostPerPoint());
  // Keeps the affordable amount, which can be below the full cost, in step with the heart texts
  // below.
  use_account_item = view.use;
  engine::SceneObject* root = _obj_confirm.get();
  if (engine::SceneObject* points = Common::GetFindGameObj(root, "actionP")) {
    Common::SetFindTextVal(points, "_dytext_actionP_before", std::to_string(now));
    Common::SetFindTextVal(points, "_dytext_actionP_after", std::to_string(view.after));
    Common::SetFindTextVal(points, "_dytext_actionP_Max", "/" + std::to_string(max));
  }
  if (engine::SceneObject* hearts = Common::GetFindGameObj(root, "heart_confirm")) {
    Common::SetFindTextVal(hearts, "_dytext_heart_before",
                           Common::GetValueCommaStr(pos_account_item));
    Common::SetFindTextVal(hearts, "_dytext_heart_after",
                           Common::GetValueCommaStr(pos_account_item - view.use));
  }
  // Exactly one of the three variants is shown, so all three are set on each refresh.
  engine::SetShown(_obj_none, view.variant == ConfirmVariant::NONE);
  engine::SetShown(_obj_half, view.variant == ConfirmVariant::HALF);
  engine::SetShown(_obj_full, view.variant == ConfirmVariant::FULL);
}

void MotivationManager::ExeCure() {
  StartCure();
}

void MotivationManager::StartCure() {
  StartRoutine(ExeCureCoroutine(), "ExeCureCoroutine");
}

engine::Routine MotivationManager::ExeCureCoroutine() {
  // This copy keeps the loader alive while the routine is suspended; the wait condition holds only
  // a raw pointer to it.
  std::shared_ptr<HttpLoader> loader = _http_loader;
  SocialRequest::Start(*loader, CURE_KEY, CURE_PATH);
  HttpLoader* queue = loader.get();
  co_await engine::WaitUntil{[queue] { return queue->IsCmpAll(); }};
  AnalyticsHelper::Send_user_restore_ap();
  // Runs after the wait so that the heart total and the points are read once the requests are
  // complete. The -1 is ignored by SetAccountItemData.
  SetAccountItemData(static_cast<int32_t>(GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum()),
                     -1);
  AudioManager::PlaySe(kCureSe);
  // Called after the refresh, so an optional callback from the holder sees the updated counts.
  if (_costom_cure_action) _costom_cure_action();
  CloseConfirm();
}

void MotivationManager::Update() {
  const engine::Engine* engine = engine::Engine::Current();
  const int rate = engine ? engine->targetFrameRate() : GameLib::Def::FRAME_RATE;
  // The counter has to pass the frame rate, so at a rate of 30 the refresh comes on every 31st
  // call.
  if (++_cnt > rate) {
    _cnt = 0;
    UpdateMotivation();
  }
  // The widget's holder may move while the confirm is open (a header sliding in).
  CentreConfirm();
}
