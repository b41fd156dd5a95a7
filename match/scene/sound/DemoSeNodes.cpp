// Collecting the cut-ins' sound steps from the command files.

#include "match/scene/sound/DemoSeNodes.h"

#include <map>
#include <utility>

#include "foundation/record/Value.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {
namespace {

struct Timeline {
  std::string demo_id;
  std::vector<std::string> se_names;
};

// The steps' common fields and the sound step's own, as the cut-in store reads them.
bool ReadsAsSoundStep(const Dict& entry, std::string& se_name) {
  ReadStatus status;
  for (const char* key : {"frame", "index", "resurce_type", "snd_act_type"}) {
    CastMethod::GetInt(entry, key, 0, status);
  }
  se_name = CastMethod::GetString(entry, "data_name", "", status);
  if (const Value* group = entry.Find("snd_group"); group && !group->IsNull()) {
    CastMethod::GetString(entry, "snd_group", "", status);
  }
  return status.ok() && !se_name.empty();
}

}  // namespace

DemoSeNodeRead GetDemoSeNodes(const std::vector<LocalTable>& cmd_data) {
  DemoSeNodeRead read;
  std::vector<Timeline> timelines;
  std::map<std::string, size_t> index_of;
  for (const LocalTable& table : cmd_data) {
    if (!table.rows) continue;
    for (const auto& [key, value] : *table.rows) {
      const Dict* entry = value.TryGetDict();
      if (!entry || !entry->Find("demo_id") || !entry->Find("cmd_type")) continue;
      ReadStatus status;
      std::string demo_id = CastMethod::GetString(*entry, "demo_id", "", status);
      const int32_t cmd_type = CastMethod::GetInt(*entry, "cmd_type", 0, status);
      if (!status) continue;
      // Every step makes its timeline, whatever its kind: the store's order of timelines.
      const auto [at, added] = index_of.try_emplace(demo_id, timelines.size());
      if (added) timelines.push_back({std::move(demo_id), {}});
      if (cmd_type != DEMO_CMD_TYPE_SE) continue;
      std::string se_name;
      if (!ReadsAsSoundStep(*entry, se_name)) {
        ++read.skipped;
        continue;
      }
      timelines[at->second].se_names.push_back(std::move(se_name));
    }
  }
  for (const Timeline& timeline : timelines) {
    for (const std::string& name : timeline.se_names)
      read.nodes.push_back({timeline.demo_id, name});
  }
  return read;
}

}  // namespace LeagueGame2
