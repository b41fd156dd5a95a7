// The keys and run flag every cut-in step shares.
#include "match/presentation/demo/DemoNodeBase.h"

#include "foundation/record/Value.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {

void DemoNodeBase::Exe(DemoLeague&, DemoStage*) {
  _is_exe = true;
}

void DemoNodeBase::SetMetaData(const Dict& entry, ReadStatus& status) {
  _frame = CastMethod::GetInt(entry, "frame", _frame, status);
  _index = CastMethod::GetInt(entry, "index", _index, status);
  _cmd_type = CastMethod::GetInt(entry, "cmd_type", _cmd_type, status);
}

}  // namespace LeagueGame2
