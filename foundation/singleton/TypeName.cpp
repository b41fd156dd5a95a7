// Class names from type info: demangling with "." for "::", and the simple name after
// the last namespace.

#include "foundation/singleton/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace type_name_detail {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> raw(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && raw ? raw.get() : type.name();
  std::string dotted;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string Simple(const std::string& full) {
  // Template arguments may hold dots of their own; the class name is before the first "<".
  const std::string head = full.substr(0, full.find('<'));
  const std::size_t dot = head.rfind('.');
  return dot == std::string::npos ? head : head.substr(dot + 1);
}

}  // namespace type_name_detail
