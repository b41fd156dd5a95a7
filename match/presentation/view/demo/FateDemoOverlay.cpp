// The fate demo test tool's overlay.

#include "match/presentation/view/demo/FateDemoOverlay.h"

#include <string>

#include "match/presentation/demo/FateDemoRoutine.h"
#include "match/presentation/demo/FateDemoTool.h"
#include "match/presentation/view/demo/FateDemoScreen.h"
#include "ui/gui/KstGUIText.h"

namespace LeagueGame2 {
namespace {

// Draws the tool's controls in each GUI pass and edits the routine's chara ids and enemy flags in
// place, reading them back from the same members on the next pass. A press of "Load" is handled
// apart: it waits in a flag here until FateDemoPlayerWork::UpdateFrame takes it and restarts the
// routine.
engine::GuiStyle Style(engine::TextAnchor alignment, engine::Color color = engine::Color::White()) {
  engine::GuiStyle style;
  style.fontSize = 16;
  style.alignment = alignment;
  style.textColor = color;
  return style;
}

// The field shows and keeps only the digits of what was typed.
void IdField(const engine::Rect& rect, std::string& id, const engine::GuiStyle& style) {
  id = FateDemoIdText(KstGUIText::TextField(rect, id, FATE_ID_MAX_LENGTH, style));
}

}  // namespace

void FateDemoOverlay::OnGUI() {
  if (_routine == nullptr) return;
  const engine::GuiStyle centred = Style(engine::TextAnchor::MiddleCenter);
  const engine::GuiStyle left = Style(engine::TextAnchor::MiddleLeft);
  // The fields are light.
  const engine::GuiStyle field = Style(engine::TextAnchor::MiddleLeft, {0.1f, 0.1f, 0.1f, 1.0f});
  FateDemoRoutine& tool = *_routine;

  // The stop reason wins over the cut-in's text; with neither, the string stays empty and no box
  // is drawn.
  const std::string& stopped = tool.GetError();
  const std::string info = !stopped.empty()     ? "Stopped: " + stopped
                           : _screen != nullptr ? _screen->GetDebugText()
                                                : std::string();
  if (!info.empty()) engine::Gui::Box(INFO_BOX, info, Style(engine::TextAnchor::UpperLeft));

  engine::Gui::Box(CHARA1_BOX, "chara_id_1", centred);
  engine::Gui::Box(CHARA2_BOX, "chara_id_2", centred);
  IdField(CHARA1_FIELD, tool._load_req_chara1_id, field);
  IdField(CHARA2_FIELD, tool._load_req_chara2_id, field);
  tool._load_req_chara1_is_enemy =
      engine::Gui::Toggle(CHARA1_ENEMY, tool._load_req_chara1_is_enemy, "enemy", left);
  tool._load_req_chara2_is_enemy =
      engine::Gui::Toggle(CHARA2_ENEMY, tool._load_req_chara2_is_enemy, "enemy", left);
  // Only set here, never cleared: a further GUI pass before TakeLoadPress would overwrite the
  // press if the button's result were assigned directly.
  if (engine::Gui::Button(LOAD_BUTTON, "Load", centred)) _is_load_pressed = true;
}

}  // namespace LeagueGame2
