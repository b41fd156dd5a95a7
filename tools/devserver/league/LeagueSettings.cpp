// The stand-in's league settings block: the uniform colour kept.

#include "tools/devserver/league/LeagueSettings.h"

#include <algorithm>

#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "tools/devserver/FieldText.h"

namespace devserver {

// Parses "AJ" plus a JSON list of at least four entries; a missing prefix, unreadable JSON or a
// shorter list gives none. A version or expiry that is not a number falls back to 1 or 0 instead
// of failing the block.
std::optional<LeagueSettings::Block> LeagueSettings::Read(std::string_view block) {
  if (!block.starts_with("AJ")) return std::nullopt;
  const auto array = Json::Parse(block.substr(2));
  const List* items = array ? array->TryGetList() : nullptr;
  if (!items || items->size() < 4) return std::nullopt;
  Block settings;
  settings.version = NumberText::ParseInt64((*items)[0].ToText()).value_or(1);
  settings.expiry = NumberText::ParseInt64((*items)[1].ToText()).value_or(0);
  // Pieces that are not numbers are dropped, so an empty list leaves nothing unlocked and
  // SetUniform then refuses every colour.
  for (const std::string& colour : Split((*items)[2].ToText(), '#'))
    if (const auto type = NumberText::ParseInt32(colour)) settings.unlocked.push_back(*type);
  const auto record = Split((*items)[3].ToText(), '\t');
  settings.setting_version = record[0];
  // "2\t5" gives setting version "2" and colour 5; without a tab the colour keeps its default 0.
  if (record.size() > 1) settings.colour = NumberText::ParseInt32(record[1]).value_or(0);
  return settings;
}

// Writes the four entries in the order Read takes them, so the two must change together. It takes
// the mutex itself, so no caller may already hold it.
std::string LeagueSettings::BlockText() const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> unlocked;
  for (int32_t colour : _block.unlocked) unlocked.push_back(std::to_string(colour));
  const List array{Value(_block.version), Value(_block.expiry), Value(Join(unlocked, '#')),
                   Value(_block.setting_version + "\t" + std::to_string(_block.colour))};
  return "AJ" + Json::Write(Value(array));
}

int32_t LeagueSettings::Colour() const {
  std::lock_guard lock(_mutex);
  return _block.colour;
}

Dict LeagueSettings::Data() const {
  return Dict{{"res_code", 0}, {"udres", Dict{{std::to_string(DATA_SET), BlockText()}}}};
}

Dict LeagueSettings::SetUniform(const Dict& fields) {
  const auto colour = NumberOf(fields, "select_league_uniform_color_type");
  {
    // The lock ends with this scope because Data() locks the same non-recursive mutex through
    // BlockText().
    std::lock_guard lock(_mutex);
    const auto& unlocked = _block.unlocked;
    if (!colour || std::find(unlocked.begin(), unlocked.end(), *colour) == unlocked.end())
      return Refused(REFUSED_CODE, "That uniform is not unlocked.");
    // The narrowing loses nothing, as the value was just found equal to an int32_t in the unlocked
    // list.
    _block.colour = static_cast<int32_t>(*colour);
  }
  return Data();
}

std::shared_ptr<LeagueSettings> InstallLeagueSettingRoutes(const RouteKit& kit) {
  const auto canned = kit.Canned(LeagueSettings::DATA_ANSWER);
  if (!canned) return nullptr;
  auto settings = LeagueSettings::Read(
      TextOf(DictOf(canned->Find("udres")), std::to_string(LeagueSettings::DATA_SET)));
  if (!settings) {
    kit.Fail(std::string(LeagueSettings::DATA_ANSWER) + ": no league settings block");
    return nullptr;
  }
  // The route handlers, the data set provider and the caller share this one object, so a colour
  // set through one shows in the others.
  auto kept = std::make_shared<LeagueSettings>(std::move(*settings));
  kit.Route(LeagueSettings::DATA_PATH, [kept](const Dict&) { return kept->Data(); });
  kit.Route(LeagueSettings::UNIFORM_PATH,
            [kept](const Dict& fields) { return kept->SetUniform(fields); });
  kit.sets->Provide(LeagueSettings::DATA_SET, [kept] { return Value(kept->BlockText()); });
  return kept;
}

}  // namespace devserver
