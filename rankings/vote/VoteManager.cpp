/*
 * Runs the voting scene: it loads the vote data, shows the heroines page by page and sends votes
 * and ticket purchases. GetDataCoroutine fills the lists and counts, LoadResourceCoroutine makes
 * as many row units as they need, and ParamInit connects the buttons and shows a page, so they
 * depend on each other in that order. A change of view or filter rebuilds the page maps, after
 * which SetPage redraws the page buttons and starts LoadCharaIconCoroutine to fill the units.
 * `_loaded` has two uses: loading routines set it to report their end, and the vote and purchase
 * entry points ignore presses while it is false. The back key is turned off during a vote or
 * purchase and has to come back on at each way out.
 */
#include "rankings/vote/VoteManager.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "display/anim/AnimationCallback.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "navi/status/PlayersbookOrder.h"
#include "net/codec/ReadStatus.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/lists/RankingTexts.h"
#include "rankings/vote/VoteCounts.h"
#include "rankings/vote/VoteDialogs.h"
#include "rankings/vote/VotePaging.h"
#include "rankings/vote/VoteUnits.h"
#include "social_data/vote/VoteRequests.h"
#include "sortfilter/SortFilterController.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/scene/LayoutScene.h"

namespace RankingVote {

using Ranking::SetObjText;

namespace {

constexpr int kFooterTypeCommon = 0;
// A result without an animation still stays up long enough to be seen.
constexpr double kResultLimitSeconds = 10.0;

// A candidate shows only with a master row and a player's id.
std::shared_ptr<const GameLib::CharaMasterData> Candidate(int32_t chara_id) {
  if (StdChara::GetCharaType(chara_id) != StdChara::CHARA_TYPE::PLAYER) return nullptr;
  return GameLib::GameMgr::GetCharaMasterData(chara_id);
}

// The heroines in reading order (ties by sort id), as the players book sorts its masters.
std::vector<std::pair<int32_t, int32_t>> SortedByReading(const std::vector<int32_t>& ids) {
  SortFilter::ObjectList objects;
  // Ids that are no candidates drop out here, so the result can be shorter than `ids`.
  for (int32_t id : ids)
    if (auto master = Candidate(id)) objects.emplace_back(master);
  std::vector<std::pair<int32_t, int32_t>> sorted;
  for (const auto& object : SortInPlayersbookOrder(objects))
    if (const auto* master = object.TryGet<GameLib::CharaMasterData>())
      sorted.emplace_back(master->_chara_id, master->_rarity);
  return sorted;
}

}  // namespace

// --- start-up ----------------------------------------------------------------------------------

void VoteManager::InitScene_Step2() {
  BgRequestSceneManager::InitScene_Step2();
  // WebVote and WebBuyTicket both play this sound; DestoryScene unloads it again.
  AudioManager::LoadSe(RESULT_SE);
}

void VoteManager::DestoryScene() {
  BgRequestSceneManager::DestoryScene();
  // The portraits that OpenDialogVote loads under this key are kept from one opening to the next
  // and released only here.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(VOTE_ASSET_KEY);
  AudioManager::UnloadSe(RESULT_SE);
}

// Besides the start-up, AfterError runs this again after a refused vote, so it has to work on a
// scene that already holds data.
engine::Routine VoteManager::GetDataCoroutine() {
  auto game = GameLib::GameMgr::GetInstance();
  _http_loader->Startup();
  VoteRequests::StartGet(*_http_loader);
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  // Emptied before the answer is looked at: a second run does not append to the old lists, and a
  // failed request leaves them empty.
  _chara_vote_num_data.clear();
  _chara_data.clear();
  _user_vote_chara_data.clear();
  _top_chara_data.clear();
  const Dict* response = _http_loader->GetResponceData(VoteRequests::GET_KEY);
  if (!_http_loader->IsError() && response) {
    ReadStatus status;
    if (const auto answer = GetVoteAnswer::Read(*response, status)) {
      for (const auto& vote : answer->user_vote_chara) {
        // A heroine who is no candidate gets neither a place in the list nor a vote count.
        if (!Candidate(vote.chara_id)) continue;
        _user_vote_chara_data.push_back(vote.chara_id);
        _chara_vote_num_data[vote.chara_id] = vote.vote_num;
      }
      for (const auto& other : answer->other_chara)
        if (Candidate(other.chara_id)) _chara_data.push_back(other.chara_id);
      // Fills the master data and the user's counts, which ShowCounts reads a few lines below.
      answer->Apply(_master_data, _vote_user_data);
      for (const auto& top : answer->top_chara)
        if (Candidate(top.chara_id)) _top_chara_data.push_back(top.chara_id);
      const auto end = Ranking::ReadTime(answer->end_time);
      // The end shows only while the vote runs and its time can be read; otherwise the text is
      // cleared.
      SetObjText(_time_limit.get(), answer->IsRunning() && end ? Ranking::MonthDayTime(*end) : "");
      ShowCounts();
      engine::SetShown(_main_ranking_obj.get(), answer->is_main);
      engine::SetShown(_sub_ranking_obj.get(), !answer->is_main);
      // Remembered because the top ranking view hides this notice and ShowCandidateView needs to
      // know whether to bring it back.
      _is_no_vote_obj = answer->announce.has_value();
      engine::SetShown(_no_vote_obj.get(), _is_no_vote_obj);
      if (_is_no_vote_obj) {
        engine::SceneObject* message = Common::GetFindGameObj(_no_vote_obj.get(), "TextMessage");
        if (auto* label = message ? message->GetComponent<engine::TextLabel>() : nullptr) {
          // The label's text serves as the template only the first time. On a later run it already
          // holds the filled text, with no places left to fill.
          if (_no_vote_template.empty()) _no_vote_template = label->text();
          // The pair holds the number to show and the kind. A pair of 12 and 1 fills in "12", "
          // Final" and "Next Voting Period"; another kind gives " Prelim" and "Final Voting".
          const bool main = answer->announce->second == 1;
          SetObjText(message, FillTemplate(_no_vote_template,
                                           {std::to_string(answer->announce->first),
                                            main ? " Final" : " Prelim",
                                            main ? "Next Voting Period" : "Final Voting"}));
        }
      }
    } else {
      engine::LogError("VoteManager: the vote data does not read: " + status.error());
    }
  }
  // Set after a failure too, since AfterError waits for this flag and would otherwise wait for
  // good.
  _loaded = true;
}

void VoteManager::ShowCounts() {
  SetObjText(_fan_text.get(), Common::GetValueCommaStr(_vote_user_data.fan_point));
  SetObjText(_ticket_text.get(), Common::GetValueCommaStr(TicketHeld()));
  // Shows the daily maximum less the tickets spent today; tickets merely chosen in the vote window
  // are not taken off here.
  SetObjText(_today_ticket_text.get(),
             Common::GetValueCommaStr(_master_data.GetRankingData().date_vote_max -
                                      _vote_user_data.today_vote_num));
}

engine::Routine VoteManager::LoadResourceCoroutine() {
  const int32_t candidates =
      static_cast<int32_t>(_user_vote_chara_data.size() + _chara_data.size());
  // The candidate and top ranking views share these units, so the number must serve both. PAGE_NUM
  // or more candidates need a full page of units; below that the longer list decides, so 3
  // candidates and 5 top heroines make 5 units when PAGE_NUM is above 3.
  const int32_t count = candidates > PAGE_NUM - 1
                            ? PAGE_NUM
                            : std::max(candidates, static_cast<int32_t>(_top_chara_data.size()));
  for (int32_t i = 0; i < count && _list; ++i) {
    engine::SceneObject* obj = engine::Instantiate(VoteUnit::TEMPLATE, _list->gameObject());
    if (!obj) break;
    Common::SetLayer2(obj, _list->gameObject()->layer());
    _list->SetObjectParam(obj, _list->GetNum());
    if (auto* unit = obj->GetComponent<VoteUnit>()) {
      unit->Init();
      _unit_list.emplace_back(unit);
    }
    // Units stay hidden until LoadCharaIconCoroutine has data for them.
    obj->SetActive(false);
    _list->AddNum(obj);
  }
  co_await engine::NextFrame{};
  _loaded = true;
}

void VoteManager::ParamInit() {
  // The pages must be built before SetPage below can count and show them.
  SortCharaList();
  for (auto& page : _page)
    if (page) page->Init(this);
  engine::ObjRef<VoteManager> self(this);
  if (_button_offset_up) {
    _button_offset_up->SetDecisionState(ButtonAction::State::NONE);
    _button_offset_up->SetActionFunction([self] {
      // `_page_offset` is the group of page buttons on show. Going up lands on the last page of
      // the group before: with groups of 5, group 2 leads to page 5 * 1 + 4 = 9, counted from 0.
      if (!self || self->_page_offset < 1) return;
      --self->_page_offset;
      self->SetPage(PAGE_OFFSET_NUM * self->_page_offset + PAGE_OFFSET_NUM - 1);
    });
  }
  if (_button_offset_down) {
    _button_offset_down->SetDecisionState(ButtonAction::State::NONE);
    _button_offset_down->SetActionFunction([self] {
      // The last group is that of the last page: 11 pages in groups of 5 end in group 2. Going
      // down lands on the first page of the next group, for example page 5 from group 0.
      if (!self || self->_page_offset >= (self->_page_max - 1) / PAGE_OFFSET_NUM) return;
      ++self->_page_offset;
      self->SetPage(PAGE_OFFSET_NUM * self->_page_offset);
    });
  }
  // SetPage does not work out the group itself, so it is matched to the current page first.
  _page_offset = GroupOfPage(_page_index);
  SetPage(_page_index);
  if (_button_buy_ticket)
    _button_buy_ticket->SetActionFunction([self] {
      if (self) self->OpenDialogChangeVote();
    });
  if (_button_draw_top_rank) {
    _button_draw_top_rank->SetActionFunction([self] {
      if (self) self->ShowTopRankView();
    });
    _button_draw_top_rank->gameObject()->SetActive(true);
    // The button stays visible without top heroines but cannot be used, which keeps an empty
    // ranking view from being opened.
    Ranking::SetButtonEnabled(_button_draw_top_rank.get(), !_top_chara_data.empty());
  }
  if (_button_draw_vote_chara) {
    _button_draw_vote_chara->SetActionFunction([self] {
      if (self) self->ShowCandidateView();
    });
    // The two view buttons take turns: ShowTopRankView and ShowCandidateView show one and hide the
    // other.
    _button_draw_vote_chara->gameObject()->SetActive(false);
  }
  if (_button_narrow)
    _button_narrow->SetActionFunction([self] {
      if (self && self->_dialog_narrow) self->_dialog_narrow->Open();
    });
  if (_dialog_vote) _dialog_vote->Init();
  if (_dialog_change_vote) _dialog_change_vote->Init();
  if (_dialog_narrow) _dialog_narrow->Init();
  SetRarityNarrow(0);
}

// --- pages -------------------------------------------------------------------------------------

void VoteManager::SortCharaList() {
  // Rebuilding the candidates also returns to the candidate view. The page index and group are
  // left alone, so the caller sets them and calls SetPage.
  _is_draw_top_rank_chara = false;
  _chara_page_list.clear();
  _top_chara_page_list.clear();
  // The two lists are sorted separately, so the reading order holds within each and the voted
  // heroines stay in front.
  const auto pages = BuildCandidatePages(SortedByReading(_user_vote_chara_data),
                                         SortedByReading(_chara_data), _rarity_narrow);
  // This counts the heroines left after the filter, so the page count follows the filtered list.
  _chara_list_cnt = pages.placed;
  for (size_t i = 0; i < pages.pages.size(); ++i)
    _chara_page_list[static_cast<int32_t>(i)] = pages.pages[i];
}

// The top heroines keep the order of the server's answer and are not filtered by rarity.
void VoteManager::DrawTopCharaList() {
  _is_draw_top_rank_chara = true;
  _chara_page_list.clear();
  _top_chara_page_list.clear();
  _chara_list_cnt = static_cast<int32_t>(_top_chara_data.size());
  const auto pages = SplitPages(_top_chara_data);
  for (size_t i = 0; i < pages.size(); ++i)
    _top_chara_page_list[static_cast<int32_t>(i)] = pages[i];
}

void VoteManager::UpdatePage() {
  _page_max = PageCount(_chara_list_cnt);
  // std::clamp needs its upper bound not to be below the lower one, so PageCount has to give at
  // least 1 even for an empty list.
  _page_index = std::clamp(_page_index, 0, _page_max - 1);
}

// An index out of range is pulled back to a real page, but `_page_offset` is used as it stands, so
// callers set a matching group beforehand.
void VoteManager::SetPage(int32_t page) {
  _page_index = page;
  UpdatePage();
  const PageGroupState group =
      PageGroup(_page_index, _page_offset, _page_max, static_cast<int32_t>(_page.size()));
  for (size_t i = 0; i < _page.size(); ++i) {
    VotePage* button = _page[i].get();
    if (!button) continue;
    // PageGroup is given the size of `_page`, so state i belongs to button i.
    const PageButtonState& state = group.buttons[i];
    button->gameObject()->SetActive(state.shown);
    if (!state.shown) continue;
    if (state.selected) {
      button->SetSelect(state.page);
    } else {
      button->SetPage(state.page);
    }
  }
  Ranking::SetButtonEnabled(_button_offset_up.get(), group.up_enabled);
  Ranking::SetButtonEnabled(_button_offset_down.get(), group.down_enabled);
  // The clamped index is passed on, not the `page` that was asked for.
  StartRoutine(LoadCharaIconCoroutine(_page_index), "LoadCharaIconCoroutine");
}

engine::Routine VoteManager::LoadCharaIconCoroutine(int32_t page) {
  auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  const auto& pages = _is_draw_top_rank_chara ? _top_chara_page_list : _chara_page_list;
  const auto found = pages.find(page);
  // There is no such page when the list is empty, for example when the filter matches nobody. The
  // old rows are hidden and the indicator is closed before leaving.
  if (found == pages.end()) {
    for (auto& unit : _unit_list)
      if (unit) unit->gameObject()->SetActive(false);
    game->EndIndicatorPanel();
    co_return;
  }
  // Copied, not referenced: while the icons load, a new filter or view can clear the page maps.
  // The view is fixed along with the ids, so that the rows below are filled in the way that suits
  // them.
  const std::vector<int32_t> ids = found->second;
  const bool top_view = _is_draw_top_rank_chara;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (int32_t id : ids) assets->StartLoadAsset_CharaIcon(this, id, 0, 0, ASSET_KEY);
  while (!assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
  for (size_t k = 0; k < _unit_list.size(); ++k) {
    VoteUnit* unit = _unit_list[k].get();
    if (!unit) continue;
    // A short page leaves units over: with 3 ids, units 0 to 2 are filled and the rest hidden.
    if (k >= ids.size()) {
      unit->gameObject()->SetActive(false);
      continue;
    }
    unit->gameObject()->SetActive(true);
    if (top_view) {
      const auto* top = _master_data.GetTopRankCharaData(ids[k]);
      // Without a top ranking row the ranking id and the rank are both 0.
      unit->SetTopRankData(ids[k], top ? top->ranking_id : 0, top ? top->rank : 0);
    } else {
      // Heroines without an entry show 0 votes; find is used so that merely showing them adds
      // nothing to the map.
      const auto count = _chara_vote_num_data.find(ids[k]);
      unit->SetVoteData(ids[k], count == _chara_vote_num_data.end() ? 0 : count->second);
    }
  }
  game->EndIndicatorPanel();
}

// Only stores the rarity and updates its label. The pages change when SortCharaList runs next.
void VoteManager::SetRarityNarrow(int32_t rarity) {
  _rarity_narrow = rarity;
  SetObjText(_narrow_text.get(), RarityLabel(rarity));
}

void VoteManager::NarrowCharaDataList() {
  SortCharaList();
  // The filtered list may have fewer pages than the old one, so it starts at the first page and
  // group.
  _page_index = 0;
  _page_offset = 0;
  SetPage(0);
}

void VoteManager::ShowTopRankView() {
  if (_button_draw_vote_chara) _button_draw_vote_chara->gameObject()->SetActive(true);
  if (_button_draw_top_rank) _button_draw_top_rank->gameObject()->SetActive(false);
  DrawTopCharaList();
  // The filter does not apply to the top ranking, so its controls are hidden in this view.
  engine::SetShown(_narrow_obj_base.get(), false);
  _page_index = 0;
  _page_offset = 0;
  SetPage(0);
  engine::SetShown(_no_vote_obj.get(), false);
}

void VoteManager::ShowCandidateView() {
  if (_button_draw_top_rank) _button_draw_top_rank->gameObject()->SetActive(true);
  if (_button_draw_vote_chara) _button_draw_vote_chara->gameObject()->SetActive(false);
  // The filter is cleared before SortCharaList reads it, so coming back from the top ranking shows
  // the full list again.
  SetRarityNarrow(0);
  if (_dialog_narrow) _dialog_narrow->Reset();
  SortCharaList();
  engine::SetShown(_narrow_obj_base.get(), true);
  _page_index = 0;
  _page_offset = 0;
  SetPage(0);
  engine::SetShown(_no_vote_obj.get(), _is_no_vote_obj);
}

// --- vote and purchase -------------------------------------------------------------------------

void VoteManager::SetBackKey(bool on) {
  // Whoever turns the key off is responsible for turning it on again on each path, including
  // failed requests; otherwise the player cannot leave the scene by it.
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(on);
}

void VoteManager::StartOpenDialogVote(int32_t chara_id) {
  if (!_loaded) return;
  StartRoutine(OpenDialogVote(chara_id), "OpenDialogVote");
}

engine::Routine VoteManager::OpenDialogVote(int32_t chara_id) {
  SetBackKey(false);
  // Holds off other vote and purchase presses while the portrait loads. It is true again before
  // the window opens, because PushVoteBtn refuses to send while it is false.
  _loaded = false;
  auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Chara(this, chara_id, 0, 0, VOTE_ASSET_KEY);
  while (!assets->IsEndLoadAsset(VOTE_ASSET_KEY)) co_await engine::NextFrame{};
  game->EndIndicatorPanel();
  _loaded = true;
  if (_dialog_vote) {
    const VoteMasterData::TicketData* ticket = _master_data.GetTicketData(USE_TICKET_ID);
    // Hands over the current counts before Open, which draws from them. Without a master row for
    // the ticket, a ticket casts 0 votes.
    _dialog_vote->SetTicketData(USE_TICKET_ID, ticket ? ticket->vote_num : 0, TicketHeld(),
                                _vote_user_data.today_vote_num,
                                _master_data.GetRankingData().date_vote_max);
    _dialog_vote->Open(chara_id);
  }
  SetBackKey(true);
}

void VoteManager::SetVoteCharaData(int32_t chara_id, int32_t ticket_id, int32_t ticket_num) {
  // Only kept here; WebVote sends it and then resets the store.
  _multi_vote_chara_data.Set(chara_id, ticket_id, ticket_num);
}

void VoteManager::PushVoteBtn() {
  if (!_loaded) return;
  // Cleared before the routine starts, so a second press cannot start another request with the
  // same tickets.
  _loaded = false;
  StartRoutine(WebVote(), "WebVote");
}

void VoteManager::SetChangeVoteData(int32_t ticket_id, int32_t ticket_num) {
  _multi_buy_ticket_data.Set(ticket_id, ticket_num);
}

void VoteManager::PushBuyTicketBtn() {
  if (!_loaded) return;
  // As with a vote, the flag drops before the routine starts, so a double press buys once.
  _loaded = false;
  StartRoutine(WebBuyTicket(), "WebBuyTicket");
}

void VoteManager::OpenDialogChangeVote() {
  // Takes the counts as they are now, so opening the window after a purchase starts from the new
  // totals.
  if (_dialog_change_vote) _dialog_change_vote->Open(_vote_user_data.fan_point, TicketHeld());
}

// Shows a result until its animation ends and then turns the back key on. WebVote and WebBuyTicket
// rely on that and leave the key off when they start this.
engine::Routine VoteManager::ShowResult(engine::SceneObject* result) {
  if (!result) {
    SetBackKey(true);
    co_return;
  }
  result->SetActive(true);
  bool finished = false;
  if (auto* callback = result->GetComponent<AnimationCallback>()) {
    // The callback writes to a local of this routine, so it must be removed before the routine
    // ends; a late report would otherwise write to memory that is gone.
    callback->SetCallbackAnimationFinish([&finished] { finished = true; });
    // An animation that never reports its end must not keep the back key off for good.
    const double limit = engine::Time::time() + kResultLimitSeconds;
    while (!finished && engine::Time::time() < limit) co_await engine::NextFrame{};
    callback->SetCallbackAnimationFinish({});
    if (!finished) engine::LogError("VoteManager: the result animation did not report its end");
  } else {
    engine::LogError("VoteManager: the result has no animation callback");
  }
  result->SetActive(false);
  SetBackKey(true);
}

engine::Routine VoteManager::WebVote() {
  SetBackKey(false);
  _http_loader->Startup();
  VoteRequests::StartVote(*_http_loader, _multi_vote_chara_data, _master_data.GetRankingData());
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  // A copy, because the store is reset below while the result still needs the heroine and her
  // tickets.
  const auto entries = _multi_vote_chara_data.GetData();
  // Every vote sent counts for the analytics, whatever the server answered.
  for (const auto& [key, entry] : entries)
    AnalyticsHelper::Send_user_popularity_ranking_vote(std::to_string(entry.chara_id));
  const Dict* response = _http_loader->GetResponceData(VoteRequests::VOTE_KEY);
  ReadStatus status;
  // Empty when the request failed, gave no response or gave one that cannot be read; all three are
  // handled alike below.
  const auto answer = response && !_http_loader->IsError() ? VoteAnswer::Read(*response, status)
                                                           : std::optional<VoteAnswer>();
  _loaded = true;
  if (_dialog_vote) _dialog_vote->Off();
  // Reset whether the vote succeeded or not, so these entries are not sent along with a later one.
  _multi_vote_chara_data.Reset();
  if (!answer) {
    // A failed or unreadable answer changes nothing shown; the screen is usable again.
    if (response) engine::LogError("VoteManager: the vote answer does not read: " + status.error());
    SetBackKey(true);
    co_return;
  }
  if (answer->is_success) {
    answer->Apply(_vote_user_data);
    ShowCounts();
    // The answer's number replaces the stored count; it is not added to it.
    for (const auto& vote : answer->vote_chara) _chara_vote_num_data[vote.chara_id] = vote.vote_num;
    const auto page = _chara_page_list.find(_page_index);
    // The visible page is updated in place and keeps its order and icons. The top ranking view
    // shows no vote counts, so it is skipped.
    if (!_is_draw_top_rank_chara && page != _chara_page_list.end()) {
      for (size_t k = 0; k < _unit_list.size(); ++k) {
        if (!_unit_list[k]) continue;
        if (k >= page->second.size()) {
          _unit_list[k]->gameObject()->SetActive(false);
          continue;
        }
        // The lookup creates an entry of 0 for a heroine without votes.
        _unit_list[k]->SetVoteData(page->second[k], _chara_vote_num_data[page->second[k]]);
      }
    }
    int64_t votes = 0;
    int32_t chara = 0;
    for (const auto& [key, entry] : entries) {
      votes = VotesCast(_master_data, entry.ticket_id, entry.ticket_num);
      chara = entry.chara_id;
    }
    const auto master = GameLib::GameMgr::GetCharaMasterData(chara);
    AudioManager::PlaySe(RESULT_SE);
    SetObjText(_vote_result_num_text.get(), Common::GetValueCommaStr(votes));
    SetObjText(_vote_result_name_text.get(), master && master->_name ? *master->_name : "-");
    // The back key is still off at this point; ShowResult turns it on when it is done.
    StartRoutine(ShowResult(_vote_result.get()), "ShowVoteResult");
    co_return;
  }
  // With no title or no window there is nothing for the player to close, so the back key comes
  // back at once.
  if (answer->error_title.empty() || !_confirm_error) {
    SetBackKey(true);
    co_return;
  }
  _confirm_error->SetText(answer->error_title, answer->error_message);
  _confirm_error->gameObject()->SetActive(true);
  engine::ObjRef<VoteManager> self(this);
  // The back key stays off while the refusal is shown. Closing it restores the key and reloads the
  // vote data, since the refused vote may mean that the shown state is out of date.
  _confirm_error->SetFunctionCloseButton([self] {
    if (!self) return;
    if (self->_confirm_error) self->_confirm_error->gameObject()->SetActive(false);
    self->SetBackKey(true);
    self->StartRoutine(self->AfterError(), "AfterError");
  });
}

// Reloads the scene's contents in the order of the start-up. `_loaded` must be false before each
// routine starts, because the wait after it ends as soon as the flag is true.
engine::Routine VoteManager::AfterError() {
  _loaded = false;
  StartRoutine(GetDataCoroutine(), "GetDataCoroutine");
  while (!_loaded) co_await engine::NextFrame{};
  // The old units go before new ones are made, or the list would hold both sets. The data is
  // loaded earlier because it decides how many units are needed.
  ClearUnits();
  _loaded = false;
  StartRoutine(LoadResourceCoroutine(), "LoadResourceCoroutine");
  while (!_loaded) co_await engine::NextFrame{};
  // The filter is cleared before SortCharaList so that the reloaded list is shown in full.
  SetRarityNarrow(0);
  if (_dialog_narrow) _dialog_narrow->Reset();
  SortCharaList();
  _page_index = 0;
  _page_offset = 0;
  SetPage(0);
}

void VoteManager::ClearUnits() {
  for (auto& unit : _unit_list)
    if (unit) engine::Destroy(unit->gameObject());
  _unit_list.clear();
  if (!_list) return;
  // Destroying the units does not empty the list's own records, so these are cleared too and the
  // count returns to 0 for LoadResourceCoroutine, which places new rows by that count.
  _list->ClearObjectList();
  _list->ClearRendererList();
  _list->SetNum(0);
}

// Follows the same steps as WebVote, but has no branch for a refusal: an answer that reads is
// applied and shown as a purchase.
engine::Routine VoteManager::WebBuyTicket() {
  SetBackKey(false);
  _http_loader->Startup();
  VoteRequests::StartBuy(*_http_loader, _multi_buy_ticket_data, _master_data.GetRankingData());
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = _http_loader->GetResponceData(VoteRequests::BUY_KEY);
  ReadStatus status;
  const auto answer = response && !_http_loader->IsError()
                          ? BuyTicketAnswer::Read(*response, status)
                          : std::optional<BuyTicketAnswer>();
  _loaded = true;
  // Reset on failure as well, so a later purchase starts without this one.
  _multi_buy_ticket_data.Reset();
  if (_dialog_change_vote) _dialog_change_vote->Off();
  if (!answer) {
    if (response)
      engine::LogError("VoteManager: the purchase answer does not read: " + status.error());
    SetBackKey(true);
    co_return;
  }
  // Taken before Apply changes the count, so the result shows the tickets really added: 3 before
  // and 8 after show 5, whatever number was asked for.
  const int32_t before = TicketHeld();
  answer->Apply(_vote_user_data);
  ShowCounts();
  AudioManager::PlaySe(RESULT_SE);
  SetObjText(_get_ticket_result_text.get(), Common::GetValueCommaStr(TicketHeld() - before));
  // Leaves the back key to ShowResult, which turns it on after the result.
  StartRoutine(ShowResult(_get_ticket_result.get()), "ShowTicketResult");
}

void VoteManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _list, _page, _button_offset_up, _button_offset_down, _time_limit,
                   _ticket_text, _today_ticket_text, _fan_text, _button_buy_ticket, _dialog_vote,
                   _dialog_change_vote, _dialog_narrow, _narrow_obj_base, _button_narrow,
                   _narrow_text, _button_draw_top_rank, _button_draw_vote_chara, _main_ranking_obj,
                   _sub_ranking_obj, _get_ticket_result, _get_ticket_result_text, _vote_result,
                   _vote_result_num_text, _vote_result_name_text, _no_vote_obj, _confirm_error);
}

void RegisterVoteScene() {
  RegisterLayoutScene<VoteManager>(VoteManager::SCENE_NAME, VoteManager::LAYOUT_TEMPLATE,
                                   "VoteManager");
}

}  // namespace RankingVote

PITCH_REGISTER_COMPONENT_AS(RankingVote::VoteManager, VoteManager)
