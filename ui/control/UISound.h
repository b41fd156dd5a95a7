// The UI kit's press sounds: played through the sound player the display kit installs.
#pragma once

// Buttons, tabs and windows name their sounds ("se_0001" press, "se_0002" window close,
// "se_0050" tab); the sound player lives above this folder, so the app installs it here.
// Until then a sound is dropped.

#include <functional>
#include <string>

namespace UISound {

using PlaySeFunc = std::function<void(const std::string& name)>;
// Empty removes the player.
void SetPlaySe(PlaySeFunc play);
void PlaySe(const std::string& name);

}  // namespace UISound
