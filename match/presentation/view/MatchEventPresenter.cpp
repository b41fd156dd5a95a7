// The events' cut-ins and league sounds on the match screen.

#include "match/presentation/view/MatchEventPresenter.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDemoScene.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/setpiece/SspCaptionAnim.h"
#include "match/presentation/view/MatchDemoLeague.h"
#include "match/presentation/view/MatchHud.h"
#include "match/presentation/view/cutin/BannerCutIn.h"
#include "match/presentation/view/cutin/CutInDetailText.h"
#include "match/presentation/view/cutin/MatchCutInHud.h"
#include "match/presentation/view/cutin/MatchDemoCutIn.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/sound/LeagueSePlay.h"

namespace LeagueGame2 {

namespace {

// The turn loop's looping run cut-in of the holder.
constexpr const char* DRIBBLE_JOINT = "dribble_joint";

}  // namespace

// The references and the parent are kept, not owned, so they must outlive the presenter. A missing
// banner is logged but does not stop the screen, because the later code checks the label before it
// uses it.
MatchEventPresenter::MatchEventPresenter(LeagueGame2& game, MatchDemoLeague& demo_league,
                                         MatchCutInHud& cut_in_hud, MatchHud& hud,
                                         engine::SceneObject* parent, engine::SceneObject* banner)
    : _game(game),
      _demo_league(demo_league),
      _cut_in_hud(cut_in_hud),
      _hud(hud),
      _parent(parent),
      _chara_cutin_loads("CharaCutInLoads", parent),
      _goal_score(parent),
      _pk_asset(CreateGamePKAssetSource(), parent) {
  engine::TextLabel* label = banner ? banner->GetComponent<engine::TextLabel>() : nullptr;
  if (label == nullptr) engine::LogError("MatchEventPresenter: no cut-in banner");
  // The banner starts hidden, so GetBannerText gives an empty string until something activates the
  // label.
  if (label) label->gameObject()->SetActive(false);
  // The slot is made even without a label. The cut-ins share it and GetBannerText dereferences it
  // unchecked, so it must never be null.
  _banner = std::make_shared<BannerSlot>(BannerSlot{label, nullptr});
}

// Defined here because the header only forward-declares LeagueSePlay, and destroying the
// unique_ptrs in _se_plays needs the complete type.
MatchEventPresenter::~MatchEventPresenter() = default;

// First step of a player's picture: start the load here, poll IsLoadedStartDemoResource, then call
// SetupDemoResource, and at the end UnloadStartDemoResource. The load, poll and unload build the
// same string from the key, so they must all be given the same one.
void MatchEventPresenter::LoadStartDemoResource(Chara& chara, int32_t key) {
  const std::string ctrl_key = chara.GetWorkAssetCtrlKey(key);
  // Null once the screen has gone: nothing is loaded then and the key counts as ended.
  engine::Component* runner = _chara_cutin_loads.Hold(ctrl_key);
  if (runner == nullptr) return;
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaCutin_ToMemory(
      runner, chara.GetCharaId(), chara.GetPose(), chara.GetCostumeCutin(), ctrl_key);
}

bool MatchEventPresenter::IsLoadedStartDemoResource(const Chara& chara, int32_t key) const {
  return _chara_cutin_loads.IsEnd(chara.GetWorkAssetCtrlKey(key));
}

// Takes no key: the picture is asked for by the same id, pose and costume that the load used.
void MatchEventPresenter::SetupDemoResource(Chara& chara) {
  auto sprite = GameLib::GameAssetMgr::GetInstance()->Load2_chara_cutin(
      chara.GetCharaId(), chara.GetPose(), chara.GetCostumeCutin(), 0);
  if (!sprite) {
    engine::LogWarning("MatchEventPresenter: no cut-in picture of chara " +
                       std::to_string(chara.GetCharaId()) + "; the cut-in shows none");
  }
  // Also set when the picture is null, so a picture from an earlier event is not left on the
  // player.
  chara.SetCutInSprite(std::move(sprite));
}

// Drops both holds on the picture, the load key's and the player's own.
void MatchEventPresenter::UnloadStartDemoResource(Chara& chara, int32_t key) {
  _chara_cutin_loads.Release(chara.GetWorkAssetCtrlKey(key));
  chara.SetCutInSprite(nullptr);
}

// The events hand their skills as read-only records; the records themselves are the players'
// own (never const objects), and loading keeps the skill's animation objects on it.
void MatchEventPresenter::LoadStartDemoResource(const SkillDataActive& skill, int32_t key) {
  // Without a skill scene nothing is started, which is why the poll below must then answer true.
  if (_skill_scene) const_cast<SkillDataActive&>(skill).LoadStartDemoResource(*_skill_scene, key);
}

bool MatchEventPresenter::IsLoadedStartDemoResource(const SkillDataActive& skill,
                                                    int32_t key) const {
  // An answer of false without a scene would never change, and an event waiting on it would not go
  // on.
  return _skill_scene == nullptr || skill.IsCmpLoadDemoResource(*_skill_scene, key);
}

void MatchEventPresenter::SetupDemoResource(const SkillDataActive& skill) {
  if (_skill_scene) const_cast<SkillDataActive&>(skill).SetupDemoResource(*_skill_scene);
}

// The unload goes to the scene set now, so SetSkillDemoScene should not change it between a load
// and its unload.
void MatchEventPresenter::UnloadStartDemoResource(const SkillDataActive& skill, int32_t key) {
  if (_skill_scene) const_cast<SkillDataActive&>(skill).UnloadDemoResource(*_skill_scene, key);
}

void MatchEventPresenter::HideCharaComment() {
  _game.GetSpTalk().HideCharaComment();
}

// The cut-in moves first and is tested for its end afterwards, so one that ends in this frame also
// loses its displays in this frame.
void MatchEventPresenter::UpdateFrame(float seconds) {
  if (_now) _now->Update(seconds, _game.GetParts().GetGameSpeed().GetGameSpeedRate());
  // _now stays set after its end, so this branch runs on each later frame until another cut-in
  // replaces it. EndCutInHud is therefore called repeatedly, while _is_hud_shown limits
  // HideCutInHud to once.
  if (_now && _now->IsEnd()) {
    if (_is_hud_shown) HideCutInHud();
    _demo_league.EndCutInHud();
  }
  // Step returns true when a sound is finished with, and the sound is then destroyed.
  std::erase_if(_se_plays, [](const std::unique_ptr<LeagueSePlay>& play) { return play->Step(); });
  _pk_asset.Step();
}

// Made to be polled: each call asks for the start again and moves the load on by one step, in
// addition to the step UpdateFrame gives it.
bool MatchEventPresenter::IsPKAssetReady() {
  _pk_asset.Start();
  _pk_asset.Step();
  return _pk_asset.IsEnd();
}

// The minimum of one leaves an event something to draw from. A name without records counts 1, so
// entry 0 can be drawn; MakeCutIn then finds 0 records, gets no record for entry 0 and passes
// null.
int32_t MatchEventPresenter::GetDemoDataCount(const std::string& demo_name) const {
  const auto count = static_cast<int32_t>(Records().GetDemoDataList(demo_name).size());
  return std::max(count, 1);
}

// The demo league must have its data manager by the time a cut-in is counted or made; there is no
// fallback here.
const DemoDataMgr& MatchEventPresenter::Records() const {
  return *_demo_league.GetDemoDataMgr();
}

std::shared_ptr<MatchDemoCutIn> MatchEventPresenter::MakeCutIn(const EventDemo& demo,
                                                               bool is_loop) const {
  // The event drew its entry already; a name without records plays the banner.
  const std::vector<LeagueDemoPlayer_DATA*> records = Records().GetDemoDataList(demo.name);
  // An entry outside the list gives null instead of reading past the end. With two records, entry
  // 1 takes the second, while 2 or -1 takes none.
  LeagueDemoPlayer_DATA* record =
      demo.entry >= 0 && static_cast<size_t>(demo.entry) < records.size()
          ? records[static_cast<size_t>(demo.entry)]
          : nullptr;
  const std::string layer = _parent ? engine::Layers::LayerToName(_parent->layer()) : "";
  // All cut-ins get the same banner slot, so a new one can take the banner over from the one
  // before it.
  return std::make_shared<MatchDemoCutIn>(_demo_league, record, demo, is_loop, layer, _banner,
                                          CutInDetailText(demo));
}

void MatchEventPresenter::PlayDemo(const std::string& demo_name, bool is_rev, int32_t entry) {
  PlayEventDemo(EventDemo::Named(demo_name, is_rev, entry));
}

void MatchEventPresenter::PlayInputDemo(const std::string& demo_name, bool is_rev, int32_t entry) {
  PlayEventInputDemo(EventDemo::Named(demo_name, is_rev, entry));
}

// The cut-in is made before the stage gets it, and _now, the stage and perhaps _joint then share
// it. PlayDemo ends up here too, so a dribble joint played by name is also remembered.
void MatchEventPresenter::PlayEventDemo(const EventDemo& demo) {
  _now = MakeCutIn(demo, false);
  // A copy, so GetShownDemo stays valid after the event's own object is gone.
  _shown_demo = demo;
  // A second owner, because _now moves on with the next cut-in while the joint must stay reachable
  // for EndDribbleJointDemo.
  if (demo.name == DRIBBLE_JOINT) _joint = _now;
  _game.GetParts().GetCutInStage().PlayDemo(_now);
  ShowCutInHud(demo);
}

// The looping counterpart of PlayEventDemo. It leaves _joint alone, so a joint still counts as up
// while a prompt plays, and it hides the displays because a prompt puts nothing on them.
void MatchEventPresenter::PlayEventInputDemo(const EventDemo& demo) {
  _now = MakeCutIn(demo, true);
  _shown_demo = demo;
  _game.GetParts().GetCutInStage().PlayInputDemo(_now);
  HideCutInHud();
}

std::string MatchEventPresenter::GetBannerText() const {
  const engine::TextLabel* label = _banner->label.get();
  return label && label->gameObject()->activeSelf() ? label->text() : std::string();
}

// Does nothing when no joint is up, so a second call has no effect.
void MatchEventPresenter::EndDribbleJointDemo() {
  if (!_joint) return;
  // Hides the banner only while it still shows the joint, not a cut-in that replaced it.
  _joint->Clear();
  _joint.reset();
}

void MatchEventPresenter::ShowCutInHud(const EventDemo& demo) {
  // A duel shows both gauges or a rate; the display then carries its players, title and rate.
  const bool is_duel = demo.success_per.has_value() || (demo.gauge_1p.chara && demo.gauge_2p.chara);
  _cut_in_hud.SetBattleUIActive(is_duel);
  if (is_duel) {
    // The battle display takes the top of the screen, where the main UI's score board is.
    _demo_league.SetActive_MainUI(false);
    // The first listed player stands for the side; a duel that lists none falls back to the
    // gauge's player.
    _cut_in_hud.SetBattleUISide(0, demo.chara_1p.empty() ? demo.gauge_1p.chara : demo.chara_1p[0]);
    _cut_in_hud.SetBattleUISide(1, demo.chara_2p.empty() ? demo.gauge_2p.chara : demo.chara_2p[0]);
    _cut_in_hud.SetBattleUIInfo(demo.title);
    // The record's rate is per mille; the display shows whole per cent. A duel without one
    // shows none rather than the last duel's.
    if (demo.success_per)
      _cut_in_hud.SetBattleUISuccessPer(*demo.success_per / 10);
    else
      _cut_in_hud.ClearBattleUISuccessPer();
  }
  // Set apart from the duel, so a cut-in can show both displays, and one without a skill clears
  // the last one's panel.
  _cut_in_hud.SetSkillUIActive(demo.skill != nullptr);
  if (demo.skill) {
    _cut_in_hud.SetSkillUISkill(demo.skill_chara, demo.skill, demo.skill_start_sp_point);
  }
  // Tells UpdateFrame whether there is anything to hide when the cut-in ends.
  _is_hud_shown = is_duel || demo.skill != nullptr;
}

void MatchEventPresenter::HideCutInHud() {
  _cut_in_hud.SetBattleUIActive(false);
  _cut_in_hud.SetSkillUIActive(false);
  _is_hud_shown = false;
}

// True before the first cut-in as well, so an event that waits without having played one is not
// held up.
bool MatchEventPresenter::IsDemoEnd() const {
  return !_now || _now->IsEnd();
}

// The sound object is kept in _se_plays because UpdateFrame has to step it; several can run at
// once, even of the same key.
void MatchEventPresenter::PlayLeagueSe(const std::string& key) {
  LeagueGame2Parts& parts = _game.GetParts();
  _se_plays.push_back(std::make_unique<LeagueSePlay>(parts.GetSeTable(), parts.GetSeRecords(),
                                                     parts.GetAudio(), key));
}

// Shows the scores it is given, unlike SetScore, which reads them from the pitch. The attack
// direction is read at the call, so the sides follow the current half.
void MatchEventPresenter::ShowGoalScore(int32_t score_1p, int32_t score_2p) {
  _goal_score.ShowScore(score_1p, score_2p, _game.GetPitch().IsAtkRight());
}

void MatchEventPresenter::PlayGoalAnimations(float game_speed_rate) {
  // The goal's own cut-in makes way for the celebration.
  _goal_score.PlayGoalAnimations(game_speed_rate,
                                 [this] { _game.GetParts().GetCutInStage().ClearNowDemo(false); });
}

void MatchEventPresenter::HideGoalScore() {
  _goal_score.Hide();
}

void MatchEventPresenter::ShowSspAnim(const std::string& name, float depth, bool is_loop,
                                      float rate) {
  // Without this, a second animation of the same name would overwrite the reference and leave the
  // first object in the scene with nothing here to delete it.
  DeleteSspAnim(name);
  _ssp_anims[name] =
      engine::ObjRef<engine::SceneObject>(MakeSspCaptionAnim(_parent, name, depth, is_loop, rate));
}

void MatchEventPresenter::DeleteSspAnim(const std::string& name) {
  auto found = _ssp_anims.find(name);
  if (found == _ssp_anims.end()) return;
  // The reference can be null although the name is listed, when the object is already gone. The
  // entry is erased either way.
  if (engine::SceneObject* anim = found->second.get()) engine::Destroy(anim);
  _ssp_anims.erase(found);
}

engine::SceneObject* MatchEventPresenter::GetSspAnim(const std::string& name) const {
  auto found = _ssp_anims.find(name);
  return found == _ssp_anims.end() ? nullptr : found->second.get();
}

void MatchEventPresenter::SetScore(bool enable) {
  if (!enable) {
    _goal_score.HideScore();
    return;
  }
  const LeagueScore& score = _game.GetPitch().GetScore();
  _goal_score.ShowScore(score.GetScore1P(), score.GetScore2P(), _game.GetPitch().IsAtkRight());
}

void MatchEventPresenter::HideCommentary() {
  _hud.HideCommentary();
}

}  // namespace LeagueGame2
