// The system step of every server response: the system keys in their fixed order. Each key
// is read completely before anything is applied, so a malformed key fails the step without
// half of it applied; the steps before it stay applied (the request layer then drops the
// answer as unreadable).

#include <string>
#include <string_view>

#include "core/StartupAssetHooks.h"
#include "core/game/GameMgr.h"
#include "core/system/SystemKeys.h"
#include "data/flags/FlagManager.h"
#include "data/flags/LocalFlags.h"
#include "data/master/MasterRowRead.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/device/PushNotificationManager.h"
#include "net/device/URLSchemeReader.h"
#include "net/request/HttpRequest2.h"

namespace GameLib {

namespace {

namespace rr = MasterRowRead;

// Off until SetAllowDebugTime turns it on. The switch is shared by the whole program and not tied
// to one GameMgr.
bool& AllowDebugTime() {
  static bool allow = false;
  return allow;
}

// Builds the error text with the key in quotes in front, for example "local_flag": malformed flag
// entry.
ReadStatus Failed(std::string_view key, std::string why) {
  ReadStatus status;
  status.Fail("\"" + std::string(key) + "\": " + why);
  return status;
}

ReadStatus ApplyTimer(const Dict& res) {
  ReadStatus status;
  const int32_t squad_sec = rr::ParsedInt(res, "set_timer", std::nullopt, status);
  if (!status) return status;
  TimeManager::SetBaseTime(TimeManager::ConvToDatetimeFromSquadSec(squad_sec));
  return status;
}

ReadStatus ApplyDebugTime(const Dict& res) {
  ReadStatus status;
  const float offs = rr::ParsedFloat(res, "dbg_time_offs", std::nullopt, status);
  const int32_t base = rr::ParsedInt(res, "dbg_time_base", std::nullopt, status);
  const float scale = rr::ParsedFloat(res, "dbg_time_scale", std::nullopt, status);
  if (!status) return status;
  // The three values are parsed before the switch is looked at, so a malformed one fails the step
  // even where debug time is not allowed.
  if (AllowDebugTime()) TimeManager::SetTimeOffset(offs, base, scale);
  return status;
}

ReadStatus ApplyLocalFlags(const Value& value) {
  const auto flags = LocalFlags::ParseServerFlags(value.ToText());
  if (!flags) return Failed("local_flag", "malformed flag entry");
  LocalFlags::SetFlags(*flags);
  return {};
}

ReadStatus ApplyCacheValidTime(const Value& value) {
  const std::optional<DateTime> time = TimeManager::TryString2DateTime(value.ToText());
  if (!time) return Failed(HttpRequest2::ReqCacheValidTimeKey, "not a date: " + value.ToText());
  UserInfo& info = *UserInfo::GetInstance();
  // Only a strictly later time clears the cache. With 12:00 stored, an answer of 12:00 or earlier
  // does nothing, while 12:01 clears the cache and is stored, so repeating that answer does not
  // clear it again.
  if (info.LocalCacheValidTime < *time) {
    StartupAssetHooks::Get().ClearDataCache();
    info.LocalCacheValidTime = *time;
  }
  return {};
}

}  // namespace

void GameMgr::SetAllowDebugTime(bool allow) {
  AllowDebugTime() = allow;
}

ReadStatus GameMgr::UpdateSystemRespons(const Dict& res) {
  ReadStatus status;
  auto run = [&status](ReadStatus step) {
    // Only the first failure is kept. The result is false as soon as anything has failed, and the
    // callers below then return at once, so no later step runs.
    if (status && !step) status = std::move(step);
    return status.ok();
  };
  UserDataManager& user_data = *UserDataManager::GetInstance();
  // Comes before "udres", so data sets sent in the same answer are applied after the clearing and
  // not wiped by it.
  if (const Value* v = res.Find("memory_clear"); v && !user_data.ApplyMemoryClear(v->ToText())) {
    return Failed("memory_clear", "not a list of data types: " + v->ToText());
  }
  if (const Value* v = res.Find("udres"); v && !user_data.ApplyUdres(*v)) {
    return Failed("udres", "not a dictionary of data sets");
  }
  if (res.Contains("set_timer") && !run(ApplyTimer(res))) return status;
  if (res.Contains("dbg_time_offs") && !run(ApplyDebugTime(res))) return status;
  if (const Value* v = res.Find("user_data2");
      v && !UserData::UpdateUserDataFromServerRes(v->ToText())) {
    return Failed("user_data2", "malformed status record");
  }
  if (const Value* v = res.Find(HttpRequest2::UserInfoKey)) {
    // The club block is read first, so a malformed one leaves the counters untouched too.
    std::optional<SystemKeys::ClubBlock> club;
    // The club keys lie in the response itself, not inside the "user_info" value. They are looked
    // at only when that value is present, so this key has no effect on its own.
    if (res.Contains("req_update_notice_info")) {
      club = SystemKeys::ReadClubBlock(res, status);
      if (!status) return status;
    }
    if (!UserInfo::GetInstance()->SetUserInfo(v->ToText())) {
      return Failed(HttpRequest2::UserInfoKey, "malformed counter record");
    }
    // Applied after the counters, because ApplyClubBlock compares the received levels with those
    // UserInfo holds at that moment.
    if (club) SystemKeys::ApplyClubBlock(*club, *UserInfo::GetInstance());
  }
  if (const Value* v = res.Find("local_flag"); v && !run(ApplyLocalFlags(*v))) return status;
  if (res.Contains("update_review")) {
    // Read into a local first, so a failed read leaves the stored ReviewFlg alone.
    const int32_t flg = rr::TypedInt(res, "update_review", std::nullopt, status);
    if (!status) return status;
    UserInfo::GetInstance()->ReviewFlg = flg;
  }
  // A null counts as absent here, so it does not overwrite what was released before.
  if (const Value* v = res.Find("release_adv"); v && !v->IsNull()) {
    UserInfo::GetInstance()->SetReleaseAdv(v->ToText());
  }
  if (res.Contains(HttpRequest2::ResponseNotificationKey)) {
    PushNotificationManager::GetInstance()->SetEndNotificationSend();
  }
  // Needs no key check, because ApplyItems looks for its own keys and returns success when neither
  // is there.
  if (!run(SystemKeys::ApplyItems(*this, res))) return status;
  if (res.Contains(HttpRequest2::ReqUpdateCharaKey)) {
    // Cards are taken only when both the update key and "user_chara" are present. A null
    // "user_chara" is accepted and passed on as a null pointer, while any other value that is not
    // a dictionary fails the step.
    if (const Value* cards = res.Find("user_chara")) {
      const Dict* card_map = cards->TryGetDict();
      if (!card_map && !cards->IsNull()) return Failed("user_chara", "not a dictionary");
      if (!run(SetCharaData(card_map))) return status;
    }
  }
  if (const Value* v = res.Find(HttpRequest2::ReqCacheValidTimeKey);
      v && !run(ApplyCacheValidTime(*v))) {
    return status;
  }
  if (const Value* v = res.Find(HttpRequest2::ReqURLScheme)) {
    // A failure returns before the two calls below, so the launch data is deleted only after the
    // code results have been stored.
    if (!run(SystemKeys::ApplyCodeResults(*this, *v))) return status;
    HttpRequest2::SetLastURLSchemeParam();
    URLSchemeReader::DeleteURLSchemeData();
  }
  // Comes last, so the server flags change only when all the steps before it succeeded. This call
  // gives no result to check and cannot fail the response.
  if (const Value* v = res.Find(HttpRequest2::ResFlagKey)) FlagManager::SetServerFlags(v->ToText());
  return status;
}

}  // namespace GameLib
