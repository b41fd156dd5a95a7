#pragma once

// The panel pick of an event of event type 5: five face-down panels hide multipliers of the
// event points earned; the user taps one, the server applies it, the chosen panel opens with
// a hit, the event point counter climbs and the others open; a tap closes the window. A result
// that already holds a choice shows the reveal at once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace League2Result {

class Main_League2Result;

class Item_Event_Type5_Effect2 : public engine::Component {
 public:
  static constexpr int32_t SELECT_NUM = 5;
  static constexpr const char* SELECT_KEY = "exe_result_event_type5_select";
  static constexpr const char* SELECT_PATH = "web/league2/exe_result_event_type5_select.php";
  static constexpr int32_t COUNT_FRAMES = 6;

  // Where the marker drops, by panel.
  static engine::Vec3 MarkerPosition(int32_t index);
  // The other panels in opening order.
  static std::vector<int32_t> OpenOrder(int32_t chosen);
  // The counter's texts frame by frame from `start` to `end` in `steps` steps (the waits
  // between steps left out); the last is always the end value.
  static std::vector<int64_t> CounterValues(int64_t start, int64_t end, int32_t steps);

  void Startup(Main_League2Result& root) { _root = &root; }
  engine::Routine StartWnd_Coroutine();
  void setup_obj();
  void SetGetterPoint(const std::string& begin_str, int64_t point);
  engine::Routine StartGetterPointAnim_Coroutine2(int64_t start_point, int64_t end_point,
                                                  int32_t add_step_num);
  engine::Routine StartHttp_ExeRssultEventType5Select_php(int32_t select_index);
  static engine::Routine StartHttp_ExeRssultEventType5Select_Icon_Anim(engine::SpriteRenderer* icon,
                                                                       float start_alpha);
  void OnClickWait() { _isClickWait = false; }
  // A tap on a panel's back; only the first once the entry has played counts.
  void Select(int32_t index);

  bool IsEnd() const { return _is_end; }
  int32_t GetSelectIndex() const { return _select_index; }

 private:
  Main_League2Result* _root = nullptr;
  int32_t _select_index = -1;
  bool _is_end = false;
  bool _isClickWait = true;
  // The panels take taps from the end of the entry on.
  bool _is_pick_open = false;
  // The pick request of this run was answered.
  bool _is_pick_answered = false;
  std::vector<engine::SceneObject*> _select_obj_list;
  std::vector<engine::SceneObject*> _select_anim_obj_list;
};

}  // namespace League2Result
