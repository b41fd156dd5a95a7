/*
 * Answers the layout library's callbacks for one page: measures words, queues the pictures it asks
 * for, supplies stylesheets and paints what was laid out. The address, view size and stylesheets
 * have to be set before the layout, since resolving, measuring and importing read them. Painting
 * callbacks draw only between BeginPaint and EndPaint, which lend them a canvas, a scale and a
 * top. Layout boxes stay in layout pixels until ToDevice, DeviceX or DeviceY maps them to the
 * canvas. Fonts, pictures and words are looked up in tables that outlast a single paint.
 */
#include "engine/web/PageContainer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/pictures/Texture.h"
#include "engine/text/Utf8.h"
#include "engine/web/PageAddress.h"

namespace engine {

namespace {

// Word pictures kept for repainting; past this many, or this many bytes, the cache starts
// afresh.
constexpr size_t kWordPictures = 6000;
// Compared before a new word is added, so the total can pass it by one picture. A word counts one
// byte a pixel.
constexpr size_t kWordPictureBytes = size_t{32} << 20;
// A word longer than this (bytes) is cut to what the canvas can show before it is drawn.
constexpr size_t kLongWord = 64;
// Repeats of one background picture drawn into one painted part at most.
constexpr int kBackgroundRepeats = 4096;

// The first `count` characters of a UTF-8 text.
std::string CharactersPrefix(const std::string& text, size_t count) {
  // Steps by whole characters, so a character of several bytes is never split: one character of
  // "é!" is two bytes. A count past the end returns the whole text.
  size_t at = 0;
  for (size_t n = 0; n < count && at < text.size(); ++n) DecodeNextCharacter(text, at);
  return text.substr(0, at);
}

PageColor ToPageColor(const litehtml::web_color& c) {
  return PageColor{c.red, c.green, c.blue, c.alpha};
}

// The pages' font of the thread that lays them out and paints them (the web view's worker),
// apart from the renderer's that the frame draws its labels with: a font is for one thread,
// and its faces, opened once a size, serve every page after the first.
std::shared_ptr<Font> ThreadPageFont() {
  thread_local std::shared_ptr<Font> font;
  thread_local bool tried = false;
  // The flag is apart from the pointer so that a font that failed to open is not tried again for
  // every word; the thread then keeps a null font.
  if (!tried) {
    tried = true;
    font = Font::Open(Fonts::kDefaultPath, 0, Fonts::kDefaultName);
  }
  return font;
}

// Characters a line may break before and after: kana, ideographs, full-width forms.
bool BreaksAround(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF01 && c <= 0xFF60) || (c >= 0x3000 && c <= 0x303F);
}

// Marks that never begin a line: they stay with the character before them.
bool ClosesLine(char32_t c) {
  // The ASCII marks matter after an ideograph, where split_text would otherwise start a new word
  // with them.
  switch (c) {
    case U'、':
    case U'。':
    case U'，':
    case U'．':
    case U'」':
    case U'』':
    case U'）':
    case U'】':
    case U'〕':
    case U'〉':
    case U'》':
    case U'！':
    case U'？':
    case U'ー':
    case U'ぁ':
    case U'ぃ':
    case U'ぅ':
    case U'ぇ':
    case U'ぉ':
    case U'っ':
    case U'ゃ':
    case U'ゅ':
    case U'ょ':
    case U'ァ':
    case U'ィ':
    case U'ゥ':
    case U'ェ':
    case U'ォ':
    case U'ッ':
    case U'ャ':
    case U'ュ':
    case U'ョ':
    case U'・':
    case U'…':
    case U'：':
    case U'；':
    case U'!':
    case U'?':
    case U')':
    case U'.':
    case U',':
      return true;
    default:
      return false;
  }
}

// Text of a numbered or lettered list mark, with its dot. An index the letters or Roman digits
// can't write, such as 0, leaves the dot alone.
std::string MarkerLabel(litehtml::list_style_type type, int index) {
  auto alpha = [](int n, char first) {
    std::string out;
    // Letters count from 1 with no zero digit, hence the n - 1. For 28, 27 % 26 gives 'b', then n
    // = 27 / 26 = 1 gives 'a' in front: "ab".
    for (; n > 0; n = (n - 1) / 26)
      out.insert(out.begin(), static_cast<char>(first + (n - 1) % 26));
    return out;
  };
  auto roman = [](int n, bool upper) {
    static const std::pair<int, const char*> kDigits[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::string out;
    // Largest values first, with the subtractive pairs among them: 1994 takes m, cm, xc and iv,
    // making "mcmxciv". From 4000 up nothing is written.
    for (const auto& [value, digits] : kDigits)
      for (; n >= value && n < 4000; n -= value) out += digits;
    if (upper)
      for (char& c : out) c = static_cast<char>(c - 'a' + 'A');
    return out;
  };
  switch (type) {
    case litehtml::list_style_type_decimal_leading_zero:
      return (index < 10 ? "0" : "") + std::to_string(index) + ".";
    case litehtml::list_style_type_lower_alpha:
    case litehtml::list_style_type_lower_latin:
      return alpha(index, 'a') + ".";
    case litehtml::list_style_type_upper_alpha:
    case litehtml::list_style_type_upper_latin:
      return alpha(index, 'A') + ".";
    case litehtml::list_style_type_lower_roman:
      return roman(index, false) + ".";
    case litehtml::list_style_type_upper_roman:
      return roman(index, true) + ".";
    default:
      return std::to_string(index) + ".";
  }
}

}  // namespace

PageContainer::PageContainer(const PageLimits& limits) : _limits(limits) {}

void PageContainer::SetStylesheets(std::map<std::string, std::string> sheets) {
  _sheets = std::move(sheets);
}

std::vector<std::string> PageContainer::TakePictureRequests() {
  // Hands over the queue and leaves it empty. The set of addresses already asked for stays, so
  // load_image won't queue the same picture again.
  return std::exchange(_picture_requests, {});
}

const Texture* PageContainer::Picture(const std::string& url) const {
  const auto it = _pictures.find(url);
  // The table keeps ownership; null means no picture is held under this resolved address.
  return it == _pictures.end() ? nullptr : it->second.get();
}

PageContainer::~PageContainer() = default;

void PageContainer::SetPageAddress(const std::string& url) {
  _page_address = url;
  // The page's own address serves as the base until set_base_url replaces it.
  _base = url;
}

std::string PageContainer::Resolve(const char* reference, const char* base) const {
  if (!reference) return {};
  // A base given by the caller, such as a stylesheet's address, goes before the page's. A
  // reference that can't be resolved comes back empty, which load_image takes as nothing to fetch.
  const std::string from = base && *base ? std::string(base) : _base;
  return ResolvePageAddress(from, reference).value_or(std::string());
}

void PageContainer::SetViewSize(int width, int height, float scale) {
  _view_width = width;
  _view_height = height;
  // text_width divides by this scale, so zero or less becomes 1.
  _layout_scale = scale > 0 ? scale : 1.0f;
}

int PageContainer::PaintedPx(const Face& face, float scale) {
  // Measuring and painting both take their font size from here, so words fit their boxes when the
  // two scales agree. A 13 px face at 1.25 is 16.25, rounded to 16; tiny scales still give 1.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(face.px) * scale)));
}

void PageContainer::BeginPaint(PageCanvas& canvas, float scale, int top) {
  // The canvas is borrowed and must outlive the paint. The count covers only clips pushed by
  // set_clip from here on.
  _canvas = &canvas;
  _scale = scale;
  _top = top;
  _clips = 0;
}

void PageContainer::EndPaint() {
  // Takes back the clips the layout left open, and no others, so the canvas returns with the clips
  // its caller had.
  for (; _clips > 0; --_clips) _canvas->PopClip();
  _canvas = nullptr;
}

std::optional<std::string> PageContainer::TakeClickedLink() {
  std::optional<std::string> clicked = std::move(_clicked);
  // A moved-from optional still holds a value, so without the reset the same click would be
  // reported again, with unspecified text.
  _clicked.reset();
  return clicked;
}

Rect PageContainer::ToDevice(const litehtml::position& p) const {
  // The edges are rounded and the size is taken from them, so boxes that share an edge meet
  // without a gap or an overlap. Edges at 10.4 and 20.6 give x 10 and width 11, and the next box
  // starts at 21.
  const float x0 = std::round(DeviceX(p.x)), x1 = std::round(DeviceX(p.x + p.width));
  const float y0 = std::round(DeviceY(p.y)), y1 = std::round(DeviceY(p.y + p.height));
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// --- fonts and text ---------------------------------------------------------------------------

TTF_Font* PageContainer::TtfFace(int px, FontStyle style) {
  // Asked first on the thread the page is worked on.
  if (!_font) _font = ThreadPageFont();
  // Null when no font could be opened; the callers then estimate sizes and draw no letters.
  return _font ? _font->AtSize(px, style) : nullptr;
}

litehtml::uint_ptr PageContainer::create_font(const litehtml::tchar_t* /*faceName*/, int size,
                                              int weight, litehtml::font_style italic,
                                              unsigned int decoration, litehtml::font_metrics* fm) {
  Face face;
  // The page's size is held to the limits before anything is measured with it. The face name is
  // ignored: every family gets the same font.
  face.px = std::clamp(size, _limits.font_px_min, _limits.font_px_max);
  const bool bold = weight >= 600;
  const bool slanted = italic == litehtml::fontStyleItalic;
  face.style = bold && slanted ? FontStyle::BoldItalic
               : bold          ? FontStyle::Bold
               : slanted       ? FontStyle::Italic
                               : FontStyle::Normal;
  face.decoration = decoration;
  TTF_Font* ttf = TtfFace(face.px, face.style);
  // Estimates that stand when no font is at hand: a 20 px face gets ascent 16, descent 4 and
  // x-height 10.
  int height = face.px;
  face.ascent = face.px * 4 / 5;
  face.descent = face.px - face.ascent;
  face.x_height = face.px / 2;
  if (ttf) {
    face.ascent = TTF_FontAscent(ttf);
    // SDL_ttf reports the descent as a negative number below the baseline; here it is kept
    // positive, as draw_text subtracts it from the bottom of the line.
    face.descent = -TTF_FontDescent(ttf);
    height = TTF_FontHeight(ttf);
    int minx, maxx, miny, maxy, advance;
    // The top of the letter x above the baseline is the x-height. If the glyph can't be measured,
    // the estimate stays.
    if (TTF_GlyphMetrics32(ttf, 'x', &minx, &maxx, &miny, &maxy, &advance) == 0)
      face.x_height = maxy;
  }
  if (fm) {
    fm->ascent = face.ascent;
    fm->descent = face.descent;
    fm->height = height;
    fm->x_height = face.x_height;
    // Spaces are drawn only where a line runs under or through them.
    fm->draw_spaces = decoration != litehtml::font_decoration_none;
  }
  _faces.push_back(face);
  // The handle is the index plus one, so 0 can mean no font. Handles stay valid as the list grows
  // because entries are never removed.
  return static_cast<litehtml::uint_ptr>(_faces.size());
}

void PageContainer::delete_font(litehtml::uint_ptr /*font*/) {
  // Faces are kept with the page: the layout asks for the same few again and again.
}

// Turns a handle back into its face, or null for 0 and for numbers never handed out. The pointer
// goes into a vector, so it must not be kept across create_font.
const PageContainer::Face* PageContainer::FaceOf(litehtml::uint_ptr font) const {
  if (font == 0 || font > _faces.size()) return nullptr;
  return &_faces[font - 1];
}

int PageContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
  const Face* face = FaceOf(font);
  if (!face || !text) return 0;
  // Measured at the size the word will be painted at and scaled back, since glyph widths don't
  // grow evenly with the font size. At scale 2 a 16 px face is measured at 32 px, and 75 px there
  // becomes 37.5, rounded to 38.
  TTF_Font* ttf = TtfFace(PaintedPx(*face, _layout_scale), face->style);
  int width = 0;
  // Without a measurement each byte counts as half the font size: 5 bytes at 16 px give 40.
  if (!ttf || TTF_SizeUTF8(ttf, text, &width, nullptr) != 0)
    return static_cast<int>(std::string_view(text).size()) * face->px / 2;
  return static_cast<int>(std::lround(static_cast<float>(width) / _layout_scale));
}

// Returns the word's coverage from the cache, rendering it on first use. The pointer is good only
// until the next call, which may empty the cache.
const PageContainer::WordPicture* PageContainer::Word(const std::string& text, int px,
                                                      FontStyle style) {
  std::string key = text;
  // The separator keeps text and size apart: without it "1" at 24 px and "12" at 4 px would share
  // a key. The style is one character, so it needs none.
  key += '\x1f';
  key += std::to_string(px);
  key += static_cast<char>('0' + static_cast<int>(style));
  // An entry of zero width records a word that gave no picture, so it isn't rendered again at each
  // repaint.
  if (const auto it = _words.find(key); it != _words.end())
    return it->second.width > 0 ? &it->second : nullptr;
  if (_words.size() >= kWordPictures || _word_bytes >= kWordPictureBytes) {
    _words.clear();
    _word_bytes = 0;
  }
  // The entry is made before rendering, so the early returns below leave that empty record behind.
  WordPicture& word = _words[key];
  TTF_Font* ttf = TtfFace(px, style);
  SDL_Surface* surface =
      ttf ? TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (!surface) return nullptr;  // a blank word draws nothing
  // In this format alpha is the top byte of each word. Only alpha is kept, and the colour comes
  // from the tint when drawing, so one entry serves text of every colour.
  SDL_Surface* words = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!words) return nullptr;
  word.width = words->w;
  word.height = words->h;
  word.ascent = TTF_FontAscent(ttf);
  word.coverage.resize(static_cast<size_t>(word.width) * static_cast<size_t>(word.height));
  _word_bytes += word.coverage.size();
  for (int y = 0; y < word.height; ++y) {
    // Rows are found by the surface's pitch, which may be longer than the width times 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(words->pixels) + y * words->pitch);
    for (int x = 0; x < word.width; ++x)
      word.coverage[static_cast<size_t>(y) * word.width + x] =
          static_cast<std::uint8_t>(row[x] >> 24);
  }
  SDL_FreeSurface(words);
  return word.width > 0 ? &word : nullptr;
}

void PageContainer::draw_text(litehtml::uint_ptr /*hdc*/, const litehtml::tchar_t* text,
                              litehtml::uint_ptr font, litehtml::web_color color,
                              const litehtml::position& pos) {
  const Face* face = FaceOf(font);
  if (!_canvas || !face || !text) return;
  const int px = PaintedPx(*face, _scale);
  // The box's bottom less the descent is the baseline, still in layout pixels. It is rounded once
  // here, so the letters and the lines under or through them sit on the same whole pixel.
  const float baseline = std::round(DeviceY(pos.bottom() - face->descent));
  const float left = std::round(DeviceX(pos.x));
  const PageColor tint = ToPageColor(color);
  // A word that starts left of the canvas has more room than the canvas is wide: from -50 on 800
  // px it is 850. One that starts past the right edge is skipped, lines and all.
  const float room = static_cast<float>(_canvas->width()) - left;
  if (room <= 0.0f) return;
  std::string shown(text);
  if (shown.size() > kLongWord) {
    // A word a page never breaks (a long address) shows only as far as the canvas reaches.
    int extent = 0, fits = 0;
    // Measures one font size past the edge and keeps one character more, so the cut falls outside
    // the canvas. The count is in characters, not bytes, which is why CharactersPrefix makes the
    // cut.
    TTF_Font* ttf = TtfFace(px, face->style);
    if (ttf &&
        TTF_MeasureUTF8(ttf, shown.c_str(), static_cast<int>(room) + px, &extent, &fits) == 0)
      shown = CharactersPrefix(shown, static_cast<size_t>(fits) + 1);
  }
  if (const WordPicture* word = Word(shown, px, face->style)) {
    // One byte a pixel, so the row length equals the width.
    const PixelView view{word->coverage.data(), word->width, word->width, word->height, true};
    _canvas->DrawPicture(view, engine::DeviceRect{0, 0, word->width, word->height},
                         Rect{left, baseline - static_cast<float>(word->ascent),
                              static_cast<float>(word->width), static_cast<float>(word->height)},
                         tint);
  }
  // A fourteenth of the painted size, at least one pixel: 28 px gives 2, 16 px gives 1.
  const float thickness = std::max(1.0f, std::round(static_cast<float>(px) / 14.0f));
  // Taken from the layout's box, not the word's picture, so lines also run under spaces and under
  // the part of a long word that was cut off.
  const float width = std::round(DeviceX(pos.right())) - left;
  if (face->decoration & litehtml::font_decoration_underline)
    _canvas->Fill(Rect{left, baseline + thickness, width, thickness}, tint);
  // Half the x-height above the baseline. The x-height is in layout pixels, so it needs the scale,
  // unlike the thickness.
  if (face->decoration & litehtml::font_decoration_linethrough)
    _canvas->Fill(Rect{left, std::round(baseline - face->x_height * _scale / 2), width, thickness},
                  tint);
  if (face->decoration & litehtml::font_decoration_overline)
    _canvas->Fill(Rect{left, std::round(DeviceY(pos.y)), width, thickness}, tint);
}

int PageContainer::pt_to_px(int pt) const {
  // 96 pixels and 72 points to the inch, rounded down: 12 pt is 16 px, 10 pt is 13 px.
  return pt * 96 / 72;
}

int PageContainer::get_default_font_size() const {
  return 16;
}

const litehtml::tchar_t* PageContainer::get_default_font_name() const {
  return "sans-serif";
}

// Changes ASCII letters only. Bytes of longer UTF-8 characters lie outside these ranges, so the
// text stays well formed. Capitalizing looks at the first byte of the text given and no further.
void PageContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  if (tt == litehtml::text_transform_uppercase) {
    for (char& c : text)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  } else if (tt == litehtml::text_transform_lowercase) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  } else if (tt == litehtml::text_transform_capitalize && !text.empty() && text[0] >= 'a' &&
             text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  }
}

// Cuts text into the pieces a line may break between. "ab 漢字。" gives the word "ab", a space, then
// "漢" and "字。", as the full stop stays with the character before it. Each white space character is
// reported on its own, and null text reports nothing.
void PageContainer::split_text(const char* text,
                               const std::function<void(const litehtml::tchar_t*)>& on_word,
                               const std::function<void(const litehtml::tchar_t*)>& on_space) {
  std::string word;
  auto flush = [&] {
    if (!word.empty()) on_word(word.c_str());
    word.clear();
  };
  bool last_breaks = false;  // the word ends in a character a line may break after
  const std::string_view all(text ? text : "");
  for (size_t i = 0; i < all.size();) {
    const size_t start = i;
    const char32_t c = DecodeNextCharacter(all, i);
    const std::string bytes(all.substr(start, i - start));
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      flush();
      on_space(bytes.c_str());
      last_breaks = false;
      continue;
    }
    const bool breaks = BreaksAround(c);
    // A break is allowed on either side of such a character, so a Latin letter next to an
    // ideograph starts a new word too.
    if ((breaks || last_breaks) && !ClosesLine(c)) flush();
    word += bytes;
    last_breaks = breaks;
  }
  flush();
}

// --- pictures ---------------------------------------------------------------------------------

void PageContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                               bool /*redraw_on_ready*/) {
  const std::string url = Resolve(src, baseurl);
  // The insert succeeds only the first time, so a picture used many times on the page is queued
  // once.
  if (!url.empty() && _asked_pictures.insert(url).second) _picture_requests.push_back(url);
}

void PageContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                   litehtml::size& size) {
  // Resolved the same way as in load_image, so both name the picture by one address. A picture not
  // held measures 0 by 0.
  const Texture* picture = Picture(Resolve(src, baseurl));
  size.width = picture ? picture->width() : 0;
  size.height = picture ? picture->height() : 0;
}

void PageContainer::DrawPictureIn(const Texture& picture, const Rect& target) {
  _canvas->DrawPicture(picture.pixelView(),
                       engine::DeviceRect{0, 0, picture.width(), picture.height()}, target);
}

void PageContainer::DrawBackgroundPicture(const litehtml::background_paint& bg) {
  const Texture* picture = Picture(Resolve(bg.image.c_str(), bg.baseurl.c_str()));
  if (!picture) return;
  // A size the layout leaves at zero or below falls back to the picture's own. The check after it
  // also keeps the repeat steps and the division in the lambda above zero.
  const int w = bg.image_size.width > 0 ? bg.image_size.width : picture->width();
  const int h = bg.image_size.height > 0 ? bg.image_size.height : picture->height();
  if (w <= 0 || h <= 0) return;
  const litehtml::position& clip = bg.clip_box;
  const bool across = bg.repeat == litehtml::background_repeat_repeat ||
                      bg.repeat == litehtml::background_repeat_repeat_x;
  const bool down = bg.repeat == litehtml::background_repeat_repeat ||
                    bg.repeat == litehtml::background_repeat_repeat_y;
  // The first repeat at or before the clip's edge, in line with the picture's place.
  auto first = [](int place, int edge, int size) {
    // The distance is divided rounding up: place 50, edge 5 and size 20 give (45 + 19) / 20 = 3
    // steps back, to -10. A place already before the edge is left as it is.
    const int back = (place - edge + size - 1) / size;
    return place - std::max(0, back) * size;
  };
  const int x0 = across ? first(bg.position_x, clip.x, w) : bg.position_x;
  const int y0 = down ? first(bg.position_y, clip.y, h) : bg.position_y;
  // Without a repeat the range is one pixel long, so the loop runs once.
  const int x1 = across ? clip.right() : bg.position_x + 1;
  const int y1 = down ? clip.bottom() : bg.position_y + 1;
  // Pushed straight on the canvas and not counted in _clips, so it has to be matched by the pop at
  // the end of this method; a return in between would leave it in force.
  _canvas->PushClip([&] {
    const Rect r = ToDevice(clip);
    return engine::DeviceRect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                              static_cast<int>(r.h)};
  }());
  // Counts pictures drawn over all rows together. Rows skipped above the canvas don't count, so a
  // part far down a tall page still gets its repeats.
  int drawn = 0;
  for (int y = y0; y < y1 && drawn < kBackgroundRepeats; y += h) {
    // Only the rows the canvas shows.
    if (DeviceY(y + h) < 0) continue;
    if (DeviceY(y) > static_cast<float>(_canvas->height())) break;
    for (int x = x0; x < x1 && drawn < kBackgroundRepeats; x += w, ++drawn)
      DrawPictureIn(*picture, ToDevice(litehtml::position(x, y, w, h)));
  }
  _canvas->PopClip();
}

void PageContainer::draw_background(litehtml::uint_ptr /*hdc*/,
                                    const litehtml::background_paint& bg) {
  if (!_canvas) return;
  // The colour goes down first, and the picture is painted over it.
  if (bg.color.alpha > 0) {
    // The page's own background covers the whole view, as a browser's canvas does.
    const Rect area = bg.is_root ? Rect{0.0f, 0.0f, static_cast<float>(_canvas->width()),
                                        static_cast<float>(_canvas->height())}
                                 : ToDevice(bg.clip_box);
    _canvas->Fill(area, ToPageColor(bg.color));
  }
  if (!bg.image.empty()) DrawBackgroundPicture(bg);
}

// The colour to start a canvas with: the root element's background, else the body's, else white.
// Only a fully opaque colour counts; a translucent one is passed over.
PageColor PageContainer::CanvasColor(litehtml::document& document) {
  const litehtml::element::ptr root = document.root();
  auto opaque = [](const litehtml::element::ptr& element) -> const litehtml::background* {
    const litehtml::background* bg = element ? element->get_background(true) : nullptr;
    return bg && bg->m_color.alpha == 255 ? bg : nullptr;
  };
  const litehtml::background* bg = opaque(root);
  for (size_t i = 0; !bg && root && i < root->get_children_count(); ++i) {
    const litehtml::element::ptr child = root->get_child(static_cast<int>(i));
    if (child && child->is_body()) bg = opaque(child);
  }
  return bg ? ToPageColor(bg->m_color) : PageColor{255, 255, 255, 255};
}

// Each visible side is a plain bar, whatever its line style. The left and right bars run the full
// height and come last, so they cover the corners.
void PageContainer::draw_borders(litehtml::uint_ptr /*hdc*/, const litehtml::borders& borders,
                                 const litehtml::position& draw_pos, bool /*root*/) {
  if (!_canvas) return;
  auto shown = [](const litehtml::border& b) {
    return b.width > 0 && b.style != litehtml::border_style_none &&
           b.style != litehtml::border_style_hidden && b.color.alpha > 0;
  };
  const litehtml::position& p = draw_pos;
  if (shown(borders.top))
    _canvas->Fill(ToDevice(litehtml::position(p.x, p.y, p.width, borders.top.width)),
                  ToPageColor(borders.top.color));
  if (shown(borders.bottom))
    _canvas->Fill(ToDevice(litehtml::position(p.x, p.bottom() - borders.bottom.width, p.width,
                                              borders.bottom.width)),
                  ToPageColor(borders.bottom.color));
  if (shown(borders.left))
    _canvas->Fill(ToDevice(litehtml::position(p.x, p.y, borders.left.width, p.height)),
                  ToPageColor(borders.left.color));
  if (shown(borders.right))
    _canvas->Fill(ToDevice(litehtml::position(p.right() - borders.right.width, p.y,
                                              borders.right.width, p.height)),
                  ToPageColor(borders.right.color));
}

void PageContainer::DrawMarkerText(const litehtml::list_marker& marker) {
  const Face* face = FaceOf(marker.font);
  if (!face) return;
  const std::string label = MarkerLabel(marker.marker_type, marker.index);
  const int width = text_width(label.c_str(), marker.font);
  // The box ends at the marker's bottom, and draw_text takes the descent off that bottom to find
  // the baseline. Width and height are layout pixels, which draw_text maps to the canvas itself.
  const int line = face->px + face->descent;
  // Right-aligned a little before the item's text, on the marker's line.
  litehtml::position at(marker.pos.right() - width, marker.pos.bottom() - line, width, line);
  draw_text(0, label.c_str(), marker.font, marker.color, at);
}

void PageContainer::draw_list_marker(litehtml::uint_ptr /*hdc*/,
                                     const litehtml::list_marker& marker) {
  if (!_canvas) return;
  if (!marker.image.empty()) {
    if (const Texture* picture = Picture(Resolve(marker.image.c_str(), marker.baseurl)))
      DrawPictureIn(*picture, ToDevice(marker.pos));
    // A marker with an image never falls back to a drawn mark, even when the picture isn't held.
    return;
  }
  const PageColor color = ToPageColor(marker.color);
  Rect box = ToDevice(marker.pos);
  // The layout centres a mark on the line box; a small letter's middle sits lower in it.
  if (const Face* face = FaceOf(marker.font))
    box.y += std::round((face->ascent - face->descent - face->x_height) * _scale / 2.0f);
  switch (marker.marker_type) {
    case litehtml::list_style_type_none:
      return;
    case litehtml::list_style_type_square:
      _canvas->Fill(box, color);
      return;
    case litehtml::list_style_type_disc:
    case litehtml::list_style_type_circle: {
      // A round mark row by row; the circle keeps only its rim.
      const float r = std::min(box.w, box.h) / 2.0f;
      const float cx = box.x + box.w / 2.0f, cy = box.y + box.h / 2.0f;
      // A third of the radius, but at least one pixel so that a small circle still shows: radius 6
      // gives 2.
      const float rim = std::max(1.0f, r / 3.0f);
      for (float y = std::floor(cy - r); y < cy + r; y += 1.0f) {
        // Each row is judged at its middle, half a pixel down.
        const float dy = y + 0.5f - cy;
        // Outside the radius the square root below would be of a negative number.
        if (std::fabs(dy) > r) continue;
        // Half the width of the circle at this row: radius 5 and dy 3 give 4, so the row is 8
        // wide.
        const float half = std::sqrt(r * r - dy * dy);
        // Rows within the rim's thickness of the top or bottom have no hollow, so a circle fills
        // them across as a disc does.
        if (marker.marker_type == litehtml::list_style_type_disc || std::fabs(dy) > r - rim) {
          _canvas->Fill(Rect{std::round(cx - half), y, std::round(2 * half), 1.0f}, color);
          continue;
        }
        // Half the width of the hollow at this row; the two strips below run from it to the outer
        // edge on either side.
        const float inner = std::sqrt(std::max(0.0f, (r - rim) * (r - rim) - dy * dy));
        _canvas->Fill(Rect{std::round(cx - half), y, std::round(half - inner), 1.0f}, color);
        _canvas->Fill(Rect{std::round(cx + inner), y, std::round(half - inner), 1.0f}, color);
      }
      return;
    }
    default:
      DrawMarkerText(marker);
  }
}

// --- the page around the layout ---------------------------------------------------------------

void PageContainer::set_caption(const litehtml::tchar_t* caption) {
  // A title is a line of a window's header: what a header could show of it is kept.
  const std::string title = SanitizeUtf8(caption ? caption : "");
  // The limit counts bytes, and a negative one is taken as zero.
  _caption = std::string(
      WholeCharactersPrefix(title, static_cast<std::size_t>(std::max(0, _limits.title_bytes))));
}

void PageContainer::set_base_url(const litehtml::tchar_t* base_url) {
  if (!base_url || !*base_url) return;
  // Resolved against the page's address, not the current base, so repeated calls don't build on
  // each other. An address that can't be resolved leaves the base as it was.
  if (auto base = ResolvePageAddress(_page_address, base_url)) _base = *base;
}

void PageContainer::link(const std::shared_ptr<litehtml::document>& /*doc*/,
                         const litehtml::element::ptr& /*el*/) {}

void PageContainer::on_anchor_click(const litehtml::tchar_t* url,
                                    const litehtml::element::ptr& /*el*/) {
  // Kept as the page wrote it, not resolved. A later click replaces one not taken yet.
  if (url) _clicked = std::string(url);
}

void PageContainer::set_cursor(const litehtml::tchar_t* /*cursor*/) {}

void PageContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                               litehtml::tstring& baseurl) {
  // Only the stylesheets the page links were fetched and checked (before the layout began);
  // their @import rules were left out.
  const std::string address = Resolve(url.c_str(), baseurl.c_str());
  const auto it = _sheets.find(address);
  // A sheet that isn't in the table becomes empty text.
  text = it == _sheets.end() ? std::string() : it->second;
  // The sheet's own address becomes the base, so that relative addresses inside it resolve from
  // the sheet and not from the page.
  baseurl = address;
}

// Rounded corners are not followed: the clip is the plain box. The count lets del_clip and
// EndPaint undo exactly what was pushed here.
void PageContainer::set_clip(const litehtml::position& pos,
                             const litehtml::border_radiuses& /*bdr_radius*/, bool /*valid_x*/,
                             bool /*valid_y*/) {
  if (!_canvas) return;
  const Rect r = ToDevice(pos);
  _canvas->PushClip(engine::DeviceRect{static_cast<int>(r.x), static_cast<int>(r.y),
                                       static_cast<int>(r.w), static_cast<int>(r.h)});
  ++_clips;
}

void PageContainer::del_clip() {
  // A call with no clip of the layout's left does nothing, so clips pushed on the canvas before
  // the paint stay in place.
  if (!_canvas || _clips == 0) return;
  _canvas->PopClip();
  --_clips;
}

void PageContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, _view_width, _view_height);
}

std::shared_ptr<litehtml::element> PageContainer::create_element(
    const litehtml::tchar_t* /*tag_name*/, const litehtml::string_map& /*attributes*/,
    const std::shared_ptr<litehtml::document>& /*doc*/) {
  return nullptr;  // every element as the layout library makes it
}

// What the page's media queries are tested against: a colour screen the size of the view. The 96
// agrees with the pixels to the inch in pt_to_px.
void PageContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = _view_width;
  media.height = _view_height;
  media.device_width = _view_width;
  media.device_height = _view_height;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void PageContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "en";
  culture.clear();
}

}  // namespace engine
