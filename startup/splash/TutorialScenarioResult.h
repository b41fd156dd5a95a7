// The pop-up listing what a tutorial scenario gave: one received row a given object, rows
// made from "Prefabs/Present/SetReceived" and kept for reuse when a later list is shorter.
// The rows are filled by the installed row filler (the reward subsystem's received row);
// without one a row shows only its template. Template properties: those of `ConfirmBase`,
// with "scrollList" naming the list and "listCamera" its camera (child paths).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ScrollControlListCamera;
namespace GameLib {
class ObjectData;
}

class TutorialScenarioResult : public ConfirmBase {
 public:
  static constexpr const char* kRowTemplate = "Prefabs/Present/SetReceived";
  using RowFiller = std::function<void(engine::SceneObject* row, const GameLib::ObjectData&)>;
  static void SetRowFiller(RowFiller filler);

  // Fills the list and closes the pop-up.
  void Init(const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects);
  void Open() { On(); }
  int GetContentNum() const;
  const std::vector<engine::ObjRef<engine::SceneObject>>& Rows() const { return _create_list; }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::string _camera_path;
  engine::ObjRef<ScrollControlListCamera> _scroll_list_camera;
  std::vector<engine::ObjRef<engine::SceneObject>> _create_list;
  int _count = 0;
};
