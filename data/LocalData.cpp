/*
 * Moves the settings between the object's fields and an enciphered JSON file. Load deciphers and
 * parses the text, then hands the dictionary to InitMetaData; Save goes the other way through
 * CreateDictionary. One table of keys and member pointers drives both directions for the members
 * stored as text, while the remaining ones are handled by name. The posting link is shared by all
 * instances, so it must be installed before a load for the loaded data to reach the service.
 */
#include "data/LocalData.h"

#include <cctype>
#include <variant>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "foundation/record/NumberText.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/CastMethod.h"

namespace GameLib {

namespace {

constexpr std::string_view kTwitterKey = "twitter_meta_data2";

// Starts with both functions empty, so callers test each one before calling it.
LocalData::PostingLink& InstalledPostingLink() {
  static LocalData::PostingLink link;
  return link;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast keeps the argument in the range tolower accepts; a negative char would be undefined
    // behaviour.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Reads the members of the file, each as its text; the first malformed one stops the read.
class MemberReader {
 public:
  explicit MemberReader(const Dict& data) : _data(data) {}
  bool ok() const { return _ok; }

  // The Field overloads share one pattern: an absent key leaves the field as it is, a good text
  // replaces it, and a bad one leaves it and stops the reader.
  void Field(std::string_view key, int32_t& field) {
    const std::string* text = Text(key);
    if (!text) return;
    if (std::optional<int32_t> v = NumberText::ParseInt32(*text)) {
      field = *v;
    } else {
      Fail(key, "an integer");
    }
  }
  void Field(std::string_view key, float& field) {
    const std::string* text = Text(key);
    if (!text) return;
    float v = 0;
    if (CastMethod::ParseFloat(*text, v)) {
      field = v;
    } else {
      Fail(key, "a number");
    }
  }
  void Field(std::string_view key, bool& field) {
    const std::string* text = Text(key);
    if (!text) return;
    // Case is ignored, so "True" and "true" both pass, while a text such as "1" fails.
    if (EqualsIgnoreCase(*text, "True")) {
      field = true;
    } else if (EqualsIgnoreCase(*text, "False")) {
      field = false;
    } else {
      Fail(key, "True or False");
    }
  }
  // Text that is not an integer leaves the field unchanged.
  std::optional<int32_t> LenientInt(std::string_view key) {
    // A bad text gives none without calling Fail, so the reads after it go on.
    const std::string* text = Text(key);
    return text ? NumberText::ParseInt32(*text) : std::nullopt;
  }

 private:
  const std::string* Text(std::string_view key) {
    // After a failure each key looks absent, which is how one bad member turns the later reads
    // into no-ops.
    const Value* value = _ok ? _data.Find(key) : nullptr;
    if (!value) return nullptr;
    // Kept in the reader so the returned pointer stays valid, but only until the next call
    // overwrites the text.
    _text = value->ToText();
    return &_text;
  }
  void Fail(std::string_view key, const char* expected) {
    engine::LogError("LocalData: \"" + std::string(key) + "\" is not " + expected +
                     "; the load stops there");
    _ok = false;
  }

  // Borrowed, so the dictionary must outlive the reader.
  const Dict& _data;
  std::string _text;
  bool _ok = true;
};

// The members kept as texts, in file order: read and written from this one list.
struct TextMember {
  std::string_view key;
  // The pointer's type picks the Field overload when reading and the MemberText overload when
  // writing.
  std::variant<int32_t LocalData::*, float LocalData::*, bool LocalData::*> field;
};
// The order decides what a failed load keeps: a bad "select_deck_id" leaves the volumes and mutes
// already read in place and skips the entries after it.
constexpr TextMember kTextMembers[] = {
    {"data_ver", &LocalData::_data_ver},
    {"volume_bgm", &LocalData::_volume_bgm},
    {"volume_se", &LocalData::_volume_se},
    {"volume_voice", &LocalData::_volume_voice},
    {"mute_bgm", &LocalData::_mute_bgm},
    {"mute_se", &LocalData::_mute_se},
    {"mute_voice", &LocalData::_mute_voice},
    {"league_hi_speed_mode", &LocalData::_league_hi_speed_mode},
    {"select_deck_id", &LocalData::_select_deck_id},
    {"league_light_draw_mode", &LocalData::_league_light_draw_mode},
    {"league_light_sound_mode", &LocalData::_league_light_sound_mode},
    {"league_team_strategy", &LocalData::_league_team_strategy},
    {"league_enable_sp_action", &LocalData::_league_enable_sp_action},
    {"select_league_id", &LocalData::_select_league_id},
    {"select_exhibition_id", &LocalData::_select_exhibition_id},
    {"select_event_id", &LocalData::_select_event_id},
};

std::string MemberText(int32_t value) {
  return std::to_string(value);
}
std::string MemberText(float value) {
  return Value(value).ToText();
}
// These bools are stored as JSON strings; the ones CreateDictionary sets directly go out as
// literals.
std::string MemberText(bool value) {
  return value ? "True" : "False";
}

}  // namespace

LocalData::LocalData(std::string file_path) : _file_path(std::move(file_path)) {}

void LocalData::SetPostingLink(PostingLink link) {
  InstalledPostingLink() = std::move(link);
}

bool LocalData::Load() {
  // A missing file returns quietly, while the failures below are logged.
  if (!engine::Files::Exists(_file_path)) return false;
  int error = TextUtil::ERROR_NONE;
  const std::string text =
      TextUtil::LoadTextFile_Cryptography(_file_path, Common::DES_PASS(), error);
  if (error != TextUtil::ERROR_NONE) {
    engine::LogError("LocalData: settings file unreadable (error " + std::to_string(error) + ")");
    return false;
  }
  std::optional<Dict> data = Common::JsonData2DictionaryEx(text);
  if (!data) {
    engine::LogError("LocalData: settings file is not a JSON object");
    return false;
  }
  return InitMetaData(*data);
}

bool LocalData::InitMetaData(const Dict& data) {
  MemberReader read(data);
  // Tested before any field is written, so a file without a usable version leaves the object
  // untouched.
  const Value* ver = data.Find("data_ver");
  if (!ver || !NumberText::ParseInt32(ver->ToText())) {
    engine::LogError("LocalData: settings file without a \"data_ver\"");
    return false;
  }
  for (const TextMember& member : kTextMembers) {
    // The visit unwraps the stored member pointer, so this->*field is a plain int32_t, float or
    // bool that selects the overload.
    std::visit([&](auto field) { read.Field(member.key, this->*field); }, member.field);
  }
  // Skipped once a member has failed, so a broken table part neither replaces the link nor reaches
  // the posting service.
  if (read.ok()) {
    if (const Value* link = data.Find(kTwitterKey)) {
      // A value of another type counts as an empty link instead of failing the load.
      _twitter_meta_data = link->IsDict() ? *link->TryGetDict() : Dict();
      if (InstalledPostingLink().set_meta_data) {
        InstalledPostingLink().set_meta_data(_twitter_meta_data);
      }
    }
  }
  read.Field("league_is_half_time_wnd", _league_is_half_time_wnd);
  // Absent or unreadable seconds keep the present value, and so does an earlier failure, because
  // the reader then finds no key.
  if (std::optional<int32_t> seconds = read.LenientInt("league_half_time_wnd_time")) {
    _league_half_time_wnd_time = *seconds;
  }
  // Reset first so that a file without this key gives false; the table's members would keep their
  // old value instead.
  if (read.ok()) _league_is_double_try = false;
  read.Field("is_league_double_try", _league_is_double_try);
  if (read.ok()) {
    // Absent, non-integer and out-of-range values all end as NONE. The range test comes before the
    // cast, so 2 becomes LOGIN, while 3 and -1 are dropped.
    _gpgs_status = GPGS_STATUS::NONE;
    std::optional<int32_t> status = read.LenientInt("gpgs_status");
    if (status && *status >= 0 && *status <= static_cast<int32_t>(GPGS_STATUS::LOGIN)) {
      _gpgs_status = static_cast<GPGS_STATUS>(*status);
    }
  }
  return read.ok();
}

Dict LocalData::CreateDictionary() const {
  Dict d;
  for (const TextMember& member : kTextMembers) {
    std::visit([&](auto field) { d.Set(member.key, MemberText(this->*field)); }, member.field);
  }
  // With the service's function installed, its dictionary is saved and the copy from the last load
  // is ignored.
  d.Set(kTwitterKey, InstalledPostingLink().create_dictionary
                         ? InstalledPostingLink().create_dictionary()
                         : _twitter_meta_data);
  // From here on the values keep their own type instead of becoming text. Reading still works
  // because the reader compares each value's text form.
  d.Set("league_is_half_time_wnd", _league_is_half_time_wnd);
  d.Set("league_half_time_wnd_time", _league_half_time_wnd_time);
  d.Set("is_league_double_try", _league_is_double_try);
  d.Set("gpgs_status", static_cast<int32_t>(_gpgs_status));
  return d;
}

bool LocalData::Save() const {
  std::string error;
  if (!TextUtil::SaveTextFile_Cryptography(
          _file_path, Json::Write(Value(CreateDictionary()), Json::BoolText::Literals),
          Common::DES_PASS(), engine::FileMode::OwnerOnly, &error)) {
    engine::LogError("LocalData: settings not saved: " + error);
    return false;
  }
  return true;
}

}  // namespace GameLib
