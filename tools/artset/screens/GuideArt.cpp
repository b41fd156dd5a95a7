/*
 * Draws the guide's window parts, titles, illustrations and slides, and sorts them into three
 * bundles. Each bundle is gathered in a Drawn, which encodes pictures as they are added and
 * remembers whether a caption failed. Drawing carries on after such a failure; the flags are
 * checked once at the end, and a single failed caption means that no bundle is returned.
 */
#include "tools/artset/screens/GuideArt.h"

#include "tools/artset/kit/Picture.h"

namespace artset {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kPaper{250, 244, 228, 255};
constexpr Rgba kGold{214, 168, 72, 255};

// Filled by position as {entries, ok, error}, so the order of the fields matters. The error
// pointer has no default and must be given; the three collectors share the caller's.
struct Drawn {
  BundleEntries entries;
  bool ok = true;
  std::string* error;
  void Add(const std::string& name, const Picture& p) {
    entries.emplace_back(name + ".png", p.EncodePng());
  }
  void Caption(Picture& p, const std::string& text, int px, Rgba color) {
    // ok is only ever cleared here, so a later caption that succeeds does not hide an earlier
    // failure.
    if (!p.Text(text, px, p.width() / 2.0f, p.height() / 2.0f, color, error)) ok = false;
  }
};

// A triangle pointing right.
Picture Arrow() {
  Picture p(60, 100);
  for (int row = 0; row < 100; ++row) {
    // Each row's length grows from 0 to 49 and falls back to 0; rows 49 and 50 are the longest and
    // form the tip on the right.
    const int half = row < 50 ? row : 99 - row;
    p.FillRect(5, row, half, 1, kGold);
  }
  return p;
}

// The guide heroine: a standing figure in the team's colours.
Picture Heroine() {
  Picture p(120, 210);
  // The hair goes first and the smaller face disc 8 px lower on top of it, which leaves hair
  // showing mainly above.
  p.Disc(60, 42, 34, Rgba{120, 72, 40, 255});
  p.Disc(60, 50, 26, Rgba{250, 222, 196, 255});
  p.FillRect(30, 80, 60, 80, Rgba{40, 110, 190, 255});
  p.FillRect(38, 160, 18, 46, Rgba{250, 222, 196, 255});
  p.FillRect(64, 160, 18, 46, Rgba{250, 222, 196, 255});
  // Covers the top 12 rows of the shirt, so it has to follow it.
  p.FillRect(30, 80, 60, 12, kWhite);
  return p;
}

// A plain plate with an optional gold border; a frame of 0 leaves the border out.
Picture Banner(int w, int h, Rgba fill, int frame) {
  Picture p(w, h, fill);
  if (frame > 0) p.Frame(0, 0, w, h, frame, kGold);
  return p;
}

// A mock screen: a bar on top, three panels, a highlight where the slide's ring points.
Picture Slide(float hue) {
  Picture p(270, 125, Rgba{30, 40, 64, 255});
  p.FillRect(0, 0, 270, 18, FromHsv(hue, 0.6f, 0.8f));
  // Panels start at x 14, 100 and 186 and the last ends at 256, which leaves 14 px on both sides.
  for (int i = 0; i < 3; ++i)
    p.FillRect(14 + i * 86, 32, 70, 78, FromHsv(hue + 40 * i, 0.35f, 0.9f));
  return p;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, BundleEntries>>> GuideBundles(std::string* error) {
  Drawn main{{}, true, error};
  Picture note(570, 320, kPaper);
  note.VerticalGradient(0, 0, 570, 320, Rgba{252, 248, 236, 255}, Rgba{238, 226, 198, 255});
  note.Frame(0, 0, 570, 320, 6, kGold);
  main.Add("note", note);
  main.Add("sora", Heroine());
  main.Add("arrow", Arrow());
  Picture balloon = Banner(410, 70, kWhite, 3);
  main.Add("baloon", balloon);
  main.Add("button_main_important", Banner(170, 64, Rgba{226, 104, 44, 255}, 3));
  for (int i = 1; i <= 3; ++i)
    main.Add("ss_space_" + std::to_string(i), Banner(120, 40, kWhite, 0));
  main.Add("ss_space_4", Banner(300, 165, Rgba{60, 52, 38, 255}, 4));
  Picture ring(90, 90);
  // The alpha of 150 keeps the disc translucent, so what lies beneath the mark can still be seen.
  ring.Disc(45, 45, 44, Rgba{255, 120, 40, 150});
  main.Add("circle", ring);

  Drawn first{{}, true, error}, second{{}, true, error};
  // The empty first entry lets the page number, 1 to 5, serve directly as the index.
  const char* titles[] = {"",         "THE HOME MENU",     "YOUR TEAM", "LEAGUE MATCHES",
                          "SCOUTING", "EVENTS AND REWARDS"};
  for (int n = 1; n <= 5; ++n) {
    // Page 2 goes to the second bundle with its title and illustration; the other four pages go to
    // the first.
    Drawn& sheet = n == 2 ? second : first;
    Picture title = Banner(280, 32, Rgba{90, 70, 40, 255}, 0);
    sheet.Caption(title, titles[n], 18, kWhite);
    sheet.Add("title_" + std::to_string(n), title);
    Picture illust(300, 160, FromHsv(36.0f * n, 0.25f, 0.95f));
    illust.Frame(0, 0, 300, 160, 4, kGold);
    // The disc shares its page's hue, 36 degrees times the page number, but is more saturated than
    // the background, so it stands out.
    illust.Disc(150, 80, 48, FromHsv(36.0f * n, 0.55f, 0.85f));
    sheet.Caption(illust, std::to_string(n), 40, kWhite);
    sheet.Add("illust_" + std::to_string(n), illust);
  }
  for (int i = 1; i <= 3; ++i) first.Add("ss_" + std::to_string(i), Slide(200.0f + 30 * i));
  // These two slides go in the second bundle, apart from slides 1 to 3, and their numbers are not
  // consecutive.
  second.Add("ss_4", Slide(20.0f));
  second.Add("ss_8", Slide(120.0f));
  // Must come before the entries are moved out, and after the last caption.
  if (!main.ok || !first.ok || !second.ok) return std::nullopt;
  return std::vector<std::pair<std::string, BundleEntries>>{
      {"assets/dsp_c32_tutorial_illust.dat", std::move(main.entries)},
      {"assets/dsp_c16_tutorial_illust_1.dat", std::move(first.entries)},
      {"assets/dsp_c16_tutorial_illust_2.dat", std::move(second.entries)}};
}

}  // namespace artset
