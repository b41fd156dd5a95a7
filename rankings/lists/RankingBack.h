// What every ranking screen does with the shared footer: its back button and the device back
// key return to the hub "ranking"; its message line shows the period.
#pragma once

#include <string>

class MenuHiddenFooterBase;

namespace Ranking {

inline constexpr const char* HUB_SCENE = "ranking";

// The current footer, or none.
MenuHiddenFooterBase* NowFooter();
// The back entry to the hub (one per owner), the footer's back button running it.
void InstallBackToHub(const void* owner);
// The footer's scrolling message, when there is a footer.
void SetFooterMessage(const std::string& text);

}  // namespace Ranking
