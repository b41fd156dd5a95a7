/*
 * Shows one row of the scenario tab, for a costume or a board, and the scene lines stacked inside
 * it. CharaScenarioUnit::Init creates the lines through AddLine, initialises each one and returns
 * the row's height, which the list uses for layout; later UpdateData calls refresh the lines in
 * place and return that same height. A line asks ScenarioRules::ViewLine whether its scene is new
 * or playable, and a tap on a playable line starts the scene and lowers the card's unread count.
 */
#include "chara/growth/scenario/CharaScenarioUnit.h"

#include <algorithm>

#include "chara/detail/ViewParts.h"
#include "chara/detail/hub/CharaMenu.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/scenario/ScenarioRules.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/story/StoryStart.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "story/info/AdvInfoData.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

constexpr const char* kBoardRowTitle = "Lumen Board Scenario\n";
constexpr const char* kBoardNeedText = "Unlocked via Lumen Board";
constexpr const char* kNextScene = "chara_list";

}  // namespace

// --- one scene line --------------------------------------------------------------------------

void CharaScenarioUnitParts::Init(const CharaAppearanceDataM::AppearanceStageData& stage, bool last,
                                  int32_t index) {
  _adv_id = stage._adv_id;
  _need_favor = stage._favor;
  Growth::SetText(_text_need_favor, ScenarioRules::NeedFavorText(_need_favor));
  InitCommon(last, index);
}

// A need of -1 marks a board line: UpdateData then leaves the fixed need text alone instead of
// writing the one from ViewLine.
void CharaScenarioUnitParts::Init(const std::string& adv_id, const std::string& need_text,
                                  bool last, int32_t index) {
  _adv_id = adv_id;
  _need_favor = -1;
  Growth::SetText(_text_need_favor, need_text);
  InitCommon(last, index);
}

// Both Init overloads set _adv_id and _need_favor before coming here, because the lookup and the
// closing UpdateData depend on them.
void CharaScenarioUnitParts::InitCommon(bool last, int32_t index) {
  gameObject()->SetName("line_" + std::to_string(index));
  const auto info = AdvInfoData::GetInstance()->GetScenarioInfo(_adv_id);
  // Without scene info the title is empty and the heroine id -1.
  _chara_id = info ? info->_chara_id : -1;
  engine::SetShown(_obj_middle, !last);
  engine::SetShown(_obj_tail, last);
  Growth::SetText(_text_scenario_name, info ? info->_title : std::string());
  // The handler holds an object reference, so a tap arriving after the line is gone does nothing.
  // Playability is tested at the tap, not captured now, because UpdateData can change it.
  engine::ObjRef<CharaScenarioUnitParts> self(this);
  Growth::OnTap(_button_play, [self] {
    if (self && self->IsPlayable()) self->Play();
  });
  UpdateData();
}

bool CharaScenarioUnitParts::IsPlayable() const {
  return _button_play && !_button_play->_invalid_flg;
}

void CharaScenarioUnitParts::UpdateData() {
  const ScenarioRules::LineView view = ScenarioRules::ViewLine(_adv_id, _need_favor);
  engine::SetShown(_obj_new, view.is_new);
  engine::SetShown(_obj_skill_up, view.skill_up);
  if (_need_favor != -1) Growth::SetText(_text_need_favor, view.need_text);
  // The button's flag is the single record of playability; IsPlayable reads it back, and the lock
  // icon is set from the same value.
  if (_button_play) _button_play->_invalid_flg = !view.playable;
  engine::SetShown(_obj_lock, !view.playable);
}

void CharaScenarioUnitParts::Play() {
  if (!GameLib::GameMgr::IsCreated()) return;
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  const auto card = mgr->GetCharaData_fromCharaId(_chara_id);
  const auto record = mgr->GetScenarioUserInfoData(_adv_id);
  // Card and menu are stored in shared state before the load starts, so that the return to the
  // chara list can open this card's scenario tab.
  if (card) StdChara::_man_id = card->_man_id;
  StdChara::_select_menu = CharaMenu::SCENARIO;
  // A refused start (logged) leaves the unread count as it was.
  if (!Adv::StoryStart::LoadLevel(_adv_id, std::string(kNextScene), 0.2f, -0.2f)) return;
  // Only a scene not yet read counts down: 3 unread become 2, and a count already at 0 stays 0.
  // UpdateCharaData then passes the changed card back to the manager.
  if (card && record && !record->IsRead()) {
    // The footer's scenario badge reads this count; it never goes below none.
    card->_new_scenario_num = std::max(0, card->_new_scenario_num - 1);
    mgr->UpdateCharaData(card);
  }
}

void CharaScenarioUnitParts::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_middle, _obj_tail, _text_scenario_name, _text_need_favor,
                   _button_play, _obj_new, _obj_lock, _obj_skill_up);
}

// --- one row ---------------------------------------------------------------------------------

CharaScenarioUnitParts* CharaScenarioUnit::AddLine(float& offset, bool last) {
  engine::SceneObject* parent = _obj_parts_parent ? _obj_parts_parent.get() : gameObject();
  engine::SceneObject* made = engine::Instantiate(CharaScenarioUnitParts::TEMPLATE, parent);
  auto* line = made ? made->GetComponent<CharaScenarioUnitParts>() : nullptr;
  if (!line) {
    engine::LogError(std::string("CharaScenarioUnit: no line from ") +
                     CharaScenarioUnitParts::TEMPLATE);
    return nullptr;
  }
  made->SetLocalPosition({0.0f, -offset, 0.0f});
  offset += last ? ScenarioRules::kHeightTail : ScenarioRules::kHeightMiddle;
  return line;
}

// Lines are appended to _parts_list without clearing it, so this is for a freshly made row; a
// second call would add the lines again. A costume without master data gets an empty title and the
// head height alone.
float CharaScenarioUnit::Init(const StdChara::AppearanceUserData& costume) {
  _board_name.clear();
  const CharaAppearanceDataM* master = costume._dataM.get();
  Growth::SetText(_text_appearance_name, master ? master->_name : std::string());
  float offset = 0.0f;
  if (master) {
    const auto& stages = master->_stage_data;
    for (size_t i = 0; i < stages.size(); ++i) {
      const bool last = i + 1 == stages.size();
      if (CharaScenarioUnitParts* line = AddLine(offset, last)) {
        line->Init(stages[i], last, static_cast<int32_t>(i));
        _parts_list.emplace_back(stages[i]._adv_id, line);
      }
    }
  }
  // The height this returns is ignored, since _height is only set on the next line, once the
  // lines' total is known.
  UpdateData(costume);
  _height = offset + ScenarioRules::kHeightHead;
  return _height;
}

// Favour text and gauge are hidden because a board has no favour of its own; the order of adv_ids
// is the order of the lines.
float CharaScenarioUnit::Init(const std::vector<std::string>& adv_ids,
                              const StdChara::CharaDataEx* card, const std::string& board_name) {
  _board_name = board_name;
  Growth::SetText(_text_appearance_name, kBoardRowTitle + board_name);
  if (_text_favor) _text_favor->gameObject()->SetActive(false);
  if (_bar_favor) _bar_favor->gameObject()->SetActive(false);
  float offset = 0.0f;
  for (size_t i = 0; i < adv_ids.size(); ++i) {
    const bool last = i + 1 == adv_ids.size();
    if (CharaScenarioUnitParts* line = AddLine(offset, last)) {
      line->Init(adv_ids[i], kBoardNeedText, last, static_cast<int32_t>(i));
      _parts_list.emplace_back(adv_ids[i], line);
    }
  }
  // A null card is fine here: each line has already refreshed itself during its own Init.
  if (card) UpdateData(*card);
  _height = offset + ScenarioRules::kHeightHead;
  return _height;
}

// The text is capped while the gauge receives the raw value: favour 120 of 100 reads "100/100",
// and SetParam gets 120 and 100.
void CharaScenarioUnit::SetFavor(int32_t favor, int32_t max) {
  Growth::SetText(_text_favor, std::to_string(std::min(favor, max)) + "/" + std::to_string(max));
  if (_bar_favor) _bar_favor->SetParam(favor, max, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
}

// For board rows only: it rewrites the title with the board heading, which would replace a
// costume's name. CharaScenario chooses between the two overloads by whether the row has a costume
// key.
float CharaScenarioUnit::UpdateData(const StdChara::CharaDataEx& card) {
  Growth::SetText(_text_appearance_name, kBoardRowTitle + _board_name);
  // The hidden favour text and gauge of a board row follow the card, as the costume rows do.
  Growth::SetText(_text_favor, std::to_string(card.favor()));
  if (_bar_favor) _bar_favor->SetParam(1, 1, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  for (auto& [id, line] : _parts_list)
    if (line) line->UpdateData();
  return _height;
}

// Without master data the maximum is 0, so a favour of 30 reads "0/0". The title is left as Init
// set it.
float CharaScenarioUnit::UpdateData(const StdChara::AppearanceUserData& costume) {
  const int32_t max = costume._dataM ? costume._dataM->MaxFavor() : 0;
  if (_bar_favor) _bar_favor->gameObject()->SetActive(true);
  SetFavor(costume._favor, max);
  for (auto& [id, line] : _parts_list)
    if (line) line->UpdateData();
  return _height;
}

std::vector<CharaScenarioUnitParts*> CharaScenarioUnit::Lines() const {
  std::vector<CharaScenarioUnitParts*> lines;
  for (const auto& [id, line] : _parts_list)
    if (line) lines.push_back(line.get());
  return lines;
}

void CharaScenarioUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text_appearance_name, _text_favor, _bar_favor, _obj_parts_parent);
}

PITCH_REGISTER_COMPONENT(CharaScenarioUnitParts)
PITCH_REGISTER_COMPONENT(CharaScenarioUnit)

}  // namespace Chara
