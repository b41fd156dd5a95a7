#pragma once

// Links the component types the scout draw templates use.
void RegisterScoutDrawComponents();
