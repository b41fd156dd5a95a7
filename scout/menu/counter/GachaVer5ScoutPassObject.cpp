/*
 * Switches between two pass badges and writes the time left on them. Init comes first and hides
 * both; FollowUserPass then sets whether the pass is usable before it applies the time limit,
 * because the choice of badge reads that flag.
 */
#include "scout/menu/counter/GachaVer5ScoutPassObject.h"

#include "data/campaign/DurationPass.h"
#include "data/user/UserInfo.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/pass/ScoutPassRule.h"

namespace {

TextUnit* LimitText(engine::SceneObject* badge) {
  engine::SceneObject* text = badge ? badge->Find("restDaysBG/_dytext_limit") : nullptr;
  return text ? text->GetComponent<TextUnit>() : nullptr;
}

}  // namespace

void GachaVer5ScoutPassObject::Init(engine::SceneObject* obj) {
  _obj = obj;
  _scoutPassObj = obj ? obj->Find("scPass30") : nullptr;
  _usedScoutPassObj = obj ? obj->Find("scPass30_used") : nullptr;
  _timeLimitText = LimitText(_scoutPassObj.get());
  _usedTimeLimitText = LimitText(_usedScoutPassObj.get());
  if (engine::SceneObject* badge = _scoutPassObj.get()) badge->SetActive(false);
  if (engine::SceneObject* badge = _usedScoutPassObj.get()) badge->SetActive(false);
}

void GachaVer5ScoutPassObject::SetActive(bool active) {
  if (engine::SceneObject* obj = _obj.get()) obj->SetActive(active);
}

std::string GachaVer5ScoutPassObject::TimeLimitText(DateTime now, DateTime end) {
  // An end equal to now already counts as finished, matching the strict comparison that shows the
  // badges.
  if (!(now < end)) return "finished";
  const int64_t ticks = (end - now).Ticks();
  const int64_t days = ticks / TimeSpan::TicksPerDay;
  // Whole units are cut, not rounded, and only the largest is shown: 30 hours gives 1 day and 6
  // hours and shows the day, 90 minutes shows 1 hour, and under a minute shows 0 minutes.
  const int64_t hours = ticks / TimeSpan::TicksPerHour % 24;
  const int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
  if (days >= 1) return std::to_string(days) + "days left";
  if (hours == 0) return std::to_string(minutes) + "minutes left";
  return std::to_string(hours) + "hours left";
}

void GachaVer5ScoutPassObject::SetScoutPassTimeLimit(DateTime now_time, DateTime end_time) {
  engine::SceneObject* usable = _scoutPassObj.get();
  engine::SceneObject* used = _usedScoutPassObj.get();
  if (!usable && !used) return;
  const bool running = now_time < end_time;
  // At most one badge is on: the flag picks it while the pass runs, and both go off at the end.
  if (usable) usable->SetActive(running && _isEnableUse);
  if (used) used->SetActive(running && !_isEnableUse);
  const std::string text = TimeLimitText(now_time, end_time);
  if (TextUnit* t = _timeLimitText.get()) t->SetText(text, 0);
  if (TextUnit* t = _usedTimeLimitText.get()) t->SetText(text, 0);
}

void GachaVer5ScoutPassObject::FollowUserPass() {
  SetEnableUse(ScoutPassRule::CanScoutPass());
  const auto pass = UserInfo::GetInstance()->ScoutPassInst();
  // Without a pass the badges and texts stay as they were; only the flag has changed.
  if (pass) SetScoutPassTimeLimit(TimeManager::GetNowDateTime(), pass->ScoutPassEndTime());
}
