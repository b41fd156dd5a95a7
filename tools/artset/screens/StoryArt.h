// The story scenes' pictures of the art set: the backgrounds scenarios play on and the story
// item pictures and category banners the data server hands out beside the bundles.
#pragma once

#include "tools/artset/kit/Picture.h"

namespace artset {

// Story background ids (bundles "bg/bg_NNNN"): the riverside pitch at dusk, the club corridor.
inline constexpr int kStoryBg[] = {101, 102};
// Story item ids (files "cmn/scenario/NNNN.png"): a match ball, a club badge.
inline constexpr int kStoryItems[] = {1, 2};

// Banner picture numbers of the scenario selection's categories (files
// "cmn/event_banner/NNNN.png"): three club categories, two past events.
inline constexpr int kEventBanners[] = {9, 10, 11, 20, 21};

// A story background (569 x 320) by its id.
Picture StoryBackground(int bg_id);
// A story item picture (200 px) by its id.
Picture StoryItemPicture(int item_id);
// A category banner (270 x 100) by its picture number.
Picture EventBannerPicture(int image_number);

}  // namespace artset
