// The shoot-out dialog's drawing and skip button.

#include "match/presentation/setpiece/PKDialog.h"

#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/hud/MatchButtons.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

using engine::SceneObject;

namespace {

// Puts the shoot-out's display state on screen. Each board call first goes to the PKResultBoard,
// which works out what is visible and where, and the scene parts are then set from its values. The
// parts are looked up once, in the constructor; one that was not found stays null and is skipped
// when drawing. The marks of the single kicks are copied from two originals when they are first
// needed.
constexpr const char* kPositionNames[] = {"FW", "MF", "DF", "GK"};
// The latest kick's marks (miss, goal) and the originals of the kicks' own marks.
constexpr const char* kNowMarks[] = {"pk_result_x_00", "pk_result_o_00"};
constexpr const char* kLogMiss = "pk_result_x_01";
constexpr const char* kLogGoal = "pk_result_o_01";

void SetText(SceneObject* obj, const std::string& text) {
  // Does nothing for a null object or one without a TextUnit, so callers can pass the result of
  // Find directly.
  if (auto* unit = obj ? obj->GetComponent<TextUnit>() : nullptr) unit->SetText(text);
}

// A missing part is logged once here; drawing then skips it.
SceneObject* Part(SceneObject* root, const char* path) {
  SceneObject* obj = root->Find(path);
  if (!obj) engine::LogError(std::string(PKDialog::TEMPLATE) + ": no part \"" + path + "\"");
  return obj;
}

}  // namespace

PKDialog::PKDialog(PKManager& pk_manager, float game_speed_rate, SceneObject* parent,
                   std::function<void()> goto_next_scene)
    : _pk_manager(pk_manager),
      _board(pk_manager, game_speed_rate),
      _goto_next_scene(std::move(goto_next_scene)) {
  _root = engine::Instantiate(TEMPLATE, parent);
  // Logged by the template reader; an empty dialog keeps the board's calls harmless.
  if (!_root) _root = engine::CreateObject("DialogPK2", parent);
  _root->SetName("DialogPK2");
  _kicker = Part(_root, "kicker");
  _score_bord = Part(_root, "score_bord");
  for (size_t i = 0; i < _now_marks.size(); ++i) _now_marks[i] = Part(_root, kNowMarks[i]);
  _log_originals = {Part(_root, kLogMiss), Part(_root, kLogGoal)};
  if (SceneObject* skip = Part(_root, "skip")) {
    _skip = CreateButtonAction(skip, "se_0001");
    _skip->SetDecisionState(ButtonAction::State::NONE);
    _skip->SetActionFunction([this] {
      _pk_manager.Skip();
      if (_goto_next_scene) _goto_next_scene();
    });
    _skip->_invalid_flg = true;
  }
  // Besides clearing the names, this hides the board and the kicker panel until the first call
  // that shows them.
  SetTeamNames("", "");
}

void PKDialog::SetTeamNames(const std::string& first, const std::string& second) {
  if (_score_bord) {
    SetText(_score_bord->Find("team_name_0"), first);
    SetText(_score_bord->Find("team_name_1"), second);
    _score_bord->SetActive(false);
  }
  if (_kicker) _kicker->SetActive(false);
}

void PKDialog::SetKickerParam(bool active, int32_t index) {
  _board.SetKickerParam(active, index);
  DrawKicker();
}

void PKDialog::SetResultLog(bool active, bool result, int32_t index) {
  _board.SetResultLog(active, result, index);
  if (_score_bord) {
    // Read after the board has taken the call, because SetResultLog picks the position from
    // `result`.
    const engine::Vec2 pos = _board.GetBoardPos();
    _score_bord->SetLocalPosition({pos.x, pos.y, 0.0f});
    _score_bord->SetActive(_board.IsBoardActive());
  }
  DrawMarks();
}

void PKDialog::SetActiveSkipButton(bool active) {
  _board.SetActiveSkipButton(active);
  if (!_skip) return;
  _skip->gameObject()->SetActive(active);
  // Hiding does not disable the button again: once shown, it stays enabled.
  if (active) _skip->_invalid_flg = false;
}

void PKDialog::DrawKicker() {
  const PKResultBoard::KickerPanel& panel = _board.GetKickerPanel();
  if (!_kicker) return;
  _kicker->SetActive(panel.is_active);
  // A hidden panel keeps its old texts and gauge; they are set again before it is next seen.
  if (!panel.is_active) return;
  SetText(_kicker->Find("name"), panel.name);
  SetText(_kicker->Find("stamina"), panel.stamina_text);
  if (SceneObject* bar = _kicker->Find("bar")) {
    if (auto* gauge = bar->GetComponent<SpriteUtil::BarSpriteRenderer>())
      gauge->SetParam(panel.stamina, panel.stamina_max,
                      SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  }
  // The index is the position number the board worked out, so 0 lights "FW" and 3 lights "GK";
  // kPositionNames must keep this order.
  for (size_t i = 0; i < 4; ++i) {
    if (SceneObject* marker = _kicker->Find(kPositionNames[i]))
      marker->SetActive(panel.position_active[i]);
  }
}

// Makes the missing marks up to and including i, so that entry k belongs to kick k: asked for 2
// while empty, it makes 0, 1 and 2. i must be below the number of kicks, which DrawMarks checks.
SceneObject* PKDialog::LogMark(size_t i) {
  const std::vector<PKManager::ResultData>& kicks = _pk_manager.GetResultData();
  while (_log_marks.size() <= i) {
    const size_t k = _log_marks.size();
    // Miss or goal is settled when the mark is made; later calls return the same object and do not
    // look at the kick again.
    SceneObject* original = _log_originals[kicks[k]._is_goal ? 1 : 0];
    SceneObject* mark = original ? engine::Instantiate(original, _root) : nullptr;
    if (mark) {
      mark->SetName("log_" + std::to_string(k));
      mark->SetActive(false);
    }
    // A null is stored as well, since leaving it out would shift the later marks to the wrong
    // kicks.
    _log_marks.push_back(mark);
  }
  return _log_marks[i];
}

void PKDialog::DrawMarks() {
  const auto place = [](SceneObject* obj, const PKResultBoard::Mark& mark) {
    if (!obj) return;
    obj->SetActive(mark.is_active);
    if (mark.is_active) obj->SetLocalPosition(mark.pos);
  };
  const std::vector<PKResultBoard::Mark>& log = _board.GetLogMarks();
  // The log has the size the kick list had at the last SetResultLog. The second bound keeps
  // LogMark inside the list as it is now.
  for (size_t i = 0; i < log.size() && i < _pk_manager.GetResultData().size(); ++i) {
    place(LogMark(i), log[i]);
  }
  for (size_t i = 0; i < _now_marks.size(); ++i) place(_now_marks[i], _board.GetNowMarks()[i]);
}

}  // namespace LeagueGame2
