// A page of the web view as its worker takes it: the markup checked, its stylesheets checked
// and written again, the page built, laid out at a width the input picks and painted, a point
// of it asked for its link and a fragment for its place. The first byte picks the form:
//   0: the rest is the page;
//   1: the rest is a page and, after its first NUL, a stylesheet it links;
//   2: the rest is a stylesheet over a page as deep and as wide as its next bytes pick, so
//      the checks of descendant and sibling steps meet deep pages and long selectors.
// Besides not crashing: a checked sheet checked again comes back the same (what the layout
// library is given holds only what passed), and the laid-out page keeps to its bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/web/PageBuilder.h"
#include "engine/web/PageCanvas.h"
#include "engine/web/StyleCheck.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kAddress = "https://info.example/web/html/page.html";
constexpr const char* kSheet = "https://info.example/web/html/fuzz.css";

// Smaller than the view's, so an input stays short however costly it tries to be.
engine::PageLimits Limits() {
  engine::PageLimits limits;
  limits.nodes = 1500;
  limits.tags = 3000;
  limits.style_work = 4e6;
  limits.parse_bytes = std::int64_t{8} << 20;
  limits.layout_height = 4000;
  return limits;
}

std::string ShapedPage(std::uint8_t depth, std::uint8_t width) {
  std::string page = "<body>";
  for (int i = 0; i < depth % 200; ++i)
    page += i % 3 ? "<div>" : "<div class=c id=d" + std::to_string(i) + ">";
  for (int i = 0; i < width % 100; ++i) page += "<p>word <a href=\"#d1\">link</a></p>";
  return page;
}

void CheckSheetStable(const engine::PageShape& shape, const engine::PageLimits& limits,
                      std::string_view css) {
  engine::StyleCheck first(shape, limits);
  const std::string cleaned = first.Clean(css);
  engine::StyleCheck again(shape, limits);
  fuzz::Check(again.Clean(cleaned) == cleaned, "a checked stylesheet changes when checked again");
  fuzz::Check(again.report().dropped == 0, "a checked stylesheet holds what does not pass");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::Split(data, size);
  const engine::PageLimits limits = Limits();
  std::string page(in.text);
  std::string sheet;
  int width = 600;
  switch (in.mode % 3) {
    case 1: {
      const std::size_t cut = page.find('\0');
      if (cut != std::string::npos) {
        sheet = page.substr(cut + 1);
        page.resize(cut);
      }
      page = "<link rel=stylesheet href=fuzz.css>" + page;
      break;
    }
    case 2: {
      const std::uint8_t depth = in.text.size() > 0 ? static_cast<std::uint8_t>(in.text[0]) : 0;
      const std::uint8_t wide = in.text.size() > 1 ? static_cast<std::uint8_t>(in.text[1]) : 0;
      sheet = std::string(in.text.substr(std::min<std::size_t>(2, in.text.size())));
      page = "<link rel=stylesheet href=fuzz.css>" + ShapedPage(depth, wide);
      width = 80 + wide * 3;
      break;
    }
    default:
      break;
  }
  engine::PageBuilder builder(limits);
  builder.SetAddress(kAddress);
  if (!builder.Check(page).empty()) return 0;
  if (!sheet.empty()) CheckSheetStable(builder.outline().shape, limits, sheet);
  if (!builder.Build({{kSheet, sheet, 1}}).empty()) return 0;
  builder.TakeNotes();
  const float scale = in.mode & 4 ? 1.5f : 1.0f;
  builder.Layout(width, 400, scale);
  fuzz::Check(builder.height() >= 0 && builder.height() <= limits.layout_height,
              "a layout taller than its bound");
  fuzz::Check(builder.title().size() <= static_cast<std::size_t>(limits.title_bytes),
              "a title longer than its bound");
  engine::PageCanvas canvas;
  for (int strip = 0; strip < 2; ++strip) {
    canvas.Reset(static_cast<int>(static_cast<float>(width) * scale), 128, builder.background());
    builder.Paint(canvas, scale, strip * 128);
  }
  (void)builder.LinkAt(width / 3, 20);
  (void)builder.AnchorTop("d1");
  builder.TakePictureRequests();
  return 0;
}
