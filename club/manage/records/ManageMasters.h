#pragma once

// The club's two masters from the install folder: the facility levels
// "db/manage_build_data_m.dat" and the log actions "db/manage_build_log_type_data_m.dat".
// Read on every call; a missing or unreadable file gives an empty list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace Manage {

class ManageBuildDataM {
 public:
  static constexpr const char* FILE_NAME = "db/manage_build_data_m.dat";
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  static std::vector<std::shared_ptr<ManageBuildDataM>> LoadGetManageBuildDataMList_fromFile();

  int32_t _man_id = 0;
  int32_t _type = 0;
  int32_t _lv = 0;
  int32_t _need_gold = 0;
  std::string _img;
  int32_t _base_val = 0;
  int32_t _extend_flg = 0;
  int32_t _build_time = 0;
  int32_t _speed_use_num = 0;
  int32_t _game_bg_img = 0;
  int32_t _add_house = 0;
  int32_t _staff_num = 0;
  std::string _reward_explain;
};

class ManageBuildLogTypeDataM {
 public:
  static constexpr const char* FILE_NAME = "db/manage_build_log_type_data_m.dat";
  static constexpr int32_t MANAGE_LOG_SET_ID = -1;
  static constexpr int32_t MANAGE_LOG_REMOVE_ID = -10;
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  static std::vector<std::shared_ptr<ManageBuildLogTypeDataM>>
  LoadGetManageBuildLogTypeDataMList_fromFile();

  int32_t _man_id = 0;
  int32_t _type = 0;
  int32_t _lv = 0;
  int32_t _min_exp = 0;
  int32_t _max_exp = 0;
  std::string _chara_action;
};

}  // namespace Manage
