// Placeholder art of the team-edit screen's rows and small widgets, built in code while the
// screen's templates ("Prefabs/Team/FormationOne", "AutoEditOne", "ListOne2") are not shipped:
// each builder makes one object with its component and the child names the component reads.
#pragma once

#include <string>

#include "engine/math/Math.h"

class NumericObj;
class TextUnit;
namespace engine {
class SceneObject;
}

namespace Team::RowArt {

inline constexpr engine::Vec2 kRowSize{4.3f, 0.86f};

// A text label with a TextUnit (the widgets write TextUnit::_text).
TextUnit* Text(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos, int px,
               int order);
// A number of `places` digit places ("1", "10", ... each with "0".."9") and the sign child.
NumericObj* Digits(engine::SceneObject* parent, const std::string& name, engine::Vec3 pos,
                   int places, int order);

// Rows carrying FormationListDetail (diagrams named by type below "list_title"),
// AutoEditListDetail (eight pictures) and TeamCharaListDetail.
engine::SceneObject* FormationRow(engine::SceneObject* parent);
engine::SceneObject* AutoEditRow(engine::SceneObject* parent);
engine::SceneObject* CharaRow(engine::SceneObject* parent);

}  // namespace Team::RowArt
