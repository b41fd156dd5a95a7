/*
 * Shows the home's two reward notices, each behind its own check of whether it is due. Both build
 * their window with Make, open it and pass its object to Watch, which starts a routine on the
 * persistent behaviour. That routine polls until the window is hidden, then destroys it and calls
 * the caller's continuation.
 */
#include "rewards/RewardsHome.h"

#include <string>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "rewards/code/NoticeCodeResult.h"
#include "rewards/dialog/ConfirmSoraReview.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/MadeWindow.h"

namespace Rewards {

namespace {

template <class T>
T* Make(const char* path) {
  return MakeWindow<T>(path, "home notice", "window");
}

// Does nothing while the game manager has no back button controller.
void SetBackKey(bool enabled) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enabled);
}

// Waits until the window's object is hidden (or gone), destroys it and goes on.
engine::Routine WatchUntilHidden(engine::ObjRef<engine::SceneObject> window, bool back_key_off,
                                 std::function<void()> done) {
  while (window && window->activeSelf()) co_await engine::NextFrame{};
  if (window) engine::Destroy(window.get());
  // The back key comes back before done runs, since done may open another window that turns the
  // key off again.
  if (back_key_off) SetBackKey(true);
  if (done) done();
}

bool Watch(engine::SceneObject* window, bool back_key_off, std::function<void()> done) {
  auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("home notice: no persistent behaviour to watch the window on");
    return false;
  }
  runner->StartRoutine(WatchUntilHidden(window, back_key_off, std::move(done)));
  return true;
}

}  // namespace

bool ShowCodeResultNotice(std::function<void()> done) {
  // The notice is due only while the game manager counts at least one code result.
  if (GameLib::GameMgr::GetInstance()->GetCodeDataNum(false) <= 0) return false;
  auto* notice = Make<NoticeCodeResult>(NoticeCodeResult::kTemplate);
  if (!notice) return false;
  notice->Open();
  AudioManager::PlaySe("se_0112");
  return Watch(notice->gameObject(), false, std::move(done));
}

bool ShowReviewRequest(std::function<void()> done) {
  // Only the value 1 asks for a review.
  if (UserInfo::GetInstance()->ReviewFlg != 1) return false;
  SetBackKey(false);
  auto* review = Make<ConfirmSoraReview>(ConfirmSoraReview::kTemplate);
  if (!review) {
    // No watch routine starts without a window, so the key is turned back on here.
    SetBackKey(true);
    return false;
  }
  review->Init();
  review->Open();
  return Watch(review->gameObject(), true, std::move(done));
}

}  // namespace Rewards
