// The web page window: a page of the game's servers shown over the game picture.
#pragma once

// Wraps the platform web view (engine::WebViewObject on a child "WebViewObject", made on the
// first opening and kept) and places it by margins worked out from the screen and the main
// camera, so the page fits the letter-boxed picture. The view shows pages of the information
// server and of the request domain; their links elsewhere go to the system browser. Template
// properties: "marginVertical" (px above the page inside the picture, 50), "addMargin" (extra
// bottom margin in percent of the screen height, 0), "marginHorizontal" (150, not read by the
// placement), "sortingLayer" and "sortingOrder" (where the page draws among the window's own
// pictures; the view's defaults when not given).

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/web/WebViewObject.h"

class WebView : public engine::Component {
 public:
  // A path with "/html/" after its first character goes to the information server, any
  // other to the request domain.
  static std::string PageAddress(const std::string& path);
  // The margins for a screen and a main camera picture of those pixel sizes.
  static engine::WebViewMargins Margins(int screen_width, int screen_height, int camera_width,
                                        int camera_height, int margin_vertical, int add_margin);

  void OpenWebPageWindow(const std::string& path);
  void CloseWebView();

  const std::string& GetFilePath() const { return _file_path; }
  engine::WebViewObject* GetWebViewObject() const { return _webViewObject.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _file_path;
  engine::ObjRef<engine::WebViewObject> _webViewObject;
  int _marginVertical = 50;
  int _addMargin = 0;
  int _marginHorizontal = 150;

 private:
  std::string _sorting_layer;
  std::optional<int> _sorting_order;
};
