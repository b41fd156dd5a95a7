// The stand-in server's deck store and its save route.

#include "tools/devserver/routes/DeckRoutes.h"

#include <httplib.h>

#include <charconv>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "tools/devserver/DevServer.h"

namespace devserver {
namespace {

// Keeps the account's decks in memory and carries them in and out of encrypted messages. A save
// goes from OpenEnvelope through ApplyDeckDataList, which turns the client's text members into
// typed records, and leaves through SealTextAnswer with the decks as they then stand. The login
// handlers share that same store, so a login after a save shows the saved decks. Readers report
// failure as false or an empty optional and hand the reason to Fail, which accepts a null error
// pointer. The store's mutex guards the decks, since the HTTP server may run handlers on several
// threads at once.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The whole text has to be the number: "12" gives 12 and "-1" gives -1, while "12a", " 12", "+12"
// and a value too large for int give none. Comparing the end pointer is what refuses trailing
// characters, as from_chars alone would accept the "12" of "12a".
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "101,102,-1" as a list record {"0": 101, ...}; none when a piece is no whole number or the
// list is longer than `limit`. The empty text is the empty list.
std::optional<Dict> IdList(std::string_view text, size_t limit) {
  Dict list;
  size_t index = 0;
  // Takes one piece per turn from the front. "101,,102" is refused at its empty middle piece, but
  // "101," ends the loop after the comma and gives one id.
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const auto id = WholeNumber(text.substr(0, comma));
    // Checked before the id is stored, so a list of exactly `limit` ids passes and the next one
    // refuses the whole text.
    if (!id || index >= limit) return std::nullopt;
    list.Set(std::to_string(index++), *id);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return list;
}

// Copies the text out, so the result does not depend on the record's lifetime. A missing member
// and one that gives no text look the same to the caller.
std::optional<std::string> TextMember(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  const auto text = value ? value->TryGetText() : std::nullopt;
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

// One member of "deck_data_list" as a kept deck record, keyed by its deck id.
bool ReadSavedDeck(const Value& value, std::pair<std::string, Dict>* out, std::string* error) {
  const Dict* record = value.TryGetDict();
  if (!record) return Fail(error, "a deck is not an object");
  const auto id_text = TextMember(*record, "deck_id");
  // The id arrives as text ("3") and is kept as a number (3); the text form built from that number
  // becomes the key, so "03" and "3" name the same deck.
  const auto deck_id = id_text ? WholeNumber(*id_text) : std::nullopt;
  if (!deck_id || *deck_id < 1 || *deck_id > DeckStore::kMaxDeckId)
    return Fail(error, "deck_id is not a deck number 1..8");
  const auto formation_text = TextMember(*record, "formation_id");
  const auto formation = formation_text ? WholeNumber(*formation_text) : std::nullopt;
  const auto members = TextMember(*record, "deck_man_id_ary");
  const auto bench = TextMember(*record, "bench_man_id_ary");
  // An absent member gives no list and fails the check below, while an empty text gives an empty
  // list and passes.
  auto member_list = members ? IdList(*members, DeckStore::kStarters) : std::nullopt;
  auto bench_list = bench ? IdList(*bench, DeckStore::kBench) : std::nullopt;
  if (!formation || !member_list || !bench_list)
    return Fail(error, "deck " + std::to_string(*deck_id) + " has a bad formation or id list");
  *out = {std::to_string(*deck_id), Dict{{"deck_id", *deck_id},
                                         {"formation_id", *formation},
                                         {"member_list", std::move(*member_list)},
                                         {"bench_list", std::move(*bench_list)},
                                         {"open_flg", 0}}};
  return true;
}

}  // namespace

// Works in two passes: the first reads the decks into a local vector without the lock, the second
// stores them under it. Storing inside the first pass would leave half a save behind when a later
// deck is refused. Decks the save does not mention stay as they were.
bool DeckStore::ApplyDeckDataList(std::string_view json, std::string* error) {
  const auto value = Json::Parse(json);
  const Dict* saved = value ? value->TryGetDict() : nullptr;
  if (!saved) return Fail(error, "deck_data_list is not a JSON object");
  std::vector<std::pair<std::string, Dict>> decks;
  // The outer key is not used; a deck's place comes from its own "deck_id".
  for (const auto& [key, deck] : *saved) {
    std::pair<std::string, Dict> kept;
    if (!ReadSavedDeck(deck, &kept, error)) return false;
    decks.push_back(std::move(kept));
  }
  std::lock_guard lock(_mutex);
  for (auto& [deck_id, deck] : decks) _decks.Set(deck_id, std::move(deck));
  return true;
}

// Returns a copy made under the lock, so the caller can build an answer while another save changes
// the store.
Dict DeckStore::Decks() const {
  std::lock_guard lock(_mutex);
  return _decks;
}

std::optional<Dict> OpenEnvelope(const httplib::Request& req, const std::string& password,
                                 std::string* error) {
  // The body is parsed here by hand as form text, independent of the request's own parsed
  // parameters.
  httplib::Params params;
  httplib::detail::parse_query_text(req.body, params);
  const auto field = params.find("req_data");
  if (field == params.end()) {
    Fail(error, "no req_data field");
    return std::nullopt;
  }
  int failure = 0;
  const std::string json = TextUtil::DecryptText(field->second, password, failure);
  // Parsing is tried only when the cipher reported no failure; both kinds of failure then end in
  // the same message.
  auto value = failure == 0 ? Json::Parse(json) : std::nullopt;
  if (!value || !value->IsDict()) {
    Fail(error, "req_data does not open");
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

// On success the status is left untouched. When the cipher refuses, the body is a plain message
// without the "TEXT" head.
void SealTextAnswer(const Dict& answer, const std::string& response_password,
                    httplib::Response& res) {
  // The client parses answers as JSON: booleans go out as its literals.
  const auto body = TextUtil::EncryptText(Json::Write(Value(answer), Json::BoolText::Literals),
                                          response_password);
  if (!body) {
    res.status = 500;
    res.set_content("the answer cipher refused the answer\n", "text/plain");
    return;
  }
  res.set_content("TEXT" + *body, "text/plain");
}

// The handler outlives this call, so it holds its own copies of the passwords and of `answer`.
// `path` is kept as a bare pointer and must stay valid as long as the server, as a string constant
// does. `answer` can run on several threads at once, so whatever state it shares needs its own
// lock.
void RouteSealed(httplib::Server& server, const char* path, const std::string& request_password,
                 const std::string& response_password, std::function<Dict(const Dict&)> answer) {
  server.Post(path, [path, request_password, response_password, answer = std::move(answer)](
                        const httplib::Request& req, httplib::Response& res) {
    std::string why;
    const auto fields = OpenEnvelope(req, request_password, &why);
    if (!fields) {
      res.status = 400;
      res.set_content(std::string(path) + ": " + why + "\n", "text/plain");
      return;
    }
    SealTextAnswer(answer(*fields), response_password, res);
  });
}

// Opens a canned file in steps: read the text, split it with ParseAnswer, check the head, decrypt
// the rest, parse the JSON. `why` stays empty when the file parses but its body lacks the head,
// and the message then leaves out the bracketed reason.
std::optional<Dict> ReadCannedAnswer(const std::string& data_dir, const std::string& path,
                                     const std::string& response_password, std::string* error) {
  constexpr std::string_view kTextHead = "TEXT";
  const std::string file = data_dir + "/" + path;
  std::string why;
  const auto text = engine::Files::ReadText(file, &why);
  const auto answer = text ? ParseAnswer(*text, &why) : std::nullopt;
  if (!answer || !std::string_view(answer->body).starts_with(kTextHead)) {
    Fail(error, file + ": not a canned text answer" + (why.empty() ? "" : " (" + why + ")"));
    return std::nullopt;
  }
  int failure = 0;
  // The head was checked above, so cutting its four characters cannot run past the end of the
  // body.
  const std::string json = TextUtil::DecryptText(
      std::string_view(answer->body).substr(kTextHead.size()), response_password, failure);
  auto value = failure == 0 ? Json::Parse(json) : std::nullopt;
  if (!value || !value->IsDict()) {
    Fail(error, file + ": the answer does not open");
    return std::nullopt;
  }
  return std::move(*value->TryGetDict());
}

// Builds the store first and routes afterwards, so a null result means that no route was added.
// The handlers share ownership of the store, which therefore lives on even if the caller drops the
// returned pointer.
std::shared_ptr<DeckStore> InstallDeckRoutes(const RouteKit& kit, LoginPatch patch_login) {
  const auto login = kit.Canned(DeckStore::LOGIN_ANSWER);
  const Value* decks = login ? login->Find("deck_data") : nullptr;
  if (!decks || !decks->IsDict()) {
    // Reported only when the login did read; without a login this function adds no message of its
    // own.
    if (login) kit.Fail(std::string(DeckStore::LOGIN_ANSWER) + ": no \"deck_data\" object");
    return nullptr;
  }
  auto store = std::make_shared<DeckStore>(*decks->TryGetDict());
  // The logins always carry the stand-in's time: a starting client's game clock reads it.
  const auto seal = [kit](const Dict& answer, httplib::Response& res, bool is_login = false) {
    SealTextAnswer(kit.Stamped(answer, is_login), kit.response_password, res);
  };
  kit.server->Post(DeckStore::SAVE_PATH, [store, request_password = kit.request_password, seal](
                                             const httplib::Request& req, httplib::Response& res) {
    std::string why;
    const auto fields = OpenEnvelope(req, request_password, &why);
    const Value* list = fields ? fields->Find("deck_data_list") : nullptr;
    const auto text = list ? list->TryGetText() : std::nullopt;
    // `why` is already set when the envelope did not open; this covers an envelope that opened
    // without a usable list.
    if (!text && why.empty()) why = "no deck_data_list";
    if (!text || !store->ApplyDeckDataList(*text, &why)) {
      res.status = 400;
      res.set_content(std::string(DeckStore::SAVE_PATH) + ": " + why + "\n", "text/plain");
      return;
    }
    // The decks are read back under a second lock, so the answer may already include another save
    // made in between.
    seal(Dict{{"res_code", 0}, {"deck_data", store->Decks()}}, res);
  });
  // Makes a login handler around one canned answer; the returning login and the new account share
  // it and differ only in that answer.
  const auto answer_as_login = [store, seal, patch_login](Dict canned) {
    return [store, seal, patch_login, canned = std::move(canned)](const httplib::Request&,
                                                                  httplib::Response& res) {
      // Works on a fresh copy per request, so one login's patches do not leak into the next. The
      // patch runs after the decks are set and can therefore still change them.
      Dict answer = canned;
      answer.Set("deck_data", store->Decks());
      if (patch_login) patch_login(answer);
      seal(answer, res, true);
    };
  };
  kit.server->Post(DeckStore::LOGIN_PATH, answer_as_login(*login));
  // Receives the reason but is not passed on: without this canned answer the route is left out and
  // the installation still succeeds.
  std::string no_create_user;
  if (const auto create_user = ReadCannedAnswer(kit.data_dir, DeckStore::CREATE_USER_ANSWER,
                                                kit.response_password, &no_create_user)) {
    kit.server->Post(DeckStore::CREATE_USER_PATH, answer_as_login(*create_user));
  }
  return store;
}

}  // namespace devserver
