/*
 * Shows one detail string in two forms: a single text with line breaks, and a scrolling list with
 * one text object per line. SetPopUpData2 is the way in: it sets the texts, arms the close button,
 * then hands the same detail and callback to ShowWindow. The referenced objects come from
 * ReadProperties and are tested before use, so one that is absent from the layout is passed over.
 */
#include "league/select/popup/LeaguePopUpWindow.h"

#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace League {

PITCH_REGISTER_COMPONENT(LeaguePopUpConfirm)
PITCH_REGISTER_COMPONENT(LeaguePopUpWindow)

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that itself contains `from` is
  // not replaced again. `from` must not be empty, since an empty pattern matches at every
  // position.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void LeaguePopUpConfirm::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("objListParent", _obj_list_parent);
  reader.Bind("scrollControlList", _scroll_control_list);
}

void LeaguePopUpConfirm::ShowWindow(const std::string& /*title*/, const std::string& detail,
                                    std::function<void()> hide_callback) {
  // The list's count and the old line objects go together; otherwise a second call would add its
  // lines to those of the previous detail.
  if (_scroll_control_list) _scroll_control_list->SetNum(0);
  engine::SceneObject* parent = _obj_list_parent.get();
  if (parent) parent->DestroyChildren();
  int index = 0;
  for (const std::string& piece : Common::SplitText(detail, "@")) {
    // Skipped before `index` moves on, so "a@@b" gives two lines at y 0 and -0.4 with no gap
    // between them. The plain text set by SetPopUpData2 keeps that blank line.
    if (piece.empty()) continue;
    engine::SceneObject* line = engine::Instantiate(LINE_TEMPLATE, parent);
    if (!line) break;  // logged by the template loader
    // The line's mesh is made here: under a hidden list its text unit has not woken yet.
    if (auto* mesh = line->GetOrAddComponent<engine::TextLabel>()) {
      mesh->SetFontSize(22);
      mesh->SetCharacterSize(0.1f);
      mesh->SetLineSpacing(0.7f);
      mesh->SetAlignment(engine::TextAlignment::Left);
      mesh->SetAnchor(engine::TextAnchor::UpperLeft);
    }
    if (auto* text = line->GetOrAddComponent<TextUnit>()) {
      text->SetColor(engine::Color::White());
      text->SetText(piece);
    }
    line->SetLocalPosition({0, -LINE_PITCH * static_cast<float>(index), 0});
    if (_scroll_control_list) _scroll_control_list->AddNum(line, -1.0f, -1.0f);
    ++index;
  }
  if (parent) Common::SetLayer(parent, "ConfirmList");
  // The callback is captured by value because it runs long after this call has returned; an empty
  // one is allowed.
  SetFunctionDisable([hide_callback] {
    if (hide_callback) hide_callback();
  });
  On();
}

void LeaguePopUpWindow::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("popupConfirm", _popup_confirm);
  reader.Bind("popupCloseButton", _popup_close_button);
  reader.Bind("popupTitle", _popup_title);
  reader.Bind("popupDetail", _popup_detail);
}

void LeaguePopUpWindow::SetPopUpData2(const std::string& title, const std::string& detail,
                                      std::function<void()> end_callback) {
  if (_popup_title) _popup_title->SetText(title);
  if (_popup_detail) _popup_detail->SetText(ReplaceAll(detail, "@", "\n"));
  if (_popup_close_button) {
    engine::SceneObject* dialog = gameObject();
    _popup_close_button->SetActionFunction([dialog, end_callback] {
      dialog->SetActive(false);
      AudioManager::PlaySe("se_0002");
      if (end_callback) end_callback();
    });
  }
  if (_popup_confirm) _popup_confirm->ShowWindow(title, detail, end_callback);
}

}  // namespace League
