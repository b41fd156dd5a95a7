/*
 * Draws one list entry on a pooled row and reacts to its press. Init binds what stays the same for
 * the life of a row, and SetData is called again for each entry the row takes on, so it has to
 * undo whatever the previous entry left behind. A press on a scenario row stores the tab and
 * category in the scene manager and then starts the scenario; a category row runs the callback it
 * was given.
 */
#include "story/select/older/ScenarioSelectUnit.h"

#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/chara/CharaMasterData.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/info/AdvInfoData.h"
#include "story/player/StdAdv.h"
#include "story/select/older/ScenarioSelectManager.h"
#include "ui/control/ButtonAction.h"

namespace Scenario {

namespace {

constexpr const char* kPressSe = "se_0001";

void SetText(const engine::ObjRef<TextUnit>& text, std::string_view value) {
  if (TextUnit* unit = text.get()) unit->SetText(value);
}

}  // namespace

// An unknown id, or a heroine without master data or a name, gives an empty string, so the row
// shows a blank name.
std::string ScenarioRowName(const std::string& advId) {
  const Adv::ScenarioInfoPtr info = AdvInfoData::GetInstance()->GetScenarioInfo(advId);
  if (!info) return {};
  if (info->Type() != Adv::StdAdv::TYPE::CHARA) return info->_head_title;
  const auto master = GameLib::GameMgr::GetCharaMasterData(info->_chara_id);
  return master && master->_name ? *master->_name : std::string();
}

// --- scenario row ---------------------------------------------------------------------------

void ScenarioSelectUnit::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("icon", _sprite_icon);
  reader.Bind("textName", _text_name);
  reader.Bind("textScenarioName", _text_scenario_name);
  reader.Bind("buttonPlay", _button_play);
  reader.Bind("buttonReturn", _button_return);
}

void ScenarioSelectUnit::Init() {
  if (ButtonAction* play = _button_play.get()) {
    play->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<ScenarioSelectUnit> self(this);
    // The button is bound once, yet plays the right scenario on a reused row, because PlayScenario
    // reads `_adv_id` at the time of the press.
    play->SetActionFunction([self] {
      if (self) self->PlayScenario();
    });
  }
  if (ButtonAction* back = _button_return.get()) back->SetDecisionState(ButtonAction::State::NONE);
}

void ScenarioSelectUnit::SetData(int32_t tab, const std::optional<std::string>& advId,
                                 std::function<void()> action) {
  engine::SceneObject* content = gameObject()->Find(CONTENT_PATH);
  if (!advId) {
    // The return row: only rows that have a return button show one.
    if (ButtonAction* back = _button_return.get()) {
      back->SetActionFunction(std::move(action));
      back->gameObject()->SetActive(true);
      // Hidden only together with showing the return button; a row that lacks the button is left
      // as it was.
      if (content) content->SetActive(false);
    }
    return;
  }
  _tab = tab;
  _adv_id = *advId;
  // The row may have been the return row before, so the button is hidden and the content shown
  // again.
  if (ButtonAction* back = _button_return.get()) back->gameObject()->SetActive(false);
  if (content) content->SetActive(true);
  const Adv::ScenarioInfoPtr info = AdvInfoData::GetInstance()->GetScenarioInfo(_adv_id);
  // Both texts are cleared so that the names of the row's previous scenario don't stay under this
  // id.
  if (!info) {
    engine::LogError("ScenarioSelect: no record of scenario " + _adv_id);
    SetText(_text_scenario_name, "");
    SetText(_text_name, "");
    return;
  }
  if (engine::SpriteRenderer* icon = _sprite_icon.get())
    icon->SetSprite(
        SpriteManager::SetSprite_CharaIcon(info->_chara_id, info->_pose, info->_costume));
  SetText(_text_scenario_name, info->_title);
  SetText(_text_name, ScenarioRowName(_adv_id));
}

void ScenarioSelectUnit::PlayScenario() {
  // No scenario has been assigned to the row yet.
  if (_adv_id.empty()) return;
  SceneManager& scenes = *SceneManager::GetInstance();
  // Written before LoadLevel, so the choice is already stored when the scene is left.
  scenes._scenario_tab = _tab;
  // A play from tab 0 leaves the stored category untouched.
  if (_tab == 1) {
    if (const auto info = AdvInfoData::GetInstance()->GetScenarioInfo(_adv_id))
      scenes._scenario_category = info->_category_main;
  }
  Adv::StdAdv::LoadLevel(_adv_id, std::string(ScenarioSelectManager::SCENE_NAME), 0.2f, -0.2f);
}

// --- category row ---------------------------------------------------------------------------

void ScenarioSelectMainUnit::ReadProperties(const engine::PropertyReader& reader) {
  // The base class binds the button's own fields first; this class adds its three.
  ScrollListRowButton::ReadProperties(reader);
  reader.Bind("textName", _text_name);
  reader.Bind("objOpen", _obj_open);
  reader.Bind("objClose", _obj_close);
}

void ScenarioSelectMainUnit::Init(ScrollControlListCamera* camera) {
  SetListCamera(camera);
  SetPlaySe(kPressSe);
}

void ScenarioSelectMainUnit::SetData(int32_t category, bool open, std::function<void()> callback) {
  const std::string* name = GameLib::GameMgr::GetInstance()->GetScenarioCategory(category, -1);
  SetText(_text_name, name ? *name : std::string());
  // Exactly one of the two marks shows. Tab 1 passes false, so its rows show the closed one.
  if (_obj_open) _obj_open->SetActive(open);
  if (_obj_close) _obj_close->SetActive(!open);
  // Tested before the move on the next line, after which the callback could no longer tell whether
  // one was given.
  SetEnabled(static_cast<bool>(callback));
  SetActionFunction(std::move(callback));
}

PITCH_REGISTER_COMPONENT(ScenarioSelectUnit)
PITCH_REGISTER_COMPONENT(ScenarioSelectMainUnit)

}  // namespace Scenario
