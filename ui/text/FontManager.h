// Font sizing for the fitted screen.
#pragma once

// Font sizes scaled by the screen-fitting factor (CameraUtility::resolutionScale).
struct FontManager {
  static float getScreenRate();
  // size x the rate, cut toward zero (-size before any fitting, the rate being -1).
  static int getFontSize(int size);
};
