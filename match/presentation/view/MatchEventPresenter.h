#pragma once

// What shows the events on the match screen: every cut-in goes to the match's cut-in stage as
// a placeholder banner and the events wait for it to end; cut-in resources are ready at once
// (no pictures are loaded yet). A name counts the demo data's records of it, one when it has
// none, so a screen without demo data draws as a match without a window. A goal shows the score
// panel, the side attacking right on its left.

#include <memory>
#include <string>
#include <vector>

#include "match/presentation/setpiece/GoalScorePanel.h"
#include "match/sim/event/EventPresenter.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace LeagueGame2 {

class BannerCutIn;
struct BannerSlot;
class DemoDataMgr;
class LeagueGame2;
class LeagueSePlay;

class MatchEventPresenter final : public EventPresenter {
 public:
  // The banner goes under the parent.
  MatchEventPresenter(LeagueGame2& game, const DemoDataMgr& demo_data, engine::SceneObject* parent);
  ~MatchEventPresenter() override;

  // One frame of `seconds`.
  void UpdateFrame(float seconds);
  const std::string& GetShownDemoName() const { return _shown_demo_name; }

  void LoadStartDemoResource(Chara& /*chara*/, int32_t /*key*/) override {}
  bool IsLoadedStartDemoResource(const Chara& /*chara*/, int32_t /*key*/) const override {
    return true;
  }
  void SetupDemoResource(Chara& /*chara*/) override {}
  void UnloadStartDemoResource(Chara& /*chara*/, int32_t /*key*/) override {}
  void LoadStartDemoResource(const SkillDataActive& /*skill*/, int32_t /*key*/) override {}
  bool IsLoadedStartDemoResource(const SkillDataActive& /*skill*/, int32_t /*key*/) const override {
    return true;
  }
  void SetupDemoResource(const SkillDataActive& /*skill*/) override {}
  void UnloadStartDemoResource(const SkillDataActive& /*skill*/, int32_t /*key*/) override {}

  int32_t GetDemoDataCount(const std::string& demo_name) const override;
  void PlayDemo(const std::string& demo_name, bool is_rev, int32_t entry) override;
  void PlayInputDemo(const std::string& demo_name, bool is_rev, int32_t entry) override;
  bool IsDemoEnd() const override;
  void HideCharaComment() override {}
  void PlayLeagueSe(const std::string& key) override;
  void ShowGoalScore(int32_t score_1p, int32_t score_2p) override;
  void PlayGoalAnimations(float game_speed_rate) override;
  void HideGoalScore() override;

  GoalScorePanel& GetGoalScorePanel() { return _goal_score; }

 private:
  LeagueGame2& _game;
  const DemoDataMgr& _demo_data;
  std::shared_ptr<BannerSlot> _banner;
  std::shared_ptr<BannerCutIn> _now;
  std::string _shown_demo_name;
  GoalScorePanel _goal_score;
  // League sounds still loading or playing.
  std::vector<std::unique_ptr<LeagueSePlay>> _se_plays;
};

}  // namespace LeagueGame2
