#pragma once

// The club activity log (per-user data type 16): per facility, who was added, removed or
// gained experience by which action, and until when the log is current.

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

namespace Manage2 {

class ManageLog : public GameLib::UserDataSet {
 public:
  struct ManageLogUserDataI {
    int32_t _type = 0;
    int32_t _act_man_id = 0;
    int32_t _chara_id = 0;
    int32_t _get_exp = 0;
    DateTime _createTime;
  };

  void SetResponseStr(std::string_view responseStr, ReadStatus& status);
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  // The facility's entries in the order received; empty for another type.
  const std::vector<ManageLogUserDataI>& GetLogDataList(int32_t type) const;
  bool IsValid() const;

  DateTime _validTime;
  std::map<int32_t, std::vector<ManageLogUserDataI>> _typeLogDic;
};

}  // namespace Manage2
