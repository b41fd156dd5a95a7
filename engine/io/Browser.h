// Opening an address in the system's web browser.
#pragma once

#include <string>

namespace engine {

// Hands the address to the system's browser; false with the reason in `error` when the
// system could not.
bool OpenInBrowser(const std::string& url, std::string* error = nullptr);

}  // namespace engine
