/*
 * Draws the pictures for each row of a world's event master and pairs each with the path it is
 * served under. EventPictures reads the master, then hands the event's name to KeyArt and, if the
 * row names an open banner, to Banner; both build on Star and Trophy. The result is all or
 * nothing: an unreadable master, a row without a numeric id or a text that cannot be drawn drops
 * the pictures made so far and returns none.
 */
#include "tools/artset/league/EventArt.h"

#include <cstdio>

#include "tools/sampledata/SampleWorld.h"

namespace artset {
namespace {

constexpr Rgba kGold{255, 202, 40, 255};
constexpr Rgba kDeepGold{190, 130, 20, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// A disc crossed by two bars reaching 2.2 r from the centre. Sizes truncate to whole pixels, so
// below r = 2 the bars would vanish.
void Star(Picture& p, float cx, float cy, float r, Rgba color) {
  p.Disc(cx, cy, r, color);
  p.FillRect(static_cast<int>(cx - r * 2.2f), static_cast<int>(cy - r * 0.25f),
             static_cast<int>(r * 4.4f), static_cast<int>(r * 0.5f), color);
  p.FillRect(static_cast<int>(cx - r * 0.25f), static_cast<int>(cy - r * 2.2f),
             static_cast<int>(r * 0.5f), static_cast<int>(r * 4.4f), color);
}

// All parts scale with `size`, and the whole is about 1.5 times as high: from top 170 at size 150
// the base ends at 395, just above the key art's grass at 400. The handles come first so the cup
// hides their inner halves.
void Trophy(Picture& p, int cx, int top, int size) {
  const int cup = size;
  p.Disc(static_cast<float>(cx - cup / 2), static_cast<float>(top + cup / 3), cup / 5.0f,
         kDeepGold);
  p.Disc(static_cast<float>(cx + cup / 2), static_cast<float>(top + cup / 3), cup / 5.0f,
         kDeepGold);
  p.FillRect(cx - cup / 2, top, cup, cup * 2 / 3, kGold);
  p.Disc(static_cast<float>(cx), static_cast<float>(top + cup * 2 / 3), cup / 2.0f, kGold);
  p.FillRect(cx - cup / 10, top + cup, cup / 5, cup / 3, kDeepGold);
  p.FillRect(cx - cup / 2, top + cup * 4 / 3, cup, cup / 6, kDeepGold);
  p.FillRect(cx - cup / 3, top + cup / 8, cup / 10, cup / 2, Rgba{255, 240, 170, 200});
}

std::optional<Picture> KeyArt(const std::string& name, std::string* error) {
  Picture p(560, 540);
  p.VerticalGradient(0, 0, 560, 540, Rgba{20, 30, 90, 255}, Rgba{120, 60, 160, 255});
  for (int i = 0; i < 14; ++i) {
    // The multipliers scatter the stars without a random source, so the picture comes out the same
    // each time: star 4 lands at (18, 104).
    const float x = static_cast<float>((i * 137) % 540 + 10);
    const float y = static_cast<float>((i * 71) % 200 + 20);
    Star(p, x, y, 3.0f + static_cast<float>(i % 3), Rgba{255, 250, 210, 220});
  }
  p.FillRect(0, 400, 560, 140, Rgba{40, 120, 60, 255});
  p.FillRect(0, 400, 560, 6, Rgba{240, 240, 240, 255});
  Trophy(p, 280, 170, 150);
  p.Frame(0, 0, 560, 540, 8, kGold);
  if (!p.Text(name, 60, 280.0f, 110.0f, kWhite, error) ||
      !p.Text("EVENT LEAGUE", 30, 280.0f, 470.0f, kGold, error))
    return std::nullopt;
  return p;
}

std::optional<Picture> Banner(const std::string& text, std::string* error) {
  Picture p(440, 180);
  p.VerticalGradient(0, 0, 440, 180, Rgba{30, 40, 110, 255}, Rgba{130, 60, 170, 255});
  Trophy(p, 370, 25, 60);
  Star(p, 40, 40, 5.0f, Rgba{255, 250, 210, 230});
  Star(p, 300, 110, 4.0f, Rgba{255, 250, 210, 230});
  // The home writes the banner's caption over its lower part.
  p.FillRect(0, 128, 440, 52, Rgba{15, 20, 60, 200});
  p.Frame(0, 0, 440, 180, 6, kGold);
  if (!p.Text(text, 38, 190.0f, 52.0f, kWhite, error) ||
      !p.Text("NOW ON", 22, 190.0f, 98.0f, kGold, error))
    return std::nullopt;
  return p;
}

// A missing key reads as empty text, so the caller treats it like an empty field.
std::string TextOf(const Dict& row, const char* key) {
  const Value* v = row.Find(key);
  return v ? v->ToText() : std::string();
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> EventPictures(
    const std::filesystem::path& world, std::string* error) {
  const auto path = world / "masters/event_data_m.json";
  const auto events = sampledata::ReadObject(path, error);
  if (!events) return std::nullopt;
  std::vector<std::pair<std::string, Picture>> out;
  for (const auto& [key, row] : *events) {
    const Dict* fields = row.TryGetDict();
    // A row that is not an object leaves `id` null too and ends in the same error below.
    const Value* id = fields ? fields->Find("event_id") : nullptr;
    const auto number = id ? id->TryGetInt32() : std::nullopt;
    if (!number) {
      if (error) *error = path.string() + ": row " + key + " has no numeric \"event_id\"";
      return std::nullopt;
    }
    char folder[32];
    // Pads to four digits, 7 giving "event/ev0007/"; longer ids keep all their digits and still
    // fit the buffer.
    std::snprintf(folder, sizeof(folder), "event/ev%04d/", static_cast<int>(*number));
    const std::string name = TextOf(*fields, "name");
    auto art = KeyArt(name, error);
    if (!art) return std::nullopt;
    out.emplace_back(std::string(folder) + "top.png", std::move(*art));
    std::string banner = TextOf(*fields, "banner_open");
    if (banner.empty()) continue;
    // 7 is the length of "320x160". Only its first occurrence is replaced, and a path without it
    // is kept as it stands.
    if (const auto mark = banner.find("320x160"); mark != std::string::npos)
      banner.replace(mark, 7, "ownerroom_event");
    auto picture = Banner(name, error);
    if (!picture) return std::nullopt;
    out.emplace_back(banner, std::move(*picture));
  }
  return out;
}

}  // namespace artset
