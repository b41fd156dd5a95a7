#pragma once

// The missions' template component types and scenes: "challenge" and "my_stamem".
// `app/SystemWiring.cpp` calls RegisterMissionsComponents, the boot scene RegisterMissionsScenes.

void RegisterMissionsComponents();
void RegisterMissionsScenes();
