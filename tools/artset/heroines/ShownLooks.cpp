/*
 * Collects the distinct looks, as character, pose and costume numbers, that the sample world's
 * answers mention. ShownLooks reads every ".json" file below "answers" and hands each top-level
 * field to Collect, which searches nested lists and records. A missing folder gives an empty set,
 * while an unreadable file or folder gives nullopt.
 */
#include "tools/artset/heroines/ShownLooks.h"

#include <string_view>
#include <system_error>

#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"
#include "tools/sampledata/SampleWorld.h"

namespace artset {
namespace {

constexpr std::string_view kIdSuffix = "_chara_id";

// Answers write the look's numbers as numbers or as their text.
std::optional<int> Number(const Dict& record, const std::string& key) {
  const Value* value = record.Find(key);
  if (!value) return std::nullopt;
  if (value->IsInt32()) return value->AsInt32();
  if (const auto text = value->TryGetText()) return NumberText::ParseInt32(*text);
  return std::nullopt;
}

// Looks are found only in records: lists are walked through and plain values ignored.
void Collect(const Value& value, std::set<std::tuple<int, int, int>>& looks) {
  if (const List* list = value.TryGetList()) {
    for (const Value& item : *list) Collect(item, looks);
    return;
  }
  const Dict* record = value.TryGetDict();
  if (!record) return;
  for (const auto& [key, field] : *record) {
    const std::string_view name(key);
    // The length test rejects a bare "_chara_id", which has no prefix to find its pose and costume
    // by.
    if (name.size() > kIdSuffix.size() && name.ends_with(kIdSuffix)) {
      const std::string who(name.substr(0, name.size() - kIdSuffix.size()));
      const auto chara = Number(*record, who + "_chara_id");
      const auto pose = Number(*record, who + "_chara_pose");
      const auto costume = Number(*record, who + "_chara_costume");
      // "home_chara_id" counts only with "home_chara_pose" and "home_chara_costume" beside it and
      // an id above 0.
      if (chara && pose && costume && *chara > 0) looks.emplace(*chara, *pose, *costume);
    }
    Collect(field, looks);
  }
}

}  // namespace

std::optional<std::set<std::tuple<int, int, int>>> ShownLooks(const std::filesystem::path& world,
                                                              std::string* error) {
  std::set<std::tuple<int, int, int>> looks;
  const std::filesystem::path answers = world / "answers";
  std::error_code ec;
  if (!std::filesystem::exists(answers, ec)) return looks;
  for (auto it = std::filesystem::recursive_directory_iterator(answers, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    const auto answer = sampledata::ReadObject(it->path(), error);
    if (!answer) return std::nullopt;
    for (const auto& [key, field] : *answer) Collect(field, looks);
  }
  // A failed increment ends the loop just as the last file does; only `ec` tells them apart.
  if (ec) {
    if (error) *error = answers.string() + ": " + ec.message();
    return std::nullopt;
  }
  return looks;
}

}  // namespace artset
