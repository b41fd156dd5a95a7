// One row of the auto-edit list: the kind's picture and description, and the button that runs
// that auto edit on the selected deck.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/text/TextUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "ui/control/ButtonAction.h"

namespace Team {

class TeamScreen;

class AutoEditListDetail : public engine::Component {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  static constexpr int32_t kTextLine = 16;

  void SetScreen(TeamScreen* screen) { _screen = screen; }
  // A row without a readable "edit_id" keeps id 0, shows no picture and runs nothing.
  void SetAutoEditDetail(const Dict& row);
  int32_t GetEditId() const { return _editId; }

  std::vector<engine::ObjRef<engine::SceneObject>> _editList;
  engine::ObjRef<TextUnit> _editText;
  engine::ObjRef<ButtonAction> _btnEdit;

 private:
  TeamScreen* _screen = nullptr;
  int32_t _editId = 0;
  std::string _textInfo;
};

}  // namespace Team
