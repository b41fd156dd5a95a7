/*
 * Fills the heroine units and page buttons and passes their presses on to the vote manager. A unit
 * is first initialised, which looks up its child objects, and then given either candidate data or
 * past-winner data; each of the two hides the other's parts and replaces the press action. A page
 * button gets its action once and is then switched between selectable and selected as the page
 * changes.
 */
#include "rankings/vote/VoteUnits.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/vote/VoteManager.h"

namespace RankingVote {

using Ranking::SetObjText;

// Must run before SetVoteData or SetTopRankData: the badges and texts they fill are found here by
// name, and a part that is not found is skipped later.
void VoteUnit::Init() {
  if (_icon) {
    _icon->SetLayer("List", "middle", 30);
    _icon->gameObject()->SetActive(true);
  }
  SetDecisionState(State::NONE);
  SetActive(true);
  engine::SceneObject* self = gameObject();
  _champ = engine::ObjRef<engine::SceneObject>(Common::GetFindGameObj(self, "_champ"));
  _vote = engine::ObjRef<engine::SceneObject>(Common::GetFindGameObj(self, "_vote"));
  if (_champ) {
    _champ_ranking_id_text =
        engine::ObjRef<engine::SceneObject>(Common::GetFindGameObj(_champ.get(), "_dytext_num"));
    // Emptied first so that a second Init does not append the marks twice. The order of names
    // matters, since index i stands for rank i + 1.
    _champ_rank_list.clear();
    for (const char* name : {"_case_1", "_case_2", "_case_3"})
      _champ_rank_list.emplace_back(Common::GetFindGameObj(_champ.get(), name));
  }
  if (_vote)
    _vote_num_text =
        engine::ObjRef<engine::SceneObject>(Common::GetFindGameObj(_vote.get(), "_dytext_num"));
}

void VoteUnit::ShowChara(int32_t chara_id, bool touch) {
  _chara_id = chara_id;
  if (_icon)
    _icon->SetIcon(ObjectIcon::TYPE::CHARA, ObjectIcon::SIZE::SIZE_120, chara_id, 0, 0,
                   touch ? ObjectIcon::FRAME::TOUCH : ObjectIcon::FRAME::NOT_TOUCH);
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  // A heroine without master data or name still gets a label, "-".
  SetObjText(_name.get(), master && master->_name ? *master->_name : std::string("-"));
}

void VoteUnit::SetVoteData(int32_t chara_id, int32_t vote_num) {
  ShowChara(chara_id, true);
  // With 0 votes the badge is hidden and its old text stays unseen.
  if (_vote) _vote->SetActive(vote_num >= 1);
  if (vote_num >= 1) SetObjText(_vote_num_text.get(), Common::GetValueCommaStr(vote_num));
  if (_champ) _champ->SetActive(false);
  engine::ObjRef<VoteUnit> self(this);
  SetActionFunction([self] {
    if (!self) return;
    // The manager is looked up at press time; if the current one is not a VoteManager, the press
    // does nothing.
    if (auto* manager = dynamic_cast<VoteManager*>(CommonManager::Instance()))
      manager->StartOpenDialogVote(self->_chara_id);
  });
}

void VoteUnit::SetTopRankData(int32_t chara_id, int32_t ranking_id, int32_t rank) {
  ShowChara(chara_id, false);
  if (_champ) _champ->SetActive(true);
  SetObjText(_champ_ranking_id_text.get(), std::to_string(ranking_id));
  // Rank 2 lights index 1 alone; a rank outside 1 to 3 lights no mark.
  for (size_t i = 0; i < _champ_rank_list.size(); ++i)
    if (_champ_rank_list[i]) _champ_rank_list[i]->SetActive(static_cast<int32_t>(i) == rank - 1);
  if (_vote) _vote->SetActive(false);
  // Replaces a vote action left from earlier use, so pressing a past winner opens no dialog.
  SetActionFunction([] {});
}

void VoteUnit::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _icon, _name);
}

void VotePage::Init(VoteManager* manager) {
  SetDecisionState(State::NONE);
  engine::ObjRef<VotePage> self(this);
  engine::ObjRef<VoteManager> owner(manager);
  // Reads `_page` when pressed, so a later SetPage redirects the button without a new action.
  SetActionFunction([self, owner] {
    if (self && owner) owner->SetPage(self->_page);
  });
}

void VotePage::SetPage(int32_t page) {
  _page = page;
  SetActive(true);
  _invalid_flg = false;
  ChangeStateNone();
  if (_obj_select) _obj_select->SetActive(false);
  if (_text_page) {
    _text_page->SetActive(true);
    SetObjText(_text_page.get(), std::to_string(page + 1));
  }
}

// Passing -1 marks the button as selected but leaves its number as it was; page 0 is written as
// "1".
void VotePage::SetSelect(int32_t page) {
  SetActive(false);
  if (_obj_select) _obj_select->SetActive(true);
  if (page != -1 && _text_page) {
    _text_page->SetActive(true);
    SetObjText(_text_page.get(), std::to_string(page + 1));
  }
}

void VotePage::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_select, _text_page);
}

}  // namespace RankingVote

PITCH_REGISTER_COMPONENT_AS(RankingVote::VoteUnit, VoteUnit)
PITCH_REGISTER_COMPONENT_AS(RankingVote::VotePage, VotePage)
