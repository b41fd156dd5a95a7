// The scene "vote": the running popularity vote. Candidates in pages of 18 heroine units with
// page buttons in groups of four, a rarity filter, a view of past winners, the vote and the
// ticket exchange with their result animations, and a notice when a vote has ended.
#pragma once

// Layout: the template "Prefabs/vote/VoteManager", whose root carries this component (paths
// of the fields in the template); units are made from "Prefabs/vote/voteCharaUnit". One
// request or load runs at a time (`_loaded`): unit presses are ignored meanwhile, and the back
// key is off from a vote or purchase press until its result has been shown.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "social_data/vote/VoteLists.h"
#include "social_data/vote/VoteMasterData.h"
#include "ui/scene/BgRequestSceneManager.h"

class ButtonAction;
class ScrollControlList;

namespace RankingVote {

class ConfirmVoteError;
class DialogChangeVote;
class DialogNarrow;
class DialogVote;
class VotePage;
class VoteUnit;

class VoteManager : public BgRequestSceneManager {
 public:
  static constexpr const char* SCENE_NAME = "vote";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/vote/VoteManager";
  static constexpr const char* ASSET_KEY = "RankingVoteManager";
  static constexpr const char* VOTE_ASSET_KEY = "RankingVoteManager_vote";
  static constexpr const char* RESULT_SE = "se_0107";

  VoteManager() : BgRequestSceneManager(ASSET_KEY) {}
  void InitScene_Step2() override;
  void DestoryScene() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  void SetRarityNarrow(int32_t rarity);
  void NarrowCharaDataList();
  void SetPage(int32_t page);
  void StartOpenDialogVote(int32_t chara_id);
  void SetVoteCharaData(int32_t chara_id, int32_t ticket_id, int32_t ticket_num);
  void PushVoteBtn();
  void SetChangeVoteData(int32_t ticket_id, int32_t ticket_num);
  void PushBuyTicketBtn();
  void OpenDialogChangeVote();
  void ShowTopRankView();
  void ShowCandidateView();
  const VoteMasterData& GetMasterData() const { return _master_data; }
  const VoteUserData& GetUserData() const { return _vote_user_data; }

  bool IsLoaded() const { return _loaded; }
  bool IsTopRankView() const { return _is_draw_top_rank_chara; }
  int32_t PageIndex() const { return _page_index; }
  int32_t PageMax() const { return _page_max; }
  int32_t RarityNarrow() const { return _rarity_narrow; }
  const std::map<int32_t, std::vector<int32_t>>& CandidatePages() const { return _chara_page_list; }
  const std::vector<engine::ObjRef<VoteUnit>>& Units() const { return _unit_list; }

  engine::ObjRef<ScrollControlList> _list;
  std::vector<engine::ObjRef<VotePage>> _page;
  engine::ObjRef<ButtonAction> _button_offset_up;
  engine::ObjRef<ButtonAction> _button_offset_down;
  engine::ObjRef<engine::SceneObject> _time_limit;
  engine::ObjRef<engine::SceneObject> _ticket_text;
  engine::ObjRef<engine::SceneObject> _today_ticket_text;
  engine::ObjRef<engine::SceneObject> _fan_text;
  engine::ObjRef<ButtonAction> _button_buy_ticket;
  engine::ObjRef<DialogVote> _dialog_vote;
  engine::ObjRef<DialogChangeVote> _dialog_change_vote;
  engine::ObjRef<DialogNarrow> _dialog_narrow;
  engine::ObjRef<engine::SceneObject> _narrow_obj_base;
  engine::ObjRef<ButtonAction> _button_narrow;
  engine::ObjRef<engine::SceneObject> _narrow_text;
  engine::ObjRef<ButtonAction> _button_draw_top_rank;
  engine::ObjRef<ButtonAction> _button_draw_vote_chara;
  engine::ObjRef<engine::SceneObject> _main_ranking_obj;
  engine::ObjRef<engine::SceneObject> _sub_ranking_obj;
  engine::ObjRef<engine::SceneObject> _get_ticket_result;
  engine::ObjRef<engine::SceneObject> _get_ticket_result_text;
  engine::ObjRef<engine::SceneObject> _vote_result;
  engine::ObjRef<engine::SceneObject> _vote_result_num_text;
  engine::ObjRef<engine::SceneObject> _vote_result_name_text;
  engine::ObjRef<engine::SceneObject> _no_vote_obj;
  engine::ObjRef<ConfirmVoteError> _confirm_error;

 private:
  engine::Routine GetDataCoroutine() override;
  engine::Routine LoadResourceCoroutine() override;
  engine::Routine LoadCharaIconCoroutine(int32_t page);
  engine::Routine OpenDialogVote(int32_t chara_id);
  engine::Routine WebVote();
  engine::Routine WebBuyTicket();
  engine::Routine AfterError();
  engine::Routine ShowResult(engine::SceneObject* result);
  void ParamInit() override;
  void SortCharaList();
  void DrawTopCharaList();
  void UpdatePage();
  void ShowCounts();
  void SetBackKey(bool on);
  void ClearUnits();
  int32_t TicketHeld() const { return _vote_user_data.GetTicketNum(1); }

  VoteMasterData _master_data;
  MultiVoteCharaData _multi_vote_chara_data;
  MultiBuyTicketData _multi_buy_ticket_data;
  VoteUserData _vote_user_data;
  std::map<int32_t, int32_t> _chara_vote_num_data;
  std::vector<int32_t> _user_vote_chara_data;  // in the answer's order
  std::vector<int32_t> _chara_data;
  std::vector<int32_t> _top_chara_data;
  std::map<int32_t, std::vector<int32_t>> _chara_page_list;
  std::map<int32_t, std::vector<int32_t>> _top_chara_page_list;
  int32_t _page_index = 0;
  int32_t _page_max = 1;
  int32_t _page_offset = 0;
  std::vector<engine::ObjRef<VoteUnit>> _unit_list;
  int32_t _chara_list_cnt = 0;
  int32_t _rarity_narrow = 0;
  bool _is_draw_top_rank_chara = false;
  bool _is_no_vote_obj = false;
  std::string _no_vote_template;
};

void RegisterVoteScene();

}  // namespace RankingVote
