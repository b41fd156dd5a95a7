/*
 * Plays the pages of one tutorial in sequence. SetData loads the text into the reader, and each
 * UpdateTutorial call either runs the current page or replaces an ended one. Text that does not
 * parse leaves the reader empty, so with no page showing the next update returns true.
 */
#include "startup/tutorial/TutorialMain.h"

#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "startup/tutorial/TutorialFocusPlane.h"
#include "startup/tutorial/TutorialPlane.h"

PITCH_REGISTER_COMPONENT(TutorialMain)

void TutorialMain::SetData(std::string_view text) {
  // Focus pages convert positions through this camera while they are being built, so it must be
  // set before the first page is requested.
  TutorialFocusPlane::SetPlaneCamera(_planeCamera.get());
  _reader.SetData(text);
  _isTutorialStop = false;
}

TutorialDataReader::Result TutorialMain::GetNextTutorialPlane() {
  return _reader.GetNextTutorialPlane(gameObject());
}

bool TutorialMain::UpdateTutorial() {
  if (_isTutorialStop) return false;
  if (_now) {
    if (!_now->IsEnd()) {
      _now->UpdateTutorial();
      return false;
    }
    engine::Destroy(_now->gameObject());
    _now = nullptr;
  }
  const TutorialDataReader::Result next = GetNextTutorialPlane();
  if (next.next == TutorialDataReader::Next::End) return true;
  // A skipped page leaves _now empty, and the next call tries the row after it.
  if (!next.page) return false;
  _now = next.page;
  _now->UpdateTutorial();
  return false;
}

void TutorialMain::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("planeCamera", _planeCamera);
}
