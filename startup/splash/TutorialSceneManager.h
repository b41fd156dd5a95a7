// The scene manager of a guided tutorial scene: a navigator with a balloon, next and skip
// buttons and a wait counter. Its start shows the navigator and the next button in place of the
// common scene start-up, so the common per-frame step stays idle; the scene data drive the
// rest. Template properties: "navi", "balloon", "balloonText", "next", "skip", "mask" (child
// paths).
#pragma once

#include <cstdint>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnit;

namespace Tutorial {

class TutorialSceneManager : public CommonManager {
 public:
  void SetWaitCount(int32_t count);
  // Counts up to the maximum, when one is set.
  void UpdateWaitCnt();
  void AddSceneIndex() { ++_sceneIndex; }
  void SceneUpdate() {}
  int32_t SceneIndex() const { return _sceneIndex; }
  int32_t WaitCount() const { return _waitCnt; }

  void Start() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void SetData();

  std::string _naviPath = "navi", _balloonPath = "balloon", _balloonTextPath = "balloon/text",
              _nextPath = "next", _skipPath = "skip", _maskPath = "mask";
  engine::ObjRef<engine::SceneObject> _naviCharaObj;
  engine::ObjRef<engine::SceneObject> _BalloonTextObj;
  engine::ObjRef<TextUnit> _balloonText;
  engine::ObjRef<ButtonAction> _btnNext;
  engine::ObjRef<ButtonAction> _btnSkip;
  engine::ObjRef<engine::SceneObject> _maskObj;
  int32_t _sceneIndex = 0;
  int32_t _waitCntMax = 0;
  int32_t _waitCnt = 0;
};

}  // namespace Tutorial
