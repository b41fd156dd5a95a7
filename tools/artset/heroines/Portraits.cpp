// The portrait sheet: the body without a face on the left, the face parts on the right, and
// frames whose pivots put every part over the body's pivot.
#include "tools/artset/heroines/Portraits.h"

#include "assets/load/PathFormat.h"

namespace artset {
namespace {

constexpr int kBodyW = 256, kBodyH = 384;
constexpr int kSheetW = 512, kSheetH = kBodyH;
// The figure: head and shoulders drawn at this size from this corner, so the whole figure
// stands inside the picture; the face features follow from it.
constexpr float kFigureX = 28, kFigureY = 28, kFigureSize = 200;
constexpr float kU = kFigureSize / 120.0f;
constexpr float kCentreX = kFigureX + 60 * kU;
constexpr float kEyeY = kFigureY + 62 * kU, kEyeApart = 10 * kU, kEyeRadius = 3.6f * kU;
constexpr float kMouthY = kFigureY + 75 * kU;
constexpr float kCheekY = kFigureY + 70 * kU;
// Where each part lies on the body (top-left corner, size).
struct Area {
  int x, y, w, h;
};
constexpr Area Around(float cx, float cy, int w, int h) {
  return Area{static_cast<int>(cx) - w / 2, static_cast<int>(cy) - h / 2, w, h};
}
constexpr Area kEyes = Around(kCentreX, kEyeY, 96, 32);
constexpr Area kMouth = Around(kCentreX, kMouthY, 48, 24);
constexpr Area kBlush = Around(kCentreX, kCheekY, 112, 24);
// Four drawn expressions; the twelve faces take them in turn.
constexpr int kVariants = 4;
constexpr int kVariantRow = kEyes.h + kMouth.h;
constexpr int kPartsX = kBodyW;
constexpr int kBlushY = kVariants * kVariantRow;
constexpr int kFaces = 12, kPartsPerFace = 7;

constexpr Rgba kInk{26, 26, 38, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kLip{190, 70, 80, 255};
constexpr Rgba kMouthInside{120, 30, 40, 255};
constexpr Rgba kCheek{255, 120, 140, 110};

// A body point in the coordinates of a part drawn at (x, y) on the sheet.
float InPartX(float body_x, const Area& area, int x) {
  return body_x - static_cast<float>(area.x) + static_cast<float>(x);
}
float InPartY(float body_y, const Area& area, int y) {
  return body_y - static_cast<float>(area.y) + static_cast<float>(y);
}

void Eyes(Picture& p, int x, int y, int variant, bool open) {
  for (float side : {-1.0f, 1.0f}) {
    const float ex = InPartX(kCentreX + side * kEyeApart, kEyes, x);
    const float ey = InPartY(kEyeY, kEyes, y);
    if (!open) {
      p.FillRect(static_cast<int>(ex) - 8, static_cast<int>(ey), 16, 3, kInk);
      continue;
    }
    const float radius = kEyeRadius * (variant == 3 ? 0.8f : variant == 1 ? 1.15f : 1.0f);
    p.Disc(ex, ey, radius, kInk);
    p.Disc(ex - 2, ey - 2, radius / 3, kWhite);
    // Brows: level, raised, slanted in, drooping.
    const int bx = static_cast<int>(ex) - 9, by = static_cast<int>(ey) - 13;
    const bool left = side < 0;
    for (int i = 0; i < 18; i += 3) {
      int lift = 0;
      if (variant == 1) lift = -2;
      if (variant == 2) lift = (left ? i : 18 - i) / 4;
      if (variant == 3) lift = (left ? 18 - i : i) / 5;
      p.FillRect(bx + i, by + lift, 3, 3, kInk);
    }
  }
}

void Mouth(Picture& p, int x, int y, int variant, int part) {
  const float cx = InPartX(kCentreX, kMouth, x), cy = InPartY(kMouthY, kMouth, y);
  if (part == 0) {
    // At rest: a line, a smile for the happy face, a frown for the sad one.
    const int w = variant == 1 ? 20 : 16;
    p.FillRect(static_cast<int>(cx) - w / 2, static_cast<int>(cy), w, 3, kLip);
    const int bend = variant == 1 ? -2 : variant == 3 ? 2 : 0;
    p.FillRect(static_cast<int>(cx) - w / 2 - 2, static_cast<int>(cy) + bend, 3, 3, kLip);
    p.FillRect(static_cast<int>(cx) + w / 2 - 1, static_cast<int>(cy) + bend, 3, 3, kLip);
    return;
  }
  // Speaking: the mouth opens a little, wide, then half.
  const float radius = part == 1 ? 4.0f : part == 2 ? 7.5f : 5.5f;
  p.Disc(cx, cy, radius + 1.5f, kLip);
  p.Disc(cx, cy, radius, kMouthInside);
}

void Blush(Picture& p, int x, int y) {
  for (float cx : {26.0f, 86.0f})
    p.Disc(static_cast<float>(x) + cx, static_cast<float>(y) + 12, 10, kCheek);
}

// A frame: the sheet rectangle (from its top-left corner) and the pivot that puts the part's
// body area over the body's centre.
std::string Frame(const std::string& name, int sx, int sy, const Area& area) {
  const float px = (kBodyW / 2.0f - static_cast<float>(area.x)) / static_cast<float>(area.w);
  const float py =
      (static_cast<float>(area.y + area.h) - kBodyH / 2.0f) / static_cast<float>(area.h);
  return GameLib::PathFormat(
      "{\"name\": \"%s\", \"x\": %d, \"y\": %d, \"w\": %d, \"h\": %d, "
      "\"pivotX\": %.6f, \"pivotY\": %.6f}",
      name.c_str(), sx, kSheetH - sy - area.h, area.w, area.h, static_cast<double>(px),
      static_cast<double>(py));
}

// Where part `part` (FACE_PATRS order) of expression `variant` lies on the sheet.
void PartPlace(int variant, int part, int& sx, int& sy, Area& area) {
  const int row = variant * kVariantRow;
  if (part == 0) {
    sx = kPartsX, sy = kBlushY, area = kBlush;
  } else if (part <= 2) {
    sx = kPartsX + (part - 1) * kEyes.w, sy = row, area = kEyes;
  } else {
    sx = kPartsX + (part - 3) * kMouth.w, sy = row + kEyes.h, area = kMouth;
  }
}

}  // namespace

PortraitSheet DrawPortraitSheet(const Look& look) {
  PortraitSheet sheet{Picture(kSheetW, kSheetH), {}};
  Picture body(kBodyW, kBodyH);
  Portrait(body, look, kFigureX, kFigureY, kFigureSize, false);
  sheet.picture.Draw(body, 0, 0);
  for (int variant = 0; variant < kVariants; ++variant) {
    for (int part = 1; part < kPartsPerFace; ++part) {
      int sx = 0, sy = 0;
      Area area{};
      PartPlace(variant, part, sx, sy, area);
      if (part <= 2) {
        Eyes(sheet.picture, sx, sy, variant, part == 1);
      } else {
        Mouth(sheet.picture, sx, sy, variant, part - 3);
      }
    }
  }
  Blush(sheet.picture, kPartsX, kBlushY);

  const std::string look_id = GameLib::PathFormat("%02d%02d", look.pose, look.costume);
  std::string frames;
  for (int type = 0; type < 2; ++type) {
    const std::string base = GameLib::PathFormat("base%02d_%s_00", type, look_id.c_str());
    frames += (frames.empty() ? "" : ",\n  ") + Frame(base, 0, 0, Area{0, 0, kBodyW, kBodyH});
    for (int n = 0; n < kFaces * kPartsPerFace; ++n) {
      int sx = 0, sy = 0;
      Area area{};
      PartPlace((n / kPartsPerFace) % kVariants, n % kPartsPerFace, sx, sy, area);
      const std::string name =
          GameLib::PathFormat("face%02d_%s_01_%02d", type, look_id.c_str(), n + 1);
      frames += ",\n  " + Frame(name, sx, sy, area);
    }
  }
  sheet.frames = "{\"pixelsPerUnit\": 100, \"frames\": [\n  " + frames + "\n]}\n";
  return sheet;
}

}  // namespace artset
