#pragma once

// A thumbnail of the older scout scene's row: the set's normal and selected pictures, the new
// mark (a set once shown loses it for good, through the seen-scout flags) and a press that
// slides the scene to its set.
//
// Template properties (besides the button's): "_sprite_none", "_sprite_selected" (each under
// its own parent object), "_obj_none", "_obj_new".

#include <cstdint>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

namespace Gacha {

class GachaManager;

class GachaThumbnail : public ButtonAction {
 public:
  static constexpr const char* kTemplate = "Prefabs/Gacha/GachaThumbnail";
  // The flag set of the scouts the user has seen.
  static constexpr int32_t kSeenFlagSet = 3;
  enum class SELECT : int32_t { NONE = 0, SELECTED = 1 };
  enum class NEW_STATE : int32_t { OFF = 0, ON = 1 };

  void Init(GachaManager* parent);
  void SetScout(int32_t set_id, bool is_new, const std::shared_ptr<engine::Texture>& normal,
                const std::shared_ptr<engine::Texture>& selected);
  // Placed by its index in the row; the shown set's thumbnail is selected and not pressable.
  void UpdateData(int32_t index, bool init);
  void SetNewState(NEW_STATE state, bool init);
  void SetSelectState(SELECT state);

  int32_t SetId() const { return _set_id; }
  bool IsNewShown() const;

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SpriteRenderer> _sprite_none, _sprite_selected;
  engine::ObjRef<engine::SceneObject> _obj_none, _obj_new;
  GachaManager* _parent = nullptr;
  int32_t _set_id = -1;
  bool _set_new = false;
  float _interval = 1.05f;
};

}  // namespace Gacha
