#pragma once

// The buttons of the condition lists: one condition (a sort key or a filter condition) with
// its icon, name and selected / unselected frames, and the filter groups' "All" button. Both
// are made from "Prefabs/SortFilter/ListDialog/ConditionBtn".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "sortfilter/master/SortFilterMasterRows.h"

class ButtonAction2;

namespace engine {
class BoxCollider2D;
}  // namespace engine

namespace SortFilter {

inline constexpr const char* kConditionBtnTemplate = "Prefabs/SortFilter/ListDialog/ConditionBtn";
inline constexpr const char* kSortFilterSheet = "common/sortAndFilter.png";

// The parts of a button object both kinds find.
struct ConditionBtnParts {
  void Find(engine::SceneObject* obj, const char* who);
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<engine::BoxCollider2D> _rectTransform;
  engine::ObjRef<ButtonAction2> _btn;
  engine::ObjRef<engine::TextLabel> _textName;
  engine::ObjRef<engine::SpriteRenderer> _icon;
  engine::ObjRef<engine::SceneObject> _objSelectWindow;
  engine::ObjRef<engine::SceneObject> _objNotSelectWindow;
  engine::ObjRef<engine::SceneObject> _objSelect;
  // Shows the sprite at its own size, or hides the icon without one.
  void SetupIcon(std::shared_ptr<engine::Sprite> sprite);
  // Size of the placement rectangle in design pixels.
  engine::Vec2 GetSize() const;
  void Place(engine::Vec3 local_px);
  void Show(bool shown);
};

class ConditionBtn {
 public:
  virtual ~ConditionBtn();
  void Init(engine::SceneObject* obj);
  // Stores the flag; draws it only while selectable (an unselectable button looks unselected).
  void SetupSelect(bool isSelect);
  void SetupIcon(std::shared_ptr<engine::Sprite> sprite) { _parts.SetupIcon(std::move(sprite)); }
  // "@" breaks the line; a two-line name sits 9 px higher with line spacing 0.6.
  void SetName(const std::string& name);
  engine::Vec2 GetSize() const { return _parts.GetSize(); }
  ConditionBtnParts& Parts() { return _parts; }
  bool IsShown() const;

  int32_t _conditionId = 0;
  bool _isSelect = false;
  bool _canSelect = true;
  std::function<void()> _btnAction;

 protected:
  // The icon named by a row's sheet and icon name, or none.
  void SetupRowLook(const std::string& imgPath, const std::string& iconName,
                    const std::string& name);

 private:
  ConditionBtnParts _parts;
  engine::Vec3 _nameDefaultPos;
};

class SortConditionBtn : public ConditionBtn {
 public:
  void SetupBySortDataM(const SortDataM& row);
  SortDataM _sortDataM;
};

class FilterConditionBtn : public ConditionBtn {
 public:
  void SetupByFilterDataM(const FilterDataM& row);
  FilterDataM _filterDataM;
};

class FilterSelectGroupBtn {
 public:
  ~FilterSelectGroupBtn();
  void Init(engine::SceneObject* obj);
  void SetBtnAction(std::function<void()> action);
  ConditionBtnParts& Parts() { return _parts; }

 private:
  ConditionBtnParts _parts;
};

}  // namespace SortFilter
