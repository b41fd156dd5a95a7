/*
 * Default bodies that ignore their arguments, so a derived hook overrides just what it needs; a
 * back action passed here is dropped unrun.
 */
#include "league/select/SelectMenuHooks.h"

namespace League2Select {

void SelectMenuHooks::SetCustomFooter(std::function<void()> /*back_func*/,
                                      const std::string& /*msg*/) {}

void SelectMenuHooks::ChangeFooter(int32_t /*footer_type*/) {}

void SelectMenuHooks::SetMenuHelpUrl(const std::string& /*url*/) {}

void SelectMenuHooks::ShowStartNotices() {}

}  // namespace League2Select
