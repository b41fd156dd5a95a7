#pragma once

// One result of a launch-link code the server answered ("req_us_response").

#include <cstdint>
#include <string>
#include <vector>

#include "data/object/ObjectManager.h"

namespace GameLib {

class CodeData {
 public:
  int32_t _event_id = 0;
  std::string _event_name;
  int32_t _result = 0;
  bool _read_flg = false;
  std::vector<ObjectManager::ObjectData> _reward;
  std::string _error_msg;
};

}  // namespace GameLib
