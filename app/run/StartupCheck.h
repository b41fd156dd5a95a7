#pragma once

#include <optional>
#include <string>

namespace app {

// Why the client cannot start, asked before the engine starts; none when it can. So far: the
// key resource is missing or unreadable (without its passwords no request could succeed).
// The reason names the file or setting at fault.
std::optional<std::string> StartupFailure();

}  // namespace app
