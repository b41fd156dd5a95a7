// The stand-in server's fate demo test answer.

#include "tools/devserver/FateData.h"

#include <algorithm>

namespace devserver {
namespace {

// Columns copied from the master row under the same names; one the row lacks is left out of the
// answer.
constexpr const char* kAnsweredKeys[] = {"chara_id", "name",    "shoot",  "dribble",
                                         "pass",     "technic", "stamina"};

bool IsDigitsOnly(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Unknown, empty or non-digit ids are skipped without an error: if the master has 12 and 15,
// "12,x,,15" answers those two, and a missing or non-text list gives an empty "chara_data_ary".
Dict FateData::Answer(const Dict& fields) const {
  const Value* ids = fields.Find("chara_id_ary");
  std::string_view rest = ids && ids->TryGetText() ? std::string_view(*ids->TryGetText()) : "";
  Dict charas;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view id = rest.substr(0, comma);
    const Value* row = IsDigitsOnly(id) ? _chara_master.Find(id) : nullptr;
    if (row && row->IsDict()) {
      Dict chara{{"rarity", RARITY}};
      for (const char* key : kAnsweredKeys) {
        if (const Value* v = row->TryGetDict()->Find(key)) chara.Set(key, *v);
      }
      charas.Set(std::string(id), std::move(chara));
    }
    // Without a comma, substr above took the whole rest, so this was the last id.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return Dict{
      {"res_code", 0}, {"game_comment_data", Dict{}}, {"chara_data_ary", std::move(charas)}};
}

bool InstallFateDataRoute(const RouteKit& kit) {
  auto master = kit.Master(FateData::CHARA_MASTER);
  if (!master) return false;
  // The handler shares ownership of the loaded master, which therefore outlives this function and
  // is read-only from here on.
  kit.Route(FateData::PATH, [fate = std::make_shared<const FateData>(std::move(*master))](
                                const Dict& fields) { return fate->Answer(fields); });
  return true;
}

}  // namespace devserver
