/*
 * Puts one notice from a template on the screen, fills its label and waits on its animator, either
 * as separate steps or chained by ShowAndPlay. A caller that uses the steps itself has to destroy
 * the object and turn the back key on again. Waits hold the object through an ObjRef, because it
 * may be destroyed between two frames.
 */
#include "home/notification/NoticePlay.h"

#include "core/game/GameMgr.h"
#include "display/sound/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "ui/back/BackButtonCtrl.h"

namespace OwnerRoomVer5::NoticePlay {

namespace {

// Compared with normalizedTime, where 1.0 is one full pass of the state, so the wait ends with the
// third pass.
constexpr float kPlays = 3.0f;

}  // namespace

engine::SceneObject* Show(std::string_view path) {
  engine::SceneObject* notice = engine::Instantiate(path);
  if (!notice) engine::LogError("home notice: no template \"" + std::string(path) + "\"");
  return notice;
}

void SetText(engine::SceneObject* notice, const std::string& text) {
  engine::SceneObject* obj = notice ? notice->FindDeep("_dytext_name") : nullptr;
  if (auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr) label->SetText(text);
}

engine::Routine PlayThreeTimes(engine::SceneObject* notice) {
  const engine::ObjRef<engine::SceneObject> held = notice;
  if (!held) co_return;
  held->SetActive(true);
  AudioManager::PlaySe("se_0112");
  engine::Animator* animator = held->GetComponentInChildren<engine::Animator>();
  if (!animator) {
    engine::LogWarning("home notice: '" + held->Path() + "' has no animator");
    co_return;
  }
  const engine::ObjRef<engine::Animator> anim = animator;
  // An animator destroyed during the wait ends it too, so the queue does not hang on a notice that
  // is gone.
  auto played = engine::WaitUntil{[anim] { return !anim || anim->normalizedTime() >= kPlays; }};
  co_await played;
}

void EnableBackKey(bool on) {
  if (BackButtonCtrl* key = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    key->SetEnableBackButton(on);
}

engine::Routine ShowAndPlay(std::string_view path, std::string text) {
  EnableBackKey(false);
  const engine::ObjRef<engine::SceneObject> notice = Show(path);
  if (notice && !text.empty()) SetText(notice.get(), text);
  // Runs for a null notice as well and then ends at once, so the back key always comes on again
  // below.
  engine::Routine play = PlayThreeTimes(notice.get());
  co_await play;
  if (notice) engine::Destroy(notice.get());
  EnableBackKey(true);
}

}  // namespace OwnerRoomVer5::NoticePlay
