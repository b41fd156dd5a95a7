// The shoot-out dialog's drawing and skip button.

#include "match/presentation/setpiece/PKDialog.h"

#include <algorithm>

#include "display/text/TextUnit.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/halftime/PlaceholderArt.h"
#include "match/presentation/hud/MatchButtons.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using LeagueHalfTime2::PlaceholderArt;

namespace {

constexpr int kOrder = 60;
constexpr const char* kPositionNames[] = {"FW", "MF", "DF", "GK"};
constexpr float kBarWidth = 2.4f;
const Color kGoal{0.2f, 0.75f, 0.3f, 1.0f};
const Color kMiss{0.8f, 0.2f, 0.2f, 1.0f};

void SetText(SceneObject* obj, const std::string& text) {
  if (auto* unit = obj ? obj->GetComponent<TextUnit>() : nullptr) unit->SetText(text);
}

SceneObject* Mark(const PlaceholderArt& art, const std::string& name, bool is_goal, float size) {
  SceneObject* mark = art.Box(name, {}, {size, size}, is_goal ? kGoal : kMiss, kOrder + 6);
  art.In(mark).Caption("sign", is_goal ? "O" : "X", {0.0f, 0.0f, -0.01f},
                       static_cast<int>(size * 40.0f), kOrder + 8);
  mark->SetActive(false);
  return mark;
}

}  // namespace

PKDialog::PKDialog(PKManager& pk_manager, float game_speed_rate, SceneObject* parent,
                   std::function<void()> goto_next_scene)
    : _pk_manager(pk_manager),
      _board(pk_manager, game_speed_rate),
      _goto_next_scene(std::move(goto_next_scene)) {
  const PlaceholderArt art{parent};
  _root = art.Node("DialogPK2", {0.0f, 0.0f, -5.0f});
  const PlaceholderArt root = art.In(_root);

  _kicker = root.Node("kicker", {-3.2f, -2.2f, 0.0f});
  const PlaceholderArt kicker = root.In(_kicker);
  kicker.Box("frame", {1.2f, 0.0f, 0.0f}, {4.4f, 1.5f}, {0.1f, 0.12f, 0.25f, 0.92f}, kOrder);
  kicker.Box("face", {-0.5f, 0.0f, -0.01f}, {1.0f, 1.0f}, {0.95f, 0.75f, 0.3f, 1.0f}, kOrder + 2);
  kicker.Text("name", {1.3f, 0.35f, -0.01f}, 24, kOrder + 2);
  kicker.Text("stamina", {2.7f, -0.05f, -0.01f}, 18, kOrder + 2);
  kicker.Box("bar_back", {1.3f, -0.4f, -0.01f}, {kBarWidth, 0.16f}, {0.2f, 0.2f, 0.2f, 1.0f},
             kOrder + 2);
  kicker.Box("bar", {1.3f, -0.4f, -0.02f}, {kBarWidth, 0.16f}, {0.3f, 0.8f, 1.0f, 1.0f},
             kOrder + 3);
  for (size_t i = 0; i < 4; ++i) {
    SceneObject* marker =
        kicker.Box(kPositionNames[i], {-0.5f, 0.6f, -0.02f}, {0.6f, 0.3f},
                   {0.9f, 0.3f + 0.15f * static_cast<float>(i), 0.2f, 1.0f}, kOrder + 4);
    kicker.In(marker).Caption("label", kPositionNames[i], {0.0f, 0.0f, -0.01f}, 14, kOrder + 5);
  }

  _score_bord = root.Node("score_bord");
  const PlaceholderArt board = root.In(_score_bord);
  const Vec3 base = _board._score_base_pos;
  const Vec2 step = _board._score_interval;
  board.Box("frame", {base.x + 2.0f * step.x - 0.9f, base.y + 0.5f * step.y, 0.01f}, {7.8f, 2.5f},
            {0.05f, 0.08f, 0.2f, 0.9f}, kOrder + 1);
  for (int32_t turn = 0; turn < 2; ++turn) {
    board.Text("team_name_" + std::to_string(turn),
               {base.x - 1.9f, base.y + static_cast<float>(turn) * step.y, 0.0f}, 20, kOrder + 3);
  }
  for (size_t i = 0; i < _now_marks.size(); ++i) {
    _now_marks[i] = Mark(root, i == 1 ? "now_goal" : "now_miss", i == 1, 0.9f);
  }

  SceneObject* skip = root.Press<ButtonAction>("skip", "SKIP", {4.6f, 2.6f, 0.0f}, {1.6f, 0.7f},
                                               {0.3f, 0.3f, 0.35f, 1.0f}, kOrder + 4);
  _skip = CreateButtonAction(skip, "se_0001");
  _skip->SetDecisionState(ButtonAction::State::NONE);
  _skip->SetActionFunction([this] {
    _pk_manager.Skip();
    if (_goto_next_scene) _goto_next_scene();
  });
  _skip->_invalid_flg = true;
  SetTeamNames("", "");
}

void PKDialog::SetTeamNames(const std::string& first, const std::string& second) {
  SetText(_score_bord->Find("team_name_0"), first);
  SetText(_score_bord->Find("team_name_1"), second);
  _score_bord->SetActive(false);
  _kicker->SetActive(false);
}

void PKDialog::SetKickerParam(bool active, int32_t index) {
  _board.SetKickerParam(active, index);
  DrawKicker();
}

void PKDialog::SetResultLog(bool active, bool result, int32_t index) {
  _board.SetResultLog(active, result, index);
  const Vec2 pos = _board.GetBoardPos();
  _score_bord->SetLocalPosition({pos.x, pos.y, 0.0f});
  _score_bord->SetActive(_board.IsBoardActive());
  DrawMarks();
}

void PKDialog::SetActiveSkipButton(bool active) {
  _board.SetActiveSkipButton(active);
  _skip->gameObject()->SetActive(active);
  if (active) _skip->_invalid_flg = false;
}

void PKDialog::DrawKicker() {
  const PKResultBoard::KickerPanel& panel = _board.GetKickerPanel();
  _kicker->SetActive(panel.is_active);
  if (!panel.is_active) return;
  SetText(_kicker->Find("name"), panel.name);
  SetText(_kicker->Find("stamina"), panel.stamina_text);
  const float rate =
      panel.stamina_max > 0
          ? std::clamp(static_cast<float>(panel.stamina) / static_cast<float>(panel.stamina_max),
                       0.0f, 1.0f)
          : 0.0f;
  if (SceneObject* bar = _kicker->Find("bar")) {
    bar->GetComponent<engine::SpriteRenderer>()->SetSize({kBarWidth * rate, 0.16f});
    bar->SetLocalPosition({1.3f - kBarWidth * (1.0f - rate) * 0.5f, -0.4f, -0.02f});
  }
  for (size_t i = 0; i < 4; ++i) {
    if (SceneObject* marker = _kicker->Find(kPositionNames[i])) {
      marker->SetActive(panel.position_active[i]);
    }
  }
}

SceneObject* PKDialog::LogMark(size_t i) {
  const std::vector<PKManager::ResultData>& kicks = _pk_manager.GetResultData();
  while (_log_marks.size() <= i) {
    const size_t k = _log_marks.size();
    _log_marks.push_back(
        Mark(PlaceholderArt{_root}, "log_" + std::to_string(k), kicks[k]._is_goal, 0.6f));
  }
  return _log_marks[i];
}

void PKDialog::DrawMarks() {
  const auto place = [](SceneObject* obj, const PKResultBoard::Mark& mark) {
    obj->SetActive(mark.is_active);
    if (mark.is_active) obj->SetLocalPosition(mark.pos);
  };
  const std::vector<PKResultBoard::Mark>& log = _board.GetLogMarks();
  for (size_t i = 0; i < log.size() && i < _pk_manager.GetResultData().size(); ++i) {
    place(LogMark(i), log[i]);
  }
  for (size_t i = 0; i < _now_marks.size(); ++i) place(_now_marks[i], _board.GetNowMarks()[i]);
}

}  // namespace LeagueGame2
