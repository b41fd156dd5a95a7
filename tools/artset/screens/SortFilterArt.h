// The sort and filter dialog's runtime sheet "common/sortAndFilter.png": the group buttons'
// "icon_all" and the locked dormitory's "icon_lock", and the icons the sample world's filter
// master names: "icon_rarity_1" to "_7", "icon_pos_<lwg|cfw|...|gk>" and
// "icon_skill_<kind>".
#pragma once

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

RuntimeSheet SortFilterSheet();

}  // namespace artset
