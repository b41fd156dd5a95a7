/*
 * Loads the rental reward table, lets the user set a point count and a day, and sends both back to
 * the same url. _debug_rental_phase orders the work: 0 waits for the server version and sends the
 * loading request, 1 waits for the answer, 2 shows the edit controls, 3 follows a send and leaves
 * just the caption. Update drives the first two steps and OnGUI the edit. The first _constParam
 * pair carries the points, the second the day.
 */
#include "debug/panel/DebugRentalPoint.h"

#include "core/game/GameMgr.h"
#include "data/object/ObjectData.h"
#include "debug/panel/DebugSend.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"
#include "net/request/HttpRequest2.h"

PITCH_REGISTER_COMPONENT(DebugRentalPoint)

void DebugRentalPoint::ReadProperties(const engine::PropertyReader& reader) {
  DebugCaptionPanel::ReadProperties(reader);
  _url = reader.GetString("url", _url);
  if (reader.Has("constParam")) _constParam = ReadConstParams(reader);
}

void DebugRentalPoint::Update() {
  // Runs in all phases. Send reads the pair and not _tmp_num, so a typed number reaches the
  // request through the next Update.
  if (!_constParam.empty()) {
    const std::string points = std::to_string(_tmp_num);
    if (_constParam[0].param != points) _constParam[0].param = points;
  }
  if (_debug_rental_phase == 0) {
    if (HttpRequest2::ServerVersion().empty()) return;
    Common::Log("DebugLeague _url = " + _url);
    _http_loader = DebugSend::Queued(_url, Dict{});
    // Without a loader the phase stays 0 and the next frame tries again.
    if (_http_loader) _debug_rental_phase = 1;
  } else if (_debug_rental_phase == 1) {
    if (_http_loader->IsCmpAll() && !_http_loader->IsError()) ReadTable();
  }
}

// A missing part of the answer leaves the list empty, yet the phase still moves on and the edit
// controls appear. A day whose rewards fail to convert is logged and keeps its row.
void DebugRentalPoint::ReadTable() {
  _rental_reward_data.clear();
  const Dict* answer = _http_loader->GetResponceData("php1");
  const Value* data = answer ? answer->Find("ret_debug_rental_point_data") : nullptr;
  const Value* reward = data ? data->Find("reward") : nullptr;
  if (reward && reward->IsDict()) {
    for (const auto& [day, entry] : *reward->TryGetDict()) {
      const Value* list = entry.Find("reward_list");
      ReadStatus status;
      Rewards rewards = GameLib::GameMgr::ConvertObjectDataList(list ? list->ToText() : "", status);
      if (!status)
        engine::LogError("debug rental panel: day " + std::string(day) + ": " + status.error());
      _rental_reward_data.emplace_back(std::string(day), std::move(rewards));
    }
  }
  _debug_rental_phase = 2;
}

void DebugRentalPoint::SetPointsText(const std::string& text) {
  _tmp_num = NumberText::ParseInt32(text).value_or(0);
}

// Ignored unless the template gave at least two pairs.
void DebugRentalPoint::ChooseDay(const std::string& day_key) {
  if (_constParam.size() >= 2) _constParam[1].param = day_key;
}

void DebugRentalPoint::Send() {
  Common::Log2("btn press", 1);
  Dict fields;
  for (const DebugConstParam& pair : _constParam) fields[pair.key] = Value(pair.param);
  DebugSend::Queued(_url, fields);
  // Ends the editing, so one load allows one send from the button.
  _debug_rental_phase = 3;
}

// Day keys count from 0: "0" reads as day 1, and a key that is no number becomes -1 and shows 0. A
// missing first reward or name shows "-".
std::string DebugRentalPoint::DayButtonText(const std::string& day_key, const Rewards& rewards) {
  const int64_t day = NumberText::ParseInt64(day_key).value_or(-1);
  std::string name = "-";
  if (!rewards.empty() && rewards.front() && rewards.front()->_object_name)
    name = *rewards.front()->_object_name;
  return std::to_string(day + 1) + "Day #: " + name;
}

void DebugRentalPoint::OnGUI() {
  DrawCaption(static_cast<float>(_x), static_cast<float>(_y), 90);
  if (_debug_rental_phase == 2) DrawEdit();
}

void DebugRentalPoint::DrawEdit() {
  const engine::GuiStyle small = Style(24);
  engine::Gui::Box(Rect(10, 50, 205, 20), "Current Pts", small);
  engine::GuiStyle field = Style(32);
  field.textColor = engine::Color::Black();
  field.alignment = engine::TextAnchor::LowerRight;
  if (auto typed =
          engine::Gui::TextField(Rect(30, 80, 130, 50), std::to_string(_tmp_num), 2, field))
    SetPointsText(*typed);
  engine::Gui::Label(Rect(165, 100, 30, 30), "Pt", small);
  engine::Gui::Box(Rect(255, 50, 400, 20), "Current Rewards", small);
  // The content is 1000 units high, room for ten day rows of 100; the buttons' y counts from the
  // content's top at 0.
  scrollViewVector = engine::Gui::BeginScrollView(Rect(245, 70, 370, 440), scrollViewVector,
                                                  Rect(245, 0, 300, 1000));
  for (size_t k = 0; k < _rental_reward_data.size(); ++k) {
    const auto& [day, rewards] = _rental_reward_data[k];
    if (engine::Gui::Button(Rect(255, 100 * static_cast<float>(k), 300, 100),
                            DayButtonText(day, rewards), small))
      ChooseDay(day);
  }
  engine::Gui::EndScrollView();
  engine::GuiStyle centred = small;
  centred.alignment = engine::TextAnchor::MiddleCenter;
  for (size_t i = 0; i < _constParam.size(); ++i)
    engine::Gui::Box(Rect(900, 50 + 90 * static_cast<float>(i), 200, 90),
                     _constParam[i].key + ":" + _constParam[i].param, centred);
  if (engine::Gui::Button(Rect(930, 410, 120, 90), "go", Style(40))) Send();
}
