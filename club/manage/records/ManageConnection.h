#pragma once

// The club's two requests. Neither reply is read here: each marks the club record for
// refresh, and the response step stores the record and log the reply carries.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/time/Routine.h"

namespace Manage2 {

// "web/manage/get_manage2_data.php": fetches the club record, sending the staff lists when
// they are set.
class ManageConnection {
 public:
  void SetMemberStr(std::string manageMemberStr) { _manageMemberStr = std::move(manageMemberStr); }
  // Runs on the persistent behaviour so the request outlives the scene.
  void StartConnection();
  bool IsConnectionEnd() const { return _state->end; }
  // The request ended failed (its error panel has been answered).
  bool IsError() const { return _state->error; }

  struct State {
    bool end = true;
    bool error = false;
  };

 private:
  std::shared_ptr<State> _state = std::make_shared<State>();
  std::string _manageMemberStr;
};

// "web/manage/exe_manage2_extend.php": a level-up (isExpand) or the time saving of a
// facility's running construction.
class ManageFacilityConnection {
 public:
  void SetMemberStr(std::string manageMemberStr) { _manageMemberStr = std::move(manageMemberStr); }
  void StartConnection(int32_t type, bool isExpand);
  bool IsConnectionEnd() const { return _state->end; }
  bool IsError() const { return _state->error; }

 private:
  int32_t _type = -1;
  bool _isExpand = false;
  std::shared_ptr<ManageConnection::State> _state = std::make_shared<ManageConnection::State>();
  std::string _manageMemberStr;
};

}  // namespace Manage2
