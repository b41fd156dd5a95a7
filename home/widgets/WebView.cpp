/*
 * Opens a page of the game's servers in a web view placed over the game picture. OpenWebPageWindow
 * turns the path into an address, makes the view on first use, then sets the allowed origins,
 * loads the page, places it and shows it. Closing only hides the view, so later openings reuse it.
 */
#include "home/widgets/WebView.h"

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"

PITCH_REGISTER_COMPONENT(WebView)

std::string WebView::PageAddress(const std::string& path) {
  // "/html/a" starts with the marker and goes to the request domain; "x/html/a" goes to the
  // information server.
  const size_t html = path.find("/html/");
  if (html != std::string::npos && html >= 1) return Common::GetInformationServerURL(path);
  return Common::RequestDomain() + path;
}

engine::WebViewMargins WebView::Margins(int screen_width, int screen_height, int camera_width,
                                        int camera_height, int margin_vertical, int add_margin) {
  engine::WebViewMargins m;
  // For a 1920x1080 screen, a 1440x1080 camera and a vertical margin of 50: left is 240 + 22 =
  // 262, top 50, right 153 (8% of the screen width, cut to a whole number), bottom 50. An added
  // margin of 10 makes the bottom 50 + 108 = 158.
  m.left = (screen_width - camera_width) / 2 + 22;
  m.top = margin_vertical + (screen_height - camera_height) / 2;
  m.right = static_cast<int>(static_cast<float>(screen_width) * 0.08f);
  m.bottom = add_margin == 0 ? m.top
                             : m.top + static_cast<int>(static_cast<float>(screen_height) *
                                                        (static_cast<float>(add_margin) / 100.0f));
  return m;
}

void WebView::OpenWebPageWindow(const std::string& path) {
  _file_path = PageAddress(path);
  if (!_webViewObject) {
    engine::SceneObject* holder = engine::CreateObject("WebViewObject", gameObject());
    holder->SetLayer(gameObject()->layer());
    // Just in front of the window it is part of, so the page takes the touches over it.
    holder->SetLocalPosition({0.0f, 0.0f, -0.015f});
    _webViewObject = holder->AddComponent<engine::WebViewObject>();
    // Sorting is applied only when the view is made, before Init; later openings keep it.
    if (!_sorting_layer.empty()) _webViewObject->SetSortingLayerName(_sorting_layer);
    if (_sorting_order) _webViewObject->SetSortingOrder(*_sorting_order);
    _webViewObject->Init();
  }
  _webViewObject->SetAllowedOrigins({Common::GetInformationServerURL(""), Common::RequestDomain()});
  const int screen_width = engine::Screen::width();
  const int screen_height = engine::Screen::height();
  const engine::Camera* main = engine::Camera::main();
  // Without a main camera the picture counts as the whole screen, so no bars are added to the
  // margins.
  const int camera_width = main ? main->pixelWidth() : screen_width;
  const int camera_height = main ? main->pixelHeight() : screen_height;
  const engine::WebViewMargins m = Margins(screen_width, screen_height, camera_width, camera_height,
                                           _marginVertical, _addMargin);
  Common::Log("WebView sc_width: " + std::to_string(screen_width));
  Common::Log("WebView cm_width: " + std::to_string(camera_width));
  Common::Log("WebView margin: " + std::to_string(m.right));
  _webViewObject->LoadURL(_file_path);
  _webViewObject->SetMargins(m.left, m.top, m.right, m.bottom);
  _webViewObject->SetVisibility(true);
}

void WebView::CloseWebView() {
  if (_webViewObject) _webViewObject->SetVisibility(false);
}

void WebView::ReadProperties(const engine::PropertyReader& reader) {
  _marginVertical = reader.GetInt("marginVertical", _marginVertical);
  _addMargin = reader.GetInt("addMargin", _addMargin);
  _marginHorizontal = reader.GetInt("marginHorizontal", _marginHorizontal);
  _sorting_layer = reader.GetString("sortingLayer", _sorting_layer);
  // Tested with Has because 0 is a valid order and must differ from one not given.
  if (reader.Has("sortingOrder")) _sorting_order = reader.GetInt("sortingOrder", 0);
}
