/*
 * Parses the user's pass text into a map by pass id and looks passes up in it. Build runs Setup on
 * a new set and returns that set only if the status stayed good. Setup splits in three levels,
 * TAB, then line feed, then carriage return, with a parser of its own for each.
 */
#include "data/campaign/DurationPass.h"

#include <string>

#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "net/codec/ResStrParser.h"

void DurationPassManager::Setup(std::string_view text, ReadStatus& status) {
  _durationPassDic.clear();
  // An empty text is a valid answer meaning no passes; `status` is left alone.
  if (text.empty()) return;
  ResStrParser fields;
  fields.ImportString(text);
  if (fields.Count() < 2) {
    status.Fail("pass text has no TAB");
    return;
  }
  const std::string lines = fields.GetVal<std::string>(1);
  ResStrParser line_list;
  line_list.SetSeparator('\n');
  line_list.ImportString(lines);
  std::map<DurationPass::PassId, std::shared_ptr<DurationPass>> passes;
  // An empty item 1 reads no line at all, so it gives no passes and no failure.
  for (int i = 0; i < line_list.Count() && !lines.empty(); ++i) {
    ResStrParser line;
    line.SetSeparator('\r');
    line.ImportString(line_list.GetVal<std::string>(i));
    if (line.Count() < 3) {
      status.Fail("pass line " + std::to_string(i) + " has fewer than three fields");
      return;
    }
    const auto id = line.GetVal<DurationPass::PassId>(0);
    // Only 1 makes the pass usable; any other number reads as not usable.
    const bool can_use = line.GetVal<int32_t>(1) == 1;
    const DateTime end_time = line.GetVal<DateTime>(2);
    // This one check covers the three reads above, before their values are used.
    if (!line.status()) {
      status.Fail("pass line " + std::to_string(i) + ": " + line.status().error());
      return;
    }
    // GetScoutPass relies on id 0 being built as a ScoutPass. Ids outside the enumerators are kept
    // as plain passes.
    std::shared_ptr<DurationPass> pass =
        id == DurationPass::PassId::ScoutPass
            ? std::make_shared<ScoutPass>(id, can_use, end_time)
            : std::make_shared<DurationPass>(id, can_use, end_time);
    if (!passes.emplace(id, std::move(pass)).second) {
      status.Fail("pass id " + std::to_string(static_cast<int32_t>(id)) + " appears twice");
      return;
    }
  }
  _durationPassDic = std::move(passes);
}

void DurationPassManager::SetDurationPass(std::shared_ptr<DurationPass> pass) {
  if (!pass) return;
  // The move is only a cast until the assignment runs, by which time the key has been read from
  // `pass`.
  _durationPassDic[pass->DurationPassId()] = std::move(pass);
}

std::shared_ptr<DurationPass> DurationPassManager::GetDurationPass(DurationPass::PassId id) const {
  auto it = _durationPassDic.find(id);
  return it == _durationPassDic.end() ? nullptr : it->second;
}

std::shared_ptr<ScoutPass> DurationPassManager::GetScoutPass() const {
  // Null also when a plain DurationPass was stored under id 0 through SetDurationPass.
  return std::dynamic_pointer_cast<ScoutPass>(GetDurationPass(DurationPass::PassId::ScoutPass));
}

std::shared_ptr<GameLib::UserDataSet> DurationPassManager::Build(const Value& value) {
  auto set = std::make_shared<DurationPassManager>();
  ReadStatus status;
  set->Setup(value.ToText(), status);
  if (!status) {
    engine::LogError("DurationPassManager: " + status.error());
    return nullptr;
  }
  return set;
}
