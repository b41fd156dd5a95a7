#pragma once

// What the club screens share: parts found by path (a missing one logged), shown or hidden,
// texts on a TextUnit or a plain label, the back key and routines on the persistent behaviour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "display/icon/ObjectIconKinds.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace StdChara {
class CharaDataEx;
}
class ScrollControlList;

namespace Club {

engine::SceneObject* Find(const engine::SceneObject* root, std::string_view path);
void Show(const engine::SceneObject* root, std::string_view path, bool shown);
void SetText(const engine::SceneObject* root, std::string_view path, const std::string& text);
void SetBackKey(bool enable);
// False (logged) when the game manager has no persistent behaviour.
bool RunPersistent(engine::Routine routine);
// The card on the ObjectIcon of `icon` with its rarity; its "_dytext_name" label, when it has
// one, names the heroine while her picture is not held.
void ShowCardIcon(engine::SceneObject* icon, const std::shared_ptr<StdChara::CharaDataEx>& card,
                  ObjectIconKinds::SIZE size, ObjectIconKinds::FRAME frame);
std::string CardName(const StdChara::CharaDataEx& card);

using RowFill = std::function<void(engine::SceneObject& row, const std::shared_ptr<void>& entry)>;
// Makes `list` recycle `count` copies of the row template (one row before the focus row); the
// original is made under `parent`, readied by `prepare` and kept hidden there. A copy that takes
// an entry shows in the list's layer and `fill` gives it the entry. False (logged) without the
// template.
bool MakeRowPool(ScrollControlList& list, const char* row_template, engine::SceneObject* parent,
                 int32_t count, const std::function<void(engine::SceneObject&)>& prepare,
                 RowFill fill);
using CardRowFill =
    std::function<void(engine::SceneObject& row, std::shared_ptr<StdChara::CharaDataEx> card)>;
// A row pool whose entries are cards.
bool MakeCardRowPool(ScrollControlList& list, const char* row_template, engine::SceneObject* parent,
                     int32_t count, const std::function<void(engine::SceneObject&)>& prepare,
                     CardRowFill fill);
// The same for rows filled through their `Unit` component, added when the template lacks it.
template <typename Unit>
bool MakeCardRowPool(ScrollControlList& list, const char* row_template, engine::SceneObject* parent,
                     int32_t count,
                     std::function<void(Unit&, std::shared_ptr<StdChara::CharaDataEx>)> fill) {
  return MakeCardRowPool(
      list, row_template, parent, count,
      [](engine::SceneObject& row) {
        if (!row.GetComponent<Unit>()) row.AddComponent<Unit>();
      },
      [fill = std::move(fill)](engine::SceneObject& row,
                               std::shared_ptr<StdChara::CharaDataEx> card) {
        if (auto* unit = row.GetComponent<Unit>()) fill(*unit, std::move(card));
      });
}

}  // namespace Club
