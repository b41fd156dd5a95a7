#pragma once

// Links the scout menus' template component types (and those of the folders below).
void RegisterScoutMenuComponents();
