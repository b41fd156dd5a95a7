// A window's title that names the page its web page window shows.
#pragma once

// On the title's text label: once the page has a <title>, the label shows it (a help window
// showing the terms reads "Terms of Use"); until then it keeps the template's text. Template
// property "webView": the path of the window's WebView.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class WebView;

class WebPageTitle : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<WebView> _web_view;

 private:
  std::string _template_text;
  std::string _shown;
};
