/*
 * Plays two animations in a row, pass and shot, and then hands over to a story or to the skip
 * result window. Each stage is the end callback of the one before, and when an animation cannot be
 * played the callback is called directly, so the chain reaches its end either way. Both animations
 * use the same unit and view object. The back key goes off at the start and comes on again only
 * where the result window opens.
 */
#include "league/result/windows/SubWnd_GameSkipSSP.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "league/result/Main_League2Result.h"
#include "league/result/windows/ResultBackKey.h"
#include "league/result/windows/ResultStepWindows.h"

namespace League2Result {

namespace {

constexpr const char* kParent = "SspParent";

}  // namespace

void SubWnd_GameSkipSSP::StartWnd() {
  // The view doubles as the mark that the chain has started; if none could be made, a later call
  // runs through again.
  if (_league_game_skip_ssp_view_obj) return;
  engine::SceneObject* parent = gameObject()->Find(kParent);
  if (!parent) engine::LogWarning("League2Result: the skip animation has no \"SspParent\"");
  engine::SceneObject* view = SSPUnit::CreateSSPViewObj(parent);
  if (view) {
    view->SetWorldPosition({0, 0, 0});
    _league_game_skip_ssp_view_obj = view;
  }
  UpdateLeagueGameSkip();
}

void SubWnd_GameSkipSSP::UpdateLeagueGameSkip() {
  EnableBackKey(false);
  if (!PlaySsp(PASS_NAME, &SubWnd_GameSkipSSP::AnimationAlready_LeagueGameSkipPassComp)) {
    // The end callbacks ignore their argument, so null will do. With neither animation in the
    // pack, this call goes straight through both callbacks to the result window.
    AnimationAlready_LeagueGameSkipPassComp(nullptr);
  }
}

bool SubWnd_GameSkipSSP::AnimationAlready_LeagueGameSkipPassComp(engine::SceneObject* /*control*/) {
  // The unit that played the pass is reused for the shot, so it is emptied first.
  _league_game_skip_ssp.Delete();
  if (!PlaySsp(SHOOT_NAME, &SubWnd_GameSkipSSP::AnimationAlready_LeagueGameSkipShootComp)) {
    AnimationAlready_LeagueGameSkipShootComp(nullptr);
  }
  return false;
}

bool SubWnd_GameSkipSSP::AnimationAlready_LeagueGameSkipShootComp(engine::SceneObject* /*control*/) {
  // When a story starts, the back key stays off and no window is opened from here.
  if (_root->StartADV()) return false;
  EnableBackKey(true);
  _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd_GameSkip>());
  return false;
}

bool SubWnd_GameSkipSSP::PlaySsp(const char* name,
                                 bool (SubWnd_GameSkipSSP::*end)(engine::SceneObject*)) {
  // The callback may run after this window is gone; the reference is tested then, and the call is
  // dropped.
  engine::ObjRef<SubWnd_GameSkipSSP> self(this);
  return League::SkipAnimation::Play(_league_game_skip_ssp, gameObject()->Find(kParent),
                                     _league_game_skip_ssp_view_obj.get(), name,
                                     [self, end](engine::SceneObject* control) {
                                       return self ? (self.get()->*end)(control) : false;
                                     });
}

void SubWnd_GameSkipSSP::DeleteSSP() {
  _league_game_skip_ssp.Delete();
}

}  // namespace League2Result
