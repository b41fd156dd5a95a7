#include "app/run/UnattendedStart.h"

#include <map>

#include "app/run/HeadlessPace.h"
#include "app/scenes/HomeScene.h"
#include "core/game/GameMgr.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/DesignedWaits.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace app {

namespace {

// Where a camera that sees the object shows its collider's centre on the screen.
bool ScreenPoint(const engine::SceneObject& obj, const engine::Collider2D& collider,
                 engine::Vec2* screen) {
  const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if (!(*it)->SeesLayer(obj.layer())) continue;
    *screen = (*it)->WorldToScreen(engine::Vec3(collider.bounds().center(), obj.position().z)).xy();
    return true;
  }
  return false;
}

// Whether a touch at the screen point reaches the object (its collider or one below it) first.
bool HitsOn(engine::Vec2 screen, const engine::SceneObject& obj) {
  const engine::Collider2D* hit = engine::Physics2D::RaycastScreen(screen).collider;
  for (const engine::SceneObject* at = hit ? hit->gameObject() : nullptr; at; at = at->parent())
    if (at == &obj) return true;
  return false;
}

}  // namespace

const std::vector<std::string>& UnattendedStart::TargetsFor(const std::string& scene) {
  static const std::map<std::string, std::vector<std::string>> targets = {
      {"title",
       {"/DialogLightSetting_no_close(Clone)/confirm_changed/Body/btnOk",
        "/DialogLightSetting_no_close(Clone)/confirm_setting/Body/btnOk",
        "/CommonManager/Windows/ConfirmConstitution/Confirm/btn_ok",
        "/CommonManager/Windows/ConfirmConstitution/Confirm/approval_off",
        "/CommonManager/Windows/confirm_take_over_select/button_new",
        "/CommonManager/title_v5.6(Clone)/Canvas_UI/notBG/btn_start"}},
      {"downloading",
       {"/CommonManager/confirm/btn_ok", "/CommonManager/progress/completeDraw/btn_next"}},
      {"caution",
       {"/ErrorPanelGeneral-purpose(Clone)/Window/CloseButton", "/CommonManager/btn_next"}},
      // The day's first start meets the login bonus on its way home.
      {"login_bonus_v5",
       {"/LoginBonusVer5Manager/Canvas/basic/button_next",
        "/LoginBonusVer5Manager/Canvas/special/button_next"}},
  };
  static const std::vector<std::string> none;
  const auto it = targets.find(scene);
  return it == targets.end() ? none : it->second;
}

void UnattendedStart::Update() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  // The player's tap is the frames its target stands ready in, while nothing of the program's
  // is out (a request, a load, a write): frames that wait on work are the program's.
  const bool program_idle = !RealClockWorkNow();
  if (_handled) {
    // The release, given in the last frame's Update, is handled in this one: a player's
    // release is handled in the frame it arrives, so this is still the tap's frame.
    if (program_idle) engine::DesignedWaits::Mark();
    _handled = false;
  }
  std::string what;
  engine::Vec2 at;
  const bool target = !FadeManager::isFade() && NextTap(&what, &at);
  if (_pressed) {
    if (program_idle) engine::DesignedWaits::Mark();
    if (_scene == kHomeSceneV5) {
      engine->input().KeyUp(engine::Key::Escape);
    } else {
      // Where the button is now: a window that grows moves its buttons, and a finger stays
      // on the button it pressed.
      engine->input().PointerUp(target && what == _candidate ? at : _candidate_at);
    }
    _pressed = false;
    _handled = true;
    _settled = 0;
    return;
  }
  if (!target) {
    _settled = 0;
    return;
  }
  if (program_idle) engine::DesignedWaits::Mark();
  // The same button seen hittable in a row; a window still growing may be tapped (nothing
  // locks its buttons while it grows).
  _settled = _settled > 0 && what == _candidate ? _settled + 1 : 1;
  _candidate = std::move(what);
  _candidate_at = at;
  if (_settled < kSettleFrames) return;
  if (_scene == kHomeSceneV5)
    engine->input().KeyDown(engine::Key::Escape);
  else
    engine->input().PointerDown(_candidate_at);
  _pressed = true;
}

bool UnattendedStart::NextTap(std::string* what, engine::Vec2* at) const {
  if (_scene == kHomeSceneV5) {
    // The home's own entry (the close-application window) is always listed: only a window
    // above it is closed, and only while the first visit's pass still runs.
    if (IsHomeNotificationPassDone() || !GameLib::GameMgr::IsCreated()) return false;
    const BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
    if (!back || back->TargetCount() <= 1) return false;
    *what = "back:" + std::to_string(back->TargetCount());
    *at = engine::Vec2{};
    return true;
  }
  for (const std::string& path : TargetsFor(_scene)) {
    engine::SceneObject* obj = engine::FindObject(path);
    if (!obj || !obj->activeInHierarchy()) continue;
    const auto* collider = obj->GetComponent<engine::Collider2D>();
    if (!collider || !collider->hittable()) continue;
    if (!ScreenPoint(*obj, *collider, at)) continue;
    // A button under a cover (a screen that blocks touches while it animates) is not ready.
    if (!HitsOn(*at, *obj)) continue;
    *what = path;
    return true;
  }
  return false;
}

void RegisterUnattendedStart() {
  engine::AddSceneLoadedListener([](const std::string& scene) {
    if (scene != kHomeSceneV5 && UnattendedStart::TargetsFor(scene).empty()) return;
    engine::SceneObject* root = engine::FindObject("/CommonManager");
    if (!root) root = engine::FindObject("/LoginBonusVer5Manager");
    if (root) root->AddComponent<UnattendedStart>()->SetScene(scene);
  });
}

}  // namespace app
