#pragma once

// A user data set read from the text of its response; null (logged under `name`) when the text
// does not read. `Set` has SetResponseStr(text, status).

#include <memory>
#include <string>

#include "data/user/UserDataSet.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

template <class Set>
std::shared_ptr<UserDataSet> BuildUserDataSet(const Value& value, const char* name) {
  ReadStatus status;
  auto set = std::make_shared<Set>();
  set->SetResponseStr(value.ToText(), status);
  if (!status) {
    engine::LogError(std::string(name) + ": " + status.error());
    return nullptr;
  }
  return set;
}

}  // namespace GameLib
