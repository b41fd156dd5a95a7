/*
 * Fills the team battle ranking: its rows, the player's own row and the header with both teams.
 * CreateRecodeDataOne turns a record into row data for FillRow and CreateMyData alike, and
 * RankingTeamBtlRow::SetData chooses between the battle and the result view of a row. ShowHeading
 * lets SetTeamData find and fill the header, then adds the dates to it. The list data is read from
 * _ranking_data, which has to be filled before these methods run.
 */
#include "rankings/lists/RankingTeamBtl.h"

#include <any>

#include "assets/load/DataLoaderMgr.h"
#include "display/icon/ObjectIcon.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "rankings/lists/AnswerRead.h"
#include "rankings/lists/RankingBack.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/lists/RankingTexts.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace Ranking {

namespace {

// A missing root or path is skipped, so a header that lacks one of the optional parts still gets
// the others.
void ShowAt(engine::SceneObject* root, const char* path, bool shown) {
  if (engine::SceneObject* obj = root ? Common::GetFindGameObj_formPath(root, path) : nullptr)
    obj->SetActive(shown);
}

}  // namespace

TeamBtlRowData CreateRecodeDataOne(const Dict* record, const std::string& rank) {
  TeamBtlRowData data;
  // A null or empty record returns with _ranking_no and _point unset; SetData shows both as empty
  // text, and CreateMyData reads the unset point as having no own entry.
  if (!record || record->empty()) return data;
  data._ranking_no = rank;
  // Kept optional, unlike the names below, so that a missing score can be told from one that was
  // sent.
  data._point = ReadText(record->Find("point"));
  const auto chara = ReadInt(record->Find("rental_chara_id"));
  if (chara && *chara != 0) {
    data._icon_id = static_cast<int32_t>(*chara);
    if (auto costume = ReadInt(record->Find("rental_chara_costume")))
      data._icon_costume = static_cast<int32_t>(*costume);
    if (auto pose = ReadInt(record->Find("rental_chara_pose")))
      data._icon_pose = static_cast<int32_t>(*pose);
  }
  data._owner_name = ReadText(record->Find("owner_name")).value_or("");
  data._rank = ReadText(record->Find("rank")).value_or("");
  data._team_name = ReadText(record->Find("team_name")).value_or("");
  return data;
}

void RankingTeamBtlRow::SetData(const TeamBtlRowData& data) {
  engine::SceneObject* self = gameObject();
  // All three keys are needed, as ShowRowIcon refuses partial data. The backs are switched only
  // along with an icon.
  if (data._icon_id && data._icon_pose && data._icon_costume) {
    RankingRowData icon;
    icon._icon_id = data._icon_id;
    icon._icon_pose = data._icon_pose;
    icon._icon_costume = data._icon_costume;
    ShowRowIcon(_icon.get(), _icon_obj, icon);
    // Exactly one back is shown. Pose 0 with costume 0 takes "face120_back"; pose 0 with costume 2
    // takes "face120_back2".
    const bool plain = *data._icon_pose == 0 && *data._icon_costume == 0;
    if (auto* back = Common::GetFindGameObj(self, "face120_back")) back->SetActive(plain);
    if (auto* back = Common::GetFindGameObj(self, "face120_back2")) back->SetActive(!plain);
  }
  SetObjText(_ranking_no.get(), data._ranking_no.value_or(""));
  SetObjText(_name.get(), data._owner_name);
  SetObjText(_point.get(), data._point.value_or(""));
  engine::SceneObject* battle = Common::GetFindGameObj(self, "btl_phase");
  engine::SceneObject* result = Common::GetFindGameObj(self, "result_phase");
  // The phase is judged per row from its own data: it needs both a team name and a rank, so a rank
  // of "5" with an empty team name still counts as a running battle.
  const bool decided = data.IsResultPhase();
  if (battle) battle->SetActive(!decided);
  if (result) result->SetActive(decided);
  if (!decided) {
    // The battle view has its own name object, separate from _name, so the owner's name is written
    // to both.
    if (battle)
      SetObjText(Common::GetFindGameObj(battle, "_dytext_owner_name_game_time"), data._owner_name);
    return;
  }
  if (!result) return;
  SetObjText(Common::GetFindGameObj(result, "_dytext_owner_name"), data._owner_name);
  SetObjText(Common::GetFindGameObj(result, "_dytext_owner_rank"), data._rank);
  SetObjText(Common::GetFindGameObj(result, "_dytext_team_name"), data._team_name);
}

void RankingTeamBtlRow::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _ranking_no, _icon, _name, _rank, _point, _team_name);
}

void RankingTeamBtl::StartIcons(bool with_own) {
  RankingEvent::StartIcons(with_own);
  engine::ObjRef<RankingTeamBtl> self(this);
  // The holder is passed as a pointer to member and applied to self only when the picture arrives,
  // after self has been tested. The inner callback copies self, because the reference held by this
  // helper ends with StartIcons.
  const auto load = [&self](const char* file, PictureHolder RankingTeamBtl::*holder) {
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL(file, "cmn/"), 0,
        [self, holder](bool ok, int32_t, const std::string&, const std::any& loaded,
                       const std::any&) {
          const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
          if (self && ok && texture && *texture) (self.get()->*holder)["img"] = *texture;
        },
        true);
  };
  load(COSTUME_PICTURE, &RankingTeamBtl::_costume_data);
  load(COSTUME_ICON_PICTURE, &RankingTeamBtl::_costume_icon_data);
}

int64_t RankingTeamBtl::OwnRankingNo() const {
  return ReadInt(_ranking_data, "my_ranking_no");
}

bool RankingTeamBtl::EdgeAllowed() const {
  // Both the list and its place in the active hierarchy count: a list under a hidden parent allows
  // no edge load either.
  return _scroll_list && _scroll_list->gameObject()->activeInHierarchy();
}

void RankingTeamBtl::FillRow(engine::SceneObject* row, const Dict& record,
                             const std::string& rank) const {
  if (auto* component = row->GetComponent<RankingTeamBtlRow>())
    component->SetData(CreateRecodeDataOne(&record, rank));
}

void RankingTeamBtl::CreateMyData() {
  // The own record may be null; CreateRecodeDataOne accepts that, and the unset point then passes
  // false to ShowOwnRow. The rank comes from beside "my_data", not from inside it.
  const Dict* my = ReadDict(_ranking_data, "my_data");
  const std::string rank = ReadText(_ranking_data.Find("my_ranking_no")).value_or("");
  const TeamBtlRowData data = CreateRecodeDataOne(my, rank);
  // An empty point text counts the same as none, while a point of "0" still shows the row.
  engine::SceneObject* own_row = ShowOwnRow(data._point && !data._point->empty());
  auto* row = own_row ? own_row->GetComponent<RankingTeamBtlRow>() : nullptr;
  if (row) row->SetData(data);
}

void RankingTeamBtl::SetTeamData() {
  const Dict* teams = ReadDict(_ranking_data, "team_data");
  // Without team data this returns before the header is looked up, and ShowHeading tests
  // _team_data_obj for that reason.
  if (!teams) return;
  _team_data_obj = engine::ObjRef<engine::SceneObject>(
      Common::GetFindGameObj_formPath(gameObject(), HEADER_PATH));
  engine::SceneObject* header = _team_data_obj.get();
  if (!header) return;
  const Dict* team1 = ReadDict(*teams, "team1");
  const Dict* team2 = ReadDict(*teams, "team2");
  // Stands in for a team the answer lacks, so its fields read as absent. It must outlive left and
  // right, which may refer to it.
  const Dict empty;
  const Dict& left = team1 ? *team1 : empty;
  const Dict& right = team2 ? *team2 : empty;
  Common::SetFindTextVal2(header, "_dytext_team_name_left",
                          ReadText(left.Find("team_name")).value_or(""));
  Common::SetFindTextVal2(header, "_dytext_team_name_right",
                          ReadText(right.Find("team_name")).value_or(""));
  const auto left_pt = ReadInt(left.Find("point"));
  const auto right_pt = ReadInt(right.Find("point"));
  // Tests that both points were sent, not their size: 0 against 12 shows the result, while 12
  // against a missing point shows the "game_time" part.
  const bool points = left_pt && right_pt;
  ShowAt(header, "game_time", !points);
  ShowAt(header, "result_pt", points);
  if (points) {
    Common::SetFindTextVal2(header, "result_pt/left_pt", std::to_string(*left_pt));
    Common::SetFindTextVal2(header, "result_pt/right_pt", std::to_string(*right_pt));
  }
  const Value* left_win = left.Find("is_win");
  const Value* right_win = right.Find("is_win");
  // The winner is decided separately from the points and needs "is_win" for both teams.
  const bool decided = left_win && right_win;
  ShowAt(header, "team_back_left/game_time", !decided);
  ShowAt(header, "team_back_right/game_time", !decided);
  // The decided test comes first and keeps a null left_win or right_win from being dereferenced.
  const bool won1 = decided && left_win->AsBool();
  const bool won2 = decided && right_win->AsBool();
  // Each side follows its own flag. With left true and right false the win parts show on the left
  // and the lose parts on the right; while undecided, all eight are hidden.
  ShowAt(header, "team_back_left/result_win", decided && won1);
  ShowAt(header, "result_icon/text_win_left", decided && won1);
  ShowAt(header, "team_back_left/result_lose", decided && !won1);
  ShowAt(header, "result_icon/text_lose_left", decided && !won1);
  ShowAt(header, "team_back_right/result_win", decided && won2);
  ShowAt(header, "result_icon/text_win_right", decided && won2);
  ShowAt(header, "team_back_right/result_lose", decided && !won2);
  ShowAt(header, "result_icon/text_lose_right", decided && !won2);
}

void RankingTeamBtl::ShowHeading() {
  // Must run first, since it finds the header object that the day and time are written into.
  SetTeamData();
  const auto [start, end] = ReadPeriod();
  if (_team_data_obj && start && end) {
    Common::SetFindTextVal2(_team_data_obj.get(), "_dytext_event_day", TeamBtlDay(*start));
    Common::SetFindTextVal2(_team_data_obj.get(), "_dytext_event_time", TeamBtlTime(*start, *end));
  }
  // The footer needs only the start. Without one it is given an empty text, so no earlier period
  // line is passed on.
  SetFooterMessage(start ? TeamBtlPeriodLine(*start) : std::string());
}

std::string RankingTeamBtl::DetailUrl() const {
  // The page is opened for the battle on show: a ShownId of 7 ends the address in
  // "exhibition_id=7".
  return "web/html/team_btl/team_btl_help.php?exhibition_id=" + std::to_string(ShownId());
}

std::string RankingTeamBtl::JumpLabel(int64_t rank) const {
  return "display from" + std::to_string(rank);
}

}  // namespace Ranking

PITCH_REGISTER_COMPONENT_AS(Ranking::RankingTeamBtlRow, RankingTeamBtlRow)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingTeamBtl, RankingTeamBtl)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingTeamBtlManager, RankingTeamBtlManager)
