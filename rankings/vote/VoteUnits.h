// The vote scene's heroine unit and page button.
#pragma once

// VoteUnit (template "Prefabs/vote/voteCharaUnit"): "_icon" (ObjectIcon), "_champ" (the past
// winner badge, with "_dytext_num" and "_case_1" to "_case_3"), "_vote" (the vote count badge
// with "_dytext_num"), "_name" (the name line). VotePage: "_obj_select", "_text_page".

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ObjectIcon;
class TextUnit;

namespace RankingVote {

class VoteManager;

class VoteUnit : public ButtonAction {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/vote/voteCharaUnit";

  void Init();
  // A candidate: her name, her votes (hidden below 1); a press opens the vote window.
  void SetVoteData(int32_t chara_id, int32_t vote_num);
  // A past winner: the vote's number and her place badge (1 to 3); a press does nothing.
  void SetTopRankData(int32_t chara_id, int32_t ranking_id, int32_t rank);
  int32_t CharaId() const { return _chara_id; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::SceneObject> _champ;
  engine::ObjRef<engine::SceneObject> _vote;
  engine::ObjRef<engine::SceneObject> _name;
  int32_t _chara_id = 0;
  engine::ObjRef<engine::SceneObject> _champ_ranking_id_text;
  std::vector<engine::ObjRef<engine::SceneObject>> _champ_rank_list;
  engine::ObjRef<engine::SceneObject> _vote_num_text;

 private:
  void ShowChara(int32_t chara_id, bool touch);
};

class VotePage : public ButtonAction {
 public:
  void Init(VoteManager* manager);
  void SetPage(int32_t page);
  void SetSelect(int32_t page);
  int32_t Page() const { return _page; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_select;
  engine::ObjRef<engine::SceneObject> _text_page;
  int32_t _page = 0;
};

}  // namespace RankingVote
