// The scene "ranking": the hub of the rankings. One check request tells which rankings are
// live; the scene shows the monthly and the event banner, the event's kind, the vote button
// while the popularity vote is announced, and the pages that lead to each ranking scene.
#pragma once

// Layout: the template "Prefabs/Ranking/RankingSelect", whose root carries this component.
// Its "PageList" holds the pages in order; "Page1" (the team battles) shows only while the
// server reports a team battle open. Each page's scene button is scene data.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"

class HttpLoader;
class ScrollControl;
class TextUnit;

namespace Ranking {

// What the check answer says, as the hub shows it.
struct RankingCheck {
  std::string event_banner;  // file name, empty for none
  int32_t this_month = 0;
  bool announce_vote = false;
  std::string vote_label;  // empty without vote data
  int32_t event_type = 0;
  bool open_team_btl = false;

  static RankingCheck Read(const Dict& answer);
};
// "Round 3\nFinal Voting!": the vote's number, then its stage and state.
std::string VoteStageLabel(int64_t ranking_id, bool is_main, int64_t is_result);

class RankingSelectManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "ranking";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Ranking/RankingSelect";
  static constexpr const char* LOAD_KEY = "RankingSelectManager";
  static constexpr const char* CHECK_KEY = "chk_ranking_event";
  static constexpr const char* CHECK_PATH = "web/ranking_event/chk_ranking_event.php";
  enum EVENT_TYPE : int32_t { EVENT = 1, SP = 2 };

  RankingSelectManager();
  ~RankingSelectManager() override;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void DestoryScene() override;
  void Preparation() override {}
  void ReadProperties(const engine::PropertyReader& reader) override;

  const RankingCheck& Check() const { return _check; }

  engine::ObjRef<engine::SceneObject> _banner_img1;
  engine::ObjRef<engine::SceneObject> _banner_img2;
  engine::ObjRef<engine::SceneObject> _banner_img3;
  engine::ObjRef<engine::SceneObject> _event_img;
  engine::ObjRef<engine::SceneObject> _event_off;
  engine::ObjRef<engine::SceneObject> _event_on;
  engine::ObjRef<engine::SceneObject> _btn_vote_ranking;
  engine::ObjRef<TextUnit> _vote_ranking_text;

 private:
  engine::Routine MenuStep();
  void OnCheck(HttpLoader& loader);
  void RequestBanner(int32_t slot, const std::string& path);
  void SetupPages();

  std::shared_ptr<HttpLoader> _http_loader;
  std::map<int32_t, bool> _loaded_list;
  std::map<int32_t, std::shared_ptr<engine::Texture>> _banner_data;
  engine::ObjRef<ScrollControl> _scroll_control;
  RankingCheck _check;
};

void RegisterRankingSelectScene();

}  // namespace Ranking
