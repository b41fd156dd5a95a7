#pragma once

// Links the navigator folder's template component types into the component registry.
void RegisterCharaNaviComponents();
