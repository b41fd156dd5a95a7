// The launch link's code and parameter, carried on requests until the server has answered it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class kst7203Activity;

// The launch link the application was opened with, as the plug-in keeps it: a code "id" and
// its "param", passed to the game server with the next requests until its answer
// ("req_us_response") retires the pair.
class URLSchemeReader {
 public:
  static constexpr std::string_view ID_KEY = "id";
  static constexpr std::string_view PARAM_KEY = "param";
  static constexpr std::string_view CODE_ID_FIELD = "us_code_id";
  static constexpr std::string_view CODE_PARAM_FIELD = "us_code_param";

  // The code to send with a request.
  struct Code {
    std::string id;
    std::string param;
    bool operator==(const Code&) const = default;
  };

  URLSchemeReader() = delete;

  // Takes the plug-in instance (the boot reset calls it).
  static void Init();
  static bool ExistURLSchemeData();
  static std::optional<std::string> GetURLSchemeParam(std::string_view key);
  static void DeleteURLSchemeData();

  // The code for the request being built, given the pair last recorded as delivered (none at
  // start). A link without "id" or "param", or the delivered pair again, is forgotten and
  // nothing is sent.
  static std::optional<Code> GetCodeForRequest(const std::optional<Code>& last_delivered);
  // The server answered the code: records the current pair as delivered (when link data
  // exists) and forgets the link data.
  static void RetireCode(std::optional<Code>& last_delivered);

 private:
  static kst7203Activity* Plugin();
};
