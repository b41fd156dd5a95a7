/*
 * Drives the secretary's figure, balloon and tap mask, and builds the page texts for the tutorial
 * overlay. The constructor looks the scene objects up once and shows them; the other methods work
 * on those references and skip the ones that are empty, so a scene without them still runs.
 * Waiting for a tap goes through a shared flag that the mask's action clears and the routine polls
 * every frame. The overlay texts are independent of the speech: both kinds come from one small
 * JSON writer.
 */
#include "league/result/windows/TutorialSpeech.h"

#include <initializer_list>
#include <variant>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "league/result/Main_League2Result.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

// The footer is hidden even when "SDChara" is missing; the references then stay empty and each
// wait lasts one frame. Hide does not bring the footer back.
TutorialSpeech::TutorialSpeech(Main_League2Result& root) {
  engine::SceneObject* chara = root.gameObject()->Find("SDChara");
  _chara = chara;
  root.SetActiveFooterMenu(false);
  if (!chara) return;
  chara->SetActive(true);
  _mask = chara->Find("Mask");
  _sd = chara->Find("SD");
  _balloon = chara->Find("fukidashi_tutorial");
  for (engine::SceneObject* part : {_mask.get(), _sd.get(), _balloon.get()}) {
    if (part) part->SetActive(true);
  }
  engine::SceneObject* text = _balloon ? Common::GetFindGameObj(_balloon.get(), "text_hotaru1")
                                       : nullptr;
  _text = text ? text->GetComponent<TextUnit>() : nullptr;
}

void TutorialSpeech::Write(const std::string& line) const {
  if (TextUnit* text = _text.get()) text->SetText(line);
}

// The line is taken by value, so the coroutine frame holds its own copy and the caller's text need
// not outlive the call.
engine::Routine TutorialSpeech::Say(std::string line) {
  Write(line);
  engine::Routine tap = tmp_wait_click();
  co_await tap;
}

engine::Routine TutorialSpeech::tmp_wait_click() {
  ButtonAction* button = _mask ? _mask->GetComponent<ButtonAction>() : nullptr;
  // Without a mask nobody could tap: the line stands one frame.
  if (!button) {
    co_await engine::NextFrame{};
    co_return;
  }
  *_waiting = true;
  // The lambda holds its own share of the flag, so a tap after the speech is destroyed still
  // writes to live memory. It stays on the button after the wait, where a further tap just writes
  // false again. One flag serves all waits of a speech, so they must follow one another.
  button->SetActionFunction([waiting = _waiting] { *waiting = false; });
  while (*_waiting) co_await engine::NextFrame{};
}

void TutorialSpeech::SetLayer(std::string_view layer, bool with_mask) const {
  for (engine::SceneObject* part : {_sd.get(), _balloon.get()}) {
    if (part) Common::SetLayer(part, layer);
  }
  if (with_mask && _mask) Common::SetLayer(_mask.get(), layer);
}

void TutorialSpeech::Hide() const {
  for (engine::SceneObject* part : {_sd.get(), _balloon.get(), _mask.get(), _chara.get()}) {
    if (part) part->SetActive(false);
  }
}

namespace TutorialOverlayText {

namespace {

using Member = std::pair<std::string_view, std::variant<int, std::string_view>>;

// Numbers are written bare and texts in quotes: dispType with 1 becomes "dispType":1, and scene
// becomes "scene":"league2_result". Nothing is escaped, so a value must not contain quotes,
// backslashes or control characters. The views need to last only for the call, since their text is
// copied into the result.
std::string Page(std::initializer_list<Member> members) {
  std::string text = "[\r\n{";
  bool first = true;
  for (const auto& [key, value] : members) {
    if (!first) text += ',';
    first = false;
    text += '"';
    text += key;
    text += "\":";
    if (const int* number = std::get_if<int>(&value)) {
      text += std::to_string(*number);
    } else {
      text += '"';
      text += std::get<std::string_view>(value);
      text += '"';
    }
  }
  return text + "}\r\n]";
}

}  // namespace

// Both arguments are number pairs in one text, such as "0,0.26" and "3.4,2.4", and go into the
// page unchanged.
std::string Focus(std::string_view focus_pos, std::string_view size_wh) {
  return Page({{"scene", "league2_result"},
               {"dispType", 1},
               {"waitFrame", 10},
               {"focusPos", focus_pos},
               {"sizeWH", size_wh},
               {"isCircle", 0},
               {"isScreenTap", 0},
               {"isShowArrow", 0},
               {"isNaviShow", 0},
               {"naviPos", ""},
               {"isNaviRight", 1},
               {"naviMsg", ""}});
}

std::string NextButton() {
  return Page({{"scene", "league2_result"},
               {"dispType", 1},
               {"waitFrame", 0},
               {"focusPos", "0,-2.13"},
               {"sizeWH", "3,1"},
               {"isCircle", 1},
               {"isScreenTap", 0},
               {"isShowArrow", 1},
               {"isNaviShow", 0},
               {"isDark", 1},
               {"naviId", 0},
               {"arrowType", 1}});
}

}  // namespace TutorialOverlayText

}  // namespace League2Result
