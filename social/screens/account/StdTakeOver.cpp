/*
 * Carries an account transfer's values to the web server and works out what goes with them. Each
 * request takes one path: MakeRequest prepares it, the caller fills its fields, and Start attaches
 * the callbacks and sends it. Setting a password and re-setting it share Send and differ only in
 * path and field prefix. Send does not check the password, so a caller runs IsSendablePassword
 * first. The only state kept here is the static _limit_date, which each Send overwrites.
 */
#include "social/screens/account/StdTakeOver.h"

#include <openssl/rand.h>

#include <memory>

#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpRequest2.h"

namespace TakeOver {

namespace {

std::shared_ptr<HttpRequest2> MakeRequest(const char* path) {
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::GetWebServerURL(path));
  request->SetChkTokenFlg(true);
  return request;
}

void Start(const std::shared_ptr<HttpRequest2>& request, StdTakeOver::Callback fail,
           StdTakeOver::Callback success) {
  // The callbacks go in before the connection starts, so even an immediate answer finds them in
  // place.
  request->SetCallBack(std::move(fail), std::move(success));
  request->ConnectionWithRequest();
}

bool IsLeapYear(int year) {
  // Century years count only when 400 divides them: 2000 is a leap year, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsAsciiPunctuation(unsigned char c) {
  // The four ranges are the gaps around the digits, capitals and small letters. The space, 0x20,
  // lies just below the first range.
  return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
         (c >= 0x7B && c <= 0x7E);
}

}  // namespace

void StdTakeOver::exeTakeOverSetingSearch(Callback fail, Callback success) {
  auto request = MakeRequest(SEARCH_PATH);
  request->Field().Set("user_id", Value(UserData::GetUserId()));
  request->Field().Set("takeover_key", Value(UserData::GetTakeOverKey()));
  request->Field().Set("now_date", Value(TimeManager::GetNowTime(TimeManager::kStandardFormat)));
  Start(request, std::move(fail), std::move(success));
}

std::string StdTakeOver::Send(const char* path, const char* prefix, const std::string& id,
                              const std::string& pass, Callback fail, Callback success) {
  // The clock is read once, so the limit in the request and the one returned stem from the same
  // moment.
  const DateTime limit = AddMonths(TimeManager::GetNowDateTime(), TAKE_OVER_LIMIT);
  // The prefix goes before every field name: "re_" turns "set_id" into "re_set_id", and "" leaves
  // it as it is.
  const std::string p(prefix);
  auto request = MakeRequest(path);
  request->Field().Set(p + "set_id", Value(id));
  request->Field().Set(p + "set_pass", Value(pass));
  request->Field().Set(p + "user_id", Value(UserData::GetUserId()));
  request->Field().Set(p + "takeover_key", Value(UserData::GetTakeOverKey()));
  request->Field().Set(p + "limit", Value(limit.Format(TimeManager::kStandardFormat)));
  Start(request, std::move(fail), std::move(success));
  // Kept as soon as the request is started, whatever the answer: this is the limit asked for, not
  // one the server has confirmed.
  _limit_date = limit.Format("yyyy/MM/dd HH:mm:ss");
  return _limit_date;
}

std::string StdTakeOver::exeTakeOver(const std::string& id, const std::string& pass, Callback fail,
                                     Callback success) {
  return Send(SET_PATH, "", id, pass, std::move(fail), std::move(success));
}

std::string StdTakeOver::exeReTakeOver(const std::string& id, const std::string& pass,
                                       Callback fail, Callback success) {
  return Send(RESET_PATH, "re_", id, pass, std::move(fail), std::move(success));
}

bool StdTakeOver::CheckEn(std::string_view text) {
  // Any byte above 0x7F is part of a character that is not ASCII: this covers the full-width
  // letters, digits, colon, hyphen and the ideographic space as well.
  bool has_alnum = false;
  for (const char ch : text) {
    // Plain char may be signed; without the cast a byte such as 0xE3 would be negative and slip
    // past the 0x7F test.
    const auto c = static_cast<unsigned char>(ch);
    if (c > 0x7F || IsAsciiPunctuation(c)) return false;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      has_alnum = true;
    }
  }
  // False for an empty text or one of spaces alone.
  return has_alnum;
}

bool StdTakeOver::IsSendablePassword(std::string_view text) {
  // Bytes can stand for characters here because CheckEn turns down everything outside ASCII.
  const auto size = static_cast<int32_t>(text.size());
  return CheckEn(text) && size >= MIN_LENGTH && size <= MAX_LENGTH;
}

std::optional<std::string> StdTakeOver::MakeTakeOverId() {
  // The largest multiple of the alphabet's size that fits a byte: bytes at or above it are
  // drawn again, so no character comes up more often than another.
  constexpr unsigned kAlphabet = ID_CHARACTERS.size();
  // With 35 characters this is 256 / 35 * 35 = 245. Bytes 245 to 255 are skipped; otherwise the
  // first 11 characters would each have 8 byte values and the rest 7.
  constexpr unsigned kLimit = 256 / kAlphabet * kAlphabet;
  std::string id;
  while (id.size() < ID_LENGTH) {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
      engine::LogError("StdTakeOver: the random source failed; no transfer id made");
      return std::nullopt;
    }
    for (const unsigned char b : bytes) {
      // A round draws 16 bytes for at most 8 characters, so the surplus is passed over once the id
      // is full; a byte of 37 gives index 2.
      if (b >= kLimit || id.size() == ID_LENGTH) continue;
      id.push_back(ID_CHARACTERS[b % kAlphabet]);
    }
  }
  return id;
}

DateTime StdTakeOver::AddMonths(const DateTime& from, int months) {
  // Counts months from year 0 with January as 0, so the year carries by itself. 31 August 2023
  // plus 6 is 2023 * 12 + 7 + 6 = 24289, which is year 2024, month 2, and the day drops from 31 to
  // 29.
  const int total = from.Year() * 12 + (from.Month() - 1) + months;
  const int year = total / 12;
  const int month = total % 12 + 1;
  const int day = std::min(from.Day(), DaysInMonth(year, month));
  const auto date = DateTime::FromParts(year, month, day);
  if (!date) {
    engine::LogError("StdTakeOver: the limit date leaves the calendar");
    return from;
  }
  // FromParts got only a date, so the time of day of `from` is added back.
  return date->Add(from - from.Date());
}

}  // namespace TakeOver
