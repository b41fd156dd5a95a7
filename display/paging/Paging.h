// The paging kit: a row of pages slid from one to the next like a horizontal book, with next
// and previous buttons, per-page callbacks, an optional clipping sub-camera and indicator icons.
#pragma once

#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class TransUnit2D;

namespace Paging {

// What a page's contents hear of a slide; pages are counted from 1.
class PagingElementCallBackInterface {
 public:
  virtual ~PagingElementCallBackInterface() = default;
  virtual void OnAnimationStart(int beforePage, int afterPage) = 0;
  virtual void OnAnimationEnd(int beforePage, int afterPage) = 0;
};

// One page: its size in design pixels and the object whose component hears its callbacks.
class PageElement : public engine::Component {
 public:
  void Start() override;
  virtual int getPageWidth() const { return _width; }
  virtual int getPageHeight() const { return _height; }
  void SetSize(int a_width, int a_height) {
    _width = a_width;
    _height = a_height;
  }
  void SetCallBackObject(engine::SceneObject* a_obj) {
    _callBackInterface = a_obj;
    _isSearch = false;
  }
  PagingElementCallBackInterface* getElementCallbackInterface();

 private:
  void searchCallbackInterface();

  int _width = 0;
  int _height = 0;
  engine::ObjRef<engine::SceneObject> _callBackInterface;
  bool _isSearch = false;
  engine::ObjRef<engine::Component> _interface_component;
  PagingElementCallBackInterface* _interface = nullptr;
};

// The page container. Its motion holder (`_trans_unit`) carries the pages as children; a
// slide moves it so that the new page comes where the old one was. Sizes are design pixels
// of the 1138 x 640 layout.
class PagingMain : public engine::Component {
 public:
  static constexpr float DEFAULT_MOVE_SPEED = 0.06f;
  static constexpr float CHANGE_PAGE_LENGTH = 0.25f;
  static constexpr float kSlideSeconds = 0.6f;

  void Start() override { SetupEnd(); }
  void SetupEnd();
  void Next();
  void Prev();
  bool HasNext() const { return _nowPage < _pageNum; }
  bool HasPrev() const { return _nowPage > 1; }
  void MovePage(int page);
  void SetPage(int page);
  int GetPage() const { return _nowPage; }
  int GetPageMax() const { return _pageNum; }
  bool IsAnimation() const { return _isAnimation; }
  void EndAnimation();
  void SetPosEndAnimation();
  void FildPageElement();
  void StartAnimationCallback(int beforePage, int afterPage);
  void EndAnimationCallback(int beforePage, int afterPage);
  void updateSubCamera();

  void SetCamera(engine::Camera* a_camera);
  void SetTransUnit(TransUnit2D* a_trans_unit);
  void SetUseSubCamera(bool a_use, engine::SceneObject* a_sub_camera_obj = nullptr);
  float GetPageTrans() const { return _pageTrans; }
  engine::Camera* GetSubCamera() const { return _subCamera.get(); }

 protected:
  virtual void onAnimationStart() {}
  virtual void OnAnimationEnd() {}
  virtual void OnUnderAnimation(int /*centerPage*/, float /*rate*/) {}

 private:
  void SetupSubCamera(int width, int height);
  engine::Vec2 PagePos(int page) const;

  engine::ObjRef<engine::Camera> _camera;
  bool _isUseSubCamera = false;
  engine::ObjRef<engine::SceneObject> _subCameraGameObj;
  engine::ObjRef<engine::Camera> _subCamera;
  engine::ObjRef<TransUnit2D> _trans_unit;
  bool _isAnimation = false;
  bool _isNext = false;
  int _animationCnt = 0;
  int _animePage = 1;
  int _nowPage = 1;
  int _pageNum = 1;
  float _pageTrans = 0.0f;
  std::vector<engine::ObjRef<PageElement>> _elementAry;
  engine::Vec3 _originThis;
  engine::Rect _subCameraRect;
  engine::Vec2 _subCameraRectPosBase;
  float _lastX = 0.0f;
};

// Slides its paging container one page in its direction, while there is a page there.
class ButtonPageStep : public ButtonAction {
 public:
  void Start() override;
  void SetPaging(PagingMain* a_paging) { _paging = a_paging; }

 protected:
  explicit ButtonPageStep(int a_step) : _step(a_step) {}

 private:
  int _step;
  engine::ObjRef<PagingMain> _paging;
};

class ButtonPageNext : public ButtonPageStep {
 public:
  ButtonPageNext() : ButtonPageStep(1) {}
};

class ButtonPagePrev : public ButtonPageStep {
 public:
  ButtonPagePrev() : ButtonPageStep(-1) {}
};

}  // namespace Paging
