// Common's LogError, handed straight to the engine's error log.

#include "foundation/common/CommonLog.h"

#include "engine/io/Log.h"

void CommonLog::LogError(std::string_view message, std::string_view /*extra*/) {
  engine::LogError(message);
}
