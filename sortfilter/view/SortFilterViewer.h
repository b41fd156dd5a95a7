#pragma once

// The sort and filter dialog a facade owns: the canvas made from
// "Prefabs/SortFilter/Canvas_SortAndFilter" (once, at Init) and its main window.

#include "engine/scene/ObjRef.h"
#include "sortfilter/view/SortFilterDialog.h"

namespace SortFilter {

class SortFilterViewer {
 public:
  static constexpr const char* kTemplate = "Prefabs/SortFilter/Canvas_SortAndFilter";

  ~SortFilterViewer();
  // Makes the canvas (hidden) and sets the main window up; false (logged) when the template
  // cannot be made, and the dialog then stays unusable.
  bool Init(SortFilterDataManager& dataManager, DecideAction decideAction);
  void Open(SortFilterDataManager& dataManager);
  void Close();
  void ClearSelectCondition() { _sortFilterDialog.ClearSelectCondition(); }
  SortFilterDialog& Dialog() { return _sortFilterDialog; }
  engine::SceneObject* Canvas() const { return _canvas.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _canvas;
  SortFilterDialog _sortFilterDialog;
};

}  // namespace SortFilter
