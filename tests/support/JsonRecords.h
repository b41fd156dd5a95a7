#pragma once

// Records from JSON texts written in a test. A text that does not read as an object fails the
// test and gives the empty record.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "foundation/record/Value.h"

namespace testsupport {

// The object as the JSON reader gives it.
inline Dict JsonObject(const std::string& json) {
  const std::optional<Value> value = Json::Parse(json);
  EXPECT_TRUE(value && value->IsDict()) << json;
  return value && value->IsDict() ? *value->TryGetDict() : Dict();
}

// The object as the client reads an answer (CommonJson::JsonData2DictionaryEx: arrays become
// records keyed "0", "1", ...).
inline Dict AnswerRecord(const std::string& json) {
  std::string error;
  std::optional<Dict> record = CommonJson::JsonData2DictionaryEx(json, &error);
  EXPECT_TRUE(record) << error << ": " << json;
  return record.value_or(Dict());
}

}  // namespace testsupport
