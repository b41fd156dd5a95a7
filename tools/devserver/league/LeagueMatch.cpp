// The stand-in's league match answers: the start, its save record, the half and half time.

#include "tools/devserver/league/LeagueMatch.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/league/HalfTimeLineup.h"
#include "tools/devserver/league/MatchStart.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// StartAnswer cuts this head off before it decrypts, and Seal puts it back in front of every
// answer.
constexpr std::string_view kTextHead = "TEXT";
constexpr const char* kGameData = "league_game_data";
constexpr int32_t kStateFirstHalf = 1;
constexpr int32_t kStateSecondHalf = 3;
// 16u << 20 is 16,777,216 bytes, the limit the POST handler in Install holds a body to.
constexpr size_t kMaxBodyBytes = 16u << 20;

// A play mode the match can be played in (manual, semi-automatic, skip, arche AI); else none.
std::optional<int32_t> PlayMode(const Dict& fields) {
  // A mode outside 0 to 3 counts as not sent, so Start falls back to mode 1 instead of refusing
  // the request.
  const auto mode = NumberOf(fields, "play_mode");
  if (!mode || *mode < 0 || *mode > 3) return std::nullopt;
  return static_cast<int32_t>(*mode);
}

// The whole text has to be the number: "12" reads as 12, while "", "12a", "+5" and a value beyond
// 32 bits give none. HalfTimeRecovery relies on this to leave a player alone when her stamina does
// not read.
std::optional<int32_t> WholeNumber(std::string_view text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

Dict Code(int32_t res_code) {
  return Dict{{"res_code", res_code}};
}

}  // namespace

LeagueMatch::LeagueMatch(std::string data_dir, std::string request_password,
                         std::string response_password)
    : _data_dir(std::move(data_dir)),
      _request_password(std::move(request_password)),
      _response_password(std::move(response_password)) {}

LeagueMatch::~LeagueMatch() = default;

// Reads and decrypts the file again for each request, so a changed start answer shows without a
// restart. It touches only members fixed at construction, which is why Answer can call it before
// taking the lock.
std::optional<Dict> LeagueMatch::StartAnswer(std::string* error) const {
  const std::string path = (std::filesystem::path(_data_dir) / START_ANSWER).string();
  std::string why;
  const auto text = engine::Files::ReadText(path, &why);
  std::optional<devserver::Answer> answer = text ? ParseAnswer(*text, &why) : std::nullopt;
  // The head is tested before anything is cut off, so the substr below never starts past the end
  // of a short body.
  if (!answer || !answer->body.starts_with(kTextHead)) {
    if (error)
      *error = path + ": no start answer in the text form" + (why.empty() ? "" : ": " + why);
    return std::nullopt;
  }
  int cipher_error = 0;
  const std::string json = TextUtil::DecryptText(
      std::string_view(answer->body).substr(kTextHead.size()), _response_password, cipher_error);
  // Parsing is tried only when the cipher reported 0. A wrong password and a text that is not a
  // JSON object end in the same error.
  std::optional<Value> value = cipher_error == 0 ? Json::Parse(json, &why) : std::nullopt;
  if (!value || !value->IsDict()) {
    if (error) *error = path + ": the start answer does not open under the response password";
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

// Opens the request's envelope under the request password. An empty envelope is a request without
// fields, not an error; the handlers then fall back to their defaults.
std::optional<Dict> LeagueMatch::Fields(const std::string& envelope, std::string* error) const {
  if (envelope.empty()) return Dict{};
  int cipher_error = 0;
  const std::string json = TextUtil::DecryptText(envelope, _request_password, cipher_error);
  std::string why;
  std::optional<Value> value = cipher_error == 0 ? Json::Parse(json, &why) : std::nullopt;
  if (!value || !value->IsDict()) {
    // Install looks for the words req_data in the error to answer 400 instead of 500, so they have
    // to stay in this text.
    if (error) *error = "\"req_data\" is not a record under the request password";
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

// Reads the tables on first need and keeps them. A failed read leaves _tables empty, so the next
// request tries again. _standing is filled in the same step, so after a non-null return both can
// be dereferenced. The caller holds _mutex.
const LeagueTables* LeagueMatch::Tables(std::string* error) {
  if (!_tables) {
    _tables = LeagueTables::Read(_data_dir, _response_password, error);
    if (!_tables) return nullptr;
    _standing.emplace(_tables->league_data);
    // The rental points the account has towards the chain's reward it fills.
    const Value* points = _tables->result_seed.Find("rental_point_data");
    // Seeds the rental progress only in the read that fills _tables; later calls skip this block
    // and do not put the progress back.
    if (const Dict* seed = points ? points->TryGetDict() : nullptr) {
      _rental_progress = NumberOf(*seed, "before_rental_point").value_or(0);
      _rental_reward_id = static_cast<int32_t>(NumberOf(*seed, "reward_last_id").value_or(0));
    }
  }
  return _tables ? &*_tables : nullptr;
}

// Gathers what the rest of the match needs from the request, with league 1 and division 1 when
// none is named. Start calls Tables first: without the tables there would be no league match id
// and no opponent looked up by her id.
LeagueMatch::Facts LeagueMatch::ReadFacts(const Dict& fields, const Dict& start) const {
  Facts facts;
  if (NumberOf(fields, "league_type") == 1 || fields.Contains("exhibition_id"))
    facts.exhibition_id = static_cast<int32_t>(NumberOf(fields, "exhibition_id").value_or(0));
  facts.league_id = static_cast<int32_t>(NumberOf(fields, "league_id").value_or(1));
  facts.division_id = static_cast<int32_t>(NumberOf(fields, "division_id").value_or(1));
  facts.captain_man_id = static_cast<int32_t>(NumberOf(fields, "captain_man_id").value_or(0));
  // This tests whether an exhibition was chosen, not its number. A request of league_type 1
  // without an exhibition_id is still an exhibition, with id 0.
  if (facts.exhibition_id) {
    char id[16];
    // Exhibition 12 gives "0100120101". The remainder keeps the number to four digits, so 12345 is
    // written as 2345 and the text keeps its ten characters.
    std::snprintf(id, sizeof id, "01%04d0101", *facts.exhibition_id % 10000);
    facts.match_id = id;
  } else if (_standing) {
    facts.match_id = _standing->NextMatchId(facts.league_id, facts.division_id);
  }
  // The opponent the matching announced; a start that names none (a skip) meets the start
  // answer's, as the matching answers know her when they announce her too.
  facts.opponent = StartOpponent(start);
  // The request's target_id comes first, then the owner of the start answer's opponent, then 0. If
  // the tables do not know that id, the start answer's opponent stays.
  const auto target =
      NumberOf(fields, "target_id").value_or(NumberOf(facts.opponent, "owner_user_id").value_or(0));
  if (const Dict* opponent = _tables ? _tables->Opponent(static_cast<int32_t>(target)) : nullptr)
    facts.opponent = *opponent;
  const auto rental = RentalNode(TextOf(fields, "deck_data_json"));
  if (rental) {
    facts.lender_id = rental->first;
    facts.rental_man_id = rental->second;
  }
  return facts;
}

// Builds the user's side from the deck in the request, or else from the kept deck. An empty Dict
// means that WithMatch leaves the canned cards in place; nullopt means that the deck cannot play
// and Start refuses.
std::optional<Dict> LeagueMatch::UserSide(const Dict& fields, int32_t captain_man_id,
                                          std::string* error) const {
  if (!_cards || !_tables) return Dict{};
  // 0 stands for no account here, and the record lookup below then skips its owner check.
  const int32_t user_id = _account ? _account->UserId() : 0;
  std::optional<std::vector<DeckSlot>> slots;
  if (const Value* deck = fields.Find("deck_data_json")) {
    slots = DeckSlots(deck->ToText());
    if (!slots) {
      if (error) *error = "\"deck_data_json\" does not read";
      return std::nullopt;
    }
  } else if (_decks) {
    slots = KeptDeckSlots(DictOf(_decks->Decks().Find(KEPT_DECK_ID)), user_id);
  } else {
    return Dict{};
  }
  // The clock is read once, so every card of the side is looked up for the same moment.
  const int64_t now = _clock();
  // Without a captain named, the first own card flagged one leads the side.
  if (captain_man_id <= 0) {
    // Rentals are passed over, so a lender's card is never picked as captain here. The search
    // stops at the first flagged card in slot order.
    for (const DeckSlot& slot : *slots) {
      const auto items = slot.IsRental() ? std::nullopt : _cards->Record(slot.man_id, now);
      if (items && (*items)[card::kCaptain] == "1") {
        captain_man_id = slot.man_id;
        break;
      }
    }
  }
  // Finds the start record of one slot: a rental's comes ready-made from the tables' "n" text, an
  // own card's is built from the account's record. It captures captain_man_id by reference and so
  // sees the captain found above. None means that there is no such card, and StartSide receives it
  // that way.
  const auto record = [&](const DeckSlot& slot) -> std::optional<std::string> {
    if (slot.IsRental()) {
      const Dict* rental = _tables->RentalCard(slot.owner_id, slot.man_id);
      return rental ? std::optional(TextOf(*rental, "n")) : std::nullopt;
    }
    // A slot that names another owner without being a rental yields no record, even if the account
    // holds a card with the same id.
    const auto items =
        slot.owner_id == user_id || user_id == 0 ? _cards->Record(slot.man_id, now) : std::nullopt;
    if (!items) return std::nullopt;
    return StartRecord(*items, _tables->card_masters, slot.man_id == captain_man_id);
  };
  return StartSide(*slots, record, error);
}

// Lays the running match over a copy of the start answer, so start, continue, half time and result
// all see the same cards, ids and record. _match has to be set: Start stores it first, and Reply
// checks it before the other calls.
Dict LeagueMatch::WithMatch(const Dict& start) const {
  Dict answer = start;
  // Leaving the key alone when the side is empty keeps the canned cards from the start answer.
  if (!_match->own_side.empty()) answer.Set(kOwnCards, _match->own_side);
  const Value* template_data = start.Find(kGameData);
  Dict data = template_data && template_data->IsDict() ? *template_data->TryGetDict() : Dict{};
  // The client gets state 1 for the first half and 3 once the first half has ended.
  data.Set("state", _match->is_second_half ? kStateSecondHalf : kStateFirstHalf);
  data.Set("play_mode", _match->play_mode);
  data.Set("play_data_str", _match->play_data_str);
  const Facts& facts = _match->facts;
  // The id goes both into the game data and to the top level; HalfTimeGameData reads the top-level
  // one.
  if (!facts.match_id.empty()) {
    data.Set("league_man_id", facts.match_id);
    answer.Set("league_man_id", facts.match_id);
  }
  if (const Value* team = facts.opponent.Find("owner_team_name"))
    data.Set("target_team_name", *team);
  answer.Set(kGameData, Value(std::move(data)));
  answer.Set("game_play_mode", _match->play_mode);
  if (_account) {
    answer.Set("team_name", _account->TeamName());
  }
  answer.Set("res_code", 0);
  return answer;
}

// Everything that can refuse the start runs before the new match is stored: tables, line-up,
// ticket, then action points. A refusal after the reset below leaves no match at all, so a
// following continue request gets NO_MATCH_CODE.
Dict LeagueMatch::Start(const std::string& path, const Dict& fields, const Dict& start) {
  std::string why;
  if (!Tables(&why)) return Refused(NO_MATCH_CODE, "The league tables do not read: " + why);
  const bool is_tutorial = path == TUTORIAL_START_PATH;
  Match match;
  // The tutorial is played by hand whatever the request asks for; other starts without a usable
  // mode play in mode 1.
  match.play_mode = is_tutorial ? TUTORIAL_PLAY_MODE : PlayMode(fields).value_or(1);
  match.facts = ReadFacts(fields, start);
  match.facts.is_tutorial = is_tutorial;
  // The match the start replaces ends unplayed.
  _match.reset();
  std::optional<Dict> side = UserSide(fields, match.facts.captain_man_id, &why);
  if (!side) return Refused(BAD_LINEUP_CODE, "The team cannot play: " + why);
  match.own_side = std::move(*side);
  std::optional<Dict> keys;
  // Without an account, or in the tutorial, nothing is charged and no balance keys are added to
  // the answer.
  if (_account && !is_tutorial) {
    const bool is_skip = match.play_mode == SKIP_PLAY_MODE;
    // The ticket is checked before the action points are spent, so a skip refused for want of a
    // ticket costs nothing.
    if (is_skip && _account->ItemCount(SKIP_TICKET_ITEM) < 1)
      return Refused(SHORT_TICKET_CODE, "You hold no skip ticket.");
    const MatchRules rules = Rules(match.facts);
    keys = _account->SpendActionPoints(rules.use_act);
    if (!keys) return Refused(SHORT_ACT_CODE, "Not enough action points to start the match.");
    // A skipped match is played out here: it takes a ticket.
    if (is_skip) keys = _account->SpendItem(SKIP_TICKET_ITEM, 1);
  }
  // The local match is moved from here on; WithMatch reads the stored one.
  _match = std::move(match);
  Dict answer = WithMatch(start);
  // Merged last, so the balance after the spending replaces the same keys of the canned start
  // answer.
  if (keys) {
    for (const auto& [key, value] : *keys) answer.Set(key, value);
  }
  return answer;
}

// An exhibition takes its rules from its own tables, any other match from its league and division.
// Without tables the default rules apply.
MatchRules LeagueMatch::Rules(const Facts& facts) const {
  if (!_tables) return MatchRules{};
  if (facts.exhibition_id)
    return RulesOf(_tables->Exhibition(*facts.exhibition_id),
                   _tables->ExhibitionReward(*facts.exhibition_id));
  return RulesOf(_tables->Division(facts.league_id, facts.division_id),
                 _tables->LeagueReward(facts.league_id, facts.division_id));
}

// Dispatches one request while Answer holds the lock. The order matters: the paths handled above
// the _match check work with no match running, and those below it dereference _match freely.
Dict LeagueMatch::Reply(const std::string& path, const Dict& fields, const Dict& start) {
  if (path == START_PATH || path == TUTORIAL_START_PATH) return Start(path, fields, start);
  if (path == LEAGUE_DATA_PATH || path == EXHIBITION_DATA_PATH) {
    std::string why;
    if (!Tables(&why)) return Refused(NO_MATCH_CODE, "The league tables do not read: " + why);
    return path == LEAGUE_DATA_PATH ? LeagueData() : ExhibitionData();
  }
  if (path == RESET_PATH) {
    std::string why;
    if (!Tables(&why)) return Refused(NO_MATCH_CODE, "The league tables do not read: " + why);
    const auto league_id = NumberOf(fields, "reset_league_id");
    if (!league_id) return Refused(NO_MATCH_CODE, "No league to reset was named.");
    _standing->Reset(static_cast<int32_t>(*league_id));
    return Code(0);
  }
  if (path == TEAM_SIDE_PATH || path == TWEET_REWARD_PATH) {
    std::string why;
    if (!Tables(&why)) return Refused(NO_MATCH_CODE, "The league tables do not read: " + why);
    return TeamBattle(path, fields);
  }
  // Comes before the _match check because the pick belongs to a match that has already ended.
  if (path == EVENT_PICK_PATH)
    return _event_points ? EventPick(fields)
                         : Refused(NO_MATCH_CODE, "No event points wait for a pick.");
  if (path == RESULT_DATA_PATH) {
    return _last_result ? *_last_result
                        : Refused(NO_MATCH_CODE, "No match has ended to show its result.");
  }
  // The branches below rely on this check; a path that has to work between matches belongs above
  // it.
  if (!_match) return Refused(NO_MATCH_CODE, "No league match is in progress.");
  if (path == CONTINUE_PATH) return WithMatch(start);
  if (path == HALFTIME_START_PATH || path == HALFTIME_LINEUP_PATH ||
      path == HALFTIME_RECOVERY_PATH) {
    // Half time opens once the first-half path has set this flag; before that the request is
    // refused and the record stays as it was.
    if (!_match->is_second_half) return Refused(NO_MATCH_CODE, "The first half is not over.");
    const Dict match_start = WithMatch(start);
    if (path == HALFTIME_RECOVERY_PATH) return HalfTimeRecovery(match_start);
    return path == HALFTIME_START_PATH ? HalfTimeStart(match_start) : HalfTimeLineup(fields);
  }
  // WithMatch makes its copy before Finish runs, so that answer does not depend on what Finish
  // does with _match.
  if (path == RESULT_PATH) return Finish(fields, WithMatch(start));
  // The match is dropped without going through Finish, so a cancelled match gets no verdict and no
  // earnings here.
  if (path == CANCEL_PATH) {
    _match.reset();
    Dict answer = Code(0);
    if (const Value* result = fields.Find("result_val")) answer.Set("result_val", *result);
    return answer;
  }
  // The save, the goal and the end of the first half each leave the record to resume from.
  if (const Value* record = fields.Find("play_data_str")) _match->play_data_str = record->ToText();
  // From here WithMatch reports state 3 and the half-time paths answer. A new Match begins with
  // the flag false again.
  if (path == FIRST_HALF_PATH) _match->is_second_half = true;
  Dict answer = Code(0);
  if (path == GOAL_PATH) {
    // The count the client reports stands.
    for (const char* key : {"score_1p", "score_2p"}) {
      // A score that was not sent is left out of the answer rather than set to 0.
      if (const Value* score = fields.Find(key)) answer.Set(key, *score);
    }
  }
  return answer;
}

// The user's cards in start order, the match with its formation and first-half record.
Dict LeagueMatch::HalfTimeStart(const Dict& start) const {
  // The start passed in has been through WithMatch, so the cards are those of the deck being
  // played, or the canned ones when no side was built.
  Dict answer = Code(0);
  if (const Value* cards = start.Find(kOwnCards)) answer.Set("chara_data_ary", *cards);
  answer.Set(kGameData, Value(HalfTimeGameData(start)));
  answer.Set("is_enable_field_position_change", "1");
  return answer;
}

// The match as half time reads it: its id, formation and the record the second half resumes.
Dict LeagueMatch::HalfTimeGameData(const Dict& start) const {
  Dict data;
  if (const Value* id = start.Find("league_man_id")) data.Set("league_man_id", *id);
  const Value* formation = start.Find("my_formation_data");
  // A missing formation, or one that is not a record, falls back to formation 1 below.
  const Value* formation_id =
      formation && formation->IsDict() ? formation->TryGetDict()->Find("formation_id") : nullptr;
  data.Set("select_formation_id", formation_id ? *formation_id : Value(1));
  data.Set("play_data_str", _match->play_data_str);
  // The record comes from _match and not from start, so a change made during the same request is
  // already in it.
  return data;
}

// The hearts are taken and each of the user's players (own cards and rentals) gets a quarter
// of her stamina back, to at most her maximum, in the record the second half resumes.
Dict LeagueMatch::HalfTimeRecovery(const Dict& start) {
  // Works in three steps whose order matters: the saved record is checked, then the hearts are
  // taken, then the players are changed. A first half saved without players is therefore refused
  // before anything is paid.
  std::string why;
  std::optional<Value> record = Json::Parse(_match->play_data_str, &why);
  // This pointer and those in players point into record, so the edits below land in it directly.
  // The record must not be reassigned before it is written back.
  Value* found = record && record->IsDict() ? record->TryGetDict()->Find("player_ary") : nullptr;
  // The client saves the team as a list in member order; a keyed object reads the same.
  std::vector<Dict*> players;
  if (List* list = found ? found->TryGetList() : nullptr) {
    // An entry that is not a record gives a null pointer here; the loop over the players skips it.
    for (Value& player : *list) players.push_back(player.TryGetDict());
  } else if (Dict* keyed = found ? found->TryGetDict() : nullptr) {
    // The loop sees the entries as const, so each is looked up again by its key to get one that
    // can be changed.
    for (const auto& [key, player] : *keyed) players.push_back(keyed->Find(key)->TryGetDict());
  }
  if (!found || (!found->IsList() && !found->IsDict())) {
    return Refused(NO_PLAYERS_CODE, "The first half was saved without its players.");
  }
  // Without a heart spender the recovery is free and adds no balance keys; only a spender that
  // returns none refuses it.
  std::optional<Dict> keys = Dict{};
  if (_spend_hearts) keys = _spend_hearts(RECOVERY_HEARTS);
  if (!keys) {
    return Refused(SHORT_HEARTS_CODE, "Not enough Nova Hearts to restore stamina.");
  }
  const std::set<std::string> owners = OwnerIds(start);
  for (Dict* player : players) {
    if (!player) continue;
    const bool is_users =
        owners.contains(TextOf(*player, "owner_user_id")) || TextOf(*player, "is_rental") == "1";
    const auto stamina = WholeNumber(TextOf(*player, "stamina"));
    const auto most = WholeNumber(TextOf(*player, "stamina_max"));
    // Opponents keep their stamina, and a player whose stamina or maximum is not a whole number is
    // left unchanged.
    if (!is_users || !stamina || !most) continue;
    // The division drops the fraction: with a maximum of 90 the share is 22, so 50 becomes 72, and
    // 80 stops at 90.
    const int32_t restored = std::min(*most, *stamina + *most * RECOVERY_PERCENT / 100);
    // The larger value is kept, so a player already above her maximum, say 95 of 90, stays at 95.
    // It is stored as text, the form it was read in.
    player->Set("stamina", std::to_string(std::max(*stamina, restored)));
  }
  // Has to come before HalfTimeGameData below, which answers with the record kept in _match; the
  // start passed in still carries the old one.
  _match->play_data_str = Json::Write(*record, Json::BoolText::Literals);
  Dict answer = std::move(*keys);
  answer.Set("res_code", 0);
  answer.Set(kGameData, Value(HalfTimeGameData(start)));
  return answer;
}

// The line-up goes into the record the second half resumes from.
Dict LeagueMatch::HalfTimeLineup(const Dict& fields) {
  // Both the line-up and the saved record have to read before anything changes. If either fails,
  // the kept record stays as it was and why says which reader stopped.
  std::string why;
  const std::optional<Dict> lineup = ReadHalfTimeLineup(TextOf(fields, "member_change_data"), &why);
  std::optional<Value> record = lineup ? Json::Parse(_match->play_data_str, &why) : std::nullopt;
  if (!record || !record->IsDict()) {
    return Refused(BAD_LINEUP_CODE, "The line-up cannot be kept: " + why);
  }
  record->TryGetDict()->Set("member_change_data", Value(*lineup));
  _match->play_data_str = Json::Write(*record, Json::BoolText::Literals);
  return Code(0);
}

// Applies the stamp, if one is set, then writes and encrypts under the response password. Refusals
// from Reply pass through here too, so the client opens them like any other answer.
std::string LeagueMatch::Seal(const Dict& fields, const Dict& answer) const {
  const std::string json =
      Json::Write(Value(_stamp ? _stamp(fields, answer) : answer), Json::BoolText::Literals);
  return std::string(kTextHead) + TextUtil::EncryptText(json, _response_password).value_or("");
}

// Gives nullopt only when the envelope or the start answer cannot be read. Tables that do not read
// come back as a sealed refusal with its own res_code.
std::optional<std::string> LeagueMatch::Answer(const std::string& path, const std::string& envelope,
                                               std::string* error) {
  const std::optional<Dict> fields = Fields(envelope, error);
  if (!fields) return std::nullopt;
  const std::optional<Dict> start = StartAnswer(error);
  if (!start) return std::nullopt;
  // Held through Reply and Seal, so requests change the match one at a time. The stamp, the clock
  // and the heart spender run under it; since the mutex is not recursive, none of them may call
  // back into this object's locking methods.
  std::lock_guard lock(_mutex);
  return Seal(*fields, Reply(path, *fields, *start));
}

void LeagueMatch::SetHeartSpender(HeartSpender spender) {
  std::lock_guard lock(_mutex);
  _spend_hearts = std::move(spender);
}

// Setting an account also replaces the heart spender, so a separate SetHeartSpender only lasts
// when it is called afterwards. A null account leaves the previous spender in place.
void LeagueMatch::SetAccount(std::shared_ptr<AccountStore> account) {
  std::lock_guard lock(_mutex);
  _account = std::move(account);
  if (_account) {
    // The closure holds its own shared pointer, so the account lives at least as long as this
    // spender.
    _spend_hearts = [account = _account](int64_t hearts) { return account->SpendHearts(hearts); };
  }
}

void LeagueMatch::SetCards(std::shared_ptr<CharaStore> cards) {
  std::lock_guard lock(_mutex);
  _cards = std::move(cards);
}

void LeagueMatch::SetDecks(std::shared_ptr<DeckStore> decks) {
  std::lock_guard lock(_mutex);
  _decks = std::move(decks);
}

void LeagueMatch::SetResultCounter(ResultCounter counter) {
  std::lock_guard lock(_mutex);
  _count_result = std::move(counter);
}

void LeagueMatch::SetEventPoints(std::shared_ptr<EventPoints> points) {
  std::lock_guard lock(_mutex);
  _event_points = std::move(points);
}

void LeagueMatch::SetPresentSender(PresentSender send_present) {
  std::lock_guard lock(_mutex);
  _send_present = std::move(send_present);
}

void LeagueMatch::SetStamp(Stamp stamp) {
  std::lock_guard lock(_mutex);
  _stamp = std::move(stamp);
}

// UserSide calls the clock without testing it, so the function given here must not be empty.
void LeagueMatch::SetClock(Clock clock) {
  std::lock_guard lock(_mutex);
  _clock = std::move(clock);
}

int64_t LeagueMatch::WinPointsEarned() const {
  std::lock_guard lock(_mutex);
  return _win_points_earned;
}

// Returns a copy taken under the lock. It is empty both when no match is running and when the
// match has not been saved yet.
std::string LeagueMatch::SavedRecord() const {
  std::lock_guard lock(_mutex);
  return _match ? _match->play_data_str : std::string();
}

// The handlers keep a pointer to this object, so it has to outlive the server's use of them.
void LeagueMatch::Install(httplib::Server& server) {
  const auto answer = [this](const httplib::Request& req, const httplib::Params& form,
                             httplib::Response& res) {
    std::string error;
    const auto field = form.find("req_data");
    // A request without the field passes an empty envelope, which Fields reads as no fields.
    const std::string envelope = field == form.end() ? std::string() : field->second;
    if (std::optional<std::string> body = Answer(req.path, envelope, &error)) {
      res.set_content(*body, "text/plain");
      return;
    }
    // An unreadable envelope is the client's error, 400; a start answer that cannot be read is the
    // server's, 500.
    res.status = error.find("req_data") != std::string::npos ? 400 : 500;
    res.set_content(error + "\n", "text/plain");
  };
  // The body is read here, not by the server: its own form reader refuses bodies over 8 KB,
  // and a save record is larger.
  const auto post = [answer](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& reader) {
    std::string body;
    const bool is_whole = reader([&body](const char* data, size_t length) {
      // Checked before the append, so the body never grows past the limit. Returning false stops
      // the reading, and the request ends in the 413 below.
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
    // Splits and decodes the form text as the library does for a query string. It lives in
    // httplib's detail namespace, not its public interface, so check this call when the library is
    // updated.
    httplib::detail::parse_query_text(body, form);
    answer(req, form, res);
  };
  // A GET carries the envelope in its query, which the library has already parsed, so no body is
  // read.
  const auto get = [answer](const httplib::Request& req, httplib::Response& res) {
    answer(req, req.params, res);
  };
  for (const char* path :
       {START_PATH, TUTORIAL_START_PATH, CONTINUE_PATH, SAVE_PATH, GOAL_PATH, FIRST_HALF_PATH,
        RESULT_PATH, CANCEL_PATH, RESULT_DATA_PATH, LEAGUE_DATA_PATH, EXHIBITION_DATA_PATH,
        HALFTIME_START_PATH, HALFTIME_LINEUP_PATH, HALFTIME_RECOVERY_PATH, TEAM_SIDE_PATH,
        TWEET_REWARD_PATH, RESET_PATH, EVENT_PICK_PATH}) {
    // Each path answers both methods alike. A path that Reply handles is only reached when it is
    // in the list above.
    server.Get(path, get);
    server.Post(path, post);
  }
}

}  // namespace devserver
