/*
 * Sends a name change as a single request and reads the answer. Start sets up the loader, adds the
 * request and launches it, in that order; IsAccepted and ErrorMessage later read the response
 * dictionary, and both accept a null one.
 */
#include "data/namechange/StdNameChange.h"

#include <cstdint>
#include <span>

#include "foundation/common/Common.h"
#include "net/cipher/Base64.h"
#include "net/codec/CastMethod.h"
#include "net/request/HttpLoader.h"

namespace NameChange {

void StdNameChange::Start(HttpLoader& loader, std::string_view name, Type type) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
  Dict fields;
  fields.Set("type", Value(static_cast<int32_t>(type)));
  fields.Set("team_name", Value(Base64::Encode(std::span(bytes, name.size()))));
  loader.Startup();
  loader.AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH), &fields);
  loader.StartRequest();
}

bool StdNameChange::IsAccepted(const Dict* response) {
  if (!response) return false;
  ReadStatus status;
  // The default 0 makes a response without "is_update" count as not accepted.
  return CastMethod::GetInt(*response, "is_update", 0, status) == 1;
}

std::optional<std::string> StdNameChange::ErrorMessage(const Dict* response) {
  const Value* message = response ? response->Find("error_message") : nullptr;
  if (!message || message->IsNull()) return std::nullopt;
  return message->ToText();
}

}  // namespace NameChange
