// What one page row of a tutorial page file holds, as the page kinds take it.
#pragma once

#include <string>

#include "engine/math/Math.h"

// The navigator's balloon: shown or not, where, which side and length, the message and the
// figure.
struct TutorialNaviValues {
  bool show = false;
  engine::Vec2 pos;
  bool right = false;
  bool is_long = false;
  std::string message;
  int id = 0;
};

struct TutorialNormalValues {
  bool screen_tap = false;
  bool dark = false;
  int wait_frame = 0;
  TutorialNaviValues navi;
};

struct TutorialFocusValues {
  bool circle = false;
  bool screen_tap = false;
  bool show_arrow = false;
  TutorialNaviValues navi;
  engine::Vec2 focus_pos;
  engine::Vec2 size{1.0f, 1.0f};
  int arrow_type = 0;
  int menu_pos_type = 0;
};
