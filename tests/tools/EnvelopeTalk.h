#pragma once

// Talking to the stand-in server's routes as the client does: the key resource's request and
// response passwords, a request's fields sealed into its "req_data" envelope, and a "TEXT"
// answer opened.

#include <gtest/gtest.h>

#include <string>

#include "foundation/record/Json.h"
#include "foundation/record/Value.h"
#include "net/cipher/TextUtil.h"
#include "tests/tools/SampleClient.h"

namespace sampletest {

struct Passwords {
  std::string request;
  std::string response;
};

// The key resource's passwords; a missing one throws, failing the test that asked.
inline Passwords ReadPasswords() {
  std::string error;
  return {sampledata::ReadKeyPassword(KeysPath(), "s1", &error).value(),
          sampledata::ReadKeyPassword(KeysPath(), "s2", &error).value()};
}

inline std::string Envelope(const Dict& fields, const std::string& request_password) {
  return TextUtil::EncryptText(Json::Write(Value(fields)), request_password).value();
}

// The record a "TEXT" answer carries, opened with the response password into `out`; a failure
// saying which step did not hold.
inline ::testing::AssertionResult OpenTextAnswer(const std::string& body,
                                                 const std::string& response_password,
                                                 Dict* out) {
  if (!body.starts_with("TEXT")) return ::testing::AssertionFailure() << "not TEXT: " << body;
  int failure = 0;
  const std::string json = TextUtil::DecryptText(body.substr(4), response_password, failure);
  if (failure != 0) return ::testing::AssertionFailure() << "does not open: " << failure;
  std::string error;
  const auto value = Json::Parse(json, &error);
  if (!value || !value->IsDict())
    return ::testing::AssertionFailure() << "no record: " << error << ": " << json;
  *out = *value->TryGetDict();
  return ::testing::AssertionSuccess();
}

}  // namespace sampletest
