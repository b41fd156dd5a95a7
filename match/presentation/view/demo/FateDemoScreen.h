#pragma once

// The fate demo test tool's stage on the shown match (developer builds only): the test request
// as a game-server request (`HttpRequest2`: token required, no panels, so a failure ends the
// tool with its reason), the two players made outside the match and bound to it, their loads under
// "demo_fate" (a bundle the asset server lacks is logged and counts as loaded), their
// cut-in resources through the match's event presenter, and the cut-ins on the match's demo
// player. A cut-in whose animations are not loaded shows as the match's placeholder banner; a
// skill bundle the asset server lacked is not asked for again until the tool's next run.

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/demo/FateDemoRoutine.h"
#include "match/presentation/view/load/AbsentBundles.h"
#include "match/presentation/view/load/MatchAssetLoad.h"

class HttpRequest2;

namespace LeagueGame2 {

class Chara;
class EventPresenter;
class LeagueGame2;
class MatchDemoLeague;

class FateDemoScreen final : public FateDemoStage {
 public:
  // The sorting layer the tool's cut-ins are drawn in.
  static constexpr const char* DEMO_LAYER = "middle";
  static constexpr const char* FACE_NAME = "sd_face_00";
  // The voice set the players' loads take.
  static constexpr int32_t VOICE_TYPE = 2;

  // A player's pictures as the tool gives them; null while missing.
  struct CharaLook {
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> face;
  };

  // The loads run on objects under `root`, so they end with it.
  FateDemoScreen(LeagueGame2& game, MatchDemoLeague& demo_league, EventPresenter& presenter,
                 engine::SceneObject* root);
  ~FateDemoScreen() override;
  FateDemoScreen(const FateDemoScreen&) = delete;
  FateDemoScreen& operator=(const FateDemoScreen&) = delete;

  // The slot's player (0 first, 1 second); null before it is made.
  Chara* GetChara(int32_t slot) const;
  const CharaLook& GetCharaLook(int32_t slot) const;
  // The text of the cut-in played last.
  const std::string& GetDebugText() const { return _debug_text; }
  // The cut-in plays as the placeholder banner (its animations are not loaded).
  bool IsBannerShown() const { return _is_banner; }

  // FateDemoStage.
  void SendFateData(const Dict& form) override;
  FateRequestState PollFateData(Dict& answer) override;
  void SetCharaCommentData(const Value& comment_data) override;
  void CreateChara(int32_t slot, const FateCharaData& data, bool is_enemy) override;
  void StartLoadReqChara(int32_t slot) override;
  bool IsEndLoadAsset() const override;
  void LoadStartDemoResource(int32_t slot) override;
  bool IsCmpLoadDemoResource(int32_t slot) const override;
  void StartupChara(int32_t slot) override;
  void StartLoadAsset_LeagueSkillSSP(const std::string& skill_type_name,
                                     int32_t effect_id) override;
  const DemoDataMgr& GetDemoData() const override;
  std::pair<int32_t, int32_t> SetupDemo(const LeagueDemoPlayer_DATA& record, bool is_rev) override;
  void PlayDemo(const std::string& debug_text) override;
  bool IsDemoEnd() const override;
  void CleanupDemo() override;
  // None while an overlay field has the focus: its arrows move the caret.
  FateDemoKeys ReadKeys() override;

 private:
  // The answer of the request sent last; the request's callbacks keep it alive.
  struct RequestResult {
    FateRequestState state = FateRequestState::WAITING;
    Dict answer;
  };
  // The slot's player; null (logged) for a slot that is not 0 or 1 or has none.
  Chara* CharaOrLog(int32_t slot, const char* what) const;

  LeagueGame2& _game;
  MatchDemoLeague& _demo_league;
  EventPresenter& _presenter;
  MatchAssetLoad _loads;
  engine::ObjRef<engine::Component> _runner;
  std::shared_ptr<HttpRequest2> _http_req;
  std::shared_ptr<RequestResult> _request;
  std::array<std::unique_ptr<Chara>, 2> _chara;
  std::array<CharaLook, 2> _looks;
  // Both sides of the tool's cut-ins: the first player.
  std::vector<Chara*> _demo_side;
  const LeagueDemoPlayer_DATA* _record = nullptr;
  bool _is_rev = false;
  bool _is_banner = false;
  std::string _debug_text;
  // The skill bundles this run has asked for, and those the asset server lacked.
  std::set<std::string> _skill_bundles;
  AbsentBundles _absent;
};

}  // namespace LeagueGame2
