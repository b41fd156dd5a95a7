#include "social_data/posting/AccessTokenResponse.h"

#include <utility>

namespace Posting {

namespace {

bool Missing(const std::optional<std::string>& value) {
  return !value || value->empty();
}

Value ValueOf(const std::optional<std::string>& text) {
  return text ? Value(*text) : Value();
}

}  // namespace

bool AccessTokenResponse::IsEmpty() const {
  return Missing(Token) || Missing(TokenSecret) || Missing(UserId) || Missing(ScreenName);
}

Dict AccessTokenResponse::CreateDictionary() const {
  Dict d;
  d.Set("Token", ValueOf(Token));
  d.Set("TokenSecret", ValueOf(TokenSecret));
  d.Set("ScreenName", ValueOf(ScreenName));
  d.Set("UserId", ValueOf(UserId));
  return d;
}

void AccessTokenResponse::SetMetaData(const Dict& data) {
  for (auto [key, field] : {std::pair{"Token", &Token}, std::pair{"TokenSecret", &TokenSecret},
                            std::pair{"UserId", &UserId}, std::pair{"ScreenName", &ScreenName}}) {
    if (const Value* value = data.Find(key)) {
      *field = value->IsNull() ? std::nullopt : std::optional(value->ToText());
    }
  }
}

}  // namespace Posting
