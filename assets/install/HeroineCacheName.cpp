// Reads the heroine id, pose and costume out of a heroine-cache path by the fixed positions of
// the list's names; every piece is checked before it is cut, so a bad name is only refused.

#include "assets/install/HeroineCacheName.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace GameLib {

namespace {

// The pieces between separators, empty ones dropped when asked.
std::vector<std::string_view> Split(std::string_view text, char separator, bool drop_empty) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    // The last piece is added before the return, so without dropping there is at least one piece
    // even for empty text; ParseVoice relies on that for pieces[0].
    if (!drop_empty || !piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

// A plain decimal number (no sign, no blanks) that fits.
std::optional<int32_t> Number(std::string_view text) {
  // The digit test refuses a leading minus, which from_chars would accept; the empty test is
  // separate because all_of is true for no characters.
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Catches overflow: 2147483648 is all digits but does not fit.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Pose and costume: characters 0-1 and 2-3 of the piece.
bool PoseAndCostume(std::string_view piece, HeroineCacheName& name) {
  if (piece.size() < 4) return false;
  const auto pose = Number(piece.substr(0, 2));
  const auto costume = Number(piece.substr(2, 2));
  if (!pose || !costume) return false;
  // Stored only after both numbers parsed, so a refused piece leaves the name unchanged. "0203"
  // gives pose 2 and costume 3.
  name.pose = *pose;
  name.costume = *costume;
  return true;
}

// Counts on a four-character id: 6 for "chara_", 4 for the id and 7 for "_cutin_".
constexpr size_t CUTIN_IDS_AT = 17;  // after "chara_<id>_cutin_"
constexpr size_t VOICE_IDS_AT = 13;  // after "chara_voiceN_"

std::optional<HeroineCacheName> ParseChara(const std::vector<std::string_view>& parts) {
  if (parts.size() < 3) return std::nullopt;
  HeroineCacheName name;
  // Tested first, since in a cutin name the third '_' piece is "cutin", which the picture branch
  // below would refuse. Here the id comes from the folder, there from the file name.
  if (parts[2].find("cutin") != std::string_view::npos) {
    name.kind = HeroineCacheName::Kind::CUTIN;
    const auto id = Number(parts[1]);
    if (!id || parts[2].size() <= CUTIN_IDS_AT) return std::nullopt;
    name.chara_id = *id;
    const std::string_view ids = parts[2].substr(CUTIN_IDS_AT);
    // Cut at the next '_' so that the four digits cannot run into what follows; "02_03" is
    // refused.
    if (!PoseAndCostume(ids.substr(0, ids.find('_')), name)) return std::nullopt;
    return name;
  }
  name.kind = HeroineCacheName::Kind::TATIE;
  const std::vector<std::string_view> pieces = Split(parts[2], '_', false);
  if (pieces.size() < 3) return std::nullopt;
  const auto id = Number(pieces[1]);
  if (!id || !PoseAndCostume(pieces[2], name)) return std::nullopt;
  name.chara_id = *id;
  return name;
}

std::optional<HeroineCacheName> ParseVoice(HeroineCacheName::Kind kind,
                                           const std::vector<std::string_view>& parts) {
  if (parts.size() < 2 || parts[1].size() <= VOICE_IDS_AT) return std::nullopt;
  std::string_view ids = parts[1].substr(VOICE_IDS_AT);
  // The extension has to go because Number accepts digits only: "chara_voice3_1001_02.bin" leaves
  // "1001_02", heroine 1001 in costume 2.
  ids = ids.substr(0, ids.rfind('.'));
  const std::vector<std::string_view> pieces = Split(ids, '_', false);
  HeroineCacheName name;
  name.kind = kind;
  const auto id = Number(pieces[0]);
  if (!id) return std::nullopt;
  name.chara_id = *id;
  // The other voice kinds ignore further pieces and keep costume 0.
  if (kind == HeroineCacheName::Kind::VOICE3 || kind == HeroineCacheName::Kind::VOICE4) {
    const auto costume = pieces.size() >= 2 ? Number(pieces[1]) : std::nullopt;
    if (!costume) return std::nullopt;
    name.costume = *costume;
  }
  return name;
}

std::optional<HeroineCacheName::Kind> VoiceKind(std::string_view first) {
  if (first == "chara_voice1") return HeroineCacheName::Kind::VOICE1;
  if (first == "chara_voice3") return HeroineCacheName::Kind::VOICE3;
  if (first == "chara_voice4") return HeroineCacheName::Kind::VOICE4;
  if (first == "chara_voice5") return HeroineCacheName::Kind::VOICE5;
  return std::nullopt;
}

}  // namespace

// Looks at the first component alone, so true does not promise that ParseHeroineCacheName finds
// the ids.
bool IsHeroineCachePath(std::string_view target) {
  const std::string_view first = target.substr(0, target.find('/'));
  return first == "chara" || VoiceKind(first).has_value();
}

std::optional<HeroineCacheName> ParseHeroineCacheName(std::string_view target) {
  // Empty parts are dropped, so a doubled slash does not shift the positions.
  const std::vector<std::string_view> parts = Split(target, '/', true);
  if (parts.empty()) return std::nullopt;
  if (parts[0] == "chara") return ParseChara(parts);
  if (const auto kind = VoiceKind(parts[0])) return ParseVoice(*kind, parts);
  return std::nullopt;
}

}  // namespace GameLib
