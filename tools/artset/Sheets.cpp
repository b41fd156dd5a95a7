// The sheets the resources folder ships: drawn digits and their frame lists, and the frame
// the buttons stretch; the sheet drawer they and the bundled sheets share.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Files.h"
#include "tools/artset/ArtSet.h"
#include "tools/artset/cards/BoardIconArt.h"
#include "tools/artset/cards/RarityLetterArt.h"
#include "tools/artset/cards/SkillIconArt.h"
#include "tools/artset/heroines/CharaArt.h"
#include "tools/artset/heroines/SpeechEffectArt.h"
#include "tools/artset/kit/Picture.h"
#include "tools/artset/kit/SheetPicture.h"
#include "tools/artset/screens/CheckArt.h"
#include "tools/artset/screens/MiniGameArt.h"
#include "tools/artset/screens/OwnersChoiceArt.h"
#include "tools/artset/screens/RankingArt.h"
#include "tools/artset/screens/ResultEffectArt.h"
#include "tools/artset/screens/SceneSheetArt.h"
#include "tools/artset/screens/SortFilterArt.h"
#include "tools/artset/screens/StartupPictures.h"

namespace artset {
namespace {

// A sheet that goes to disk as two files sharing one path: the picture and its frame list.
struct Sheet {
  std::string path;  // below the resources folder, without extension
  std::vector<SheetRow> rows;
};

// Built on the first call and kept, so that WriteSheets and SheetFiles go through the same list.
const std::vector<Sheet>& Sheets() {
  static const std::vector<Sheet> sheets = {
      {"Texture/team/formation_numbers",
       {DigitRow("team_fw", 20, 26, {235, 90, 80, 255}),
        DigitRow("team_mf", 20, 26, {240, 200, 60, 255}),
        DigitRow("team_df", 20, 26, {80, 150, 240, 255}),
        DigitRow("team_gk", 20, 26, {90, 200, 110, 255})}},
      {"Texture/league_result/reafue_result_numbers",
       {DigitRow("start_num_", 40, 52, {255, 255, 255, 255}),
        DigitRow("header_num_", 24, 32, {255, 220, 120, 255})}},
      {kRarityLetterSheet,
       [] {
         // The mark rows are appended after the letter rows. DrawSheet stacks rows in list order,
         // so the marks end up below the letters in the picture.
         std::vector<SheetRow> rows = RarityLetterRows();
         for (SheetRow& row : RarityMarkRows()) rows.push_back(std::move(row));
         return rows;
       }()},
  };
  return sheets;
}

// Makes the folder first, then writes the picture and then the frame list. The chain stops at the
// first step that fails, so a failure on the list leaves the new picture in place without it.
bool WriteSheetPicture(const std::string& resources, const std::string& path,
                       const SheetPicture& drawn, std::string* error) {
  const std::string base = resources + "/" + path;
  // A slash is sure to be found, because one was just put between the two parts.
  const std::string folder = base.substr(0, base.find_last_of('/'));
  return engine::Files::MakeDirs(folder, engine::FileMode::Normal, error) &&
         engine::Files::WriteFileAtomic(base + ".png", drawn.picture.EncodePng(),
                                        engine::FileMode::Normal, error) &&
         engine::Files::WriteFileAtomic(base + ".json", drawn.frames, engine::FileMode::Normal,
                                        error);
}

// An empty result from DrawSheet stops here, before a folder or file is touched.
bool WriteSheet(const std::string& resources, const Sheet& sheet, std::string* error) {
  const std::optional<SheetPicture> drawn = DrawSheet(sheet.rows, error);
  return drawn && WriteSheetPicture(resources, sheet.path, *drawn, error);
}

// The frame buttons and panels stretch as nine slices (8 px corners): white, so that the
// sprite's colour tints it, with a darker rim and rounded corners.
constexpr const char* kFrame = "Texture/Parts/frame";
// The 7 px radius fits inside an 8 px corner slice, and 24 px leaves 8 px between the corners for
// stretching.
constexpr int kFrameSize = 24, kFrameRadius = 7;

Picture FramePicture() {
  Picture p(kFrameSize, kFrameSize);
  // Half the side of the square core around which the corners are rounded: 12 - 7 = 5.
  const float inner = kFrameSize / 2.0f - kFrameRadius;
  for (int y = 0; y < kFrameSize; ++y) {
    for (int x = 0; x < kFrameSize; ++x) {
      // Distance outside the rounded rectangle's core, from the pixel's centre.
      const float dx = std::max(std::fabs(x + 0.5f - kFrameSize / 2.0f) - inner, 0.0f);
      // Pixel (0, 12) has dx 6.5 and dy 0, so d is 6.5 and it is fully covered. The corner pixel
      // (0, 0) has 6.5 both ways, d is about 9.2, and it stays clear.
      const float dy = std::max(std::fabs(y + 0.5f - kFrameSize / 2.0f) - inner, 0.0f);
      const float d = std::hypot(dx, dy);
      // Coverage falls from 1 at distance 6.5 to 0 at 7.5, which smooths the outer edge over one
      // pixel.
      const float cover = std::clamp(kFrameRadius + 0.5f - d, 0.0f, 1.0f);
      // Distances above 5 get the darker shade. On a straight side the pixel centres lie at 6.5,
      // 5.5, 4.5 and so on, so the rim is two pixels wide.
      const std::uint8_t shade = d > kFrameRadius - 2.0f ? 170 : 255;
      p.Blend(x, y, Rgba{shade, shade, shade, static_cast<std::uint8_t>(cover * 255)});
    }
  }
  return p;
}

}  // namespace

// Works in two passes, because the picture needs its full size before the first cell is drawn. The
// second pass paints the cells and collects their frame entries together, so both come from the
// same x and top.
std::optional<SheetPicture> DrawSheet(const std::vector<SheetRow>& rows, std::string* error) {
  int width = 0, height = 0;
  for (const SheetRow& row : rows) {
    // The widest row sets the width, and shorter rows leave the rest of their line empty. Two
    // cells of 300 above seven of 36 give a width of 600, not 252.
    width = std::max(width, row.w * static_cast<int>(row.cells.size()));
    height += row.h;
  }
  SheetPicture sheet{Picture(width, height), {}};
  std::string frames;
  int top = 0;  // rows from the top of the picture; frames count from its bottom
  for (const SheetRow& row : rows) {
    for (size_t i = 0; i < row.cells.size(); ++i) {
      const SheetCell& cell = row.cells[i];
      const int x = row.w * static_cast<int>(i);
      // A plate with alpha 0 means no plate: the cell is then just its text.
      if (cell.plate.a > 0 && cell.disc) {
        const float radius = std::min(row.w, row.h) / 2.0f - 1.0f;
        // The darker disc goes down first and the plate's own colour covers all but its outer 3
        // px, which leaves the rim. In a 32 px cell the radii are 15 and 12.
        sheet.picture.Disc(x + row.w / 2.0f, top + row.h / 2.0f, radius,
                           Mix(cell.plate, Rgba{0, 0, 0, cell.plate.a}, 0.3f));
        sheet.picture.Disc(x + row.w / 2.0f, top + row.h / 2.0f, radius - 3.0f, cell.plate);
      } else if (cell.plate.a > 0) {
        // The plate stays 1 px inside its cell on all sides, so neighbouring plates keep 2 px
        // between them.
        sheet.picture.FillRect(x + 1, top + 1, row.w - 2, row.h - 2, cell.plate);
      }
      // A row size of 0 derives the text size from the height: 26 px rows get 22 px text. On a
      // coin three quarters of the size is used, so 20 becomes 15.
      const int px = row.px > 0 ? row.px : row.h - 4;
      // A coin's text keeps inside its rim.
      if (!sheet.picture.Text(cell.text, cell.disc ? px * 3 / 4 : px, x + row.w / 2.0f,
                              top + row.h / 2.0f, cell.ink, error))
        return std::nullopt;
      // The y is turned to count from the bottom. In a sheet of four 26 px rows, 104 high, the
      // first row gets 104 - 0 - 26 = 78 and the last gets 0. Names go in unescaped, so a cell's
      // name must hold no quote or backslash.
      frames += std::string(frames.empty() ? "" : ",\n") + "  {\"name\": \"" + cell.name +
                "\", \"x\": " + std::to_string(x) +
                ", \"y\": " + std::to_string(height - top - row.h) +
                ", \"w\": " + std::to_string(row.w) + ", \"h\": " + std::to_string(row.h) + "}";
    }
    top += row.h;
  }
  sheet.frames = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n" + frames + "\n ]\n}\n";
  return sheet;
}

// Ten cells in the order 0 to 9, so digit d starts at d * w in its row. The size of 0 lets
// DrawSheet take the text size from the row height.
SheetRow DigitRow(const std::string& prefix, int w, int h, Rgba ink) {
  SheetRow row{w, h, 0, {}};
  for (int d = 0; d <= 9; ++d)
    row.cells.push_back({prefix + std::to_string(d), std::to_string(d), ink});
  return row;
}

// Builds the list once, on the first call, and hands out the same list afterwards. The frame names
// are put together here from prefixes and ids, so changing one changes the name under which its
// picture is found.
const std::vector<RuntimeSheet>& RuntimeSheets() {
  static const std::vector<RuntimeSheet> sheets = [] {
    const std::pair<const char*, Rgba> positions[] = {{"fw", {215, 70, 60, 255}},
                                                      {"mf", {225, 175, 40, 255}},
                                                      {"df", {60, 125, 220, 255}},
                                                      {"gk", {60, 170, 90, 255}}};
    const Rgba white{255, 255, 255, 255};
    // Gets four rows of eleven numbers and then one row of captions. The number rows set the
    // width, 11 * 28 = 308 against 4 * 40 = 160.
    RuntimeSheet position{"icon_position", {}};
    SheetRow names{40, 20, 14, {}};
    // One pass feeds two places: a row of its own for the word's numbers, and one cell in the
    // shared caption row. That row is added after the loop and so lies lowest.
    for (const auto& [word, color] : positions) {
      SheetRow slots{28, 20, 14, {}};
      for (int n = 1; n <= 11; ++n)
        slots.cells.push_back(
            {"text_" + std::string(word) + std::to_string(n), std::to_string(n), white, color});
      position.rows.push_back(std::move(slots));
      std::string caption = word;
      // The cast to unsigned char is needed because toupper is undefined for negative values other
      // than EOF. "fw" becomes "FW", while the frame name keeps the small letters.
      for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      names.cells.push_back({"posi_" + std::string(word), caption, white, color});
    }
    position.rows.push_back(std::move(names));
    RuntimeSheet points{"icon_eventPoint", {DigitRow("event_point_", 14, 22, {255, 225, 90, 255})}};
    // The scout screen's price icons and the medal exchange's medals, named by the items' image
    // ids, and the scout screen's sold-out marks.
    const std::pair<const char*, Rgba> items[] = {
        {"1", {228, 44, 135, 255}},     {"2", {200, 30, 90, 255}},
        {"3", {250, 120, 170, 255}},    {"4", {230, 190, 60, 255}},
        {"13", {90, 170, 230, 255}},    {"20002", {90, 170, 110, 255}},
        {"20003", {245, 160, 40, 255}}, {"50001", {240, 200, 70, 255}},
        {"50002", {120, 200, 230, 255}}};
    // Paired with the items by position. The loop below runs over the items' count, so a new item
    // needs its mark at the same index here.
    const char* const marks[] = {"H", "P", "F", "G", "Pt", "T", "4", "SM", "KM"};
    SheetRow icons{32, 32, 20, {}};
    for (size_t i = 0; i < std::size(items); ++i) {
      // The medals (items 50001 and 50002) are coins.
      const bool medal = std::string_view(items[i].first).starts_with("5000");
      // The last value picks a coin instead of a square plate in DrawSheet. "50001" starts with
      // "5000" and gets one, "20002" does not.
      icons.cells.push_back({items[i].first, marks[i], white, items[i].second, medal});
    }
    RuntimeSheet scout_icons{"scout_icon_Delay", {std::move(icons)}};
    // The draw buttons' count digits "0" to "9".
    RuntimeSheet scout_digits{"luneFoutain", {DigitRow("", 20, 30, {190, 30, 100, 255})}};
    RuntimeSheet scout_marks{
        "scout_ver5",
        {SheetRow{300,
                  100,
                  44,
                  {{"soldout", "SOLD OUT", white, {150, 30, 40, 230}},
                   {"soldout_gold", "SOLD OUT", white, {170, 130, 30, 230}}}}}};
    // The scout history's rarity marks: "rarity_<rarity - 1>" for rarities 1 to 7.
    SheetRow rarities{36, 16, 12, {}};
    for (int r = 0; r <= 6; ++r)
      rarities.cells.push_back(
          {"rarity_" + std::to_string(r), "R" + std::to_string(r), white, {200, 150, 40, 255}});
    // Becomes the second row, under the two sold-out cells. It has to be added before scout_marks
    // is moved into the list below.
    scout_marks.rows.push_back(std::move(rarities));
    // The code window's group pictures, named by the campaign group ids.
    RuntimeSheet code_icons{"code_icon_Delay",
                            {SheetRow{240,
                                      72,
                                      26,
                                      {{"1", "WELCOME CODES", white, {40, 110, 170, 255}},
                                       {"2", "MAGAZINE CODES", white, {150, 80, 160, 255}},
                                       {"3", "EVENT CODES", white, {200, 120, 40, 255}}}}}};
    // The named sheets are emptied by these moves, so all their rows must be in place by now.
    std::vector<RuntimeSheet> all{std::move(position),    std::move(points),
                                  std::move(scout_icons), std::move(scout_marks),
                                  std::move(code_icons),  std::move(scout_digits),
                                  OwnersChoiceSheet(),    SortFilterSheet()};
    for (RuntimeSheet& sheet : SceneSheets()) all.push_back(std::move(sheet));
    return all;
  }();
  return sheets;
}

// Writes one group after another and returns at the first failure; files written until then stay.
// A group added here also needs its names in SheetFiles, which repeats the same sources by hand.
bool WriteSheets(const std::string& resources, std::string* error) {
  for (const Sheet& sheet : Sheets())
    if (!WriteSheet(resources, sheet, error)) return false;
  // Both icon sources are drawn before either is written, so a failed drawing leaves no icon sheet
  // of this run behind.
  auto icons = ShippedSkillIconSheets(error);
  if (!icons) return false;
  auto board = ShippedBoardIconSheet(error);
  if (!board) return false;
  // The board sheet joins the skill icons so that one loop writes them all.
  icons->push_back(std::move(*board));
  for (const ShippedSheet& sheet : *icons)
    if (!WriteSheetPicture(resources, sheet.path, sheet.sheet, error)) return false;
  // These are plain pictures without a frame list. Their paths carry no extension, and the loop
  // adds ".png".
  auto shipped = ShippedStartupPictures();
  for (auto& entry : ShippedRankingPictures()) shipped.push_back(std::move(entry));
  for (auto& entry : ShippedCheckPictures()) shipped.push_back(std::move(entry));
  for (auto& entry : ShippedResultEffectPictures()) shipped.push_back(std::move(entry));
  for (auto& entry : ShippedSpeechEffectPictures()) shipped.push_back(std::move(entry));
  for (const auto& [path, picture] : shipped) {
    const std::string file = resources + "/" + path + ".png";
    if (!engine::Files::MakeDirs(file.substr(0, file.find_last_of('/')), engine::FileMode::Normal,
                                 error) ||
        !engine::Files::WriteFileAtomic(file, picture.EncodePng(), engine::FileMode::Normal, error))
      return false;
  }
  // These entries bring finished bytes and a path that already has its extension, so nothing is
  // added to either.
  auto files = ShippedMiniGameFiles();
  for (auto& entry : ShippedSpeechEffectFiles()) files.push_back(std::move(entry));
  for (const auto& [path, bytes] : files) {
    const std::string file = resources + "/" + path;
    if (!engine::Files::MakeDirs(file.substr(0, file.find_last_of('/')), engine::FileMode::Normal,
                                 error) ||
        !engine::Files::WriteFileAtomic(file, bytes, engine::FileMode::Normal, error))
      return false;
  }
  const std::string frame = resources + "/" + kFrame + ".png";
  return engine::Files::MakeDirs(frame.substr(0, frame.find_last_of('/')), engine::FileMode::Normal,
                                 error) &&
         engine::Files::WriteFileAtomic(frame, FramePicture().EncodePng(), engine::FileMode::Normal,
                                        error);
}

// Names the files WriteSheets produces, relative to the resources folder and without writing
// anything. The shipped sources are asked for their full results just to read the paths, so a call
// costs their drawing too.
std::vector<std::string> SheetFiles() {
  std::vector<std::string> files;
  for (const Sheet& sheet : Sheets()) {
    files.push_back(sheet.path + ".png");
    files.push_back(sheet.path + ".json");
  }
  files.push_back(std::string(kFrame) + ".png");
  // Filled by the two icon calls and not passed on. If the skill icons cannot be drawn, an empty
  // list takes their place and the remaining names are still returned.
  std::string error;
  std::vector<ShippedSheet> icons =
      ShippedSkillIconSheets(&error).value_or(std::vector<ShippedSheet>{});
  if (auto board = ShippedBoardIconSheet(&error)) icons.push_back(std::move(*board));
  for (const ShippedSheet& sheet : icons) {
    files.push_back(sheet.path + ".png");
    files.push_back(sheet.path + ".json");
  }
  for (const auto& [path, picture] : ShippedStartupPictures()) files.push_back(path + ".png");
  for (const auto& [path, picture] : ShippedRankingPictures()) files.push_back(path + ".png");
  for (const auto& [path, picture] : ShippedCheckPictures()) files.push_back(path + ".png");
  for (const auto& [path, picture] : ShippedResultEffectPictures()) files.push_back(path + ".png");
  for (const auto& [path, picture] : ShippedSpeechEffectPictures()) files.push_back(path + ".png");
  // The paths of these two groups are complete, so no extension is added, unlike those of the
  // pictures above.
  for (const auto& [path, bytes] : ShippedMiniGameFiles()) files.push_back(path);
  for (const auto& [path, bytes] : ShippedSpeechEffectFiles()) files.push_back(path);
  return files;
}

}  // namespace artset
