// The stand-in's account transfer setting and the title's take-over check.

#include "tools/devserver/social/TakeOver.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>

#include "tools/devserver/AccountStore.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/MasterTime.h"

namespace devserver {
namespace {

// Keeps at most one transfer setting for the account: an id, a time limit and a salted hash of the
// password. Set makes it, Reset renews its password and limit, Search shows it without the
// password, and a successful Check hands out the account's record and uses the setting up. A
// lapsed setting counts as none. The four requests share the setting and the day's failure count
// under one mutex, and the private helpers that read the setting rely on the caller holding it.
constexpr size_t kIdLength = 8;
constexpr size_t kMinPassword = 6;
constexpr size_t kMaxPassword = 12;
// Making and checking a hash must use the same count; a setting hashed with another one would no
// longer match its password.
constexpr int kHashRounds = 20000;
// "takeover_error": a wrong id or password, and checks refused for the rest of the day.
constexpr int32_t kWrongPair = 1;
constexpr int32_t kTooManyTries = 2;

// Plain ASCII ranges, so the result does not depend on the locale and bytes of other encodings are
// refused.
bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A transfer id the client makes up: eight lower-case letters or digits.
bool IsTransferId(std::string_view id) {
  // Capitals are refused here, which is why IsLetterOrDigit does not serve.
  return id.size() == kIdLength && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
         });
}

// What the transfer window accepts: 6 to 12 ASCII letters, digits or spaces, one letter or digit
// at least.
bool IsAllowedPassword(std::string_view password) {
  // "ab 123" passes; six spaces have the right length and characters but fail the last test.
  return password.size() >= kMinPassword && password.size() <= kMaxPassword &&
         std::all_of(password.begin(), password.end(),
                     [](char c) { return IsLetterOrDigit(c) || c == ' '; }) &&
         std::any_of(password.begin(), password.end(), IsLetterOrDigit);
}

// The limit as the client shows such dates: "yyyy/MM/dd HH:mm:ss".
std::string LimitText(int64_t limit) {
  std::string text = TimeText(limit);
  std::replace(text.begin(), text.end(), '-', '/');
  return text;
}

// Turns LimitText's slashes back into the dashes ReadTime takes, working on its own copy of the
// text.
std::optional<int64_t> ReadLimit(std::string text) {
  std::replace(text.begin(), text.end(), '/', '-');
  return ReadTime(text);
}

}  // namespace

// A canned setting brings only its id and limit; no password is hashed for it. A date that does
// not read becomes limit 0, which Holds takes as long past.
TakeOver::TakeOver(const Dict& search, std::shared_ptr<AccountStore> account, Clock clock)
    : _account(std::move(account)), _clock(std::move(clock)) {
  const Dict& canned = DictOf(search.Find("setting"));
  if (canned.empty()) return;
  Setting setting;
  setting.id = TextOf(canned, "id");
  setting.limit = ReadLimit(TextOf(canned, "take_over_date")).value_or(0);
  _setting = std::move(setting);
}

// Reset's fields carry the prefix "re_" ("re_user_id", "re_takeover_key"), the others' none. A
// missing user id equals no account id.
bool TakeOver::IsAccount(const Dict& fields, std::string_view prefix) const {
  const std::string p(prefix);
  return NumberOf(fields, p + "user_id") == _account->UserId() &&
         TextOf(fields, p + "takeover_key") == _account->TakeOverKey();
}

// Draws a new salt for each password, so the same password gives a different hash the next time.
// Only the hash is kept. On failure `setting` may be half filled, so callers pass a local one and
// store it only after success.
bool TakeOver::KeepPassword(Setting& setting, std::string_view password) const {
  if (!IsAllowedPassword(password) || RAND_bytes(setting.salt.data(), setting.salt.size()) != 1)
    return false;
  setting.has_password =
      PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), setting.salt.data(),
                        static_cast<int>(setting.salt.size()), kHashRounds, EVP_sha256(),
                        static_cast<int>(setting.hash.size()), setting.hash.data()) == 1;
  return setting.has_password;
}

// The cheap tests come first: without a kept password, or with one longer than could have been
// set, no hash is worked out. CRYPTO_memcmp takes the same time wherever the hashes differ.
bool TakeOver::IsPassword(const Setting& setting, std::string_view password) const {
  std::array<unsigned char, 32> hash{};
  return setting.has_password && password.size() <= kMaxPassword &&
         PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), setting.salt.data(),
                           static_cast<int>(setting.salt.size()), kHashRounds, EVP_sha256(),
                           static_cast<int>(hash.size()), hash.data()) == 1 &&
         CRYPTO_memcmp(hash.data(), setting.hash.data(), hash.size()) == 0;
}

// True up to and including the second of the limit. Other methods must see this hold before they
// read through `_setting`.
bool TakeOver::Holds() const {
  return _setting && _setting->limit >= _clock();
}

// Needs a setting in place; Set and Reset call it right after storing one.
Dict TakeOver::Kept() const {
  return Dict{{"res_code", 0}, {"take_over_date", LimitText(_setting->limit)}};
}

Dict TakeOver::Search(const Dict& fields) const {
  std::lock_guard lock(_mutex);
  if (!IsAccount(fields, "")) return Refused(REFUSED_CODE, "That is not this account.");
  // Having no setting is not an error: the answer just lacks the "setting" key.
  if (!Holds()) return Dict{{"res_code", 0}};
  return Dict{
      {"res_code", 0},
      {"setting", Dict{{"id", _setting->id}, {"take_over_date", LimitText(_setting->limit)}}}};
}

Dict TakeOver::Set(const Dict& fields) {
  std::lock_guard lock(_mutex);
  if (!IsAccount(fields, "")) return Refused(REFUSED_CODE, "That is not this account.");
  // A setting still in force must go through Reset, while a lapsed one may be replaced here.
  if (Holds()) return Refused(REFUSED_CODE, "The account has a transfer setting already.");
  const std::string id = TextOf(fields, "set_id");
  if (!IsTransferId(id)) return Refused(REFUSED_CODE, "The transfer ID is not valid.");
  Setting setting;
  setting.id = id;
  setting.limit = _clock() + LIMIT_DAYS * kDaySeconds;
  if (!KeepPassword(setting, TextOf(fields, "set_pass")))
    return Refused(REFUSED_CODE, "Improper data entered.");
  // Stored last, so a refused id or password leaves the earlier state untouched.
  _setting = std::move(setting);
  return Kept();
}

Dict TakeOver::Reset(const Dict& fields) {
  std::lock_guard lock(_mutex);
  if (!IsAccount(fields, "re_")) return Refused(REFUSED_CODE, "That is not this account.");
  if (!Holds() || TextOf(fields, "re_set_id") != _setting->id)
    return Refused(REFUSED_CODE, "The account has no such transfer setting.");
  // The copy keeps the id while the limit starts again from now and the password is replaced. The
  // old password stops working only when the copy is stored.
  Setting setting = *_setting;
  setting.limit = _clock() + LIMIT_DAYS * kDaySeconds;
  if (!KeepPassword(setting, TextOf(fields, "re_set_pass")))
    return Refused(REFUSED_CODE, "Improper data entered.");
  _setting = std::move(setting);
  return Kept();
}

Dict TakeOver::Check(const Dict& fields) {
  std::lock_guard lock(_mutex);
  const int64_t today = DayStart(_clock());
  // The first check of another day starts the count again.
  if (_failure_day != today) {
    _failure_day = today;
    _failures = 0;
  }
  // Once the day's failures are used up, even the right pair is refused, and the password is not
  // looked at.
  if (_failures >= MAX_FAILURES) return Dict{{"res_code", 0}, {"takeover_error", kTooManyTries}};
  // The order matters: Holds guards the reads of `_setting`, and a wrong id skips the slow hash. A
  // lapsed setting, a wrong id and a wrong password all count as a failure and get the same
  // answer.
  if (!Holds() || TextOf(fields, "set_id") != _setting->id ||
      !IsPassword(*_setting, TextOf(fields, "set_pass"))) {
    ++_failures;
    return Dict{{"res_code", 0}, {"takeover_error", kWrongPair}};
  }
  // Handed over: the setting is used up.
  _setting.reset();
  return Dict{{"res_code", 0},
              {"takeover_error", 0},
              {"get_take_over_user_data", _account->UserRecord()},
              {"minigameHeart", 0}};
}

// Unlike a later setter, the constructor takes the clock here, so it is there before any route can
// call Holds. The four handlers share one object and so one setting and one failure count.
std::shared_ptr<TakeOver> InstallTakeOverRoutes(const RouteKit& kit) {
  const auto search = kit.Canned(TakeOver::SEARCH_ANSWER);
  if (!search) return nullptr;
  auto take_over = std::make_shared<TakeOver>(*search, kit.account, kit.clock);
  kit.Route(TakeOver::SEARCH_PATH,
            [take_over](const Dict& fields) { return take_over->Search(fields); });
  kit.Route(TakeOver::SET_PATH, [take_over](const Dict& fields) { return take_over->Set(fields); });
  kit.Route(TakeOver::RESET_PATH,
            [take_over](const Dict& fields) { return take_over->Reset(fields); });
  kit.Route(TakeOver::CHECK_PATH,
            [take_over](const Dict& fields) { return take_over->Check(fields); });
  return take_over;
}

}  // namespace devserver
