// The data of a key-frame sprite animation: cells, parts and animations in our own JSON format.
#pragma once

// {
//   "fps": 30,
//   "textures": ["body"],                       texture slots (materials "<slot>_ADD" ...)
//   "cells": [{"name", "texture": 0, "x", "y", "w", "h", "pivotX", "pivotY"}],  texels, y up
//   "parts": [{"name", "parent": -1, "blend": "MIX"}],   blend: "MIX", "ADD", "MUL", "SUB"
//   "animations": [{"name", "frames": 60, "labels": {"hit": 10},
//     "keys": [{"part": 1, "frame": 0, "x", "y", "rotation", "scaleX", "scaleY", "alpha",
//               "cell": 0, "hide": false}],
//     "userData": [{"frame": 10, "text": "SE:0012"} | {"number": 5} | {"point": [x, y]} |
//                  {"rect": [x, y, w, h]}]}]
// }
// Positions are in pixels of the animation; parts draw in list order. Key values are linear
// between keys of a part; "cell" and "hide" hold from their key. Every index is checked
// against its list when the data is read.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class SpriteBlend { Mix, Add, Mul, Sub };
const char* BlendSuffix(SpriteBlend blend);  // "_MIX", "_ADD", "_MUL", "_SUB"

struct SpriteAnimCell {
  std::string name;
  int texture = 0;
  Rect rect;  // texels
  Vec2 pivot{0.5f, 0.5f};
};

struct SpriteAnimPart {
  std::string name;
  int parent = -1;
  SpriteBlend blend = SpriteBlend::Mix;
};

struct SpriteAnimKey {
  int part = 0;
  int frame = 0;
  std::optional<float> x, y, rotation, scale_x, scale_y, alpha;
  std::optional<int> cell;
  std::optional<bool> hide;
};

struct SpriteAnimUserValue {
  struct Point {
    float x = 0, y = 0;
  };
  std::variant<int32_t, Rect, Point, std::string> value;
};

struct SpriteAnimUserData {
  int frame = 0;
  SpriteAnimUserValue value;
};

struct SpriteAnimClip {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<SpriteAnimKey> keys;            // by part, then frame
  std::vector<SpriteAnimUserData> user_data;  // by frame
};

struct SpriteAnimData {
  float fps = 30.0f;
  std::vector<std::string> textures;
  std::vector<SpriteAnimCell> cells;
  std::vector<SpriteAnimPart> parts;
  std::vector<SpriteAnimClip> animations;

  // None, with one log line naming `what` and the fault, for text that is not this format.
  static std::optional<SpriteAnimData> Parse(std::string_view json, std::string_view what);
};

// The state of one part at a frame: each value taken from the part's keys.
struct SpriteAnimPose {
  Vec2 position;
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  float alpha = 1.0f;
  int cell = -1;
  bool hide = false;
};
SpriteAnimPose EvaluatePart(const SpriteAnimClip& clip, int part, float frame);

}  // namespace engine
