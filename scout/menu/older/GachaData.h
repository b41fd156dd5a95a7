#pragma once

// One panel of the older scout scene: what it shows, what a single and a multi draw cost, how
// often each may still run and, for boxes, the box's state. Built from a scout or box master
// row with the user's state and updated in place when a box is reset or steps on.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/time/DateTime.h"

class GachaVer5Data;

namespace Gacha {

class GachaData {
 public:
  // The kind decides the draw scene.
  enum class EXTRA_TYPE : int32_t { NORMAL = 0, AOKAWA = 1, LUMEN_TOWN = 2, LUNE = 3 };
  // The panel's layout.
  enum class PREFAB_TYPE : int32_t {
    UNLIMITED = 0,
    LIMITED = 1,
    TEXT = 2,
    FRIEND = 3,
    LEAGUE = 4,
    SORA = 999,
    AOKAWA = 1000,
    LUMEN_TOWN = 1001,
    LUNE = 1002,
    GOLD_BOX = 1003,
  };
  static constexpr int32_t kDefaultFontSize = 16;
  static constexpr int32_t kMultiMax = 10;

  // Made by `ScoutDataM::ConvertToGachaData` and `BoxDataM::ConvertToGachaData`.
  // The panel template of a layout.
  static std::string GetPrefabPath(int32_t prefab_type);

  // In period (both ends included) and open to the user.
  bool IsEffective() const;
  // A box's single draws (allowed, done, price) and the multi draw they leave: as many
  // singles as the holding pays for, at most ten and at most what is left.
  void SetBoxGachaLimit(int32_t allowed, int32_t done, int32_t price);
  // Takes the single part of the other record of the same set when it has one, else its
  // multi part.
  void AddSingleOrMultiData(const GachaData& other);
  void SetGachaVer5Data(std::shared_ptr<GachaVer5Data> data) { _gachaver5Data = std::move(data); }
  const std::shared_ptr<GachaVer5Data>& GetGachaVer5Data() const { return _gachaver5Data; }

  int32_t _extra_type = 0;
  int32_t _prefab_type = 0;
  int32_t _set_id = 0;
  bool _new_flag = false;
  std::string _img_left_path;
  std::string _img_right_path;
  std::string _img_thumb_path;
  std::string _img_thumb_select_path;
  DateTime _start_time;
  DateTime _end_time;
  std::string _disp_text;
  int32_t _disp_font_size = 0;
  bool _is_sora = false;
  std::string _help_url;
  std::string _remain_url;
  int32_t _need_item_id = 0;
  int32_t _single_scout_id = 0;
  int32_t _single_price = -1;
  int32_t _single_num = 0;
  int32_t _single_count = 0;
  int32_t _single_limit_count = 0;
  int32_t _multi_scout_id = -1;
  int32_t _multi_price = -1;
  int32_t _multi_num = 0;
  int32_t _multi_count = 0;
  int32_t _multi_limit_count = 0;
  int32_t _need_item2_id = -1;
  int32_t _single_price2 = -1;
  int32_t _multi_price2 = -1;
  std::string _name;
  bool _isEnableReset = false;
  int32_t _box_reset_num = 0;
  int32_t _box_now_step = -1;
  int32_t _box_next_set_id = -1;
  bool _box_is_last_step = false;
  std::string _token;
  std::string _object_str;
  int32_t _is_open = 0;
  bool _is_free_single = false;

 private:
  void SetMultiNone();

  std::shared_ptr<GachaVer5Data> _gachaver5Data;
};

}  // namespace Gacha
