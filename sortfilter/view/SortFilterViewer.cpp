// Making the dialog's canvas and showing or hiding it around the main window.

#include "sortfilter/view/SortFilterViewer.h"

#include "display/ChildPath.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/window/DialogLayer.h"

namespace SortFilter {

// Makes the dialog's canvas from a template and keeps it hidden until Open, which shows it around
// the main window; Init has to succeed first, since it creates the canvas and connects the window.
SortFilterViewer::~SortFilterViewer() = default;

bool SortFilterViewer::Init(SortFilterDataManager& dataManager, DecideAction decideAction) {
  engine::SceneObject* canvas = engine::Instantiate(kTemplate);
  if (!canvas) {
    engine::LogError(std::string("SortFilterViewer: the template ") + kTemplate +
                     " could not be made");
    return false;
  }
  _canvas = canvas;
  canvas->SetActive(false);
  _sortFilterDialog.Init(FindChildOrLog(*canvas, "terms", "SortFilterViewer"), dataManager,
                         std::move(decideAction));
  return true;
}

void SortFilterViewer::Open(SortFilterDataManager& dataManager) {
  // The window is filled while the canvas is still hidden on a first opening, so its old contents
  // do not appear; raising comes after the canvas is active.
  _sortFilterDialog.Open(dataManager);
  if (engine::SceneObject* canvas = _canvas.get()) {
    canvas->SetActive(true);
    DialogLayer::Raise(canvas);
  }
}

void SortFilterViewer::Close() {
  if (engine::SceneObject* canvas = _canvas.get()) canvas->SetActive(false);
  _sortFilterDialog.Close();
}

}  // namespace SortFilter
