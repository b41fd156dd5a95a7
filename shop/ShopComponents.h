#pragma once

// Links the shop folder's template component types into the component registry.
void RegisterShopComponents();
