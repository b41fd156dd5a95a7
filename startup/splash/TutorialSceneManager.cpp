/*
 * Looks up the parts of a tutorial scene by child path and shows the navigator and the next
 * button. ReadProperties has to come before Start, because Start resolves the paths once and keeps
 * the references. A part that isn't found leaves its reference empty, and SetData passes over it.
 */
#include "startup/splash/TutorialSceneManager.h"

#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace Tutorial {

void TutorialSceneManager::ReadProperties(const engine::PropertyReader& reader) {
  _naviPath = reader.GetString("navi", _naviPath);
  _balloonPath = reader.GetString("balloon", _balloonPath);
  _balloonTextPath = reader.GetString("balloonText", _balloonTextPath);
  _nextPath = reader.GetString("next", _nextPath);
  _skipPath = reader.GetString("skip", _skipPath);
  _maskPath = reader.GetString("mask", _maskPath);
}

void TutorialSceneManager::Start() {
  engine::SceneObject* root = gameObject();
  _naviCharaObj = root->Find(_naviPath);
  _BalloonTextObj = root->Find(_balloonPath);
  if (engine::SceneObject* text = root->Find(_balloonTextPath))
    _balloonText = text->GetComponent<TextUnit>();
  if (engine::SceneObject* next = root->Find(_nextPath))
    _btnNext = next->GetComponent<ButtonAction>();
  if (engine::SceneObject* skip = root->Find(_skipPath))
    _btnSkip = skip->GetComponent<ButtonAction>();
  _maskObj = root->Find(_maskPath);
  SetData();
}

void TutorialSceneManager::SetData() {
  if (_naviCharaObj) _naviCharaObj->SetActive(true);
  if (_btnNext) _btnNext->gameObject()->SetActive(true);
}

// A new maximum also restarts the count, so waits can follow one another on the same counter.
void TutorialSceneManager::SetWaitCount(int32_t count) {
  _waitCntMax = count;
  _waitCnt = 0;
}

// After SetWaitCount(3), four calls leave the count at 1, 2, 3 and 3. A maximum of zero or less
// keeps it at 0.
void TutorialSceneManager::UpdateWaitCnt() {
  if (_waitCntMax >= 1 && _waitCnt < _waitCntMax) ++_waitCnt;
}

}  // namespace Tutorial

PITCH_REGISTER_COMPONENT_AS(Tutorial::TutorialSceneManager, TutorialSceneManager)
