// Response handling of the request runner: the two body forms, the system step and the
// mapping of an answer to its error id.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "net/cipher/Base64.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/BinaryResponse.h"
#include "net/codec/GZipSimple.h"
#include "net/request/HttpRequest2.h"

namespace {

Dict Unreadable(std::string_view why) {
  engine::LogError("HttpRequest2: unreadable response (" + std::string(why) + ")");
  return Dict{{"res_code", std::int32_t{1}}};
}

bool IsGzipped(const engine::HttpResponse& www) {
  // Header name compared as sent; its value searched case-sensitively.
  for (const auto& [name, value] : www.headers) {
    if (name == "NXL-COMPRESS") return value.find("gzip") != std::string::npos;
  }
  return false;
}

std::optional<Dict> ReadTextForm(const engine::HttpResponse& www, std::string* why) {
  const std::string_view body(reinterpret_cast<const char*>(www.body.data()), www.body.size());
  if (body.size() < 4) {
    *why = "body shorter than its form tag";
    return std::nullopt;
  }
  int error = 0;
  std::string text = TextUtil::DecryptText(body.substr(4), Common::RESPONSE_ENCRYPT_STR(), error);
  if (error != TextUtil::ERROR_NONE) {
    *why = "cipher error " + std::to_string(error);
    return std::nullopt;
  }
  if (IsGzipped(www)) {
    const auto zipped = Base64::Decode(text);
    if (!zipped) {
      *why = "compressed payload is not base64";
      return std::nullopt;
    }
    auto json = GZipSimple::Decompress(*zipped, why);
    if (!json) return std::nullopt;
    text = std::move(*json);
  }
  std::optional<Value> parsed = Json::Parse(text, why);
  if (!parsed) return std::nullopt;
  Dict* members = parsed->TryGetDict();
  if (!members) {
    *why = "answer is not a JSON object";
    return std::nullopt;
  }
  if (const Value* mode = members->Find(HttpRequest2::ResponceDataMultiMode)) {
    std::int64_t number = 0;
    const std::string mode_text = mode->ToText();
    const auto [end, ec] =
        std::from_chars(mode_text.data(), mode_text.data() + mode_text.size(), number);
    if (ec == std::errc() && end == mode_text.data() + mode_text.size() && number == 0) {
      return Common::JsonData2DictionaryEx(*parsed, why);
    }
  }
  return std::move(*members);
}

// An integer of any width, or a text holding exactly one; none for anything else.
std::optional<std::int64_t> ReadInteger(const Value& value) {
  if (auto number = value.TryGetInteger()) return number;
  if (const auto text = value.TryGetText()) {
    std::int64_t number = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (ec == std::errc() && end == text->data() + text->size() && !text->empty()) return number;
  }
  return std::nullopt;
}

}  // namespace

Dict HttpRequest2::ParseResposData(const engine::HttpResponse& www) {
  _last_receive_response = www.body;
  std::string why;
  std::optional<Dict> result;
  if (BinaryResponse::IsBinary(www.body)) {
    std::optional<Value> value =
        BinaryResponse::Read(www.body, Common::RESPONSE_ENCRYPT_STR(), IsGzipped(www), &why);
    if (value && value->IsDict()) {
      result = std::move(*value->TryGetDict());
    } else if (value) {
      why = "binary answer is not a dictionary";
    }
  } else {
    result = ReadTextForm(www, &why);
  }
  if (!result) return Unreadable(why);
  const auto& hooks = Hooks();
  if (hooks.is_game_mgr_created && hooks.is_game_mgr_created() && hooks.update_system_respons) {
    if (const ReadStatus step = hooks.update_system_respons(*result); !step) {
      return Unreadable("system step: " + step.error());
    }
  }
  return std::move(*result);
}

int HttpRequest2::GetErrorIDResposData(const Dict& data) {
  const Value* code_value = data.Find(ResponceCodeName);
  if (!code_value) return ERROR_ID::RESPONSE_ERROR;
  const std::optional<std::int64_t> code = ReadInteger(*code_value);
  if (!code) {
    engine::LogError("HttpRequest2: \"res_code\" is not an integer: " + code_value->ToText());
    return ERROR_ID::HAVE_ERROR;
  }
  switch (*code) {
    case RESPONSE_CODE::OK:
      return ERROR_ID::NONE;
    case RESPONSE_CODE::ERROR: {
      if (const Value* msg = data.Find("error_msg")) _error_msg = msg->ToText();
      const Value* id = data.Find("error_id");
      if (!id) return ERROR_ID::RESPONSE_ERROR;
      const std::optional<std::int64_t> number = ReadInteger(*id);
      if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        engine::LogError("HttpRequest2: \"error_id\" is not a 32-bit integer: " + id->ToText());
        return ERROR_ID::RESPONSE_ERROR;
      }
      return static_cast<int>(*number);
    }
    case RESPONSE_CODE::MAINTE:
      if (const Value* msg = data.Find(ResponceMainteMsg)) _server_msg = msg->ToText();
      return ERROR_ID::MAINTE;
    case RESPONSE_CODE::BIN_VERSION:
      if (const Value* msg = data.Find(ResponceBinVerMsg)) _server_msg = msg->ToText();
      return ERROR_ID::BIN_VERSION;
    case RESPONSE_CODE::SERVER_VERSION_DIFF:
    case RESPONSE_CODE::ALREADY_TAKEOVER:
    case RESPONSE_CODE::INVALID_TOKEN:
    case RESPONSE_CODE::BAN_USER:
    case RESPONSE_CODE::ERROR_AUTH:
    case RESPONSE_CODE::ERROR_AUTH_SV:
      return ERROR_ID::SERVER_VERSION_DIFF + static_cast<int>(*code) -
             RESPONSE_CODE::SERVER_VERSION_DIFF;
    default:
      return ERROR_ID::HAVE_ERROR;
  }
}

int HttpRequest2::GetResponseCode() const {
  const Value* code = _return_data.Find(ResponceCodeName);
  if (!code) return 1;
  const std::optional<std::int64_t> number = ReadInteger(*code);
  return number ? static_cast<int>(*number) : 1;
}
