/*
 * Makes hour stamps from the game clock and tests their age.
 */
#include "data/HourStamp.h"

#include "foundation/time/TimeManager.h"

namespace GameLib::HourStamp {

DateTime Now() {
  const DateTime now = TimeManager::GetNowDateTime();
  // At 14:25:40 this takes off 25 * 60 + 40 = 1540 seconds, giving 14:00:00.
  return now.Add(TimeSpan::FromSeconds(-(now.Minute() * 60 + now.Second())));
}

bool IsCurrent(DateTime stamp) {
  const TimeSpan elapsed = TimeManager::GetNowDateTime() - stamp;
  return elapsed.Ticks() / TimeSpan::TicksPerHour == 0;
}

}  // namespace GameLib::HourStamp
