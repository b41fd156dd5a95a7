// The three ways a debug panel reaches the game server, and the addresses they use.
#pragma once

// Queued requests travel in the request envelope with the standard fields (token included);
// plain GETs carry their values in the query, each name and value percent-encoded, so a typed
// value can never add a key of its own. Nothing is sent outside a developer build: the test
// paths exist only on test servers, and a build without the option must never ask for them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"

class HttpLoader;

namespace DebugSend {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// Whether test requests may go out (a developer build); a refusal is logged.
bool IsAllowed();

// "name=value" with both percent-encoded.
std::string QueryPair(std::string_view name, std::string_view value);
// The user id on the bare path, then the server address ("?user_id=..&t=..&k=..").
std::string ShapeP(std::string_view path, int32_t user_id);
// The server address first, then the pairs after "t" and "k".
std::string ShapeS(std::string_view path, const QueryPairs& pairs);

// A new queue with the one request `key` to the server address of `path`, normal mode, token
// check on, started. Null when not allowed.
std::shared_ptr<HttpLoader> Queued(std::string_view path, const Dict& fields,
                                   const char* key = "php1");
// A GET of `url` on `host` (200 s time-out, no fields, no fail handler); `done` after it
// succeeded. False when not allowed.
bool PlainGet(engine::Component* host, const std::string& url, std::function<void()> done = {});
// The plain GET, then a queued request "php1" to `path` without fields.
bool GetThenQueued(engine::Component* host, const std::string& url, std::string path);

}  // namespace DebugSend
