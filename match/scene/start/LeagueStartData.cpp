// Reading the match start response.

#include "match/scene/start/LeagueStartData.h"

#include <optional>
#include <string>

#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "match/sim/RecordRead.h"
#include "match/sim/TeamBtlRecordRead.h"
#include "net/codec/ReadStatus.h"

namespace LeagueGame2 {
namespace {

// Turns a start response into match data, an error or a skip mark. The whole response is first
// walked for overlong texts, then read key by key through StartReader, which keeps its first
// failure while reading goes on. Nested records get a reader or status of their own, whose error
// is handed to the outer reader. Data gathered after a recorded failure is not returned.
constexpr const char* kWho = "start response";

// A text a screen shows: past kMaxShownTextBytes the rest is refused (logged), so that no
// answer can make the match lay out megabytes each frame.
void CapShownText(std::string_view key, std::string& field) {
  if (field.size() <= kMaxShownTextBytes) return;
  engine::LogError("start response: \"" + std::string(key) + "\" is " +
                   std::to_string(field.size()) + " bytes long; only the first " +
                   std::to_string(kMaxShownTextBytes) + " are shown");
  // The cut falls between characters, not inside a multi-byte one, so the kept text can end a few
  // bytes under the bound.
  field = std::string(engine::WholeCharactersPrefix(field, kMaxShownTextBytes));
}

// Every other text of the answer (ids, times, rewards, card records, anything the match's
// parts read of it) is data: one past its bound makes the answer unreadable rather than being
// cut into another value.
constexpr std::size_t kMaxAnswerTextBytes = 16 * 1024;
// The saved match record a resumed match goes on from.
constexpr std::size_t kMaxPlayDataBytes = std::size_t{1} << 20;

// The key path of the first text past its bound, or none. Nesting is bounded by the reader of
// the answer, so the walk's depth is too.
std::optional<std::string> FindOverlongText(const Value& value, const std::string& path) {
  if (const auto text = value.TryGetText()) {
    // The team names are shown, and cut to what shows (CapShownText).
    if (path == "team_name" || path == "league_game_data/target_team_name") return std::nullopt;
    // The larger bound belongs to this exact path, not to the key name. A text of 20,000 bytes
    // passes here, while anywhere else it is over 16,384 and gets reported.
    const bool play_data = path == "league_game_data/play_data_str";
    if (text->size() <= (play_data ? kMaxPlayDataBytes : kMaxAnswerTextBytes)) return std::nullopt;
    return path + " (" + std::to_string(text->size()) + " bytes)";
  }
  if (const Dict* dict = value.TryGetDict()) {
    for (const auto& [key, member] : *dict)
      if (auto found = FindOverlongText(member, path + "/" + key)) return found;
  } else if (const List* list = value.TryGetList()) {
    // List positions join the path like keys, so the error can point at "some_key/3/name".
    for (std::size_t i = 0; i < list->size(); ++i)
      if (auto found = FindOverlongText((*list)[i], path + "/" + std::to_string(i))) return found;
  }
  return std::nullopt;
}

// Keys present must read; the first that does not is the error of the whole response.
class StartReader {
 public:
  // Keeps a reference, so the record has to outlive the reader.
  explicit StartReader(const Dict& d) : _d(d) {}

  // An absent key leaves `field` as it was, so the caller's default stands; a present one that
  // does not read is a failure.
  void Whole(std::string_view key, int32_t& field) {
    if (const Value* v = _d.Find(key)) {
      if (const std::optional<int32_t> n = ReadWholeNumber(*v)) {
        field = *n;
      } else {
        Fail(key, "is not a whole number");
      }
    }
  }
  void Whole(std::string_view key, std::optional<int32_t>& field) {
    int32_t n = 0;
    if (!_d.Contains(key)) return;
    Whole(key, n);
    // Tests for a failure of any key so far, not just this one. The field may then stay empty
    // although its own key was fine, which does no harm because the response is refused anyway.
    if (_error.empty()) field = n;
  }
  // Tolerant flags: anything that does not read counts as `unreadable`.
  bool Flag(std::string_view key, bool absent, bool unreadable) const {
    const Value* v = _d.Find(key);
    if (v == nullptr) return absent;
    const std::optional<int32_t> n = ReadWholeNumber(*v);
    return n ? *n != 0 : unreadable;
  }
  // Cannot fail: a value of another kind is taken in its text form.
  void Text(std::string_view key, std::string& field) const {
    if (const Value* v = _d.Find(key)) field = v->ToText();
  }
  void ShownText(std::string_view key, std::string& field) const {
    Text(key, field);
    CapShownText(key, field);
  }
  // Absent and null both mean "no block" and are no error. A value of another kind records a
  // failure and also gives null, so callers need to test only the pointer.
  const Dict* Block(std::string_view key) {
    const Value* v = _d.Find(key);
    if (v == nullptr || v->IsNull()) return nullptr;
    if (!v->IsDict()) Fail(key, "is not a record");
    return v->TryGetDict();
  }
  void Fail(std::string_view key, std::string_view why) {
    if (_error.empty()) _error = "start response: \"" + std::string(key) + "\" " + std::string(why);
  }
  // For messages from a nested reader, which already carry the "start response" prefix.
  void Fail(std::string why) {
    if (_error.empty()) _error = std::move(why);
  }
  const std::string& error() const { return _error; }

 private:
  const Dict& _d;
  std::string _error;
};

League2GameData ReadGameData(const Dict& d, StartReader& outer) {
  League2GameData g;
  ReadStatus status;
  g.SetData_fromMetaObj(d, status);
  if (!status) outer.Fail("league_game_data", status.error());
  CapShownText("target_team_name", g._target_team_name);
  return g;
}

void ReadDeck(StartReader& read, std::string_view key,
              std::vector<std::shared_ptr<StdChara::CharaDataEx>>& deck) {
  const Dict* cards = read.Block(key);
  if (cards == nullptr) return;
  for (const auto& [name, card] : *cards) {
    // Null cards are dropped without leaving a gap, so deck positions count cards, not keys: with
    // the second of three null, the third card lands at index 1.
    if (card.IsNull()) continue;
    const Dict* record = card.TryGetDict();
    if (record == nullptr) return read.Fail(key, "holds a card that is not a record");
    ReadStatus status;
    auto chara = std::make_shared<StdChara::CharaDataEx>(*record, status);
    if (!status) return read.Fail(key, "holds a card that does not read: " + status.error());
    deck.push_back(std::move(chara));
  }
}

std::optional<LeagueUnionData_Base> ReadUnion(const Dict& d, StartReader& outer) {
  StartReader read(d);
  // Without this key the block counts as no union at all, and its other keys are not even checked.
  if (!d.Contains("legue_type")) return std::nullopt;
  LeagueUnionData_Base u;
  int32_t type = 0;
  read.Whole("id", u._id);
  read.Whole("legue_type", type);
  // Any type but 0 is an expedition.
  u._legue_type = type == 0 ? LeagueUnionData_Base::LEGUE_TYPE::NORMAL
                            : LeagueUnionData_Base::LEGUE_TYPE::EXPEDITION;
  if (const Value* v = d.Find("event_id")) {
    // Tolerant, unlike the keys above: null or an unreadable value gives -1 and no error.
    const std::optional<int32_t> n = v->IsNull() ? std::nullopt : ReadWholeNumber(*v);
    u._event_id = n.value_or(-1);
  }
  if (!read.error().empty()) outer.Fail(read.error());
  return u;
}

}  // namespace

int32_t LeagueStartData::GetEnemyUniformColorType(int32_t player_color_type) const {
  const int32_t target = _league_game_data ? _league_game_data->_target_uniform_color_type : 0;
  // Keeps the two sides apart: target 2 against player 2 gives 6, against player 1 it stays 2.
  // Without game data the target is 0, so a player on 0 also meets 6.
  return target == player_color_type ? 6 : target;
}

LeagueStartRead ReadLeagueStartData(const Dict& response, bool is_tutorial_mode) {
  // Comes before the skip check, so an overlong text refuses even a response that would have
  // skipped the match.
  for (const auto& [key, member] : response) {
    if (const auto overlong = FindOverlongText(member, key)) {
      return {.data = std::nullopt,
              .error = "start response: the text at " + *overlong + " is longer than any it holds",
              .is_skip = false};
    }
  }
  StartReader read(response);
  LeagueStartData s;
  // Absent counts as true but unreadable as false; enable_normal_ai_ver2 below counts as true in
  // both cases.
  s._is_v5120_league_def_uniform = read.Flag("is_v5120_league_def_uniform", true, false);
  if (const Dict* g = read.Block("league_game_data")) {
    s._league_game_data = ReadGameData(*g, read);
    // The mode is trusted only if the block read without error. A skip returns with neither data
    // nor error, so callers have to look at `is_skip`, and the keys below go unread.
    if (read.error().empty() && s._league_game_data->IsSkipGamePlayMode()) {
      return {.data = std::nullopt, .error = {}, .is_skip = true};
    }
  }
  ReadDeck(read, "my_deck_chara_data_ex_meta_ary", s._my_deck);
  ReadDeck(read, "tgt_deck_chara_data_ex_meta_ary", s._tgt_deck);
  if (const Dict* info = read.Block("league_info_data")) {
    StartReader info_read(*info);
    info_read.Whole("cmt_left_chara_id", s._cmt_left_chara_id);
    info_read.Whole("cmt_right_chara_id", s._cmt_right_chara_id);
    info_read.Whole("cmt_type", s._cmt_type);
    info_read.Whole("league_bg_id", s._league_bg_id);
    if (!info_read.error().empty()) read.Fail(info_read.error());
  }
  read.Text("league_man_id", s._league_man_id);
  read.Whole("game_play_mode", s._game_play_mode);
  // Overrides the value just read, yet a present key that does not read still fails the response.
  if (is_tutorial_mode) s._game_play_mode = 0;
  read.Whole("league_ai_lv", s._league_ai_lv);
  read.Whole("league_ai_skill_use_per", s._ai_skill_use_per);
  int32_t rate_1p = 0;
  int32_t rate_2p = 0;
  read.Whole("stamina_rate_1p", rate_1p);
  read.Whole("stamina_rate_2p", rate_2p);
  // Percent to factor: 85 becomes 0.85, and an absent key becomes 0.
  s._stamina_rate_1p = static_cast<float>(rate_1p) * 0.01f;
  s._stamina_rate_2p = static_cast<float>(rate_2p) * 0.01f;
  if (const Dict* u = read.Block("league_union_data")) s._league_data = ReadUnion(*u, read);
  read.Whole("league_key_id", s._league_key_id);
  read.Whole("league_rand_seed", s._league_rand_seed);
  read.Whole("league_game_mode", s._league_game_mode);
  read.Text("bgm_name", s._bgm_name);
  read.ShownText("team_name", s._my_team_name);
  // These two take the response itself, not `read`, so nothing they meet is recorded in its error.
  s._team_btl_data_i = ReadTeamBtlRecord<TeamBtlDataI>(response, "team_btl_data_i", kWho);
  s._team_btl_data_w = ReadTeamBtlRecord<TeamBtlDataW>(response, "team_btl_data_w", kWho);
  if (s._league_game_data) {
    s._is_second_half = s._league_game_data->IsSecondHalf();
    // The first half attacks to the right, the second to the left; without game data both fields
    // keep their defaults.
    s._is_atk_right = !s._is_second_half;
  }
  s._enable_normal_ai_ver2 = read.Flag("enable_normal_ai_ver2", true, true);
  if (!read.error().empty()) return {.data = std::nullopt, .error = read.error(), .is_skip = false};
  return {.data = std::move(s), .error = {}, .is_skip = false};
}

}  // namespace LeagueGame2
