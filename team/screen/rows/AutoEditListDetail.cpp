// The auto-edit list row.
#include "team/screen/rows/AutoEditListDetail.h"

#include <optional>

#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/record/NumberText.h"
#include "team/screen/TeamScreen.h"

namespace Team {

namespace {

// Master values come as numbers or as decimal text.
std::optional<int32_t> ReadInt(const Value* value) {
  // Find hands over a null pointer when the key is absent; that counts as unreadable, just like a
  // value that is neither number nor text.
  if (!value) return std::nullopt;
  // The range is checked before the cast, so an integer such as 3000000000 is not cut down to a
  // wrong 32-bit id.
  if (const auto i = value->TryGetInteger(); i && *i >= INT32_MIN && *i <= INT32_MAX)
    return static_cast<int32_t>(*i);
  if (const auto text = value->TryGetText()) return NumberText::ParseInt32(*text);
  return std::nullopt;
}

}  // namespace

// Fills the row from one master record. Everything is overwritten, so a row that is filled again
// keeps nothing of its previous record.
void AutoEditListDetail::SetAutoEditDetail(const Dict& row) {
  const auto id = ReadInt(row.Find("edit_id"));
  if (!id) engine::LogError("AutoEditListDetail: a row without a readable edit_id");
  // Id 0 stands for "no edit": the pictures are matched against 1 and up, and the button handler
  // refuses 0.
  _editId = id.value_or(0);
  // A missing or non-text description becomes an empty string, which clears the text shown before.
  const Value* info = row.Find("text_info");
  _textInfo = info && info->TryGetText() ? *info->TryGetText() : std::string();
  // Picture i belongs to edit id i + 1: an edit_id of 3, or the text "3", shows _editList[2] and
  // hides the others.
  for (size_t i = 0; i < _editList.size(); ++i)
    if (_editList[i]) _editList[i]->SetActive(_editId == static_cast<int32_t>(i) + 1);
  if (_editText) _editText->SetText3(_textInfo, kTextLine);
  if (_btnEdit) {
    // The handler reads _screen and _editId when pressed, not when set, so it follows a later
    // SetScreen or refill.
    _btnEdit->SetActionFunction([this] {
      if (_screen && _editId != 0) _screen->AutoDeck(_editId);
    });
  }
}

void AutoEditListDetail::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _editText, _btnEdit, _editList);
}

PITCH_REGISTER_COMPONENT(AutoEditListDetail)

}  // namespace Team
