// The page carousel: pages moved between by drag, flick, arrow buttons, jump buttons or code,
// with position dots, per-page inner lists and interface parts, and tabs kept in step.
#pragma once

// The component sits on a camera object and moves that camera over the pages instead of
// moving the pages: during a move the selected page and one neighbour are laid out side by
// side at `_position_base`, the camera travels to the target, and at the end the new page is
// put back at the base and the camera at the origin. The camera's planned position is held
// here (`GetTransPos`) and tweened under the name "Move"; the object follows it in LateUpdate
// while a drag or a move runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/Flick.h"

class ScrollControlList;
class ScrollControlListCamera;
class TabControl;

// The part of a page (buttons, captions) shown only while that page is selected and still.
class ScrollControlInterface : public engine::Component {};

class ScrollControl : public Flick {
 public:
  using DelegateFunc = std::function<void()>;
  // Frame `index` of a sprite sheet; installed by the app (the display kit's sprite lookup).
  using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(std::string_view, int)>;
  static void SetSpriteLoader(SpriteLoader a_loader);
  static constexpr const char* kPosIconSheet = "Texture/Parts/maru";

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // Parts by path (below the object, or from the scene's top with a leading "/"): "list"
  // and "button" (lists), "listCamera", "listCameraFix", "listListFix", "tabList",
  // "transInterface", "transScroll", "posParent"; values: "listLoop", "interval",
  // "posWidth", "buttonSpeed", "dragFlg", "dragFocusRate", "dragFocusSpeed", "flickFlg",
  // "flickSpeed"; the flick's own beside them.
  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  // The flick rules call FlickLeft / FlickRight / FlickUp / FlickDown by name.
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

  // --- set-up -----------------------------------------------------------------------------
  void Init(int _init, bool a_list_init);
  void Add(engine::SceneObject* a_obj, bool a_add_parent, bool a_init);
  void AddWithPosition(engine::SceneObject* a_obj, bool a_add_parent, bool a_init,
                       bool a_list_init);
  void ResetList();
  void SetBasePosition(engine::Vec3 pos) { _position_base = pos; }
  void SetListCamera(ScrollControlListCamera* a_list_camera);
  void SetListFix(ScrollControlListCamera* a_camera, ScrollControlList* a_list);
  void SetTabList(TabControl* a_tab);
  // Element 0 goes to the previous page, element 1 to the next.
  void RegButton(const std::vector<ButtonAction*>& a_button_list);
  void SetScrollActive(bool active);
  void SetLoop(bool a_loop) { _list_loop = a_loop; }
  void SetInterval(engine::Vec2 a_interval) { _interval = a_interval; }
  void SetPosParent(engine::SceneObject* a_parent) { _pos_parent = a_parent; }
  // The interface layer that slides in with ScrollIn, and the layer pages are added under.
  void SetTransInterface(engine::SceneObject* a_obj) { _trans_interface = a_obj; }
  void SetTransScroll(engine::SceneObject* a_obj) { _trans_scroll = a_obj; }
  void SetDragFlg(bool a_flg) { _drag_flg = a_flg; }
  void SetFlickFlg(bool a_flg) { _flick_flg = a_flg; }

  void ScrollIn(float time);
  void Refresh();
  void ScrollPause();
  void ScrollResume();

  // --- moving -----------------------------------------------------------------------------
  void ListMove(int a_move, float a_speed);
  void ListMoveIndex(int a_move_index, float a_speed);
  // The pages ListMoveIndex moves by: on a looping carousel the shorter way, forward on a tie.
  int GetMoveStep(int a_move_index) const;
  void Move(engine::SceneObject* obj, float time);
  void MoveComplete();
  void FlickLeft() { FlickTo(1); }
  void FlickRight() { FlickTo(-1); }
  void FlickUp() { FlickTo(1); }
  void FlickDown() { FlickTo(-1); }
  virtual void SetActionFunction(DelegateFunc func);
  virtual void AddActionFunction(DelegateFunc func);
  virtual void ResetActionFunction();

  // --- queries ----------------------------------------------------------------------------
  int GetSelectListIndex() const { return _list_index; }
  engine::SceneObject* GetSelectList() const { return PageAt(_list_index); }
  int GetNextListIndex(int index) const;
  int GetBackListIndex(int index) const;
  // None at the ends of a carousel that does not loop.
  engine::SceneObject* GetNextList(int index) const;
  engine::SceneObject* GetBackList(int index) const;
  engine::SceneObject* GetSelectNextList() const { return GetNextList(_list_index); }
  engine::SceneObject* GetSelectBackList() const { return GetBackList(_list_index); }
  std::vector<engine::SceneObject*> GetList() const;
  int PageCount() const { return static_cast<int>(_list.size()); }
  ScrollControlListCamera* GetScrollListCamera() const { return _list_camera.get(); }
  ScrollControlListCamera* GetScrollListCameraFix() const { return _list_camera_fix.get(); }
  ScrollControlList* GetPageList(int index) const;
  engine::SceneObject* GetPosIcon(int index) const;
  engine::Vec2 GetTransPos() const { return _trans_pos; }
  bool IsMoving() const;
  int GetDir() const { return _dir; }

  // --- visibility -------------------------------------------------------------------------
  void SetButtonActive(bool active);
  void SetInterfaceActive(bool active);
  void SetListCameraActive(bool active);
  void UpdatePosIcon(int active);
  void UpdateObject(int base_index);

  // --- scene data -------------------------------------------------------------------------
  float _pos_width = 0.3f;
  float _button_speed = 0.5f;
  float _drag_focus_rate = 0.1f;
  float _drag_focus_speed = 0.5f;
  float _flick_speed = 0.5f;

 private:
  engine::SceneObject* PageAt(int index) const;
  engine::Camera* OwnCamera() const;
  engine::Vec3 PointerNow() const;
  void DragStart();
  void Drag();
  void DragRelease();
  void FlickTo(int dir);
  void WireButtons();
  void SetTransPos(engine::Vec2 pos);
  void FollowTrans();
  void AllOff();
  void RunScrollEnd();
  void RecordRest(ScrollControlList* list, bool along_axis);
  void SlideIn(engine::SceneObject* layer, float time, std::function<void()> arrived);
  // The move after a drag released without a flick; v is how far the drag went.
  void ReleaseMove(engine::Vec3 v);

  engine::Vec3 _base_pos;
  engine::Vec3 _start_pos;
  engine::Vec3 _end_pos;
  bool _drag = false;
  std::vector<engine::ObjRef<engine::SceneObject>> _list;
  int _list_index = 0;
  std::vector<engine::ObjRef<ScrollControlInterface>> _list_interface;
  std::vector<engine::ObjRef<ScrollControlList>> _list_list;
  std::vector<engine::ObjRef<ScrollControlListCamera>> _list_list_camera;
  engine::ObjRef<ScrollControlListCamera> _list_camera;
  engine::ObjRef<ScrollControlListCamera> _list_camera_fix;
  engine::ObjRef<ScrollControlList> _list_list_fix;
  engine::ObjRef<TabControl> _tab_list;
  bool _list_loop = true;
  engine::Vec2 _interval{9.6f, 0.0f};
  engine::Vec3 _position_base;
  int _dir = 0;
  int _select_index = -1;
  std::vector<DelegateFunc> _scroll_end;
  bool _scroll_end_flg = false;
  bool _scroll_active = true;
  engine::ObjRef<engine::SceneObject> _trans_interface;
  engine::ObjRef<engine::SceneObject> _trans_scroll;
  engine::ObjRef<engine::SceneObject> _pos_parent;
  std::vector<engine::ObjRef<engine::SceneObject>> _pos_list;
  std::vector<engine::ObjRef<ButtonAction>> _button;
  bool _drag_flg = true;
  struct Limit {
    float x_min = 0.0f, x_max = 0.0f, y_min = 0.0f, y_max = 0.0f;
  } _limit;
  bool _flick_flg = true;
  engine::Vec2 _trans_pos;  // the camera's planned position
  bool _started = false;
  struct PartPaths {
    std::vector<std::string> list, button;
    std::string list_camera, list_camera_fix, list_list_fix, tab_list, trans_interface,
        trans_scroll, pos_parent;
  };
  PartPaths _paths;
};

// A jump button: moves its carousel to one page and disables itself among its group.
class ScrollControlButton : public ButtonAction {
 public:
  void Start() override;
  void Action() override;
  virtual void SetEnable();
  virtual void SetDisable();
  void SetScroll(ScrollControl* a_scroll) { _scroll = a_scroll; }
  void SetMoveListIndex(int a_index) { _move_list_index = a_index; }
  int GetMoveListIndex() const { return _move_list_index; }
  void SetMoveSpeed(float a_speed) { _move_speed = a_speed; }
  float GetMoveSpeed() const { return _move_speed; }
  void SetSpriteDisable(std::shared_ptr<engine::Sprite> a_sprite) {
    _sprite_disable = std::move(a_sprite);
  }
  void InitButtonList() { _button.clear(); }
  void AddButtonList(ScrollControlButton* a_button) { _button.emplace_back(a_button); }
  void SetCallback(std::function<void()> a_func) { _callback_action = std::move(a_func); }
  bool IsTouchEnabled() const { return GetActive(); }

 private:
  void ShowSprite(const std::shared_ptr<engine::Sprite>& a_sprite);

  engine::ObjRef<ScrollControl> _scroll;
  int _move_list_index = 0;
  float _move_speed = 0.5f;
  std::shared_ptr<engine::Sprite> _sprite_disable;
  std::shared_ptr<engine::Sprite> _sprite_enable;
  std::vector<engine::ObjRef<ScrollControlButton>> _button;
  std::function<void()> _callback_action;
};
