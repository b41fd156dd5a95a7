// Opening font faces per size and style, line metrics and advances, and the font registry
// with its rebuild notices.
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

#include "engine/io/Log.h"

namespace engine {

namespace {

// Faces of every font share the rasteriser's one library, whose list of open faces is not
// guarded: the web view's worker opens and closes faces of its own while the frame does.
std::mutex& FaceListMutex() {
  static std::mutex mutex;
  return mutex;
}

TTF_Font* OpenFace(const std::string& path, int px, int face_index) {
  std::lock_guard lock(FaceListMutex());
  return TTF_OpenFontIndex(path.c_str(), px, face_index);
}

void CloseFace(TTF_Font* face) {
  std::lock_guard lock(FaceListMutex());
  TTF_CloseFont(face);
}

bool StartRasteriser() {
  std::lock_guard lock(FaceListMutex());
  return TTF_WasInit() || TTF_Init() == 0;
}

}  // namespace

std::shared_ptr<Font> Font::Open(const std::string& path, int face_index, const std::string& name) {
  if (!StartRasteriser()) {
    LogError(std::string("Font: cannot start the font rasteriser: ") + TTF_GetError());
    return nullptr;
  }
  auto font = std::shared_ptr<Font>(new Font(path, face_index, name));
  // Open one size now so a missing file is reported here, not at the first draw.
  if (!font->AtSize(16, FontStyle::Normal)) return nullptr;
  return font;
}

Font::~Font() {
  // Faces die with the rasteriser; closing them after it stopped would touch freed memory.
  if (!TTF_WasInit()) return;
  for (auto& [key, face] : _faces) CloseFace(face.face);
  for (TTF_Font* face : _spares) CloseFace(face);
}

TTF_Font* Font::AtSize(int px, FontStyle style) {
  px = std::clamp(px, 1, 512);
  auto key = std::make_pair(px, style);
  auto it = _faces.find(key);
  if (it != _faces.end()) {
    it->second.asked = _frame;
    return it->second.face;
  }
  TTF_Font* face = nullptr;
  if (!_spares.empty()) {
    face = _spares.back();
    _spares.pop_back();
  } else {
    face = TakeIdle(style);
  }
  if (face) {
    // Opening a face at a size opens it, then sizes it: a sized spare is the same face.
    if (TTF_SetFontSize(face, px) != 0) {
      LogWarning("Font '" + _name + "': cannot size a face to " + std::to_string(px) +
                 " px: " + TTF_GetError());
      CloseFace(face);
      face = nullptr;
    }
  }
  if (!face) face = OpenFace(_path, px, _face_index);
  if (!face) {
    LogError("Font '" + _name + "': cannot open '" + _path + "' at " + std::to_string(px) +
             " px: " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontStyle(face, static_cast<int>(style));
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  _faces.emplace(key, Face{face, _frame});
  return face;
}

TTF_Font* Font::TakeIdle(FontStyle style) {
  // Faces asked for this frame or the last may still be held by whoever asked.
  if (_frame < 2) return nullptr;
  auto idlest = _faces.end();
  for (auto it = _faces.begin(); it != _faces.end(); ++it)
    if (it->first.second == style && it->second.asked + 2 <= _frame &&
        (idlest == _faces.end() || it->second.asked < idlest->second.asked))
      idlest = it;
  if (idlest == _faces.end()) return nullptr;
  TTF_Font* face = idlest->second.face;
  _faces.erase(idlest);
  return face;
}

bool Font::PrepareSpare() {
  if (_spare_failed || static_cast<int>(_spares.size()) >= kSpareFaces) return false;
  TTF_Font* face = OpenFace(_path, 16, _face_index);
  if (!face) {
    _spare_failed = true;  // said once; faces are then opened when needed
    LogError("Font '" + _name + "': cannot open a face ahead from '" + _path +
             "': " + TTF_GetError());
    return false;
  }
  _spares.push_back(face);
  return true;
}

int Font::LineHeight(int px) {
  TTF_Font* f = AtSize(px, FontStyle::Normal);
  return f ? TTF_FontLineSkip(f) : px;
}

int Font::Ascent(int px) {
  TTF_Font* f = AtSize(px, FontStyle::Normal);
  return f ? TTF_FontAscent(f) : px;
}

int Font::Height(int px) {
  TTF_Font* f = AtSize(px, FontStyle::Normal);
  return f ? TTF_FontHeight(f) : px;
}

int Font::Advance(char32_t code_point, char32_t previous, int px) {
  TTF_Font* f = AtSize(px, FontStyle::Normal);
  if (!f) return 0;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(f, code_point, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  if (previous) advance += TTF_GetFontKerningSizeGlyphs32(f, previous, code_point);
  return advance;
}

Fonts::Fonts() {
  if (!StartRasteriser())
    LogError(std::string("Fonts: cannot start the font rasteriser: ") + TTF_GetError());
}

std::shared_ptr<Font> Fonts::Default() {
  auto it = _fonts.find(kDefaultName);
  if (it != _fonts.end()) return it->second;
  auto font = Font::Open(kDefaultPath, 0, kDefaultName);
  if (font) _fonts.emplace(kDefaultName, font);
  return font;
}

std::shared_ptr<Font> Fonts::Get(const std::string& name) {
  if (name.empty()) return Default();
  auto it = _fonts.find(name);
  if (it != _fonts.end()) return it->second;
  if (std::find(_unknown_reported.begin(), _unknown_reported.end(), name) ==
      _unknown_reported.end()) {
    _unknown_reported.push_back(name);
    LogWarning("Fonts: no font named '" + name + "', using the default");
  }
  return Default();
}

bool Fonts::Register(const std::string& name, const std::string& path, int face_index) {
  auto font = Font::Open(path, face_index, name);
  if (!font) return false;
  _fonts[name] = std::move(font);
  return true;
}

void Fonts::PrepareSpareFace() {
  for (auto& [name, font] : _fonts)
    if (font->PrepareSpare()) return;
}

void Fonts::NewFrame() {
  for (auto& [name, font] : _fonts) font->NewFrame();
}

int Fonts::AddTextureRebuiltListener(RebuiltListener listener) {
  _listeners.emplace_back(_next_listener_id, std::move(listener));
  return _next_listener_id++;
}

void Fonts::RemoveTextureRebuiltListener(int id) {
  std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
}

void Fonts::NotifyTextureRebuilt(Font& font) {
  // A listener may remove itself while being told.
  auto listeners = _listeners;
  for (auto& [id, listener] : listeners) listener(font);
}

}  // namespace engine
