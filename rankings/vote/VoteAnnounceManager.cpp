/*
 * Shows one popularity ranking at a time and steps through the others. FirstLoad asks for id 0,
 * builds the rows and keeps the list of ranking ids; the next and previous buttons then start
 * RankingLoad for a neighbouring entry. Both routines send a request, wait, take the answer, wait
 * for the icons and call Build. While _loaded is false, the step buttons and the back button do
 * nothing, which keeps two loads from sharing the one loader.
 */
#include "rankings/vote/VoteAnnounceManager.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "rankings/lists/AnswerRead.h"
#include "rankings/lists/LayoutOnlyScene.h"
#include "rankings/lists/RankingBack.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/lists/RankingTexts.h"
#include "rankings/lists/RankingWidgets.h"
#include "social/screens/help/HelpButtonAction.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace RankingVote {

using Ranking::ReadInt;
using Ranking::ReadText;
using Ranking::SetButtonInvalid;
using Ranking::SetObjText;

namespace {

constexpr int kFooterTypeCommon = 0;

struct AnnounceRow {
  int32_t chara_id, rank, vote_num;
};

// Reads the rows in the dictionary's own order and skips entries that are not dictionaries.
// WaitIcons and Build both use it, so the icons waited for are those of the rows built.
std::vector<AnnounceRow> AnswerRows(const Dict& answer) {
  std::vector<AnnounceRow> rows;
  const Dict* data = Ranking::ReadDict(answer, "announce_chara_data");
  if (!data) return rows;
  for (const auto& entry : *data) {
    const Dict* row = entry.second.TryGetDict();
    if (!row) continue;
    rows.push_back({static_cast<int32_t>(ReadInt(*row, "chara_id")),
                    static_cast<int32_t>(ReadInt(*row, "rank")),
                    static_cast<int32_t>(ReadInt(*row, "vote_num"))});
  }
  return rows;
}

}  // namespace

// --- row ---------------------------------------------------------------------------------------

void AnnounceRecordData::Init(int32_t chara_id, int32_t rank, int32_t vote_num) {
  const auto master = GameLib::GameMgr::GetCharaMasterData(chara_id);
  if (_chara_icon) {
    // The icon object is made once and reused if Init runs again on the same row.
    if (!_icon_obj)
      _icon_obj = engine::ObjRef<engine::SceneObject>(
          engine::Instantiate("Prefabs/Common/Icon", _chara_icon.get()));
    if (_icon_obj) {
      if (auto* icon = _icon_obj->GetComponent<ObjectIcon>())
        icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96, chara_id, 0, 0,
                      ObjectIcon::FRAME::NONE);
      _icon_obj->SetLocalPosition({0, 0, 0});
      // The new icon takes its holder's layer, so it is drawn with the rest of the row.
      Common::SetLayer2(_icon_obj.get(), _chara_icon->layer());
    }
  }
  // A heroine the master lacks shows "-".
  SetObjText(_name_text.get(), master && master->_name ? *master->_name : "-");
  if (_rank) _rank->SetRank(rank);
  // With no votes the number and its unit label are hidden together, so a row never shows a unit
  // without a number.
  const bool counted = vote_num >= 1;
  if (_vote_num_text) _vote_num_text->SetActive(counted);
  if (_vote_hyou_text) _vote_hyou_text->SetActive(counted);
  if (counted) SetObjText(_vote_num_text.get(), std::to_string(vote_num));
}

void AnnounceRecordData::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _name_text, _rank, _vote_num_text, _vote_hyou_text, _chara_icon);
}

// Number 3 with is_main 1 and is_result 0 gives the footer "Popularity Ranking Number 3 Final
// Interim Results are currently displayed. (Voting Period: 3/5 to 3/20)".
AnnounceTexts AnnounceTexts::Read(const Dict& answer) {
  AnnounceTexts texts;
  const std::string id = ReadText(answer.Find("ranking_id")).value_or("");
  const bool main = ReadInt(answer, "is_main") == 1;
  const bool result = ReadInt(answer, "is_result") == 1;
  texts.title = "Popularity Ranking Number " + id;
  const auto start = Ranking::ReadTime(ReadText(answer.Find("start_time")).value_or(""));
  const auto end = Ranking::ReadTime(ReadText(answer.Find("end_time")).value_or(""));
  // Both times must read, or the period stays empty and the footer ends after its first sentence.
  if (start && end) texts.period = Ranking::VotingPeriod(*start, *end);
  texts.footer = "Popularity Ranking Number " + id + (main ? " Final " : " Prelim ") +
                 (result ? "Results " : "Interim Results ") + "are currently displayed. " +
                 texts.period;
  return texts;
}

// --- scene -------------------------------------------------------------------------------------

void VoteAnnounceManager::InitScene() {
  // The load runs as a routine over several frames, so this call returns before any row exists.
  StartRoutine(FirstLoad(), "FirstLoad");
}

// Every request uses the same key, so TakeAnswer can read either routine's result. Only one may be
// under way at a time.
void VoteAnnounceManager::Request(int32_t ranking_id, int32_t is_new) {
  Dict fields;
  fields.Set("ranking_id", ranking_id);
  fields.Set("is_new", is_new);
  _http_loader->Startup();
  _http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH), &fields, 0, true);
  _http_loader->StartRequest();
}

// The answer is held by reference across frames, so the caller must keep it alive until this ends.
// Both callers do, by awaiting it with the answer in their own frame.
engine::Routine VoteAnnounceManager::WaitIcons(const Dict& answer) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& row : AnswerRows(answer))
    assets->StartLoadAsset_CharaIcon(this, row.chara_id, 0, 0, ASSET_KEY);
  while (!assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
}

// Returns a copy, so the answer does not depend on the loader while the routine waits for icons.
// On failure it also sets _loaded, because the callers leave at once and the buttons would
// otherwise stay dead.
std::optional<Dict> VoteAnnounceManager::TakeAnswer() {
  const Dict* response = _http_loader->GetResponceData(REQUEST_KEY);
  if (_http_loader->IsError() || !response) {
    _loaded = true;
    return std::nullopt;
  }
  return *response;
}

engine::Routine VoteAnnounceManager::FirstLoad() {
  auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  Request(0, 1);
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  // Menu, footer and back button are set up before the answer is checked, so the user can still
  // leave after a failed request.
  Ranking::InstallBackToHub(this);
  const std::optional<Dict> taken = TakeAnswer();
  if (!taken) co_return;
  // Refers into taken, which must therefore live as long as the routine uses the answer.
  const Dict& answer = *taken;
  co_await WaitIcons(answer);
  Build(answer);
  // The ids may come as an array or, failing that, as a dictionary. An id that does not read is
  // stored as 0 instead of dropped, so the later ones keep their positions.
  for (const Value* id : Ranking::ReadArray(answer, "ranking_ids"))
    _ranking_ids.push_back(static_cast<int32_t>(ReadInt(id).value_or(0)));
  if (_ranking_ids.empty()) {
    if (const Dict* ids = Ranking::ReadDict(answer, "ranking_ids"))
      for (const auto& entry : *ids)
        _ranking_ids.push_back(static_cast<int32_t>(ReadInt(&entry.second).value_or(0)));
  }
  // The ranking shown first is taken to be the last in the list. With no ids the index is -1, and
  // UpdateButtons then disables both buttons.
  _select_ranking_idx = static_cast<int32_t>(_ranking_ids.size()) - 1;
  // The handlers test this reference, so a press after the manager is gone does nothing.
  engine::ObjRef<VoteAnnounceManager> self(this);
  if (_button_next_ranking)
    _button_next_ranking->SetActionFunction([self] {
      if (self) self->PushNextRankingBtn();
    });
  if (_button_prev_ranking)
    _button_prev_ranking->SetActionFunction([self] {
      if (self) self->PushPrevRankingBtn();
    });
  UpdateButtons();
  _loaded = true;
}

// Adds rows to what the list already holds, so a list in use must go through ClearRows first.
void VoteAnnounceManager::Build(const Dict& answer) {
  for (const auto& row : AnswerRows(answer)) {
    engine::SceneObject* obj = engine::Instantiate(
        AnnounceRecordData::TEMPLATE, _scroll_list ? _scroll_list->gameObject() : nullptr);
    // If the row template cannot be made, the remaining rows are given up, but the texts and icons
    // below are still set.
    if (!obj) break;
    if (_scroll_list) Common::SetLayer2(obj, _scroll_list->gameObject()->layer());
    if (auto* record = obj->GetComponent<AnnounceRecordData>())
      record->Init(row.chara_id, row.rank, row.vote_num);
    if (_scroll_list) {
      // The count before AddNum is the new row's index: 0 for the first row, 1 for the second.
      _scroll_list->SetObjectParam(obj, _scroll_list->GetNum());
      _scroll_list->AddNum(obj);
    }
    _rows.emplace_back(obj);
  }
  if (_scroll_list) {
    // The list goes back to its top, and the bar is sized once all rows are in.
    _scroll_list->SetPosY_fromRate(0.0f, true, true);
    if (ScrollControlListBar* bar = _scroll_list->GetBar()) bar->SetScale();
  }
  const AnnounceTexts texts = AnnounceTexts::Read(answer);
  SetObjText(_title_text.get(), texts.title);
  SetObjText(_time_text.get(), texts.period);
  const bool main = ReadInt(answer, "is_main") == 1;
  const bool result = ReadInt(answer, "is_result") == 1;
  // Two exclusive pairs: main or sub, and result or half. Exactly one of each is on, since any
  // value other than 1 counts as no.
  if (_icon_main) _icon_main->SetActive(main);
  if (_icon_sub) _icon_sub->SetActive(!main);
  if (_no_record_obj) _no_record_obj->SetActive(ReadInt(answer, "is_draw") == 0);
  if (_icon_result) _icon_result->SetActive(result);
  if (_icon_half) _icon_half->SetActive(!result);
  Ranking::SetFooterMessage(texts.footer);
  // An answer without a link sets an empty one, so the link of the ranking shown before does not
  // stay on the button.
  if (_button_detail) _button_detail->SetHelpUrl(ReadText(answer.Find("jump_html")).value_or(""));
}

void VoteAnnounceManager::ClearRows() {
  // The objects are destroyed through _rows, and then the list forgets them. Resetting its number
  // to 0 lets the next Build count from the first position again.
  for (auto& row : _rows)
    if (row) engine::Destroy(row.get());
  _rows.clear();
  if (_scroll_list) {
    _scroll_list->ClearObjectList();
    _scroll_list->SetNum(0);
  }
}

void VoteAnnounceManager::UpdateButtons() {
  const int32_t count = static_cast<int32_t>(_ranking_ids.size());
  // With 3 rankings, index 2 disables next, index 0 disables previous, and index 1 leaves both
  // usable.
  SetButtonInvalid(_button_next_ranking.get(), _select_ranking_idx >= count - 1);
  SetButtonInvalid(_button_prev_ranking.get(), _select_ranking_idx <= 0);
}

void VoteAnnounceManager::PushNextRankingBtn() {
  const int32_t count = static_cast<int32_t>(_ranking_ids.size());
  // A press during a load or past the last entry is ignored. The index itself is not moved here.
  if (!_loaded || _select_ranking_idx + 1 >= count) return;
  StartRoutine(RankingLoad(_select_ranking_idx + 1), "RankingLoad");
}

void VoteAnnounceManager::PushPrevRankingBtn() {
  // At index 0 there is nothing before, so the press is dropped.
  if (!_loaded || _select_ranking_idx - 1 < 0) return;
  StartRoutine(RankingLoad(_select_ranking_idx - 1), "RankingLoad");
}

// The index and the buttons move only once the ranking asked for has arrived; a failed
// request leaves the shown ranking and its buttons as they were.
engine::Routine VoteAnnounceManager::RankingLoad(int32_t index) {
  // Closes the buttons until this load ends, either below or in TakeAnswer on failure.
  _loaded = false;
  const int32_t last = static_cast<int32_t>(_ranking_ids.size()) - 1;
  // Only the last entry is asked for with is_new 1, the flag FirstLoad also sends.
  Request(_ranking_ids[index], index == last ? 1 : 0);
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  const std::optional<Dict> taken = TakeAnswer();
  if (!taken) co_return;
  const Dict& answer = *taken;
  co_await WaitIcons(answer);
  // The old rows stay on screen until the new icons are ready, and are cleared just before the new
  // ones are built.
  ClearRows();
  Build(answer);
  _select_ranking_idx = index;
  UpdateButtons();
  _loaded = true;
}

void VoteAnnounceManager::InitScene_Step2() {
  // The background shares its key with the row icons, so the check in the next method can wait for
  // both.
  LoadBGAsset(ASSET_KEY);
}

bool VoteAnnounceManager::IsStartSceneOK_Step2() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY);
}

void VoteAnnounceManager::StartScene_Step2() {
  SetupBG();
}

void VoteAnnounceManager::DestoryScene() {
  // As the scene closes, the base class goes first and the assets under the key follow.
  CommonManager::DestoryScene();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
}

void VoteAnnounceManager::BackButtonFuncSub() {
  // Going back is refused during a load, so the scene is not left while a routine still works on
  // it.
  if (!_loaded) return;
  CommonManager::BackButtonFuncSub();
}

void VoteAnnounceManager::ReadProperties(const engine::PropertyReader& reader) {
  // The base class binds its own properties first; without this call they would keep their
  // defaults.
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _scroll_list, _title_text, _time_text, _icon_main, _icon_sub,
                   _icon_result, _icon_half, _no_record_obj, _button_next_ranking,
                   _button_prev_ranking, _button_detail);
}

void RegisterVoteAnnounceScene() {
  // The component name given here must equal the one registered below.
  Ranking::RegisterLayoutOnlyScene(VoteAnnounceManager::SCENE_NAME,
                                   VoteAnnounceManager::LAYOUT_TEMPLATE, "VoteAnnounceManager");
}

}  // namespace RankingVote

// The row component is registered too, because Build looks it up on each object made from the row
// template.
PITCH_REGISTER_COMPONENT_AS(RankingVote::AnnounceRecordData, AnnounceRecordData)
PITCH_REGISTER_COMPONENT_AS(RankingVote::VoteAnnounceManager, VoteAnnounceManager)
