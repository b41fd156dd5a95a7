/*
 * Turns a facility type into a string literal, which callers need neither copy nor free.
 */
#include "club/manage/records/StdManage.h"

namespace Manage {

const char* StdManage::TypeName(int32_t type) {
  switch (type) {
    case COMPANY:
      return "COMPANY";
    case STADIUM:
      return "STADIUM";
    case CLUBHOUSE:
      return "CLUBHOUSE";
    default:
      return "NONE";
  }
}

}  // namespace Manage
