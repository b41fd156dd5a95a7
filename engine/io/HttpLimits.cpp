// Transfer limit defaults and their overrides from environment variables.
#include "engine/io/HttpLimits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/Log.h"

namespace engine {
namespace {

// A positive finite number written whole (no sign, no trailing text); false otherwise.
template <class T>
bool ParsePositive(std::string_view text, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The `end` check refuses trailing text, so "15s" fails, and "1.5" fails for an integer field
  // because reading stops at the point. Written as !(value > 0), the test also turns away NaN,
  // which `value <= 0` would let through.
  if (ec != std::errc() || end != text.data() + text.size() || !(value > T{})) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" as a valid number above zero, so only this check refuses it.
    if (!std::isfinite(value)) return false;
  }
  out = value;
  return true;
}

template <class T>
void Override(const HttpLimits::Lookup& lookup, const char* name, T& field) {
  const char* text = lookup(name);
  if (!text) return;
  // `field` is written only on success, so a refused value leaves the default standing.
  if (!ParsePositive(std::string_view(text), field)) {
    LogError(std::string("Http: ignoring ") + name + "=\"" + text + "\" (not a positive number)");
  }
}

}  // namespace

HttpLimits HttpLimits::FromEnvironment(const Lookup& lookup) {
  HttpLimits limits;
  Override(lookup, "PITCH_HTTP_MAX_BODY_BYTES", limits.max_body_bytes);
  Override(lookup, "PITCH_HTTP_CONNECT_TIMEOUT", limits.connect_timeout_seconds);
  // The field's type decides what is accepted: "0.5" is refused here but would do for the connect
  // time-out.
  Override(lookup, "PITCH_HTTP_LOW_SPEED_TIME", limits.low_speed_seconds);
  return limits;
}

HttpLimits HttpLimits::FromEnvironment() {
  return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace engine
