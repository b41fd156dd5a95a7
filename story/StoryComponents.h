#pragma once

namespace Adv {

// Links the story folder's template component types (and the kits' its templates use).
void RegisterStoryComponents();

}  // namespace Adv
