/*
 * Drives the ranking lists from request to rows. StartLoad builds the fields and sends them, then
 * LoadRoutine waits for the answer and its icons and either rebuilds the whole screen through
 * InitCreate or swaps the rows through ShowWindowRows. Buttons start loads directly, while Update
 * polls ScrollLoad for pulls past an edge. These steps share the latest answer in _ranking_data,
 * the record window in _window and the flag _is_success, which is false while a load runs. The
 * scene manager must call InitStart before its readiness test can pass, and it releases the assets
 * under the same key at the end.
 */
#include "rankings/lists/RankingEvent.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "rankings/lists/AnswerRead.h"
#include "rankings/lists/LayoutOnlyScene.h"
#include "rankings/lists/RankingBack.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/lists/RankingTeamBtl.h"
#include "rankings/lists/RankingTexts.h"
#include "rankings/lists/RankingWidgets.h"
#include "social/screens/help/HelpButtonAction.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace Ranking {

namespace {

constexpr int kFooterTypeCommon = 0;

}  // namespace

int32_t RankingEvent::_get_init_event_id = -1;

const char* RankingEvent::RowTemplate() const {
  return RankingEventRow::TEMPLATE;
}

const char* RankingWinpoint::RowTemplate() const {
  return RankingWinpointRow::TEMPLATE;
}

// --- start ---------------------------------------------------------------------------------

void RankingEvent::InitStart(const std::string& load_key) {
  _is_success = false;
  _loadKey = load_key;
  auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  // The margin is twice the list's GetRows(); without a list it is 6, the same as for three rows.
  _window.load_record_margin = _scroll_list ? 2 * _scroll_list->GetRows() : 6;
  _can_scroll = true;
  if (_my_data) {
    _my_record =
        engine::ObjRef<engine::SceneObject>(engine::Instantiate(RowTemplate(), _my_data.get()));
    if (_my_record) {
      _my_record->SetLocalPosition({0, 0, 0});
      // The row template sits on the list's layer; the own row shows on its holder's.
      Common::SetLayer2(_my_record.get(), _my_data->layer());
    }
  }
  // Buttons keep a reference to this component and test it on each press, so a press that finds it
  // gone does nothing.
  engine::ObjRef<RankingEvent> self(this);
  auto bind = [&self](const engine::ObjRef<ButtonAction>& button, void (RankingEvent::*action)()) {
    if (button)
      button->SetActionFunction([self, action] {
        if (self) (self.get()->*action)();
      });
  };
  bind(_btn_next_event, &RankingEvent::ChangeNextEvent);
  bind(_btn_prev_event, &RankingEvent::ChangePrevEvent);
  bind(_btn_jump_top, &RankingEvent::JumpTop);
  bind(_btn_jump_own, &RankingEvent::JumpOwn);
  // Lists with MenuAtStart set up menu and footer before their first request; the others do it in
  // LoadRoutine once the first answer is in. _back_set keeps the second place from repeating the
  // work.
  if (MenuAtStart()) {
    game->InitStartMenu();
    game->InitFooterManager(kFooterTypeCommon);
    InstallBackToHub(this);
    _back_set = true;
  }
  StartLoad(LoadKind::Initial, 0, 0);
}

// Each kind sends its own set of fields. Window relies on ScrollLoad having moved _window already,
// Jump sends no record_num, and Change sends offset 0, which matches what ChangeEvent, JumpTop and
// JumpOwn pass to StartLoad.
Dict RankingEvent::RequestFields(LoadKind kind, int64_t offset, int32_t is_own) const {
  Dict fields;
  const int32_t shown = ShownId();
  const std::string id_field = std::string(IdName()) + "_id";
  switch (kind) {
    case LoadKind::Initial:
      fields.Set("record_num", _window.load_record_num);
      fields.Set("is_own", 0);
      // A negative id is left out of the request altogether, not sent as -1.
      if (NamesInitialId() && _get_init_event_id >= 0) fields.Set(id_field, _get_init_event_id);
      fields.Set("is_init", 1);
      break;
    case LoadKind::Window:
      fields.Set("record_num", _window.RequestCount());
      fields.Set("record_offset", _window.top);
      fields.Set(id_field, shown);
      fields.Set("is_own", 0);
      break;
    case LoadKind::Jump:
      fields.Set("record_offset", offset);
      fields.Set(id_field, shown);
      fields.Set("is_own", 0);
      break;
    case LoadKind::Change:
      fields.Set("record_num", _window.load_record_num);
      fields.Set("record_offset", 0);
      fields.Set(id_field, shown);
      fields.Set("is_own", is_own);
      break;
  }
  if (kind != LoadKind::Initial && MarksLaterLoads()) fields.Set("is_init", 0);
  return fields;
}

// The kind plays no part here, so a Change load can carry a real offset; OnJumpPressed depends on
// that for rank jumps.
Dict RankingWinpoint::RequestFields(LoadKind /*kind*/, int64_t offset, int32_t is_own) const {
  Dict fields;
  fields.Set("record_offset", offset);
  fields.Set("ranking_id", ShownId());
  fields.Set("is_own", is_own);
  return fields;
}

// Gives -1 when the index points at no id, as with an empty id list.
int32_t RankingEvent::ShownId() const {
  if (_now_event_ids_no < 0 || _now_event_ids_no >= static_cast<int32_t>(_event_ids.size()))
    return -1;
  return _event_ids[_now_event_ids_no];
}

// Common entry of the four kinds of load. It marks the screen as loading before anything else,
// which holds off ScrollLoad and the manager's back handling until LoadRoutine finishes.
void RankingEvent::StartLoad(LoadKind kind, int64_t offset, int32_t is_own) {
  _is_success = false;
  // A Window load keeps the top that RankingWindow::Move has chosen; the other kinds start at the
  // given offset, and CreateRanking numbers the rows from it.
  if (kind != LoadKind::Window) _window.top = offset;
  // Remembered for InitCreate, which runs after these two kinds only and places the window around
  // the own record when it is set.
  if (kind == LoadKind::Change || kind == LoadKind::Initial) _is_own = is_own;
  if (ShowsIndicator(kind)) GameLib::GameMgr::ShowIndicator(true);
  const Dict fields = RequestFields(kind, offset, is_own);
  // Cleared only after RequestFields has read it; clearing it earlier would lose the requested
  // event.
  if (kind == LoadKind::Initial) _get_init_event_id = -1;
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(_loadKey, Common::GetWebServerURL(RequestPath()), &fields, 0, true);
  loader->StartRequest();
  StartRoutine(LoadRoutine(kind, loader), "RankingLoad");
}

// Runs over several frames. The loader is taken by value so that the routine's own shared_ptr
// keeps it alive between them.
engine::Routine RankingEvent::LoadRoutine(LoadKind kind, std::shared_ptr<HttpLoader> loader) {
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(_loadKey);
  if (loader->IsError() || !response) {
    // The request layer has shown its panel; the screen stays loading and keeps its rows.
    GameLib::GameMgr::ShowIndicator(false);
    co_return;
  }
  _ranking_data = *response;
  const bool full = kind == LoadKind::Initial || kind == LoadKind::Change;
  // The answer may set the window size, and a missing field keeps the present one. Change loads
  // adopt it only for lists with MenuAtStart; Window and Jump loads leave it alone.
  if (kind == LoadKind::Initial || (full && MenuAtStart()))
    _window.load_record_num =
        static_cast<int32_t>(ReadInt(_ranking_data, "record_num", _window.load_record_num));
  StartIcons(full || WindowIconsOfOwn());
  // Rows are built only after the icons requested under this key have finished loading.
  auto assets = GameLib::GameAssetMgr::GetInstance();
  while (!assets->IsEndLoadAsset(_loadKey)) co_await engine::NextFrame{};
  if (full) {
    if (!_back_set) {
      auto game = GameLib::GameMgr::GetInstance();
      game->InitStartMenu();
      game->InitFooterManager(kFooterTypeCommon);
      InstallBackToHub(this);
      _back_set = true;
    }
    // Ids come first: InitCreate needs the shown id for the detail link, and ChangeButtonState
    // needs the count and index for the arrows.
    ReadArrowIds(kind == LoadKind::Initial);
    InitCreate();
    ChangeButtonState();
  } else {
    ShowWindowRows();
  }
  // Set after the rows are built, so that isCompleteLoadSprite cannot report a half-built list as
  // ready.
  _is_success = true;
  GameLib::GameMgr::ShowIndicator(false);
}

// Asks for the icon of each record in the answer that has one, all under _loadKey, so that
// LoadRoutine can wait for them together.
void RankingEvent::StartIcons(bool with_own) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  auto request = [&](const Dict& record) {
    // The rank is left empty because only the icon fields of this row data are used.
    const RankingRowData data = RankingRowData::FromRecord(record, "", ScoreKey());
    if (data.HasIcon())
      assets->StartLoadAsset_CharaIcon(this, *data._icon_id, *data._icon_pose, *data._icon_costume,
                                       _loadKey);
  };
  for (const Value* record : ReadArray(_ranking_data, "record_datas"))
    if (const Dict* dict = record->TryGetDict()) request(*dict);
  if (!with_own) return;
  const Dict* my = ReadDict(_ranking_data, "my_data");
  // Where WindowIconsOfOwn is set, a filled "my_data" is not enough: in win-point answers the own
  // record is nested inside it and may be missing, in which case no own icon is requested.
  if (my && !my->empty() && (!WindowIconsOfOwn() || OwnRecord())) request(*my);
}

void RankingEvent::ReadArrowIds(bool first) {
  // Later answers leave the ids and the index alone, so the position ChangeEvent has set survives
  // its own load.
  if (!first) return;
  const std::string name = IdName();
  _event_ids.clear();
  for (const Value* id : ReadArray(_ranking_data, name + "_ids"))
    _event_ids.push_back(static_cast<int32_t>(ReadInt(id).value_or(-1)));
  _now_event_ids_no = static_cast<int32_t>(ReadInt(_ranking_data, "now_" + name + "_ids_no"));
}

void RankingWinpoint::ReadArrowIds(bool /*first*/) {
  // The ids are taken from the first answer that brings any, then kept for the life of the list.
  if (!_event_ids.empty()) return;
  for (const Value* id : ReadArray(_ranking_data, "ranking_ids"))
    _event_ids.push_back(static_cast<int32_t>(ReadInt(id).value_or(-1)));
  // Starts on the last id: five ids give index 4. With none the index is -1, for which ShownId
  // also returns -1 and both arrows are disabled.
  _now_event_ids_no = static_cast<int32_t>(_event_ids.size()) - 1;
}

// --- building ------------------------------------------------------------------------------

bool RankingEvent::HasMyData() const {
  const Dict* my = ReadDict(_ranking_data, "my_data");
  return my && !my->empty();
}

const Dict* RankingEvent::OwnRecord() const {
  const Dict* my = ReadDict(_ranking_data, "my_data");
  return my && !my->empty() ? my : nullptr;
}

// Win-point answers nest the own record one level deeper, in "ranking_data". HasMyData can
// therefore be true while this returns null.
const Dict* RankingWinpoint::OwnRecord() const {
  const Dict* my = ReadDict(_ranking_data, "my_data");
  const Dict* own = my ? ReadDict(*my, "ranking_data") : nullptr;
  return own && !own->empty() ? own : nullptr;
}

// Rebuilds everything that depends on the answer after an Initial or Change load. The window's top
// has to be settled before CreateRanking, which derives the rank labels from it.
void RankingEvent::InitCreate() {
  _window.total_record_num = ReadInt(_ranking_data, "total_record_num");
  if (_is_own) {
    if (OwnRecord()) {
      const auto records = ReadArray(_ranking_data, "record_datas");
      // An own-rank load was started with offset 0, so the real top has to be worked out from
      // where the user's record sits in the answer. Rows are labelled top + i + 1: an own rank of
      // 57 found at index 3 needs top 53. The index stays -1 when the user is not among the
      // records.
      int64_t index = -1;
      for (size_t i = 0; i < records.size(); ++i) {
        const Dict* record = records[i]->TryGetDict();
        if (record && ReadInt(*record, "user_id", -1) == UserData::GetUserId()) {
          index = static_cast<int64_t>(i);
          break;
        }
      }
      _window.top = RankingWindow::OwnTop(OwnRankingNo(), index);
    }
  }
  _window.bottom = _scroll_list ? _scroll_list->GetNum() : 0;
  CreateRanking();
  CreateMyData();
  ShowHeading();
  if (_bar) {
    _bar->SetScale();
    _bar->SetPos_fromRate(0.0f);
  }
  // The no-data object depends on the rows actually built, not on the total the answer gives.
  engine::SetShown(_no_data_obj.get(), _scroll_obj.empty());
  LoadEventBanner();
  if (_btn_html) _btn_html->SetHelpUrl(DetailUrl());
  SetupJumpButtons();
  if (!MenuAtStart()) _is_own = 0;
  // Matches the bar position set above, so that the reset itself does not count as scrolling in
  // ScrollLoad.
  _before_scroll_rate = 0.0f;
}

// Finishes Window and Jump loads, replacing the rows but leaving heading, own row and buttons as
// they are. The scroll position is applied after CreateRanking because that call puts the list
// back to 0; the rate comes from RankingWindow::Move, or is 0 after JumpRank.
void RankingEvent::ShowWindowRows() {
  CreateRanking();
  if (_scroll_list) {
    if (ScrollControlListBar* bar = _scroll_list->GetBar()) bar->SetScale();
    _scroll_list->SetPosY_fromRate(_scroll_rate, true, true);
  }
  // Ends the pause that ScrollLoad began when it asked for this window.
  _can_scroll = true;
}

// Replaces all rows with those of the current answer. The list control drops its objects before
// the rows are destroyed, so it is not left holding destroyed ones.
void RankingEvent::CreateRanking() {
  if (_scroll_list) {
    _scroll_list->SetNum(0);
    _scroll_list->ClearObjectList();
    _scroll_list->SetPosY_fromRate(0.0f, false, true);
  }
  for (auto& row : _scroll_obj)
    if (row) engine::Destroy(row.get());
  _scroll_obj.clear();
  const auto records = ReadArray(_ranking_data, "record_datas");
  for (size_t i = 0; i < records.size(); ++i) {
    const Dict* record = records[i]->TryGetDict();
    if (!record) continue;
    // The label follows the record's place in the answer: top 40 and i 0 give "41". An entry that
    // is not a map is skipped but still uses up its number.
    const std::string rank = std::to_string(_window.top + static_cast<int64_t>(i) + 1);
    engine::SceneObject* row = engine::Instantiate(RowTemplate(), _parent.get());
    // Every row uses the same template, so after one failure the rest are not tried.
    if (!row) break;
    if (_parent) Common::SetLayer2(row, _parent->layer());
    if (_scroll_list) {
      // The row's index is the count before AddNum adds the row, so the first one gets 0.
      _scroll_list->SetObjectParam(row, _scroll_list->GetNum());
      _scroll_list->AddNum(row);
    }
    FillRow(row, *record, rank);
    _scroll_obj.emplace_back(row);
  }
  // Resting height of the first row; ScrollLoad hands it to IsScrollSide with the row's current
  // height to detect a pull.
  if (!_scroll_obj.empty()) _first_record_pos_y = _scroll_obj.front()->position().y;
}

int64_t RankingEvent::OwnRankingNo() const {
  const Dict* own = OwnRecord();
  return own ? ReadInt(*own, "ranking_no") : 0;
}

void RankingEvent::FillRow(engine::SceneObject* row, const Dict& record,
                           const std::string& rank) const {
  if (auto* component = row->GetComponent<RankingEventRow>())
    component->SetData(RankingRowData::FromRecord(record, rank, ScoreKey()));
}

// Combines three sources for the own row: rank and score from the own record, the remaining fields
// from "my_data", and name and level from the local user data. For event rankings the first two
// are the same map.
void RankingEvent::CreateMyData() {
  const Dict* own = OwnRecord();
  const Dict* my = ReadDict(_ranking_data, "my_data");
  RankingRowData data;
  if (own && my) {
    data = RankingRowData::FromRecord(*my, ReadText(own->Find("ranking_no")).value_or("-"), "");
    data._point = ReadText(own->Find(ScoreKey())).value_or("-");
    data._owner_name = UserData::GetOwnerName();
    data._owner_level = std::to_string(UserData::GetOwnerLv());
  }
  // "-" doubles as the mark for no score: a record without a readable score hides the own row and
  // shows the no-data text.
  engine::SceneObject* own_row = ShowOwnRow(data._point != "-");
  auto* row = own_row ? own_row->GetComponent<RankingEventRow>() : nullptr;
  if (row) row->SetData(data);
}

// The two halves follow different conditions: the jump button goes by "my_data", the row by the
// caller's flag. A win-point answer can thus offer the button without showing a row.
engine::SceneObject* RankingEvent::ShowOwnRow(bool shown) {
  const bool has_my = HasMyData();
  engine::SetShown(_no_jump_own.get(), !has_my);
  engine::SetShown(_btn_jump_own, has_my);
  engine::SetShown(_no_my_data_text.get(), !shown);
  engine::SetShown(_my_record.get(), shown);
  return shown ? _my_record.get() : nullptr;
}

RankingEvent::Period RankingEvent::ReadPeriod() const {
  const Dict* date = ReadDict(_ranking_data, "date");
  if (!date) return {};
  return {ReadTime(ReadText(date->Find("start_time")).value_or("")),
          ReadTime(ReadText(date->Find("end_time")).value_or(""))};
}

void RankingEvent::ShowHeading() {
  const Value* name = _ranking_data.Find("event_name");
  const auto [start, end] = ReadPeriod();
  if (_ranking_name) {
    const auto text = ReadText(name);
    // The heading needs both the name and the end time, the footer line both times. If one is
    // missing an empty text is set, so nothing from the previous event stays on screen.
    _ranking_name->SetText(text && end ? EventHeading(*text, *end) : std::string());
  }
  SetFooterMessage(start && end ? EventPeriodLine(*start, *end) : std::string());
}

void RankingWinpoint::ShowHeading() {
  const auto [start, end] = ReadPeriod();
  const std::string update = ReadText(_ranking_data.Find("update_time")).value_or("");
  SetFooterMessage(start && end ? WinpointPeriodLine(*start, *end, update) : std::string());
  // Without a start time the month objects keep what they show.
  if (!start) return;
  // Change gets an index one below the month number, so month 3 selects 2.
  for (auto& month : _month_obj)
    if (month) month->Change(start->Month() - 1);
}

void RankingEvent::LoadEventBanner() {
  const std::string file = PickEventBanner(_ranking_data);
  if (file.empty()) return;
  // The image arrives later, possibly after the scene has closed, so the callback tests the
  // reference before touching the logos.
  engine::ObjRef<RankingEvent> self(this);
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL("banner/ranking/event/" + file, "cmn/"), 0,
      [self](bool ok, int32_t, const std::string&, const std::any& loaded, const std::any&) {
        // The pointer form of any_cast gives null for another type instead of throwing, and the
        // next line handles that.
        const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
        if (!self || !ok || !texture || !*texture) return;
        for (auto& logo : self->_event_logo_ary) {
          auto* renderer = logo ? logo->GetComponent<engine::SpriteRenderer>() : nullptr;
          if (renderer) renderer->SetSprite(engine::Sprite::FromTexture(*texture));
        }
      },
      true);
}

std::string RankingEvent::DetailUrl() const {
  return "web/html/ranking_detail_event.php?event_id=" + std::to_string(ShownId());
}

std::string RankingWinpoint::DetailUrl() const {
  return "web/html/ranking_detail.php?winpoint_id=" + std::to_string(ShownId());
}

std::string RankingEvent::JumpLabel(int64_t rank) const {
  return std::to_string(rank) + "Display by rank";
}

std::string RankingWinpoint::JumpLabel(int64_t rank) const {
  return std::to_string(rank) + "~";
}

void RankingEvent::SetupJumpButtons() {
  // All are hidden first, since a button filled from an earlier answer may have no rank in this
  // one.
  for (auto& button : _btn_jump_rank) engine::SetShown(button, false);
  const auto jumps = ReadArray(_ranking_data, "jump_data");
  engine::ObjRef<RankingEvent> self(this);
  for (size_t i = 0; i < jumps.size() && i < _btn_jump_rank.size(); ++i) {
    ButtonAction* button = _btn_jump_rank[i].get();
    const auto rank = ReadInt(jumps[i]);
    // A rank beyond the total has no record to jump to: with 500 records a button for 1000 stays
    // hidden.
    if (!button || !rank || _window.total_record_num < *rank) continue;
    button->gameObject()->SetActive(true);
    SetObjText(Common::GetFindGameObj(button->gameObject(), "_dytext_ranking"), JumpLabel(*rank));
    const int64_t r = *rank;
    button->SetActionFunction([self, r] {
      if (self) self->OnJumpPressed(r);
    });
  }
}

// --- buttons -------------------------------------------------------------------------------

void RankingEvent::ChangeButtonState() {
  // With three ids the next arrow is disabled at index 2 and the previous one at index 0; a single
  // id disables both.
  const int32_t count = static_cast<int32_t>(_event_ids.size());
  SetButtonInvalid(_btn_next_event.get(), _now_event_ids_no >= count - 1);
  SetButtonInvalid(_btn_prev_event.get(), _now_event_ids_no < 1);
}

void RankingEvent::ChangeEvent(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(_event_ids.size())) return;
  // Must change before StartLoad, because RequestFields reads the shown id from it.
  _now_event_ids_no = index;
  StartLoad(LoadKind::Change, 0, 0);
}

void RankingEvent::JumpTop() {
  // A reload is needed only when the loaded window starts further down; if record 0 is already
  // loaded, the list just scrolls up.
  if (_window.top != 0) {
    StartLoad(LoadKind::Change, 0, 0);
  } else if (_scroll_list) {
    _scroll_list->SetPosY_fromRate(0.0f, true, true);
  }
}

void RankingEvent::JumpOwn() {
  if (!HasMyData()) return;
  // The final 1 is the own flag. StartLoad stores it and sends it, and InitCreate then places the
  // window by the user's record.
  StartLoad(LoadKind::Change, 0, 1);
}

void RankingEvent::JumpRank(int64_t rank) {
  // ShowWindowRows applies this rate after the load, so 0 puts the requested rank at the top of
  // the list.
  _scroll_rate = 0.0f;
  if (_scroll_list) {
    _scroll_list->SetNum(0);
    _scroll_list->ClearObjectList();
    _scroll_list->SetPosY_fromRate(0.0f, false, true);
  }
  // Ranks count from 1 and offsets from 0: rank 101 loads from offset 100, and its first row is
  // labelled "101".
  StartLoad(LoadKind::Jump, rank - 1, 0);
}

void RankingEvent::OnJumpPressed(int64_t rank) {
  JumpRank(rank);
}

void RankingWinpoint::OnJumpPressed(int64_t rank) {
  // Goes through Change instead of Jump, so the whole screen is rebuilt and the busy indicator is
  // shown, which this list leaves out for Jump.
  StartLoad(LoadKind::Change, rank - 1, 0);
}

// --- edge loading --------------------------------------------------------------------------

void RankingEvent::Update() {
  ScrollLoad();
}

bool RankingEvent::isCompleteLoadSprite() const {
  return _is_success && GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(_loadKey);
}

// Called on every Update. The guards let at most one window load run at a time and hold back until
// rows and icons are complete.
void RankingEvent::ScrollLoad() {
  if (!_can_scroll || !isCompleteLoadSprite() || !_scroll_list || !EdgeAllowed()) return;
  if (_scroll_obj.empty() || !_scroll_obj.front()) return;
  const float bar_rate = _bar ? _bar->GetRate() : _scroll_list->GetRate().y;
  ScrollControlListCamera* camera = _scroll_list->GetCamera();
  const bool past_limit = camera && camera->ChkThisCameraLimitY();
  // An unchanged rate normally means no scrolling, but a list held past its end may keep the same
  // rate, so the camera's limit check lets that case through.
  if (bar_rate == _before_scroll_rate && !past_limit) return;
  _before_scroll_rate = bar_rate;
  const float first_y = _scroll_obj.front()->position().y;
  // Clamped because a list pulled past its edge may report a rate outside 0 to 1.
  const float rate = std::clamp(_scroll_list->GetRate().y, 0.0f, 1.0f);
  if (!_window.IsScrollSide(first_y, _first_record_pos_y, rate)) return;
  // Move comes before StartLoad because the request takes its offset and count from the window.
  // The rate it returns is kept for ShowWindowRows to restore the position among the new rows.
  _scroll_rate = _window.Move(rate, _scroll_list->GetNum());
  _can_scroll = false;
  StartLoad(LoadKind::Window, _window.top, 0);
}

void RankingEvent::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _scroll_list, _parent, _bar, _my_data, _no_my_data_text, _ranking_name,
                   _no_data_obj, _btn_next_event, _btn_prev_event, _btn_jump_top, _btn_jump_own,
                   _no_jump_own, _btn_jump_rank, _btn_html, _event_logo_ary, _month_obj);
}

// --- scene managers ------------------------------------------------------------------------

void RankingEventManager::InitScene() {
  LoadBGAsset(BgKey());
  engine::SceneObject* parent = gameObject()->parent();
  auto* list = parent ? parent->GetComponent<RankingEvent>() : nullptr;
  // If the parent has no list, the manager's own object is tried. The lookup goes by RankingEvent,
  // so it is also how the win-point manager reaches its list.
  if (!list) list = gameObject()->GetComponent<RankingEvent>();
  _ranking_event = engine::ObjRef<RankingEvent>(list);
  if (list) list->InitStart(LoadKey());
  if (_scroll_camera) {
    _scroll_camera->Init(0, true);
    _scroll_camera->ScrollIn(0.0f);
  }
  for (const auto& se : _load_se) AudioManager::LoadSe(se);
}

// Holds the scene back until the menu is built, sounds are loaded and the first answer's rows and
// icons are ready. With no audio manager the sound condition is passed over; with no list the
// result stays false.
bool RankingEventManager::IsStartSceneOK() {
  if (!GameLib::GameMgr::GetInstance()->IsFinishInitMenu()) return false;
  AudioManager* audio = AudioManager::InstanceIfAny();
  if (audio && !audio->IsLoadingEnd()) return false;
  return _ranking_event && _ranking_event->isCompleteLoadSprite();
}

void RankingEventManager::StartScene() {
  SetupBG();
}

void RankingEventManager::DestoryScene() {
  CommonManager::DestoryScene();
  for (const auto& se : _load_se) AudioManager::UnloadSe(se);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(LoadKey(), false);
  // The background uses the list's key unless BgKey is overridden, so it is released separately
  // only when the texts of the two keys differ.
  if (std::string_view(BgKey()) != LoadKey()) assets->ReleaseAsset(BgKey(), false);
}

void RankingEventManager::BackButtonFuncSub() {
  // Back presses are dropped while a load is in progress.
  if (_ranking_event && _ranking_event->IsLoading()) return;
  CommonManager::BackButtonFuncSub();
}

void RankingEventManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  reader.Bind("_scroll_camera", _scroll_camera);
}

// Has to run before any of these three scenes is opened, since it supplies their builders.
void RegisterRankingListScenes() {
  RegisterLayoutOnlyScene(RankingEventManager::SCENE_NAME, RankingEventManager::LAYOUT_TEMPLATE,
                          "RankingEvent");
  RegisterLayoutOnlyScene(RankingWinpointManager::SCENE_NAME,
                          RankingWinpointManager::LAYOUT_TEMPLATE, "RankingWinpoint");
  RegisterLayoutOnlyScene(RankingTeamBtlManager::SCENE_NAME, RankingTeamBtlManager::LAYOUT_TEMPLATE,
                          "RankingTeamBtl");
}

}  // namespace Ranking

// The second argument is the component's name without its namespace.
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingEvent, RankingEvent)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingWinpoint, RankingWinpoint)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingEventManager, RankingEventManager)
PITCH_REGISTER_COMPONENT_AS(Ranking::RankingWinpointManager, RankingWinpointManager)
