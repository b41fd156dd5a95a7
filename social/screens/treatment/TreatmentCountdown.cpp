/*
 * Turns an end time into the countdown a row shows, and a relation state into its note.
 */
#include "social/screens/treatment/TreatmentCountdown.h"

#include <cstdint>

#include "foundation/common/Common.h"

namespace Treatment {

Countdown CountDown(std::optional<std::string> end) {
  int32_t counter = 0;
  // Called for its effect on the end time, not for the counter, which is thrown away. It must run
  // before the text is made, so that text and returned end agree.
  Common::updateCure(counter, 1, end, 0);
  Countdown out;
  out.text = Common::GetTimeLeft(0, 1, end, 0, "0:00", 0);
  out.end = std::move(end);
  return out;
}

std::string LogRowStateText(int32_t state) {
  switch (state) {
    case 1:
      return "Already Friends";
    case 2:
      return "Already Sent";
    case 3:
      return "Already Received";
    default:
      return {};
  }
}

std::string LogUnitStateText(int32_t state) {
  switch (state) {
    case 1:
      return "You are already friends.";
    case 2:
      return "You have already applied.";
    case 3:
      return "You have a friend request.";
    default:
      return {};
  }
}

}  // namespace Treatment
