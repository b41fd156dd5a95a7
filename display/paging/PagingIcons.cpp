// Making and switching the page indicator icons.
#include "display/paging/PagingIcons.h"

#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/scene/OnOffBehaviour.h"

namespace Paging {

// Builds a centred row of icons and lights the one for the current page. Setup comes first and
// appends to _list, which SetIconOn then walks.
void PagingIconRow::Setup(int iconNum) {
  if (!gameObject()) return;
  // Centre of the first icon relative to the row's middle: three icons 0.24 apart start at -0.24
  // and end at 0.24.
  const float x0 = static_cast<float>(iconNum) * -_icon_width * 0.5f + _icon_width * 0.5f;
  for (int i = 0; i < iconNum; ++i) {
    engine::SceneObject* icon = engine::Instantiate(_template, gameObject());
    if (!icon) {
      engine::LogError("PagingIcons: cannot build " + _template);
      return;
    }
    engine::Vec3 p = icon->position();
    p.x += x0 + static_cast<float>(i) * _icon_width + _offset_x;
    icon->SetWorldPosition(p);
    _list.emplace_back(icon);
  }
}

// The index counts from 0, while pages count from 1. An index outside the row turns every icon
// off.
void PagingIconRow::SetIconOn(int index) {
  for (std::size_t i = 0; i < _list.size(); ++i) {
    engine::SceneObject* icon = _list[i].get();
    auto* marker = icon ? icon->GetComponent<OnOffBehaviour>() : nullptr;
    if (marker) marker->setOn(static_cast<int>(i) == index);
  }
}

}  // namespace Paging

PITCH_REGISTER_COMPONENT_AS(Paging::OwnerRoomBannerPagingIcons, OwnerRoomBannerPagingIcons)
PITCH_REGISTER_COMPONENT_AS(Paging::UtilPagingIcons, UtilPagingIcons)
