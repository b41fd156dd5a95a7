// Font faces opened per size and style, and the registry of fonts by name with a CJK-capable
// default.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// One font file face. Sizes are font pixels; each (size, style) pair has its own face, because
// switching the size or style of an open face throws away its glyph cache. Opening a face
// reads and parses the file (milliseconds for a CJK one), so a few are opened ahead in frames
// with time to spare and a new size or style takes one of them, sized to it; with none left,
// it takes a face of its style that no one asked for this frame or the last, sized anew (text
// that zooms asks a new size each frame), and only past those opens one.
class Font : public std::enable_shared_from_this<Font> {
 public:
  // Null and one log line when the file cannot be opened.
  static std::shared_ptr<Font> Open(const std::string& path, int face_index,
                                    const std::string& name);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return _name; }

  // Sizes are clamped to 1..512 px. Null only when the face fails to open at that size.
  TTF_Font* AtSize(int px, FontStyle style);
  int LineHeight(int px);  // distance between baselines of two lines
  int Ascent(int px);
  int Height(int px);  // height of a rendered line picture
  // Advance of one code point, with kerning after `previous` (0 for none). Bold and italic
  // are drawn by thickening and slanting the regular outlines, which keeps these advances.
  int Advance(char32_t code_point, char32_t previous, int px);

  // Faces opened ahead of need at most.
  static constexpr int kSpareFaces = 2;
  // Opens one face ahead of need unless kSpareFaces wait already; true when one was opened.
  bool PrepareSpare();
  // A new frame: faces asked for two frames ago or earlier may be sized anew. A font whose
  // frames are never counted opens a face for every size, as nothing is ever idle.
  void NewFrame() { ++_frame; }
  int openFaces() const { return static_cast<int>(_faces.size()); }

 private:
  Font(std::string path, int face_index, std::string name)
      : _path(std::move(path)), _face_index(face_index), _name(std::move(name)) {}

  std::string _path;
  int _face_index;
  std::string _name;
  struct Face {
    TTF_Font* face = nullptr;
    std::uint64_t asked = 0;  // the frame it was last asked for in
  };
  // A face of `style` idle since before the last frame, taken from its size; null if none.
  TTF_Font* TakeIdle(FontStyle style);

  std::map<std::pair<int, FontStyle>, Face> _faces;
  std::uint64_t _frame = 0;
  std::vector<TTF_Font*> _spares;  // opened ahead, no size or style of their own yet
  bool _spare_failed = false;
};

// The fonts known by name, with the CJK-capable default used for every unknown name.
class Fonts {
 public:
  static constexpr const char* kDefaultPath =
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
  static constexpr const char* kDefaultName = "Default";

  Fonts();
  // Opens the default font on first use; null (logged) when it is not installed.
  std::shared_ptr<Font> Default();
  // The font registered under `name`, else the default (logged once per unknown name).
  std::shared_ptr<Font> Get(const std::string& name);
  // Opens `path` now; false (logged) when it cannot be opened.
  bool Register(const std::string& name, const std::string& path, int face_index = 0);
  // For a frame with time to spare: at most one face opened ahead for the fonts in use.
  void PrepareSpareFace();
  // Each frame drawn: counts it for every font (see Font::NewFrame).
  void NewFrame();

  // Notice for labels that keep glyph geometry of their own: called when the text pictures
  // cached for a font were thrown away.
  using RebuiltListener = std::function<void(Font&)>;
  int AddTextureRebuiltListener(RebuiltListener listener);
  void RemoveTextureRebuiltListener(int id);
  void NotifyTextureRebuilt(Font& font);

 private:
  std::map<std::string, std::shared_ptr<Font>> _fonts;
  std::vector<std::string> _unknown_reported;
  std::vector<std::pair<int, RebuiltListener>> _listeners;
  int _next_listener_id = 1;
};

}  // namespace engine
