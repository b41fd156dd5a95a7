#include "debug/panel/DebugLeague.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/user/UserData.h"
#include "debug/panel/DebugSend.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"

PITCH_REGISTER_COMPONENT(DebugLeague)

namespace {

constexpr float kRowHeight = 50.0f;
constexpr float kListTop = 70.0f;
constexpr float kListHeight = 450.0f;

// The values of an answer's list (a dictionary keyed "0", "1", ...), in order.
template <class F>
void ForEachRecord(const Dict& answer, const char* key, F&& take) {
  const Value* list = answer.Find(key);
  if (!list || !list->IsDict()) return;
  for (const auto& [index, record] : *list->TryGetDict())
    if (record.IsDict()) take(*record.TryGetDict());
}

}  // namespace

void DebugLeague::Start() {
  if (auto rows = GameLib::GameMgr::GetLeagueDataMList()) _league_data_m_list = *rows;
  if (auto rows = GameLib::GameMgr::GetLeagueDivisionDataMList())
    _league_division_data_m_list = *rows;
  StartRoutine(load_league(), "load_league");
}

Dict DebugLeague::AccountFields() const {
  Dict fields;
  fields["user_id"] = Value(UserData::GetUserId());
  fields["league_id"] = Value(_leagueId);
  return fields;
}

engine::Routine DebugLeague::Request(const char* path, Dict fields, bool read, bool clear_leagues) {
  std::shared_ptr<HttpLoader> loader = DebugSend::Queued(path, fields);
  if (!loader) co_return;
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* answer = loader->GetResponceData("php1");
  if (!read || !answer) co_return;
  if (clear_leagues) _league_data_list.clear();
  _division_data_i_list.clear();
  _league_divison_play_data_i_list.clear();
  onGetPHPResponse(*answer);
}

engine::Routine DebugLeague::load_league() {
  return Request(kLoadPath, Dict{}, true, true);
}

engine::Routine DebugLeague::unlock_league() {
  engine::Routine unlock = Request(kUnlockPath, AccountFields(), false, false);
  co_await unlock;
  engine::Routine reload = load_league();
  co_await reload;
}

engine::Routine DebugLeague::play_league() {
  Dict fields = AccountFields();
  fields["division_id"] = Value(_divisionId);
  fields["result"] = Value(_result);
  fields["division_last_play"] = Value(_divisionLastPlay);
  return Request(kPlayPath, std::move(fields), true, false);
}

engine::Routine DebugLeague::chg_division() {
  Dict fields = AccountFields();
  fields["division_id"] = Value(_divisionId);
  engine::Routine change = Request(kDivisionPath, std::move(fields), true, false);
  co_await change;
  _resetDivisionId = _divisionId;
  _isNowDivisionCtrl = false;
}

void DebugLeague::onGetPHPResponse(const Dict& answer) {
  ForEachRecord(answer, "league_data_i", [this](const Dict& record) {
    League2DataI entry;
    const Value* id = record.Find("league_id");
    const Value* unlock = record.Find("unlock_flag");
    entry._league_id = id ? NumberText::ParseInt32(id->ToText()).value_or(-1) : -1;
    entry._unlock_flg = unlock && unlock->ToText() != "0";
    _league_data_list.push_back(entry);
  });
  ForEachRecord(answer, "division_data_i", [this](const Dict& record) {
    auto division = std::make_shared<League2DivisionDataI>();
    ReadStatus status;
    division->SetData_fromMetaObj(record, status);
    if (!status) engine::LogError("debug league panel: a division record: " + status.error());
    _division_data_i_list.push_back(std::move(division));
  });
  ForEachRecord(answer, "league_division_play_data_i", [this](const Dict& record) {
    auto play = std::make_shared<League2DivisionPlayDataI>();
    ReadStatus status;
    play->SetData_fromMetaObj(record, status);
    if (!status) engine::LogError("debug league panel: a played game: " + status.error());
    _league_divison_play_data_i_list.push_back(std::move(play));
  });
  if (_leagueId != -1) SetDivisionIdFromDivisionDataI();
}

void DebugLeague::SetDivisionIdFromDivisionDataI() {
  const League2DivisionDataI* best = nullptr;
  for (const auto& division : _division_data_i_list)
    if (division && division->_league_id == _leagueId &&
        (!best || division->_division_id > best->_division_id))
      best = division.get();
  _divisionId = best ? best->_division_id : -1;
  _divisionCnt = best ? best->GetDivisionCnt() : -1;
}

bool DebugLeague::isJoinLeague(int32_t league_id) const {
  for (const League2DataI& entry : _league_data_list)
    if (entry._league_id == league_id) return entry._unlock_flg;
  return false;
}

std::shared_ptr<League2DivisionDataM> DebugLeague::GetDivisionDataM(int32_t league_id,
                                                                    int32_t division_id) const {
  for (const auto& row : _league_division_data_m_list)
    if (row && row->_league_id == league_id && row->_division_id == division_id) return row;
  return nullptr;
}

void DebugLeague::ChooseLeague(const League2DataM& row) {
  _leagueId = row._league_id;
  _leagueName = row._name;
  _startTime = row._start_time;
  _endTime = row._end_time;
  SetDivisionIdFromDivisionDataI();
  _isNowDivisionCtrl = false;
  _resetDivisionId = _divisionId;
}

bool DebugLeague::DivisionDown() {
  const int32_t before = _divisionId;
  _divisionId = std::max(0, _divisionId - 1);
  return _divisionId != before;
}

bool DebugLeague::DivisionUp() {
  if (!GetDivisionDataM(_leagueId, _divisionId + 1)) return false;
  ++_divisionId;
  return true;
}

void DebugLeague::ResetDivision() {
  _divisionId = _resetDivisionId;
  _isNowDivisionCtrl = false;
}

void DebugLeague::PlayWithResult(int32_t result) {
  _result = result;
  StartRoutine(play_league(), "play_league");
}

void DebugLeague::PlayWithLastPlay(int32_t last_play) {
  _divisionLastPlay = last_play;
  StartRoutine(play_league(), "play_league");
}

std::string DebugLeague::InfoText() const {
  std::string status;
  std::string total;
  if (!TimeManager::IsPeriod(_startTime, _endTime)) {
    status = "Time Out";
  } else if (_divisionId == -1) {
    status = "Not Challenged";
  } else {
    status = "Division reached: " + std::to_string(_resetDivisionId) + "\n" +
             std::to_string(_divisionCnt) + " Match";
    total = "Total VP: " + std::to_string(_winPoint);
  }
  return "League ID:" + std::to_string(_leagueId) + "\n" + _leagueName +
         "\nresult:" + std::to_string(_result) + "\n\n" + status + "\n" + total;
}

std::string DebugLeague::DivisionLabel() const {
  const auto division = GetDivisionDataM(_leagueId, _divisionId);
  if (!division) return "Lock (not participating in this league)";
  if (_isNowDivisionCtrl) return "Set reached division to: " + division->_name + " here.";
  return "Use +- to change division reached.";
}

void DebugLeague::DrawLeagueList() {
  const engine::GuiStyle style = Style(24);
  const float rows = static_cast<float>(_league_data_m_list.size());
  scrollViewVector_main =
      engine::Gui::BeginScrollView(Rect(0, kListTop, 200, kListHeight), scrollViewVector_main,
                                   Rect(0, 0, 70, kRowHeight * rows));
  for (size_t i = 0; i < _league_data_m_list.size(); ++i) {
    const League2DataM* row = _league_data_m_list[i].get();
    if (row && engine::Gui::Button(Rect(10, kRowHeight * static_cast<float>(i), 200, kRowHeight),
                                   row->_name, style))
      ChooseLeague(*row);
  }
  engine::Gui::EndScrollView();
}

void DebugLeague::OnGUI() {
  const float x = static_cast<float>(_x), y = static_cast<float>(_y);
  DrawCaption(x, y, 90);
  if (!_league_data_m_list.empty()) DrawLeagueList();
  // One row: the list shows nine.
  scrol_spped = Rect(0, kListTop, 200, kListHeight).h / 9.0f;
  if (engine::Gui::Button(Rect(x + 250, y + 350, 70, 60), "\xE2\x96\xB2", Style(32)))
    scrollViewVector_main.y = std::max(0.0f, scrollViewVector_main.y - scrol_spped);
  if (engine::Gui::Button(Rect(x + 250, y + 445, 70, 60), "\xE2\x96\xBC", Style(32)))
    scrollViewVector_main.y += scrol_spped;
  if (_leagueId == -1) return;
  engine::Gui::Box(Rect(x + 230, y + 50, 200, 300), InfoText(), Style(24));
  if (engine::Gui::Button(Rect(x + 400, y + 50, 240, 60), "Unlock (participation)", Style(24)))
    StartRoutine(unlock_league(), "unlock_league");
  if (isJoinLeague(_leagueId)) DrawControls(x, y);
}

void DebugLeague::DrawControls(float x, float y) {
  const engine::GuiStyle style = Style(24);
  engine::Gui::Label(Rect(x + 410, y + 120, 500, 30), DivisionLabel(), style);
  bool moved = false;
  if (engine::Gui::Button(Rect(x + 400, y + 160, 180, 60), "-", style)) moved = DivisionDown();
  if (engine::Gui::Button(Rect(x + 620, y + 160, 180, 60), "+", style)) moved = DivisionUp();
  if (moved && !_isNowDivisionCtrl) _isNowDivisionCtrl = true;
  if (_isNowDivisionCtrl) {
    engine::Gui::Label(Rect(x + 410, y + 220, 200, 40), "---Division Handling---", style);
    if (engine::Gui::Button(Rect(x + 400, y + 265, 150, 60), "Reset", style)) ResetDivision();
    if (engine::Gui::Button(Rect(x + 600, y + 265, 150, 60), "Change division", style))
      StartRoutine(chg_division(), "chg_division");
    return;
  }
  engine::Gui::Label(Rect(x + 410, y + 220, 200, 40), "---Victory Point Handling---", style);
  if (engine::Gui::Button(Rect(x + 400, y + 265, 150, 60), "Add +3 VP", style)) PlayWithResult(1);
  if (engine::Gui::Button(Rect(x + 600, y + 265, 150, 60), "Add + 1 VP", style)) PlayWithResult(4);
  if (engine::Gui::Button(Rect(x + 800, y + 265, 150, 60), "Lose", style)) PlayWithResult(0);
  engine::Gui::Label(Rect(x + 410, y + 345, 200, 40), "---Conveniences---", style);
  if (engine::Gui::Button(Rect(x + 400, y + 390, 150, 60), "To Promo Match", style))
    PlayWithLastPlay(0);
  if (engine::Gui::Button(Rect(x + 570, y + 390, 150, 60), "To Relegation Match", style))
    PlayWithLastPlay(1);
  if (engine::Gui::Button(Rect(x + 740, y + 390, 150, 60), "To Right Before Maintenance", style))
    PlayWithLastPlay(2);
}
