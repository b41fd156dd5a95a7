// The vote announcement: the published results of one popularity ranking at a time, with its
// title, voting period, stage and state marks, a detail page, and buttons to older and newer
// rankings. It returns to the hub "ranking".
#pragma once

// Layout: the template "Prefabs/vote/VoteAnnounce" (scene "ranking_vote"); rows are made
// from "Prefabs/vote/announceRecord", whose root carries AnnounceRecordData ("_name_text",
// "_rank" (a RankingCharaRank), "_vote_num_text", "_vote_hyou_text", "_chara_icon").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/RequestSceneManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class ButtonAction;
class ScrollControlList;

namespace help {
class HelpButtonAction;
}
namespace Ranking {
class RankingCharaRank;
}

namespace RankingVote {

class AnnounceRecordData : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/vote/announceRecord";

  void Init(int32_t chara_id, int32_t rank, int32_t vote_num);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _name_text;
  engine::ObjRef<Ranking::RankingCharaRank> _rank;
  engine::ObjRef<engine::SceneObject> _vote_num_text;
  engine::ObjRef<engine::SceneObject> _vote_hyou_text;
  engine::ObjRef<engine::SceneObject> _chara_icon;
  engine::ObjRef<engine::SceneObject> _icon_obj;
};

// The texts of an answer: the title, the period and the footer line.
struct AnnounceTexts {
  std::string title;
  std::string period;
  std::string footer;
  static AnnounceTexts Read(const Dict& answer);
};

class VoteAnnounceManager : public RequestSceneManager {
 public:
  static constexpr const char* SCENE_NAME = "ranking_vote";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/vote/VoteAnnounce";
  static constexpr const char* ASSET_KEY = "VoteAnnounceManager";
  static constexpr const char* REQUEST_KEY = "get_top_chara_ranking";
  static constexpr const char* REQUEST_PATH = "web/ranking_vote/get_top_chara_ranking.php";

  void InitScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  // Presses while a ranking loads are ignored, so the index and the screen stay together.
  void PushNextRankingBtn();
  void PushPrevRankingBtn();
  bool IsLoading() const { return !_loaded; }
  int32_t SelectedIndex() const { return _select_ranking_idx; }
  const std::vector<int32_t>& RankingIds() const { return _ranking_ids; }
  const std::vector<engine::ObjRef<engine::SceneObject>>& Rows() const { return _rows; }

  engine::ObjRef<ScrollControlList> _scroll_list;
  engine::ObjRef<engine::SceneObject> _title_text;
  engine::ObjRef<engine::SceneObject> _time_text;
  engine::ObjRef<engine::SceneObject> _icon_main;
  engine::ObjRef<engine::SceneObject> _icon_sub;
  engine::ObjRef<engine::SceneObject> _icon_result;
  engine::ObjRef<engine::SceneObject> _icon_half;
  engine::ObjRef<engine::SceneObject> _no_record_obj;
  engine::ObjRef<ButtonAction> _button_next_ranking;
  engine::ObjRef<ButtonAction> _button_prev_ranking;
  engine::ObjRef<help::HelpButtonAction> _button_detail;

 private:
  engine::Routine FirstLoad();
  engine::Routine RankingLoad(int32_t index);
  void Request(int32_t ranking_id, int32_t is_new);
  // The answer of the finished request; none (the screen left as it was, loaded) on an error.
  std::optional<Dict> TakeAnswer();
  engine::Routine WaitIcons(const Dict& answer);
  void Build(const Dict& answer);
  void ClearRows();
  void UpdateButtons();

  int32_t _select_ranking_idx = 0;
  std::vector<int32_t> _ranking_ids;
  std::vector<engine::ObjRef<engine::SceneObject>> _rows;
};

void RegisterVoteAnnounceScene();

}  // namespace RankingVote
