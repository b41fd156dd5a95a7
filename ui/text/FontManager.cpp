// Font sizes from the screen-fitting scale.
#include "ui/text/FontManager.h"

#include "ui/fit/CameraUtility.h"

float FontManager::getScreenRate() {
  return CameraUtility::resolutionScale;
}

int FontManager::getFontSize(int size) {
  return static_cast<int>(static_cast<float>(size) * getScreenRate());
}
