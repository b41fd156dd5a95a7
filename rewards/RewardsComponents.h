#pragma once

// Links the reward folder's template component types into the component registry.
void RegisterRewardsComponents();
