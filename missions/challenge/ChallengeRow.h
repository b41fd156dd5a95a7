#pragma once

// One row of a challenge tab: goal text, value against the target with its gauge, reward,
// time left and new mark; the receive button collects the stage, the detail button opens the
// detail dialog. Layout: "Prefabs/Challenge/ChallengeRow".

#include <cstdint>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"

class ButtonAction;
class ObjectIcon;

// The row's gauge: a bar scaled along x from its left end.
class ChallengeProgress : public engine::Component {
 public:
  static constexpr float SCALE_RATE = 100.0f;
  // Clamped to 0..100.
  void SetPer(int32_t per);
  // The percentage of value against target, cut toward zero; a target of 0 or less is full.
  static int32_t Percentage(int64_t value, int64_t target);
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t _per = 0;
  engine::ObjRef<engine::SceneObject> _bar_gauge;
};

namespace Challenge {

class ChallengeSceneManager;

class ChallengeRow : public engine::Component {
 public:
  struct ChallengeRowData {
    int32_t _challenge_type = 0;
    std::string _challenge_id;
    std::string _obj_id;
    std::string _challenge_name;
    std::string _item_name;
    std::string _value;
    std::string _clear_value;
    std::string _value_unit;
    int32_t _clear_chk = 0;
    std::optional<std::string> _icon_path;
    std::string _icon_num;
    int32_t _icon_type = 0;
    int32_t _icon_id = 0;
    int32_t _icon_pose = 0;
    int32_t _icon_costume = 0;
    int32_t _icon_extra_data = 0;
    std::optional<std::string> _chara_position;
    bool _haveEndTime = false;
    DateTime _end_time;
    std::string _detail_message;
    bool _new_flg = false;
  };

  void SetData(const ChallengeRowData& data);
  void SetChallengeSceneManager(ChallengeSceneManager* manager);
  void OpenDetailDialog();
  void PushReceiveBtn();
  void Recieve();
  // Called when the request has ended; a failed one rebuilds the row's list instead.
  void SuccessRecieve(bool failed);
  void ChangeComplete();
  const ChallengeRowData& RowData() const { return _row_data; }
  bool IsCountDown() const { return _count_down_flg; }

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ChallengeProgress> _progress;
  engine::ObjRef<ObjectIcon> _icon;
  int32_t _icon_size = 1;
  engine::ObjRef<engine::SceneObject> _no;
  engine::ObjRef<engine::SceneObject> _name;
  engine::ObjRef<engine::SceneObject> _item_name;
  engine::ObjRef<engine::SceneObject> _value;
  engine::ObjRef<engine::SceneObject> _complete;
  engine::ObjRef<engine::SceneObject> _uncomplete;
  engine::ObjRef<engine::SceneObject> _end_time;
  engine::ObjRef<engine::SceneObject> _draw_time_obj;
  engine::ObjRef<ButtonAction> _detail_btn;
  engine::ObjRef<ButtonAction> _recieve_btn;
  engine::ObjRef<engine::SceneObject> _new_obj;
  bool _complete_draw_flg = false;

 private:
  void ShowEndTime(DateTime now);
  void CountDown(DateTime now);

  ChallengeRowData _row_data;
  bool _count_down_flg = false;
  engine::ObjRef<ChallengeSceneManager> _challenge_scene_manager;
};

}  // namespace Challenge
