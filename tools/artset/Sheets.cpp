// The sheets the resources folder ships: drawn digits and their frame lists, and the frame
// the buttons stretch.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "tools/artset/ArtSet.h"
#include "tools/artset/Picture.h"
#include "tools/artset/StartupPictures.h"

namespace artset {
namespace {

struct SheetRow {
  std::string prefix;  // frame names: prefix + digit
  int w = 0, h = 0;
  Rgba color;
};

struct Sheet {
  std::string path;  // below the resources folder, without extension
  std::vector<SheetRow> rows;
};

const std::vector<Sheet>& Sheets() {
  static const std::vector<Sheet> sheets = {
      {"Texture/team/formation_numbers",
       {{"team_fw", 20, 26, {235, 90, 80, 255}},
        {"team_mf", 20, 26, {240, 200, 60, 255}},
        {"team_df", 20, 26, {80, 150, 240, 255}},
        {"team_gk", 20, 26, {90, 200, 110, 255}}}},
      {"Texture/league_result/reafue_result_numbers",
       {{"start_num_", 40, 52, {255, 255, 255, 255}},
        {"header_num_", 24, 32, {255, 220, 120, 255}}}},
  };
  return sheets;
}

bool WriteSheet(const std::string& resources, const Sheet& sheet, std::string* error) {
  int width = 0, height = 0;
  for (const SheetRow& row : sheet.rows) {
    width = std::max(width, row.w * 10);
    height += row.h;
  }
  Picture p(width, height);
  std::string frames;
  int top = 0;  // rows from the top of the picture; frames count from its bottom
  for (const SheetRow& row : sheet.rows) {
    for (int d = 0; d <= 9; ++d) {
      if (!p.Text(std::to_string(d), row.h - 4, row.w * d + row.w / 2.0f, top + row.h / 2.0f,
                  row.color, error))
        return false;
      frames += std::string(frames.empty() ? "" : ",\n") + "  {\"name\": \"" + row.prefix +
                std::to_string(d) + "\", \"x\": " + std::to_string(row.w * d) +
                ", \"y\": " + std::to_string(height - top - row.h) +
                ", \"w\": " + std::to_string(row.w) + ", \"h\": " + std::to_string(row.h) + "}";
    }
    top += row.h;
  }
  const std::string base = resources + "/" + sheet.path;
  const std::string json = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n" + frames + "\n ]\n}\n";
  const std::string folder = base.substr(0, base.find_last_of('/'));
  return engine::Files::MakeDirs(folder, engine::FileMode::Normal, error) &&
         engine::Files::WriteFileAtomic(base + ".png", p.EncodePng(), engine::FileMode::Normal,
                                        error) &&
         engine::Files::WriteFileAtomic(base + ".json", json, engine::FileMode::Normal, error);
}

// The frame buttons and panels stretch as nine slices (8 px corners): white, so that the
// sprite's colour tints it, with a darker rim and rounded corners.
constexpr const char* kFrame = "Texture/Parts/frame";
constexpr int kFrameSize = 24, kFrameRadius = 7;

Picture FramePicture() {
  Picture p(kFrameSize, kFrameSize);
  const float inner = kFrameSize / 2.0f - kFrameRadius;
  for (int y = 0; y < kFrameSize; ++y) {
    for (int x = 0; x < kFrameSize; ++x) {
      // Distance outside the rounded rectangle's core, from the pixel's centre.
      const float dx = std::max(std::fabs(x + 0.5f - kFrameSize / 2.0f) - inner, 0.0f);
      const float dy = std::max(std::fabs(y + 0.5f - kFrameSize / 2.0f) - inner, 0.0f);
      const float d = std::hypot(dx, dy);
      const float cover = std::clamp(kFrameRadius + 0.5f - d, 0.0f, 1.0f);
      const std::uint8_t shade = d > kFrameRadius - 2.0f ? 170 : 255;
      p.Blend(x, y, Rgba{shade, shade, shade, static_cast<std::uint8_t>(cover * 255)});
    }
  }
  return p;
}

}  // namespace

bool WriteSheets(const std::string& resources, std::string* error) {
  for (const Sheet& sheet : Sheets())
    if (!WriteSheet(resources, sheet, error)) return false;
  for (const auto& [path, picture] : ShippedStartupPictures()) {
    const std::string file = resources + "/" + path + ".png";
    if (!engine::Files::MakeDirs(file.substr(0, file.find_last_of('/')), engine::FileMode::Normal,
                                 error) ||
        !engine::Files::WriteFileAtomic(file, picture.EncodePng(), engine::FileMode::Normal, error))
      return false;
  }
  const std::string frame = resources + "/" + kFrame + ".png";
  return engine::Files::MakeDirs(frame.substr(0, frame.find_last_of('/')), engine::FileMode::Normal,
                                 error) &&
         engine::Files::WriteFileAtomic(frame, FramePicture().EncodePng(), engine::FileMode::Normal,
                                        error);
}

std::vector<std::string> SheetFiles() {
  std::vector<std::string> files;
  for (const Sheet& sheet : Sheets()) {
    files.push_back(sheet.path + ".png");
    files.push_back(sheet.path + ".json");
  }
  files.push_back(std::string(kFrame) + ".png");
  for (const auto& [path, picture] : ShippedStartupPictures()) files.push_back(path + ".png");
  return files;
}

}  // namespace artset
