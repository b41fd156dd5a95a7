// The events' cut-ins and league sounds on the match screen.

#include "match/presentation/view/MatchEventPresenter.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/view/BannerCutIn.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/sound/LeagueSePlay.h"

namespace LeagueGame2 {

MatchEventPresenter::MatchEventPresenter(LeagueGame2& game, const DemoDataMgr& demo_data,
                                         engine::SceneObject* parent)
    : _game(game), _demo_data(demo_data), _goal_score(parent) {
  engine::TextLabel* label =
      placeholder::Text(parent, "CutInBanner", {0.0f, 1.6f, -0.3f}, 34, {1.0f, 0.95f, 0.6f}, 450);
  label->gameObject()->SetActive(false);
  _banner = std::make_shared<BannerSlot>(BannerSlot{label, nullptr});
}

MatchEventPresenter::~MatchEventPresenter() = default;

void MatchEventPresenter::UpdateFrame(float seconds) {
  if (_now) _now->Update(seconds, _game.GetParts().GetGameSpeed().GetGameSpeedRate());
  std::erase_if(_se_plays, [](const std::unique_ptr<LeagueSePlay>& play) { return play->Step(); });
}

int32_t MatchEventPresenter::GetDemoDataCount(const std::string& demo_name) const {
  const auto count = static_cast<int32_t>(_demo_data.GetDemoDataList(demo_name).size());
  return std::max(count, 1);
}

void MatchEventPresenter::PlayDemo(const std::string& demo_name, bool /*is_rev*/,
                                   int32_t /*entry*/) {
  _now = std::make_shared<BannerCutIn>(_banner, demo_name, false);
  _shown_demo_name = demo_name;
  _game.GetParts().GetCutInStage().PlayDemo(_now);
}

void MatchEventPresenter::PlayInputDemo(const std::string& demo_name, bool /*is_rev*/,
                                        int32_t /*entry*/) {
  _now = std::make_shared<BannerCutIn>(_banner, demo_name, true);
  _shown_demo_name = demo_name;
  _game.GetParts().GetCutInStage().PlayInputDemo(_now);
}

bool MatchEventPresenter::IsDemoEnd() const {
  return !_now || _now->IsEnd();
}

void MatchEventPresenter::PlayLeagueSe(const std::string& key) {
  LeagueGame2Parts& parts = _game.GetParts();
  _se_plays.push_back(std::make_unique<LeagueSePlay>(parts.GetSeTable(), parts.GetSeRecords(),
                                                     parts.GetAudio(), key));
}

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

}  // namespace LeagueGame2
