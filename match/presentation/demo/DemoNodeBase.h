// One timed step of a cut-in command timeline: the keys every kind reads and its run flag.
#pragma once

#include <cstdint>

#include "match/presentation/demo/DemoRecord.h"

class Dict;
class ReadStatus;

namespace LeagueGame2 {

class DemoCmdData;
class DemoLeague;
class DemoStage;

class DemoNodeBase {
 public:
  virtual ~DemoNodeBase() = default;

  // Does the step's work; the base only marks it as run. `stage` is null when the match
  // scene fires a single step itself.
  virtual void Exe(DemoLeague& league, DemoStage* stage);
  // Reads "frame", "index" and "cmd_type"; a kind reads its own keys after calling it.
  // A value that does not read as a number keeps the field and fails `status`.
  virtual void SetMetaData(const Dict& entry, ReadStatus& status);

  int32_t GetCmdType() const { return _cmd_type; }
  int32_t GetFrame() const { return _frame; }
  bool IsExe() const { return _is_exe; }
  void SetExe(bool exe) { _is_exe = exe; }
  void Reset() { _is_exe = false; }
  DemoCmdData* GetDemoCmdData() const { return _demo_cmd_data; }
  void SetDemoCmdData(DemoCmdData* data) { _demo_cmd_data = data; }

 protected:
  int32_t _frame = 0;
  bool _is_exe = false;
  int32_t _index = 0;
  int32_t _cmd_type = 0;
  DemoCmdData* _demo_cmd_data = nullptr;
};

}  // namespace LeagueGame2
