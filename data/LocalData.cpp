#include "data/LocalData.h"

#include <cctype>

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

LocalData::PostingLink& InstalledPostingLink() {
  static LocalData::PostingLink link;
  return link;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

const char* BoolText(bool v) {
  return v ? "True" : "False";
}

// Reads the members of the file, each as its text; the first malformed one stops the read.
class MemberReader {
 public:
  explicit MemberReader(const Dict& data) : _data(data) {}
  bool ok() const { return _ok; }

  void Int(std::string_view key, int32_t& field) {
    const std::string* text = Text(key);
    if (!text) return;
    if (std::optional<int32_t> v = NumberText::ParseInt32(*text)) {
      field = *v;
    } else {
      Fail(key, "an integer");
    }
  }
  void Float(std::string_view key, float& field) {
    const std::string* text = Text(key);
    if (!text) return;
    float v = 0;
    if (CastMethod::ParseFloat(*text, v)) {
      field = v;
    } else {
      Fail(key, "a number");
    }
  }
  void Bool(std::string_view key, bool& field) {
    const std::string* text = Text(key);
    if (!text) return;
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
    const std::string* text = Text(key);
    return text ? NumberText::ParseInt32(*text) : std::nullopt;
  }

 private:
  const std::string* Text(std::string_view key) {
    const Value* value = _ok ? _data.Find(key) : nullptr;
    if (!value) return nullptr;
    _text = value->ToText();
    return &_text;
  }
  void Fail(std::string_view key, const char* expected) {
    engine::LogError("LocalData: \"" + std::string(key) + "\" is not " + expected +
                     "; the load stops there");
    _ok = false;
  }

  const Dict& _data;
  std::string _text;
  bool _ok = true;
};

}  // namespace

LocalData::LocalData(std::string file_path) : _file_path(std::move(file_path)) {}

void LocalData::SetPostingLink(PostingLink link) {
  InstalledPostingLink() = std::move(link);
}

bool LocalData::Load() {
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
  const Value* ver = data.Find("data_ver");
  if (!ver || !NumberText::ParseInt32(ver->ToText())) {
    engine::LogError("LocalData: settings file without a \"data_ver\"");
    return false;
  }
  read.Int("data_ver", _data_ver);
  read.Float("volume_bgm", _volume_bgm);
  read.Float("volume_se", _volume_se);
  read.Float("volume_voice", _volume_voice);
  read.Bool("mute_bgm", _mute_bgm);
  read.Bool("mute_se", _mute_se);
  read.Bool("mute_voice", _mute_voice);
  read.Bool("league_hi_speed_mode", _league_hi_speed_mode);
  read.Int("select_deck_id", _select_deck_id);
  read.Bool("league_light_draw_mode", _league_light_draw_mode);
  read.Bool("league_light_sound_mode", _league_light_sound_mode);
  read.Int("league_team_strategy", _league_team_strategy);
  read.Bool("league_enable_sp_action", _league_enable_sp_action);
  read.Int("select_league_id", _select_league_id);
  read.Int("select_exhibition_id", _select_exhibition_id);
  read.Int("select_event_id", _select_event_id);
  if (read.ok()) {
    if (const Value* link = data.Find(kTwitterKey)) {
      _twitter_meta_data = link->IsDict() ? *link->TryGetDict() : Dict();
      if (InstalledPostingLink().set_meta_data) {
        InstalledPostingLink().set_meta_data(_twitter_meta_data);
      }
    }
  }
  read.Bool("league_is_half_time_wnd", _league_is_half_time_wnd);
  if (std::optional<int32_t> seconds = read.LenientInt("league_half_time_wnd_time")) {
    _league_half_time_wnd_time = *seconds;
  }
  if (read.ok()) _league_is_double_try = false;
  read.Bool("is_league_double_try", _league_is_double_try);
  if (read.ok()) {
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
  d.Set("data_ver", std::to_string(_data_ver));
  d.Set("volume_bgm", Value(_volume_bgm).ToText());
  d.Set("volume_se", Value(_volume_se).ToText());
  d.Set("volume_voice", Value(_volume_voice).ToText());
  d.Set("mute_bgm", BoolText(_mute_bgm));
  d.Set("mute_se", BoolText(_mute_se));
  d.Set("mute_voice", BoolText(_mute_voice));
  d.Set("league_hi_speed_mode", BoolText(_league_hi_speed_mode));
  d.Set("select_deck_id", std::to_string(_select_deck_id));
  d.Set("league_light_draw_mode", BoolText(_league_light_draw_mode));
  d.Set("league_light_sound_mode", BoolText(_league_light_sound_mode));
  d.Set("league_team_strategy", std::to_string(_league_team_strategy));
  d.Set("league_enable_sp_action", BoolText(_league_enable_sp_action));
  d.Set("select_league_id", std::to_string(_select_league_id));
  d.Set("select_exhibition_id", std::to_string(_select_exhibition_id));
  d.Set("select_event_id", std::to_string(_select_event_id));
  d.Set(kTwitterKey, InstalledPostingLink().create_dictionary
                         ? InstalledPostingLink().create_dictionary()
                         : _twitter_meta_data);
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
