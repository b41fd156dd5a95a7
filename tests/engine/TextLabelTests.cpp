#include "engine/text/TextLabel.h"

#include <SDL_ttf.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/text/TextLayout.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

using engine::Color;
using engine::TextLayout;
using engine::TextLayoutOptions;
using engine::Vec3;

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    font = engine::Font::Open(engine::Fonts::kDefaultPath, 0, "Default");
  }
  static void TearDownTestSuite() { font.reset(); }

  TextLayout Layout(const std::string& text, TextLayoutOptions o = {}) {
    return engine::LayoutText(*font, text, o);
  }

  static inline std::shared_ptr<engine::Font> font;
};

TEST_F(TextLayoutTest, MeasuresWidthAndLinesAtTheFontSize) {
  ASSERT_TRUE(font);
  const TextLayout one = Layout("pitchside");
  EXPECT_GT(one.width, 50);
  EXPECT_LT(one.width, 200);
  ASSERT_EQ(one.lines.size(), 1u);
  EXPECT_FLOAT_EQ(one.height, static_cast<float>(font->LineHeight(24)));

  TextLayoutOptions big;
  big.font_size = 48;
  EXPECT_NEAR(Layout("pitchside", big).width, one.width * 2, one.width * 0.1);

  const TextLayout two = Layout("pitch\nside");
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_FLOAT_EQ(two.height, one.height * 2);
  EXPECT_LT(two.width, one.width);
  EXPECT_EQ(two.lines[1].source_start, 6u);
  EXPECT_EQ(Layout("pitch\r\nside").lines.size(), 2u);

  TextLayoutOptions spaced;
  spaced.line_spacing = 1.5f;
  EXPECT_FLOAT_EQ(Layout("a\nb", spaced).height, one.height * 3);

  EXPECT_EQ(Layout("").width, 0);
  EXPECT_EQ(Layout("").lines.size(), 1u);
}

TEST_F(TextLayoutTest, RichTextTagsStyleRunsAndTakeNoRoom) {
  const TextLayout plain = Layout("abcd");
  const TextLayout tagged = Layout("<color=#FF0000>ab</color>cd");
  EXPECT_FLOAT_EQ(tagged.width, plain.width);
  ASSERT_EQ(tagged.lines[0].runs.size(), 2u);
  EXPECT_EQ(tagged.lines[0].runs[0].text, "ab");
  EXPECT_TRUE(tagged.lines[0].runs[0].has_color);
  EXPECT_EQ(tagged.lines[0].runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(tagged.lines[0].runs[1].has_color);

  const TextLayout quoted = Layout("<color=\"yellow\">a</color><color='blue'>b</color>");
  EXPECT_EQ(quoted.lines[0].runs[0].color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(quoted.lines[0].runs[1].color, (Color{0, 0, 1, 1}));

  const TextLayout sized = Layout("a<size=48>b</size>c");
  EXPECT_GT(sized.height, plain.height * 1.5f);
  EXPECT_EQ(sized.lines[0].runs[1].size, 48);

  // Not a tag we know: shown as it is.
  EXPECT_GT(Layout("<foo>").width, Layout("foo").width);
  TextLayoutOptions raw;
  raw.rich_text = false;
  EXPECT_GT(Layout("<b>x</b>", raw).width, Layout("x").width);

  EXPECT_EQ(engine::StripRichText("<color=#ff73ae>pink</color> <size=30>big</size>"), "pink big");
}

// A name put into a marked-up text shows as written: its tags style nothing and take room.
TEST_F(TextLayoutTest, TextInsideNoParseShowsAsWritten) {
  const std::string name = "<size=512>Bob</size>";
  const std::string escaped = engine::EscapeRichText(name);
  EXPECT_EQ(escaped, "<noparse><size=512>Bob</size></noparse>");
  const TextLayout shown = Layout("<b>" + escaped + "</b>");
  ASSERT_EQ(shown.lines.size(), 1u);
  ASSERT_EQ(shown.lines[0].runs.size(), 1u);
  EXPECT_EQ(shown.lines[0].runs[0].text, name);
  EXPECT_EQ(shown.lines[0].runs[0].size, 24) << "the size tag styles nothing";
  EXPECT_EQ(shown.lines[0].runs[0].style, engine::FontStyle::Bold) << "the line's own tags do";
  EXPECT_EQ(engine::StripRichText(escaped), name);
  // Its own end is left out, so the name cannot close it early; a name without "<" is as given.
  EXPECT_EQ(engine::EscapeRichText("a</noparse><b>c"), "<noparse>a<b>c</noparse>");
  EXPECT_EQ(engine::EscapeRichText("Aoi"), "Aoi");
  EXPECT_EQ(engine::EscapeRichText(""), "");
}

struct WrapCase {
  const char* what;
  const char* text;
  const char* fits;  // the widest text that must fit on a line
  std::vector<std::string> lines;
};

class TextWrapTest : public TextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapTest, BreaksLinesAtTheBoxWidth) {
  const WrapCase& c = GetParam();
  TextLayoutOptions o;
  o.max_width = Layout(c.fits).width + 1;
  const std::string text = c.text;
  const TextLayout layout = Layout(text, o);
  ASSERT_EQ(layout.wrap_points.size(), c.lines.size() - 1) << c.what;
  std::size_t from = 0;
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    const std::size_t to = i < layout.wrap_points.size() ? layout.wrap_points[i] : text.size();
    std::string segment = text.substr(from, to - from);
    while (!segment.empty() && segment.back() == ' ') segment.pop_back();
    EXPECT_EQ(engine::StripRichText(segment), c.lines[i]) << c.what << " line " << i;
    EXPECT_LE(layout.lines[i].width, o.max_width) << c.what << " line " << i;
    from = to;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"words", "aa bb cc dd", "aa bb", {"aa bb", "cc dd"}},
        WrapCase{"long word broken", "abcdefgh", "abcd", {"abcd", "efgh"}},
        WrapCase{"between kana", "よみこみちゅう", "よみこ", {"よみこ", "みちゅ", "う"}},
        WrapCase{"no line starts with 。", "あいう。えお", "あいう", {"あい", "う。え", "お"}},
        WrapCase{
            "tags kept in place", "<color=#ff0000>aa bb</color> cc", "aa bb", {"aa bb", "cc"}}));

// The rows in which `text` drawn with face `a` differs from it drawn with `b`; -1 when either
// cannot draw it or the pictures differ in size.
int DifferingRows(TTF_Font* a_face, TTF_Font* b_face, const char* text) {
  SDL_Surface* a = TTF_RenderUTF8_Blended(a_face, text, SDL_Color{255, 255, 255, 255});
  SDL_Surface* b = TTF_RenderUTF8_Blended(b_face, text, SDL_Color{255, 255, 255, 255});
  int differing_rows = -1;
  if (a && b && a->w == b->w && a->h == b->h) {
    differing_rows = 0;
    for (int y = 0; y < a->h; ++y)
      differing_rows += std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                                    static_cast<const char*>(b->pixels) + y * b->pitch,
                                    static_cast<size_t>(a->w) * 4) != 0;
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return differing_rows;
}

// A face opened ahead and sized when a size is first asked for measures and draws exactly as
// one opened at that size; past the spares, faces open as before.
TEST(FontFaces, AFaceOpenedAheadDrawsAsOneOpenedAtItsSize) {
  auto fresh = engine::Font::Open(engine::Fonts::kDefaultPath, 0, "fresh");
  auto ahead = engine::Font::Open(engine::Fonts::kDefaultPath, 0, "ahead");
  ASSERT_TRUE(fresh && ahead);
  int prepared = 0;
  while (ahead->PrepareSpare()) ++prepared;
  EXPECT_EQ(prepared, engine::Font::kSpareFaces);
  using engine::FontStyle;
  const std::pair<int, FontStyle> faces[] = {
      {23, FontStyle::Normal}, {37, FontStyle::Bold}, {12, FontStyle::Italic}};
  for (const auto& [px, style] : faces) {
    SCOPED_TRACE(px);
    EXPECT_EQ(ahead->LineHeight(px), fresh->LineHeight(px));
    EXPECT_EQ(ahead->Ascent(px), fresh->Ascent(px));
    EXPECT_EQ(ahead->Advance(U'W', U'A', px), fresh->Advance(U'W', U'A', px));
    EXPECT_EQ(
        DifferingRows(ahead->AtSize(px, style), fresh->AtSize(px, style), "Kick-off \u8a66\u5408"),
        0);
  }
  EXPECT_TRUE(ahead->PrepareSpare()) << "the spares were taken";
}

// Text that zooms asks a new size each frame: faces idle since before the last frame are sized
// anew instead of opening one a size, and draw as a face opened at that size; faces asked for
// this frame or the last keep their size (a caller may still hold them).
TEST(FontFaces, AZoomSizesIdleFacesAnewAndKeepsTheRecentOnes) {
  auto zooming = engine::Font::Open(engine::Fonts::kDefaultPath, 0, "zooming");
  auto fresh = engine::Font::Open(engine::Fonts::kDefaultPath, 0, "fresh");
  ASSERT_TRUE(zooming && fresh);
  using engine::FontStyle;
  zooming->NewFrame();
  zooming->NewFrame();
  const int opened = zooming->openFaces();
  for (int px = 20; px < 60; ++px) {
    zooming->NewFrame();
    TTF_Font* held = zooming->AtSize(18, FontStyle::Bold);  // asked every frame
    zooming->AtSize(px, FontStyle::Bold);
    ASSERT_EQ(TTF_FontHeight(held), TTF_FontHeight(fresh->AtSize(18, FontStyle::Bold))) << px;
  }
  EXPECT_LE(zooming->openFaces(), opened + 3) << "a face was opened for every size";
  zooming->NewFrame();
  for (int px : {31, 45}) {
    SCOPED_TRACE(px);
    EXPECT_EQ(DifferingRows(zooming->AtSize(px, FontStyle::Bold),
                            fresh->AtSize(px, FontStyle::Bold), "Half \u8a66"),
              0);
  }
  // A font whose frames nobody counts never finds a face idle: one face a size.
  const int before = fresh->openFaces();
  for (int px = 70; px < 75; ++px) fresh->AtSize(px, FontStyle::Normal);
  EXPECT_EQ(fresh->openFaces(), before + 5);
}

TEST(TextColor, ParsesHexAndNames) {
  Color c;
  EXPECT_TRUE(engine::ParseTextColor("#FF8000", &c));
  EXPECT_EQ(c, (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_TRUE(engine::ParseTextColor("#00000080", &c));
  EXPECT_EQ(c, (Color{0, 0, 0, 128 / 255.0f}));
  EXPECT_TRUE(engine::ParseTextColor("red", &c));
  EXPECT_EQ(c, (Color{1, 0, 0, 1}));
  for (const char* bad : {"#FFF", "#GGGGGG", "reddish", "", "#FF00001"})
    EXPECT_FALSE(engine::ParseTextColor(bad, &c)) << bad;
}

class TextLabelDrawTest : public DrawTest {
 protected:
  engine::TextLabel* Label(const std::string& text, float x, float y) {
    engine::SceneObject* o = engine::CreateObject("label");
    o->SetLocalPosition(Vec3{x, y, 0});
    auto* label = o->AddComponent<engine::TextLabel>();
    label->SetText(text);
    return label;
  }
  // Pixels inside the label's bounds that differ from the background.
  int InkIn(const engine::TextLabel& label) {
    const engine::Bounds b = label.bounds();
    int ink = 0;
    for (float x = b.min().x; x < b.max().x; x += 0.01f)
      for (float y = b.min().y; y < b.max().y; y += 0.01f)
        if (!testsupport::SameColor(At(x, y), kBlack, 0.1f)) ++ink;
    return ink;
  }
};

TEST_F(TextLabelDrawTest, SizesFollowFontSizeAndCharacterSize) {
  auto* label = Label("pitchside", 0, 0);
  const engine::Vec2 base = label->measuredSize();
  // 24 font px at 0.1 x 0.1 world units a pixel: about 0.24 units (24 layout px) a line.
  EXPECT_NEAR(base.y, 0.24f * label->font()->LineHeight(24) / 24.0f, 1e-4);
  label->SetCharacterSize(0.2f);
  EXPECT_NEAR(label->measuredSize().x, base.x * 2, 1e-4);
  label->SetCharacterSize(0.1f);
  label->gameObject()->SetLocalScale(Vec3{3, 3, 1});
  EXPECT_NEAR(label->bounds().size().x, base.x * 3, 1e-3);
}

TEST_F(TextLabelDrawTest, MeasuredWidthMatchesTheDrawnPictureInEveryStyle) {
  auto font = screen.renderer().fonts().Default();
  ASSERT_TRUE(font);
  for (auto style : {engine::FontStyle::Normal, engine::FontStyle::Bold, engine::FontStyle::Italic,
                     engine::FontStyle::BoldItalic}) {
    for (const char* text : {"pitchside", "読み込み中…", "WAVE Ty"}) {
      TextLayoutOptions o;
      o.font_size = 84;
      o.style = style;
      const TextLayout layout = engine::LayoutText(*font, text, o);
      ASSERT_EQ(layout.lines[0].runs.size(), 1u);
      const float drawn = screen.renderer().TextRunSize(*font, layout.lines[0].runs[0], 84).x;
      // Slanted letters overhang their advances by up to a quarter of the size.
      const bool slanted = (static_cast<int>(style) & 2) != 0;
      EXPECT_GE(drawn, layout.width - 8) << text << " style " << static_cast<int>(style);
      EXPECT_LE(drawn, layout.width + 8 + (slanted ? 84 / 4 : 0))
          << text << " style " << static_cast<int>(style);
    }
  }
}

TEST_F(TextLabelDrawTest, AnchorPlacesTheBlockAroundThePosition) {
  auto* label = Label("anchor", 1, 1);
  const engine::Vec2 size = label->measuredSize();
  label->SetAnchor(engine::TextAnchor::UpperLeft);
  EXPECT_NEAR(label->bounds().min().x, 1, 1e-4);
  EXPECT_NEAR(label->bounds().max().y, 1, 1e-4);
  label->SetAnchor(engine::TextAnchor::MiddleCenter);
  EXPECT_NEAR(label->bounds().center.x, 1, 1e-4);
  EXPECT_NEAR(label->bounds().center.y, 1, 1e-4);
  label->SetAnchor(engine::TextAnchor::LowerRight);
  EXPECT_NEAR(label->bounds().max().x, 1, 1e-4);
  EXPECT_NEAR(label->bounds().min().y, 1, 1e-4);
  EXPECT_NEAR(label->bounds().size().x, size.x, 1e-4);
}

TEST_F(TextLabelDrawTest, LatinAndJapaneseTextLeaveInkInTheirBounds) {
  auto* latin = Label("pitchside", -3, 1);
  auto* japanese = Label("読み込み中…", -3, -1);
  for (auto* l : {latin, japanese}) l->SetFontSize(40);
  engine.Step();
  EXPECT_GT(InkIn(*latin), 100);
  EXPECT_GT(InkIn(*japanese), 100);
  EXPECT_GT(japanese->measuredSize().x, 0.4f * 5);  // six wide glyphs at 40 px
  // Nothing is drawn outside the text.
  EXPECT_COLOR(At(2, 0), kBlack);
}

// Labels show their text as written unless told: a four-letter name in a size tag stays one
// line of the label's size instead of filling the screen.
TEST_F(TextLabelDrawTest, ALabelLaysOutMarkupOnlyWhenTold) {
  auto* label = Label("<size=512>Mark</size>", 0, 0);
  EXPECT_FALSE(label->richText());
  const float plain_height = label->Measure().height;
  EXPECT_LT(plain_height, 40.0f);
  EXPECT_EQ(label->Measure().lines[0].runs[0].text, "<size=512>Mark</size>");
  label->SetMarkedText(label->text());
  EXPECT_TRUE(label->richText());
  EXPECT_GT(label->Measure().height, plain_height * 10);
}

TEST_F(TextLabelDrawTest, ColourTagsAndLabelColourTintTheInk) {
  auto* label = Label("", 0, 0);
  label->SetMarkedText("<color=#00FF00>████</color>████");
  label->SetColor(kRed);
  label->SetFontSize(48);
  label->SetAnchor(engine::TextAnchor::MiddleLeft);
  engine.Step();
  const float w = label->measuredSize().x;
  EXPECT_COLOR(At(w * 0.25f, 0), kGreen);
  EXPECT_COLOR(At(w * 0.75f, 0), kRed);
}

}  // namespace
