// What the HTML layout library asks of the web view: fonts and text widths, the page's
// stylesheets and pictures, and painting a part of the laid-out page into a canvas.
#pragma once

// Only the web view's own sources include this header (it brings in the layout library).

#include <litehtml.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"
#include "engine/web/PageBuilder.h"
#include "engine/web/PageCanvas.h"
#include "engine/web/PageLimits.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture;

// Used by one thread at a time (the page's worker while it builds, lays out or paints): it
// holds its own font, and takes the page's stylesheets and pictures as they are handed to it.
class PageContainer final : public litehtml::document_container {
 public:
  explicit PageContainer(const PageLimits& limits);
  ~PageContainer();

  // The checked texts of the page's stylesheets by absolute address: what the layout library
  // gets for a <link> to one of them (nothing for any other).
  void SetStylesheets(std::map<std::string, std::string> sheets);
  void SetPictures(PagePictures pictures) { _pictures = std::move(pictures); }
  // The addresses of the pictures the page asked for since the last call (each once).
  std::vector<std::string> TakePictureRequests();

  // The address relative references in the page start from (the page's own, until a <base>
  // names another).
  void SetPageAddress(const std::string& url);
  const std::string& baseAddress() const { return _base; }
  const std::string& caption() const { return _caption; }
  // The colour under the whole page, as a browser's canvas takes it: the root element's
  // opaque background, else the body's; white when neither has one.
  static PageColor CanvasColor(litehtml::document& document);
  // The reference as the page wrote it made absolute against the page; empty when it cannot be.
  std::string Resolve(const char* reference, const char* base = nullptr) const;

  // The size the page is laid out for, in page px (its width and the view's height), and the
  // scale it will be painted at: words are measured at the size they are painted, so the
  // spaces between them come out even at any scale.
  void SetViewSize(int width, int height, float scale);
  // Paints go to `canvas` from now until EndPaint: page px times `scale`, page row `top`
  // (device px) at the canvas's top.
  void BeginPaint(PageCanvas& canvas, float scale, int top);
  void EndPaint();

  // The link a click reached (its address as the page wrote it); cleared by the call.
  std::optional<std::string> TakeClickedLink();

  // --- the layout library's calls --------------------------------------------------------
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr font) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override;
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                  bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                      litehtml::size& size) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                    const litehtml::position& draw_pos, bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override;
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>& doc,
            const litehtml::element::ptr& el) override;
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* cursor) override;
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                  litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                bool valid_x, bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(
      const litehtml::tchar_t* tag_name, const litehtml::string_map& attributes,
      const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
  // Japanese and Chinese text breaks between characters (closing marks kept with the one
  // before them), other text at spaces.
  void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                  const std::function<void(const litehtml::tchar_t*)>& on_space) override;

 private:
  struct Face {
    int px = 16;
    FontStyle style = FontStyle::Normal;
    unsigned decoration = 0;
    int ascent = 0;
    int descent = 0;
    int x_height = 0;
  };
  // A word's picture at one painted size: coverage bytes, rows top first.
  struct WordPicture {
    std::vector<std::uint8_t> coverage;
    int width = 0;
    int height = 0;
    int ascent = 0;  // of the face it was drawn with
  };

  const Face* FaceOf(litehtml::uint_ptr font) const;
  const Texture* Picture(const std::string& url) const;
  TTF_Font* TtfFace(int px, FontStyle style);
  // A face's size as painted at `scale`.
  static int PaintedPx(const Face& face, float scale);
  const WordPicture* Word(const std::string& text, int px, FontStyle style);
  // Page px to the canvas's device px.
  float DeviceX(int x) const { return static_cast<float>(x) * _scale; }
  float DeviceY(int y) const { return static_cast<float>(y) * _scale - static_cast<float>(_top); }
  Rect ToDevice(const litehtml::position& p) const;
  void DrawPictureIn(const Texture& picture, const Rect& target);
  void DrawMarkerText(const litehtml::list_marker& marker);
  void DrawBackgroundPicture(const litehtml::background_paint& bg);

  PageLimits _limits;
  std::map<std::string, std::string> _sheets;
  PagePictures _pictures;
  std::set<std::string> _asked_pictures;
  std::vector<std::string> _picture_requests;
  std::shared_ptr<Font> _font;
  std::vector<Face> _faces;
  std::unordered_map<std::string, WordPicture> _words;
  size_t _word_bytes = 0;
  std::string _page_address;
  std::string _base;
  std::string _caption;
  int _view_width = 0;
  int _view_height = 0;
  float _layout_scale = 1.0f;
  PageCanvas* _canvas = nullptr;
  float _scale = 1.0f;
  int _top = 0;
  int _clips = 0;
  std::optional<std::string> _clicked;
};

}  // namespace engine
