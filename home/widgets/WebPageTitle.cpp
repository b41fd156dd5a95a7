/*
 * Checks the web view's page title every frame and copies it to the label on the same object,
 * falling back to the text the label had at Awake.
 */
#include "home/widgets/WebPageTitle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "engine/web/WebViewObject.h"
#include "home/widgets/WebView.h"

PITCH_REGISTER_COMPONENT(WebPageTitle)

void WebPageTitle::Awake() {
  if (auto* label = gameObject()->GetComponent<engine::TextLabel>()) _template_text = label->text();
}

void WebPageTitle::LateUpdate() {
  auto* label = gameObject()->GetComponent<engine::TextLabel>();
  const engine::WebViewObject* view = _web_view ? _web_view->GetWebViewObject() : nullptr;
  if (!label || !view) return;
  std::string title = view->pageTitle();
  if (title.empty()) title = _template_text;
  // The label is written only when the title differs from the last one written.
  if (title == _shown) return;
  _shown = title;
  label->SetText(title);
}

void WebPageTitle::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("webView", _web_view);
}
