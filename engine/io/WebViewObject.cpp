/*
 * Keeps the address, margins and visibility the game sets, and hands the address to the browser
 * once it is both loaded and visible, in whichever order those happen.
 */
#include "engine/io/WebViewObject.h"

#include "engine/io/Browser.h"
#include "engine/io/Log.h"

namespace engine {

void WebViewObject::Init() {
  _initialized = true;
}

void WebViewObject::LoadURL(const std::string& url) {
  if (!_initialized) {
    LogError("WebViewObject: LoadURL before Init");
    return;
  }
  if (!IsOpenableAddress(url)) {
    LogError("WebViewObject: refused the address \"" + url + "\"");
    return;
  }
  _url = url;
  // Loading the same address again also clears this, so it can open again.
  _url_shown = false;
  if (_visible) ShowPage();
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  _margins = WebViewMargins{left, top, right, bottom};
}

void WebViewObject::SetVisibility(bool visible) {
  _visible = visible;
  if (_visible) ShowPage();
}

void WebViewObject::ShowPage() {
  if (_url.empty() || _url_shown) return;
  // Set before the attempt, so a failed open is logged once and not repeated by later
  // SetVisibility calls.
  _url_shown = true;
  std::string error;
  if (OpenInBrowser(_url, &error))
    ++_pages_shown;
  else
    LogError("WebViewObject: the page could not be shown: " + error);
}

}  // namespace engine
