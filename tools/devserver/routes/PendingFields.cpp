// The opening step, scene tutorials and flags every request may carry, kept for the account.

#include "tools/devserver/routes/PendingFields.h"

#include <algorithm>

#include "foundation/record/Json.h"
#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

constexpr size_t kBlockDigits = 32;

// A block is exactly 32 hexadecimal digits in either case; a shorter, longer or otherwise spelled
// text is refused.
bool IsBlock(std::string_view digits) {
  return digits.size() == kBlockDigits && std::all_of(digits.begin(), digits.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

// Gives a value for numbers from 0 up: "7" gives 7, while "-1" or a text that is no number gives
// none.
std::optional<int32_t> Index(std::string_view text) {
  const auto value = NumberText::ParseInt32(text);
  return value && *value >= 0 ? value : std::nullopt;
}

// The pieces of a flag text ("|a,b|c,d|"), each split at ",".
std::vector<std::vector<std::string>> Pieces(std::string_view text) {
  std::vector<std::vector<std::string>> pieces;
  for (const std::string& piece : Split(text, '|'))
    if (!piece.empty()) pieces.push_back(Split(piece, ','));
  return pieces;
}

}  // namespace

void PendingFields::SetOpeningStep(OpeningStep keep) {
  std::lock_guard lock(_mutex);
  _opening_step = std::move(keep);
}

// The caller must hold _mutex. A field missing from the request leaves its kept set as it was.
void PendingFields::KeepLocked(const Dict& fields) {
  if (const Value* tutorial = fields.Find("req_update_tutorial")) {
    const auto json = Json::Parse(tutorial->ToText());
    const Dict& scenes =
        DictOf(json && json->IsDict() ? json->AsDict().Find("scene_data") : nullptr);
    for (const auto& [scene, number] : scenes) {
      const auto id = Index(scene);
      // The number may come as a JSON integer or as text holding one.
      const auto seen = number.TryGetInteger() ? std::optional<int64_t>(*number.TryGetInteger())
                                               : NumberText::ParseInt64(number.ToText());
      if (!id || !seen) continue;
      // A scene seen before is updated where it stands, so the list keeps the order of first
      // report and one entry per scene. The latest number wins, even if it is lower.
      const auto kept = std::find_if(_tutorials.begin(), _tutorials.end(),
                                     [&](const auto& entry) { return entry.first == *id; });
      if (kept != _tutorials.end())
        kept->second = static_cast<int32_t>(*seen);
      else
        _tutorials.emplace_back(*id, static_cast<int32_t>(*seen));
    }
  }
  // These flags are replaced as a whole: a block missing from the request is forgotten, and an
  // empty text clears them all. "req_flag" below differs, as it merges its blocks into the kept
  // ones.
  if (const Value* local = fields.Find("req_local_flags")) {
    // The client sends its whole set.
    _local_flags.clear();
    for (const auto& parts : Pieces(local->ToText())) {
      const auto block = parts.size() == 2 ? Index(parts[0]) : std::nullopt;
      if (block && IsBlock(parts[1])) _local_flags.emplace_back(*block, parts[1]);
    }
  }
  if (const Value* flags = fields.Find("req_flag")) {
    for (const auto& parts : Pieces(flags->ToText())) {
      // The type is read first and the block only if the type was valid, so a set block proves
      // that all three pieces are there and parts[2] can be read.
      const auto type = parts.size() == 3 ? Index(parts[0]) : std::nullopt;
      const auto block = type ? Index(parts[1]) : std::nullopt;
      if (!block || !IsBlock(parts[2])) continue;
      // Type and block together name an entry: block 0 of type 1 and block 0 of type 2 are kept
      // apart.
      const auto kept = std::find_if(_flags.begin(), _flags.end(), [&](const auto& entry) {
        return std::get<0>(entry) == *type && std::get<1>(entry) == *block;
      });
      if (kept != _flags.end())
        std::get<2>(*kept) = parts[2];
      else
        _flags.emplace_back(*type, *block, parts[2]);
    }
  }
}

void PendingFields::Keep(const Dict& fields) {
  // The callback is copied under the lock and called after it is released. It can therefore call
  // back into this object without a deadlock, and a slow one does not hold up other requests.
  OpeningStep opening_step;
  {
    std::lock_guard lock(_mutex);
    KeepLocked(fields);
    opening_step = _opening_step;
  }
  const auto step = NumberOf(fields, "req_openingStep");
  if (step && opening_step) opening_step(static_cast<int32_t>(*step));
}

void PendingFields::Keep(const Dict& fields, Dict& answer) {
  // This overload locks for itself, so it must run before the lock below is taken; the mutex is
  // not recursive.
  Keep(fields);
  std::lock_guard lock(_mutex);
  if (const Value* flags = fields.Find("req_flag")) {
    // Confirms the blocks of this request, not all those kept, by the same tests KeepLocked uses.
    // A piece that was not kept is thus not confirmed.
    std::vector<std::string> confirmed;
    for (const auto& parts : Pieces(flags->ToText()))
      if (parts.size() == 3 && Index(parts[0]) && Index(parts[1]) && IsBlock(parts[2]))
        confirmed.push_back(Join(parts, ','));
    answer.Set("res_flag", Join(confirmed, '|'));
  }
  // Answers with the whole kept set, even when it is empty, provided that the request sent the
  // field.
  if (fields.Contains("req_local_flags")) answer.Set("local_flag", LocalFlagsLocked());
}

// Needs _mutex held. Block and digits are joined by ":" here, while the request parts them with
// ",".
std::string PendingFields::LocalFlagsLocked() const {
  std::vector<std::string> blocks;
  for (const auto& [block, digits] : _local_flags)
    blocks.push_back(std::to_string(block) + ":" + digits);
  return Join(blocks, '|');
}

// Whatever has not been reported yet leaves the login's own field untouched, so the canned values
// stay until a request replaces them.
void PendingFields::PatchLogin(Dict& login) const {
  std::lock_guard lock(_mutex);
  if (!_tutorials.empty()) {
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const auto& [key, entry] : DictOf(login.Find("tutorial_data"))) {
      const auto pieces = Split(entry.ToText(), ':');
      const auto scene = Index(pieces[0]);
      const auto number = pieces.size() == 2 ? NumberText::ParseInt32(pieces[1]) : std::nullopt;
      if (scene && number) seen.emplace_back(*scene, *number);
    }
    for (const auto& [scene, number] : _tutorials) {
      // The canned entry of a reported scene is dropped and the kept one added at the end. Canned
      // "1:2" and "3:1" with scene 1 kept at 5 become "3:1" and "1:5".
      std::erase_if(seen, [scene = scene](const auto& entry) { return entry.first == scene; });
      seen.emplace_back(scene, number);
    }
    // The entries are numbered afresh from "0", the size before each insert being the next key, so
    // dropped scenes leave no gaps.
    Dict tutorials;
    for (const auto& [scene, number] : seen)
      tutorials.Set(std::to_string(tutorials.size()),
                    std::to_string(scene) + ":" + std::to_string(number));
    login.Set("tutorial_data", std::move(tutorials));
  }
  if (!_local_flags.empty()) login.Set("local_flag", LocalFlagsLocked());
  if (!_flags.empty()) {
    std::vector<std::string> blocks;
    for (const auto& [type, block, digits] : _flags)
      blocks.push_back(std::to_string(type) + "," + std::to_string(block) + "," + digits);
    login.Set("res_flag", Join(blocks, '|'));
  }
}

}  // namespace devserver
