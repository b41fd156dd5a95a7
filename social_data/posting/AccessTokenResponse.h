// The posting service's token credentials of the linked account, and the temporary ones of an
// authorisation under way.
#pragma once

// The link is kept in the local settings file (owner-only) under "twitter_meta_data2"; its
// secret never goes to a log.

#include <optional>
#include <string>

#include "foundation/record/Value.h"

namespace Posting {

class AccessTokenResponse {
 public:
  // Any of the four missing or empty.
  bool IsEmpty() const;
  // {"Token", "TokenSecret", "ScreenName", "UserId"} in this order; a missing value is null.
  Dict CreateDictionary() const;
  // Each of the four whose key is present takes its value's text; the others stay.
  void SetMetaData(const Dict& data);

  std::optional<std::string> Token;
  std::optional<std::string> TokenSecret;
  std::optional<std::string> UserId;
  std::optional<std::string> ScreenName;
};

// The reply to the request-token step: the token names the authorisation.
struct RequestTokenResponse {
  std::string Token;
  std::string TokenSecret;
};

}  // namespace Posting
