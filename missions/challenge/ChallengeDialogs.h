/*
 * Declares components whose parts are bound by ReadProperties or, for the digit widget, made at
 * run time. Callers hand over a plain struct, or a Dict for the receive-all result, and the
 * component copies the values into its parts. Parts are held as ObjRef, so a part can be missing
 * or destroyed and has to be tested before it is dereferenced.
 */
#pragma once

// The challenge scene's windows: the detail dialog with up to two jumps, the reward shown
// after a single collection, and the receive-all result dialog; and the digit number widget.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "ui/window/ConfirmBase.h"

class BackButtonInterfaceClass;
class ButtonAction;
class ObjectIcon;
class ScrollControlList;

namespace Challenge {

class ChallengeDetail : public engine::Component {
 public:
  struct DetailData {
    int32_t challenge_id = 0;
    std::string challenge_text;
    std::string end_date;
    std::string detail_text;
    int32_t icon_id = 0;
    int32_t icon_type = 0;
    std::string name;
    int32_t icon_pose = 0;
    int32_t icon_costume = 0;
    std::string scene_path;
    std::string scene_name;
    std::string scene_path2;
    std::string scene_name2;
  };

  void SetData(const DetailData& data);
  bool IsOpen() const;
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _window;
  engine::ObjRef<engine::SceneObject> _challenge_id;
  engine::ObjRef<engine::SceneObject> _challenge_text;
  engine::ObjRef<engine::SceneObject> _end_date;
  engine::ObjRef<engine::SceneObject> _detail_text;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::SceneObject> _name;
  engine::ObjRef<ButtonAction> _btnClose;
  engine::ObjRef<ButtonAction> _btnTransition;
  engine::ObjRef<engine::SceneObject> _btnTransitionText;
  engine::ObjRef<ButtonAction> _btnTransition2;
  engine::ObjRef<engine::SceneObject> _btnTransitionText2;
  // Held from SetData until the window closes; Close and the entry's own callback both reset it,
  // and an empty pointer means no entry is registered.
  std::shared_ptr<BackButtonInterfaceClass> _BackButtonInterfaceClass;

 private:
  void Close();
  static void BindJump(ButtonAction* button, const std::string& path);
};

class ChallengeRecieveReward : public engine::Component {
 public:
  struct RecieveRewardData {
    int32_t _icon_type = 0;
    int32_t _icon_id = 0;
    std::string _icon_name;
    std::string _icon_num;
    int32_t _icon_pose = 0;
    int32_t _icon_costume = 0;
    // Passed to the icon as its rarity, for _icon_type 1 only.
    int32_t _icon_extra_data = 0;
  };
  // Has to match the name of the animator's last state: Update waits for this state to play
  // through, so with another name the reward would stay open.
  static constexpr const char* END_STATE = "scout_result_text";

  void StartAnime(const RecieveRewardData& data);
  bool IsPlaying() const;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _reward;
  engine::ObjRef<engine::Animator> _reward_anime;
  engine::ObjRef<engine::SceneObject> _reward_name;
  engine::ObjRef<ObjectIcon> _reward_icon;
};

class ChallengeRecieveDialog : public ConfirmBase {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Present/SetReceived";
  static constexpr float ROW_X = -4.5f;
  static constexpr float ROW_TOP = 1.35f;
  static constexpr float ROW_STEP = 0.8f;

  void Init();
  // "reward_data": "0", "1", ... each holding its reward under "0".
  void ShowWindow(const Dict& reward_data);
  // Besides closing through Off it deactivates the dialog's own object.
  void HideWindow();
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btn_close;
  engine::ObjRef<engine::SceneObject> _obj_list_parent;
  // Scrolls the rows in the dialog's own camera; its bar is resized with each row.
  engine::ObjRef<ScrollControlList> _scroll_control_list;
};

// A number drawn from digit objects, place 0 the ones.
class ChallengeIconNumber : public engine::Component {
 public:
  // Distance between neighbouring digits in local units.
  static constexpr float WIDTH = 0.21f;
  // Tells which digit stays put as the number grows: the ones for RIGHT, the highest for LEFT,
  // neither for CENTER.
  enum class ePutType : int32_t { CENTER = 0, RIGHT = 1, LEFT = 2 };

  // keta is the number of places to reserve, raised to 1 if lower. Calling it again starts the
  // widget afresh.
  void Initialize(ePutType type, float x, float y, int32_t keta, int32_t number);
  void SetNumbers(int32_t number);
  void SetNum(int32_t place, int32_t digit);
  void PutForCenter();
  void PutForRight();
  void PutForLeft();
  // How many places the last number took, at most _keta; a plain zero takes 1.
  int32_t EnableKeta() const { return _enable_keta; }
  // The digit each place shows, -1 for an empty place.
  std::vector<int32_t> Digits() const;
  // Null for a place out of range or without an object.
  engine::SceneObject* Place(int32_t place) const;

 private:
  engine::Vec2 _pos;
  int32_t _keta = 0;
  int32_t _enable_keta = 0;
  // Runs parallel to _digits: both are _keta long, with the ones at index 0.
  std::vector<engine::ObjRef<engine::SceneObject>> _numbers;
  std::vector<int32_t> _digits;
  ePutType _put_type = ePutType::CENTER;
};

}  // namespace Challenge
