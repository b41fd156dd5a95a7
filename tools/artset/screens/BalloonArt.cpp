/*
 * Builds five sheets, one for each tail or underline variant, and stacks the four balloon kinds in
 * each as equal cells from top to bottom. The kind picks the colours and the marks on the upper
 * edge; the frame picks the tail or the underline. Each sheet carries a JSON frame list that names
 * the cells after the kinds, so drawing and list must use the same cell size and order.
 */
#include "tools/artset/screens/BalloonArt.h"

#include <array>

namespace artset {

namespace {

// A cell: the body centred, with room above and below for the tail and the marks, so the
// sprite's centre is the body's.
constexpr int kBodyW = 1070, kBodyH = 195, kMargin = 40;
// A cell is 195 + 2 * 40 = 275 px high, so four kinds make a sheet of 1070 x 1100 px. Marks and
// tails must stay within the 40 px margin or they run into the neighbouring cell.
constexpr int kCellW = kBodyW, kCellH = kBodyH + 2 * kMargin;
constexpr int kEdge = 5, kRadius = 22;

struct Kind {
  const char* name;
  Rgba body;
  Rgba edge;
};

constexpr std::array<Kind, 4> kKinds = {{{"normal", {247, 245, 238, 255}, {201, 194, 174, 255}},
                                         {"jaggy", {255, 226, 210, 255}, {224, 96, 58, 255}},
                                         {"fluffy", {255, 232, 244, 255}, {240, 140, 192, 255}},
                                         {"mind", {228, 238, 255, 255}, {138, 166, 216, 255}}}};

// Frames by name and the tail's centre from the body's centre, in px (none: no tail).
struct Frame {
  // The name becomes part of the sheet's name, and tail_x is read only when tail is set.
  const char* name;
  bool tail;
  int tail_x;
  bool own;
};

constexpr std::array<Frame, 5> kFrames = {{{"none", false, 0, false},
                                           {"left", true, -236, false},
                                           {"center", true, 0, false},
                                           {"right", true, 236, false},
                                           {"own", false, 0, true}}};

// Two crossing rectangles leave the four corners open and a disc fills each one. The far centres
// lie one pixel further in because the last pixel covered is x + w - 1.
void RoundRect(Picture& p, int x, int y, int w, int h, int r, Rgba color) {
  p.FillRect(x + r, y, w - 2 * r, h, color);
  p.FillRect(x, y + r, w, h - 2 * r, color);
  for (const auto& [cx, cy] :
       {std::pair{x + r, y + r}, std::pair{x + w - r - 1, y + r}, std::pair{x + r, y + h - r - 1},
        std::pair{x + w - r - 1, y + h - r - 1}})
    p.Disc(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r), color);
}

// A triangle pointing up from a base `half` px to each side of cx at `base_y`, `height` tall.
void UpTriangle(Picture& p, int cx, int base_y, int half, int height, Rgba color) {
  for (int i = 0; i < height; ++i) {
    // The width shrinks in whole pixels from 2 * half + 1 at the base; with half 14 and height 18
    // the top row has w = 14 / 18 = 0, a tip of one pixel.
    const int w = half * (height - i) / height;
    p.FillRect(cx - w, base_y - i, 2 * w + 1, 1, color);
  }
}

void DrawBalloon(Picture& p, int top, const Kind& kind, const Frame& frame) {
  const int x = 0, y = top + kMargin, cx = kCellW / 2;
  RoundRect(p, x, y, kBodyW, kBodyH, kRadius, kind.edge);
  // The inset and the smaller radius, 22 - 5 = 17, keep the corner centres where they were, so the
  // rim is equally thick round the bends.
  RoundRect(p, x + kEdge, y + kEdge, kBodyW - 2 * kEdge, kBodyH - 2 * kEdge, kRadius - kEdge,
            kind.body);
  // Copied into a string so that == compares the characters and not the pointers.
  const std::string name = kind.name;
  if (name == "jaggy")
    for (int dx : {-420, -210, 0, 210, 420}) UpTriangle(p, cx + dx, y, 14, 18, kind.edge);
  if (name == "fluffy")
    for (int dx : {-350, 0, 350}) {
      p.Disc(static_cast<float>(cx + dx), static_cast<float>(y + 2), 26.0f, kind.edge);
      p.Disc(static_cast<float>(cx + dx), static_cast<float>(y + 6), 20.0f, kind.body);
    }
  if (name == "mind")
    for (int i = 0; i < 3; ++i)
      p.Disc(static_cast<float>(60 + 26 * i), static_cast<float>(y - 8 - 9 * i), 7.0f - i * 2.0f,
             kind.edge);
  // The tail comes after the marks and covers any it overlaps, such as the middle spike or puff
  // under a centred tail. Its edge triangle ends at y - 30, inside the margin. The body triangle
  // starts 2 px lower and paints over the rim, so the tail opens into the body.
  if (frame.tail) {
    UpTriangle(p, cx + frame.tail_x, y + kEdge, 30, kMargin - 4, kind.edge);
    UpTriangle(p, cx + frame.tail_x, y + kEdge + 2, 22, kMargin - 10, kind.body);
  }
  if (frame.own) p.FillRect(x + 15, y + kBodyH - 24, kBodyW - 30, 6, {63, 127, 208, 255});
}

}  // namespace

std::vector<std::pair<std::string, SheetPicture>> BalloonFrameSheets() {
  std::vector<std::pair<std::string, SheetPicture>> sheets;
  const int height = kCellH * static_cast<int>(kKinds.size());
  for (const Frame& frame : kFrames) {
    SheetPicture sheet{Picture(kCellW, height), {}};
    std::string frames;
    for (size_t i = 0; i < kKinds.size(); ++i) {
      const int top = kCellH * static_cast<int>(i);
      DrawBalloon(sheet.picture, top, kKinds[i], frame);
      // The list counts y from the sheet's bottom while drawing counts from the top: the first
      // cell, at top 0, gets 1100 - 0 - 275 = 825 and the last gets 0.
      frames += std::string(frames.empty() ? "" : ",\n") + "  {\"name\": \"" + kKinds[i].name +
                "\", \"x\": 0, \"y\": " + std::to_string(height - top - kCellH) +
                ", \"w\": " + std::to_string(kCellW) + ", \"h\": " + std::to_string(kCellH) + "}";
    }
    sheet.frames = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n" + frames + "\n ]\n}\n";
    sheets.emplace_back(std::string("txtwin_") + frame.name + "_Delay", std::move(sheet));
  }
  return sheets;
}

}  // namespace artset
