// The stand-in's league match answers and its one save record.

#include "tools/devserver/LeagueMatch.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HalfTimeLineup.h"

namespace devserver {
namespace {

// StartAnswer refuses a body without this head and cuts it off before decrypting; Seal puts it
// back in front of the encrypted answer. The head itself is never encrypted.
constexpr std::string_view kTextHead = "TEXT";
constexpr const char* kGameData = "league_game_data";
constexpr const char* kOwnCards = "my_deck_chara_data_ex_meta_ary";
// The "state" a start or continue answer carries; Match::is_second_half picks between the two.
constexpr int32_t kStateFirstHalf = 1;
constexpr int32_t kStateSecondHalf = 3;
// 16u << 20 is 16,777,216 bytes, the most a posted match request may hold.
constexpr size_t kMaxBodyBytes = 16u << 20;

std::string Text(const Dict& fields, std::string_view key) {
  const Value* v = fields.Find(key);
  return v ? v->ToText() : std::string();
}

// A play mode the match can be played in (manual, semi-automatic, skip, arche AI); else none.
std::optional<int32_t> PlayMode(const Dict& fields) {
  // The whole text must be the number: "2" gives 2, while an empty text, "2x", "-1" and "4" give
  // none. Reply then falls back to mode 1.
  const std::string text = Text(fields, "play_mode");
  int32_t mode = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mode);
  if (ec != std::errc() || end != text.data() + text.size() || mode < 0 || mode > 3)
    return std::nullopt;
  return mode;
}

// Reads a text that is a whole number from end to end. "85" gives 85; "85.5" stops at the point
// and gives none, as do an empty text and a number too large for 32 bits. HalfTimeRecovery skips a
// player whose stamina does not read this way.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The owners of the user's cards in the start answer (each card's text begins with its
// owner's user id).
std::set<std::string> OwnerIds(const Dict& start) {
  std::set<std::string> owners;
  const Value* cards = start.Find(kOwnCards);
  // The conditional yields a temporary Dict, which the range-for keeps alive until the loop ends.
  // A missing or differently shaped deck therefore gives no owners.
  for (const auto& [key, card] : cards && cards->IsDict() ? cards->AsDict() : Dict()) {
    const std::string text = card.IsDict() ? Text(card.AsDict(), "n") : std::string();
    // A text "2001,7,3" gives "2001"; one without a comma is taken whole, because substr accepts
    // npos as its length. Cards of the same owner fall together in the set.
    if (!text.empty()) owners.insert(text.substr(0, text.find(',')));
  }
  return owners;
}

Dict Code(int32_t res_code) {
  return Dict{{"res_code", res_code}};
}

// The result of a finished match as the hand-off reads it: the client's result and score,
// the sample rewards, two level-ups, an injury, rental points and the day's first win.
Dict ResultAnswer(const Dict& fields) {
  Dict result;
  const Value* result_val = fields.Find("result_val");
  // The client's own verdict and count stand.
  const Value* verdict = fields.Find("result");
  // A request without "result" is answered with 0, while a missing "score" is left out of the
  // answer altogether.
  result.Set("result", Value(verdict ? verdict->AsInt32(0) : 0));
  if (const Value* score = fields.Find("score")) result.Set("score", *score);
  result.Set("game_type", Value(0));
  // From here on the values are fixed samples: they do not depend on the reported result or on the
  // match that was played.
  result.Set("reward_g", Value("100,20,5"));
  result.Set("reward_fan", Value("30,0,0"));
  result.Set("reward_exp", Value("10,0,0"));
  result.Set("reward_join", Value("2,7,1"));
  result.Set("reward_win", Value("3,0,500"));
  result.Set("reward_event_special", Value("3,501,5,1,10,12,15,150"));
  result.Set("reward_event_point", Value("15"));
  result.Set("rental_point_log_id", Value(1));
  result.Set("rental_point_log_data", Value(Dict{{"before", Value(40)}, {"after", Value(65)}}));
  result.Set("chara_exp", Value("101,80,100|102,10,50|103,10,40"));
  result.Set("chara_level_up", Value("101,1"));
  result.Set("chara_injury", Value("102,1"));
  result.Set("owner_level_up", Value("1"));
  result.Set("game_play_mode", Value("1,100"));
  result.Set("game_first_win", Value("1,200"));
  Dict answer = Code(0);
  // Handed back as it came, beside the result data and not inside it.
  if (result_val) answer.Set("result_val", *result_val);
  answer.Set("result_success_flg", Value(1));
  answer.Set("league_game_result_data", Value(std::move(result)));
  answer.Set("friend_data", Value(Dict{{"0", Value(Dict{{"user_id", Value(2002)},
                                                        {"lv", Value(6)},
                                                        {"user_name", Value("Rival")},
                                                        {"user_friend_num", Value(3)},
                                                        {"user_friend_max", Value(30)}})}}));
  return answer;
}

}  // namespace

LeagueMatch::LeagueMatch(std::string data_dir, std::string request_password,
                         std::string response_password)
    : _data_dir(std::move(data_dir)),
      _request_password(std::move(request_password)),
      _response_password(std::move(response_password)) {}

// Reads, unwraps, decrypts and parses the canned answer afresh on each call, so an edited file
// takes effect with the next request. Each step runs only if the one before it succeeded, and a
// failure gives nullopt with the file's path in `error`.
std::optional<Dict> LeagueMatch::StartAnswer(std::string* error) const {
  const std::string path = (std::filesystem::path(_data_dir) / START_ANSWER).string();
  std::string why;
  const auto text = engine::Files::ReadText(path, &why);
  std::optional<devserver::Answer> answer = text ? ParseAnswer(*text, &why) : std::nullopt;
  // `why` stays empty when the file reads well but its body lacks the head, so the message adds
  // the reason only when there is one.
  if (!answer || !answer->body.starts_with(kTextHead)) {
    if (error)
      *error = path + ": no start answer in the text form" + (why.empty() ? "" : ": " + why);
    return std::nullopt;
  }
  int cipher_error = 0;
  const std::string json = TextUtil::DecryptText(
      std::string_view(answer->body).substr(kTextHead.size()), _response_password, cipher_error);
  std::optional<Value> value = cipher_error == 0 ? Json::Parse(json, &why) : std::nullopt;
  if (!value || !value->IsDict()) {
    if (error) *error = path + ": the start answer does not open under the response password";
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

// Opens the request envelope into its fields. No envelope means no fields and is not an error, so
// a bare GET of a match path still gets an answer.
std::optional<Dict> LeagueMatch::Fields(const std::string& envelope, std::string* error) const {
  if (envelope.empty()) return Dict{};
  int cipher_error = 0;
  const std::string json = TextUtil::DecryptText(envelope, _request_password, cipher_error);
  std::string why;
  std::optional<Value> value = cipher_error == 0 ? Json::Parse(json, &why) : std::nullopt;
  if (!value || !value->IsDict()) {
    // Install looks for the word "req_data" in this message to answer 400 instead of 500; keep the
    // word when rewording it.
    if (error) *error = "\"req_data\" is not a record under the request password";
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

// Decides the answer and moves the match along; Answer calls it with _mutex held. The start paths
// come first because they need no match, and everything below the _match check may dereference it.
Dict LeagueMatch::Reply(const std::string& path, const Dict& fields, const Dict& start) {
  // Start and continue share this: a copy of the canned answer in which only the state, play mode
  // and saved record of the game data, the outer play mode and the code are set. The rest, such as
  // the decks, stays as the file has it.
  const auto with_game_data = [&start](const Match& match) {
    Dict answer = start;
    const Value* template_data = start.Find(kGameData);
    Dict data = template_data && template_data->IsDict() ? *template_data->TryGetDict() : Dict{};
    data.Set("state", match.is_second_half ? kStateSecondHalf : kStateFirstHalf);
    data.Set("play_mode", match.play_mode);
    data.Set("play_data_str", match.play_data_str);
    answer.Set(kGameData, Value(std::move(data)));
    answer.Set("game_play_mode", match.play_mode);
    answer.Set("res_code", 0);
    return answer;
  };
  if (path == START_PATH || path == TUTORIAL_START_PATH) {
    // The tutorial ignores the requested mode. For a normal start a missing mode, or one such as
    // "7", becomes 1.
    const int32_t play_mode =
        path == TUTORIAL_START_PATH ? TUTORIAL_PLAY_MODE : PlayMode(fields).value_or(1);
    // A start replaces a match still in progress, and its saved record goes with it.
    _match = Match{.is_second_half = false, .play_mode = play_mode, .play_data_str = {}};
    return with_game_data(*_match);
  }
  if (!_match) {
    Dict answer = Code(NO_MATCH_CODE);
    answer.Set("err_message", "No league match is in progress.");
    return answer;
  }
  if (path == CONTINUE_PATH) return with_game_data(*_match);
  if (path == HALFTIME_START_PATH || path == HALFTIME_LINEUP_PATH ||
      path == HALFTIME_RECOVERY_PATH) {
    // Only the end of the first half sets this flag, so half-time requests sent before it are
    // refused and leave the record as it was.
    if (!_match->is_second_half) {
      Dict answer = Code(NO_MATCH_CODE);
      answer.Set("err_message", "The first half is not over.");
      return answer;
    }
    if (path == HALFTIME_RECOVERY_PATH) return HalfTimeRecovery(start);
    return path == HALFTIME_START_PATH ? HalfTimeStart(start) : HalfTimeLineup(fields);
  }
  if (path == RESULT_PATH) {
    // Once the result is answered there is nothing to continue: requests other than a start get
    // NO_MATCH_CODE until the next one.
    _match.reset();
    return ResultAnswer(fields);
  }
  if (path == CANCEL_PATH) {
    _match.reset();
    Dict answer = Code(0);
    if (const Value* result = fields.Find("result_val")) answer.Set("result_val", *result);
    return answer;
  }
  // The save, the goal and the end of the first half each leave the record to resume from.
  if (const Value* record = fields.Find("play_data_str")) _match->play_data_str = record->ToText();
  // The next continue answer now carries state 3 instead of 1, and the half-time paths open. The
  // record was stored just above, so half time works on the one sent with this request.
  if (path == FIRST_HALF_PATH) _match->is_second_half = true;
  Dict answer = Code(0);
  if (path == GOAL_PATH) {
    // The count the client reports stands.
    for (const char* key : {"score_1p", "score_2p"}) {
      // A score the request does not name is left out of the answer.
      if (const Value* score = fields.Find(key)) answer.Set(key, *score);
    }
  }
  return answer;
}

// The user's cards in start order, the match with its formation and first-half record.
Dict LeagueMatch::HalfTimeStart(const Dict& start) const {
  Dict answer = Code(0);
  if (const Value* cards = start.Find(kOwnCards)) answer.Set("chara_data_ary", *cards);
  answer.Set(kGameData, Value(HalfTimeGameData(start)));
  answer.Set("is_enable_field_position_change", "1");
  return answer;
}

// The match as half time reads it: its id, formation and the record the second half resumes.
Dict LeagueMatch::HalfTimeGameData(const Dict& start) const {
  // Needs a match in progress, which Reply has checked for its callers.
  Dict data;
  if (const Value* id = start.Find("league_man_id")) data.Set("league_man_id", *id);
  const Value* formation = start.Find("my_formation_data");
  const Value* formation_id =
      formation && formation->IsDict() ? formation->TryGetDict()->Find("formation_id") : nullptr;
  // Formation 1 stands in when the start answer names none.
  data.Set("select_formation_id", formation_id ? *formation_id : Value(1));
  data.Set("play_data_str", _match->play_data_str);
  return data;
}

// The hearts are taken and each of the user's players (own cards and rentals) gets a quarter
// of her stamina back, to at most her maximum, in the record the second half resumes.
Dict LeagueMatch::HalfTimeRecovery(const Dict& start) {
  // The order matters: the players are looked up before the hearts are spent, so a record without
  // them costs nothing, and the stamina changes only after the payment went through.
  std::string why;
  std::optional<Value> record = Json::Parse(_match->play_data_str, &why);
  // `found` and the pointers collected below lead into `record`, so changes made through them
  // appear when it is written back. It must stay alive and unmoved until then.
  Value* found = record && record->IsDict() ? record->TryGetDict()->Find("player_ary") : nullptr;
  // The client saves the team as a list in member order; a keyed object reads the same.
  std::vector<Dict*> players;
  if (List* list = found ? found->TryGetList() : nullptr) {
    // An entry that is not an object gives a null pointer, which the stamina loop passes over.
    for (Value& player : *list) players.push_back(player.TryGetDict());
  } else if (Dict* keyed = found ? found->TryGetDict() : nullptr) {
    for (const auto& [key, player] : *keyed) players.push_back(keyed->Find(key)->TryGetDict());
  }
  if (!found || (!found->IsList() && !found->IsDict())) {
    Dict answer = Code(NO_PLAYERS_CODE);
    answer.Set("err_message", "The first half was saved without its players.");
    return answer;
  }
  // Starts as an empty Dict, not as none, so that without a spender the recovery goes ahead free
  // of charge. None can then only mean that the account holds too few hearts.
  std::optional<Dict> keys = Dict{};
  // Runs with _mutex held, so the spender must not call back into this object's locking methods:
  // std::mutex cannot be locked twice by one thread.
  if (_spend_hearts) keys = _spend_hearts(RECOVERY_HEARTS);
  if (!keys) {
    Dict answer = Code(SHORT_HEARTS_CODE);
    answer.Set("err_message", "Not enough Nova Hearts to restore stamina.");
    return answer;
  }
  const std::set<std::string> owners = OwnerIds(start);
  for (Dict* player : players) {
    if (!player) continue;
    // A rental belongs to another user, so her owner id is not among the deck's owners; the
    // "is_rental" mark brings her in.
    const bool is_users = owners.contains(Text(*player, "owner_user_id")) ||
                          Text(*player, "is_rental") == "1";
    const auto stamina = WholeNumber(Text(*player, "stamina"));
    const auto most = WholeNumber(Text(*player, "stamina_max"));
    if (!is_users || !stamina || !most) continue;
    // The share is taken from the maximum and rounded down. With 40 of 130, 130 * 25 / 100 is 32
    // and the result 72; with 120 of 130 the sum 152 is cut to 130.
    const int32_t restored = std::min(*most, *stamina + *most * RECOVERY_PERCENT / 100);
    // Stamina already above the maximum is kept: 140 of 130 would be cut to 130, and max puts 140
    // back. The number is written as text.
    player->Set("stamina", std::to_string(std::max(*stamina, restored)));
  }
  // Must come before HalfTimeGameData below, which answers with this stored record.
  _match->play_data_str = Json::Write(*record, Json::BoolText::Literals);
  // The spender's balance keys form the base of the answer; the code is set after them so that it
  // stands.
  Dict answer = std::move(*keys);
  answer.Set("res_code", 0);
  answer.Set(kGameData, Value(HalfTimeGameData(start)));
  return answer;
}

// The line-up goes into the record the second half resumes from.
Dict LeagueMatch::HalfTimeLineup(const Dict& fields) {
  std::string why;
  // `why` carries the reason of whichever step failed, since the record is parsed only when the
  // line-up reads. On a failure the stored record stays unchanged.
  const std::optional<Dict> lineup = ReadHalfTimeLineup(Text(fields, "member_change_data"), &why);
  std::optional<Value> record = lineup ? Json::Parse(_match->play_data_str, &why) : std::nullopt;
  if (!record || !record->IsDict()) {
    Dict answer = Code(BAD_LINEUP_CODE);
    answer.Set("err_message", "The line-up cannot be kept: " + why);
    return answer;
  }
  // The line-up lives only inside the record, so a later request that brings its own
  // "play_data_str" replaces it too.
  record->TryGetDict()->Set("member_change_data", Value(*lineup));
  _match->play_data_str = Json::Write(*record, Json::BoolText::Literals);
  return Code(0);
}

// The reverse of StartAnswer's opening steps: write the JSON, encrypt it under the response
// password and put the plain head in front.
std::string LeagueMatch::Seal(const Dict& answer) const {
  const std::string json = Json::Write(Value(answer), Json::BoolText::Literals);
  return std::string(kTextHead) + TextUtil::EncryptText(json, _response_password).value_or("");
}

// The envelope is opened first and the start answer read next, both outside the lock, as they
// touch only constant members. A request that fails in either step leaves the match as it was.
std::optional<std::string> LeagueMatch::Answer(const std::string& path, const std::string& envelope,
                                               std::string* error) {
  const std::optional<Dict> fields = Fields(envelope, error);
  if (!fields) return std::nullopt;
  const std::optional<Dict> start = StartAnswer(error);
  if (!start) return std::nullopt;
  std::lock_guard lock(_mutex);
  return Seal(Reply(path, *fields, *start));
}

void LeagueMatch::SetHeartSpender(HeartSpender spender) {
  std::lock_guard lock(_mutex);
  _spend_hearts = std::move(spender);
}

// Gives a copy taken under the lock, and an empty text also when no match is in progress.
std::string LeagueMatch::SavedRecord() const {
  std::lock_guard lock(_mutex);
  return _match ? _match->play_data_str : std::string();
}

void LeagueMatch::Install(httplib::Server& server) {
  // The handlers hold `this`, so this object must outlive the server's use of them.
  const auto answer = [this](const httplib::Request& req, const httplib::Params& form,
                             httplib::Response& res) {
    std::string error;
    const auto field = form.find("req_data");
    // A missing field becomes an empty envelope, which Fields takes as a request without fields.
    const std::string envelope = field == form.end() ? std::string() : field->second;
    if (std::optional<std::string> body = Answer(req.path, envelope, &error)) {
      res.set_content(*body, "text/plain");
      return;
    }
    res.status = error.find("req_data") != std::string::npos ? 400 : 500;
    res.set_content(error + "\n", "text/plain");
  };
  // The body is read here, not by the server: its own form reader refuses bodies over 8 KB,
  // and a save record is larger.
  const auto post = [answer](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& reader) {
    std::string body;
    const bool is_whole = reader([&body](const char* data, size_t length) {
      // Tested before the piece is added, so the body never grows past the limit; returning false
      // ends the reading.
      if (body.size() + length > kMaxBodyBytes) return false;
      body.append(data, length);
      return true;
    });
    if (!is_whole) {
      res.status = 413;
      res.set_content("a match request is at most " + std::to_string(kMaxBodyBytes) + " bytes\n",
                      "text/plain");
      return;
    }
    httplib::Params form;
    // The body has the same form as a query string, so httplib's query parser fills the fields. It
    // belongs to the library's internal `detail` namespace, so check it when updating httplib.
    httplib::detail::parse_query_text(body, form);
    answer(req, form, res);
  };
  const auto get = [answer](const httplib::Request& req, httplib::Response& res) {
    answer(req, req.params, res);
  };
  // Each path answers GET and POST alike; the two differ only in where the fields are read from.
  for (const char* path :
       {START_PATH, TUTORIAL_START_PATH, CONTINUE_PATH, SAVE_PATH, GOAL_PATH, FIRST_HALF_PATH, RESULT_PATH, CANCEL_PATH,
        HALFTIME_START_PATH, HALFTIME_LINEUP_PATH, HALFTIME_RECOVERY_PATH}) {
    server.Get(path, get);
    server.Post(path, post);
  }
}

}  // namespace devserver
