// Class names for logs and "sys:" object names, full and simple.

#pragma once

// Class names as the logs and the "sys:" objects show them: the full name with "." between
// namespaces ("GameLib.InstallMgr") and the simple name without them ("InstallMgr").

#include <string>
#include <typeinfo>

namespace type_name_detail {
std::string Demangled(const std::type_info& type);
std::string Simple(const std::string& full);
}  // namespace type_name_detail

template <class T>
std::string FullTypeName() {
  return type_name_detail::Demangled(typeid(T));
}

template <class T>
std::string SimpleTypeName() {
  return type_name_detail::Simple(FullTypeName<T>());
}
