// Names of the errors a comparison can raise, as the crash report titles them.

#include "sortfilter/sort/SortFilterObject.h"

namespace SortProcessUtility {

std::string ErrorTypeName(const std::exception& error) {
  if (dynamic_cast<const InvalidCastError*>(&error)) return "InvalidCastException";
  if (dynamic_cast<const NullObjectError*>(&error)) return "NullReferenceException";
  if (dynamic_cast<const MissingValueError*>(&error)) return "KeyNotFoundException";
  return "Exception";
}

}  // namespace SortProcessUtility
