#pragma once

// The scene tutorials' balloons show one of two navigators beside their message: the runtime
// sheet "tutorial_navi" with the cells "sd_0000" and "sd_0001", each the small figure's head
// (her hair behind her face with its fringe, 64 px) of the sample world's first and second
// heroine in her plain look.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Drawings.h"
#include "tools/artset/kit/SheetPicture.h"

namespace artset {

// The two navigators by heroine id, in cell order.
inline constexpr int kTutorialNavigators[] = {3001, 3002};

// None (with `error`) when the looks lack a navigator's plain look.
std::optional<std::pair<std::string, SheetPicture>> TutorialNaviSheet(
    const std::vector<Look>& looks, std::string* error);

}  // namespace artset
