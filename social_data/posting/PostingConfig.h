// Where the posting service is and the application's consumer credentials there: run-time
// configuration only, never built in and never logged.
#pragma once

#include <string>

namespace Posting {

struct ServiceConfig {
  static constexpr const char* URL_ENV = "PITCH_POSTING_URL";
  static constexpr const char* KEY_ENV = "PITCH_POSTING_CONSUMER_KEY";
  static constexpr const char* SECRET_ENV = "PITCH_POSTING_CONSUMER_SECRET";
  // In the data folder: {"service_url": ..., "consumer_key": ..., "consumer_secret": ...}.
  static constexpr const char* FILE_NAME = "posting_service.json";

  // The service's base address, ending in "/".
  std::string service_url;
  std::string consumer_key;
  std::string consumer_secret;

  bool IsComplete() const {
    return !service_url.empty() && !consumer_key.empty() && !consumer_secret.empty();
  }
  // Each value from its environment variable, else from the settings file. A file that does
  // not read is logged by name, its values never.
  static ServiceConfig Load();
};

}  // namespace Posting
