// Setting the user-data request bits and writing them as the "udreq" hex text.
#include "net/request/DataRequestPool.h"

#include <cstdio>

namespace GameLib {

void DataRequestPool::SetFlag(int32_t type) {
  _flag |= uint64_t{1} << (static_cast<uint32_t>(type) & 63u);
}

std::string DataRequestPool::GetRequestFlag() {
  char text[17];
  std::snprintf(text, sizeof(text), "%llx", static_cast<unsigned long long>(_flag));
  return text;
}

}  // namespace GameLib
