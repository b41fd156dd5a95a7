#pragma once

// The event's conversion table from the match's earned value to event points, scrolled to the
// row that holds the user's value; a tap (or the back key, once the scroll has ended) closes it.

#include <cstdint>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "league/result/records/ResultSideRecords.h"

namespace League2Result {

class Main_League2Result;

class Item_Lune2EvPt : public engine::Component {
 public:
  static constexpr float LINE_HEI = 0.3f;
  // The scroll's share per frame.
  static constexpr float SCROLL_STEP = 0.11f;

  struct NODE {
    void Startup(const EventPointCnvDataM& data, engine::SceneObject* game_obj);
    void UpdateParam();
    int32_t GetMin() const { return _data._min; }
    int32_t GetMax() const { return _data._max; }
    int32_t GetPoint() const { return _data._point; }

    EventPointCnvDataM _data;
    engine::SceneObject* _game_obj = nullptr;
  };

  // The first row whose range holds the value (a negative minimum is open below, a negative
  // maximum over a minimum of 0 or more open above); 0 when none does.
  static int32_t FindLineIndex(const std::vector<EventPointCnvDataM>& rows, int32_t value);

  void Startup(Main_League2Result& root);
  engine::Routine StartAnimCoroutine(int32_t action_point);
  void ResetActiveLine();
  void SetActiveLine(int32_t index);
  void SetActiveLine_forActionPoint(int32_t action_point);
  void OnMaskClick() { _isMaskClickWait = false; }

  // The view's height over the rows and the height it scrolls to.
  float GetViewHeight() const;
  float GetTargetHeight() const { return _target_active_line_pos_y; }
  bool IsEndAnim() const { return _is_end_anim; }
  const std::vector<NODE>& GetNodeList() const { return _node_list; }

 private:
  void AddNode(NODE node);
  void SetViewHeight(float y);
  engine::Routine tmp_wait_click(engine::SceneObject* mask);

  Main_League2Result* _root = nullptr;
  std::vector<NODE> _node_list;
  engine::SceneObject* _src_node_obj = nullptr;
  engine::SceneObject* _base_obj = nullptr;
  engine::SceneObject* _list_camera = nullptr;
  engine::SceneObject* _active_line_obj = nullptr;
  float _target_active_line_pos_y = 0.0f;
  bool _is_end_anim = true;
  bool _isMaskClickWait = false;
  bool _is_scroll_stopped = false;
};

}  // namespace League2Result
