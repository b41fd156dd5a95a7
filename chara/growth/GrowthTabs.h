#pragma once

// The growth tabs as the hub makes them, for its tab registry.

#include <memory>

#include "chara/detail/hub/CharaDetailTabs.h"

void RegisterCharaGrowthComponents();

namespace Chara {

std::unique_ptr<CharaDetailTab> MakeCharaAppearanceTab(const CharaDetailTabContext& context);
std::unique_ptr<CharaDetailTab> MakeCharaPresentTab(const CharaDetailTabContext& context);
std::unique_ptr<CharaDetailTab> MakeCharaScenarioTab(const CharaDetailTabContext& context);

}  // namespace Chara
