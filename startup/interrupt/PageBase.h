// One page of the after-tutorial guide: its object and motion unit, and its message typed out
// one visible character a frame through the window's balloon.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "startup/interrupt/PageText.h"

class TransUnit2D;

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

class PageBase {
 public:
  using MessageAction = std::function<void(const std::string&)>;

  virtual ~PageBase() = default;

  // Stores the page and the balloon callback, then finds the page's parts.
  void Init(engine::SceneObject* page, MessageAction setMessageAction);
  // The page becomes current: typing starts again.
  void Setup();
  void SetMessage(const std::string& message) { _textBlockList.Init(message); }
  // One more visible character to the balloon.
  void UpdateMessage();
  void SetActive(bool active);
  TransUnit2D* GetTransUnit2D() const { return _transUnit2D.get(); }
  engine::SceneObject* Object() const { return _obj.get(); }
  size_t NowMessageLength() const { return _nowMessageLength; }

  virtual void UpdateSub() = 0;

 protected:
  virtual void SetupByChildObjSub() = 0;
  virtual void SetupSub() = 0;

 private:
  void SetupByChildObj();

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<TransUnit2D> _transUnit2D;
  size_t _nowMessageLength = 0;
  MessageAction _setMessageAction;
  TextBlockList _textBlockList;
};

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
