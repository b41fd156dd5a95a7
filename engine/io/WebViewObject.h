// The platform web view: a page shown over the game's picture inside pixel margins.
#pragma once

// The desktop has no view to draw a page into the game's window, so showing a loaded page
// hands its address to the system browser (OpenInBrowser: recorded only while launching is
// off), once per load. The view keeps what the game asked of it (address, margins, shown)
// for the screens and the tests to read.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class WebViewObject : public Component {
 public:
  // Ready for loads; a second call does nothing.
  void Init();
  bool IsInitialized() const { return _initialized; }
  // Remembers the address; an address that may not go out (see IsOpenableAddress) is logged
  // and not loaded.
  void LoadURL(const std::string& url);
  void SetMargins(int left, int top, int right, int bottom);
  // Shown: the loaded page goes to the browser the first time it is shown.
  void SetVisibility(bool visible);

  const std::string& url() const { return _url; }
  const WebViewMargins& margins() const { return _margins; }
  bool visible() const { return _visible; }
  // How many pages went to the browser (or were recorded for it).
  int pagesShown() const { return _pages_shown; }

 private:
  void ShowPage();

  bool _initialized = false;
  std::string _url;
  bool _url_shown = false;
  WebViewMargins _margins;
  bool _visible = false;
  int _pages_shown = 0;
};

}  // namespace engine
