#include "engine/web/WebPage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "engine/web/BuiltinPages.h"
#include "engine/web/PageAddress.h"
#include "engine/web/PageCanvas.h"
#include "engine/web/PageCheck.h"
#include "engine/web/PageContainer.h"
#include "engine/web/PageResources.h"

namespace engine {

struct WebPage::Impl {
  Impl(std::string asked, Allowed may_fetch, const PageLimits& page_limits)
      : url(std::move(asked)),
        address(SplitFragment(url).first),
        allowed(std::move(may_fetch)),
        limits(page_limits),
        resources(allowed, limits),
        container(resources, limits) {
    context.load_master_stylesheet(PageBaseStyle());
    container.SetPageAddress(address);
  }

  void Build(const std::string& html);
  void Fail(const std::string& reason);
  void Arrived();
  std::string Refusal(const HttpResponse& response) const;

  std::string url;
  std::string address;  // what is fetched: the url without its fragment
  Allowed allowed;
  PageLimits limits;
  PageResources resources;
  PageContainer container;
  litehtml::context context;
  HttpClient http;
  HttpTransfer transfer;
  State state = State::Loading;
  std::string error;
  std::string markup;   // the page, held while its stylesheets arrive
  int style_rules = 0;  // of its <style> elements
  std::shared_ptr<litehtml::document> document;
  int layout_width = -1;
  int view_height = -1;
  float layout_scale = 1.0f;
  int height = 0;
  bool relayout = true;
  PageColor canvas{255, 255, 255, 255};
};

void WebPage::Impl::Build(const std::string& html) {
  document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
  relayout = true;
  if (!document) {
    LogError("WebView: the page could not be laid out: " + address);
    return;
  }
  canvas = PageContainer::CanvasColor(*document);
}

void WebPage::Impl::Fail(const std::string& reason) {
  LogWarning("WebView: the page could not be shown: " + address + ": " + reason);
  state = State::Failed;
  error = reason;
  markup.clear();
  Build(FailedPageHtml(address, reason));
}

std::string WebPage::Impl::Refusal(const HttpResponse& response) const {
  if (response.timed_out) return "The server did not answer in time.";
  if (response.too_large)
    return "The page is larger than " + std::to_string(limits.page_bytes >> 10) + " KiB.";
  if (response.error.starts_with("redirect refused"))
    return "The page moved to an address this window does not show.";
  if (!response.ok()) return "The page could not be loaded (" + response.error + ").";
  // A picture, a sound or a film the server names as such is no page to lay out.
  const std::string type = response.Header("Content-Type").value_or("");
  for (const char* media : {"image/", "audio/", "video/", "font/"})
    if (type.starts_with(media)) return "The address is not a page (" + type + ").";
  return {};
}

void WebPage::Impl::Arrived() {
  const HttpResponse& response = transfer.response();
  if (const std::string refused = Refusal(response); !refused.empty()) {
    transfer = HttpTransfer();
    Fail(refused);
    return;
  }
  if (!response.final_url.empty()) {
    address = response.final_url;
    container.SetPageAddress(address);
  }
  markup = SanitizeUtf8(
      std::string_view(reinterpret_cast<const char*>(response.body.data()), response.body.size()));
  transfer = HttpTransfer();
  PageOutline outline;
  if (const std::string refused = CheckPage(markup, limits, &outline); !refused.empty()) {
    Fail("The page cannot be shown: " + refused + ".");
    return;
  }
  style_rules = outline.style_rules;
  const std::string base =
      outline.base.empty() ? address : ResolvePageAddress(address, outline.base).value_or(address);
  for (const std::string& href : outline.stylesheets)
    if (auto sheet = ResolvePageAddress(base, href)) resources.RequestStylesheet(*sheet);
}

WebPage::WebPage(std::string url, Allowed allowed, const PageLimits& limits)
    : _impl(std::make_unique<Impl>(std::move(url), std::move(allowed), limits)) {
  Impl& p = *_impl;
  p.Build(LoadingPageHtml());
  if (!PageOrigin(p.address) || !p.allowed || !p.allowed(p.address)) {
    p.Fail("This window does not show pages from this address.");
    return;
  }
  p.transfer = p.http.Send(HttpRequest::Get(p.address)
                               .Timeout(limits.timeout_seconds)
                               .MaxBody(limits.page_bytes)
                               .RedirectsOnlyTo(p.allowed));
}

WebPage::~WebPage() = default;

void WebPage::Poll() {
  Impl& p = *_impl;
  p.http.Poll();
  if (p.resources.Poll()) p.relayout = true;
  if (p.state != State::Loading) return;
  if (p.transfer) {
    if (!p.transfer.isDone()) return;
    p.Arrived();
    if (p.state != State::Loading) return;
  }
  if (!p.resources.StylesheetsDone()) return;
  if (p.style_rules + p.resources.StylesheetRules() > p.limits.style_rules) {
    p.Fail("The page cannot be shown: its styles have more than " +
           std::to_string(p.limits.style_rules) + " rules.");
    return;
  }
  p.state = State::Shown;
  p.Build(p.markup);
  p.markup.clear();
  if (!p.document) p.Fail("The page's markup could not be read.");
}

WebPage::State WebPage::state() const {
  return _impl->state;
}

const std::string& WebPage::url() const {
  return _impl->url;
}

const std::string& WebPage::error() const {
  return _impl->error;
}

const std::string& WebPage::title() const {
  return _impl->container.caption();
}

bool WebPage::Layout(int width, int view_height, float scale) {
  Impl& p = *_impl;
  width = std::max(1, width);
  if (!p.document || (!p.relayout && width == p.layout_width && view_height == p.view_height &&
                      scale == p.layout_scale))
    return false;
  p.container.SetViewSize(width, view_height, scale);
  p.document->render(width);
  p.height = std::clamp(p.document->height(), 0, p.limits.layout_height);
  p.layout_width = width;
  p.view_height = view_height;
  p.layout_scale = scale;
  p.relayout = false;
  return true;
}

int WebPage::height() const {
  return _impl->height;
}

void WebPage::Paint(PageCanvas& canvas, float scale, int top) {
  Impl& p = *_impl;
  if (!p.document || !(scale > 0)) return;
  p.container.BeginPaint(canvas, scale, top);
  // The page rows the canvas shows, a row more each way for what straddles its edges.
  const int y0 = static_cast<int>(std::floor(static_cast<float>(top) / scale)) - 1;
  const int y1 = static_cast<int>(std::ceil(static_cast<float>(top + canvas.height()) / scale)) + 1;
  const int x1 = static_cast<int>(std::ceil(static_cast<float>(canvas.width()) / scale)) + 1;
  const litehtml::position clip(0, y0, x1, std::min(y1, p.height + 1) - y0);
  if (clip.height > 0) p.document->draw(0, 0, 0, &clip);
  p.container.EndPaint();
}

PageColor WebPage::background() const {
  return _impl->canvas;
}

std::optional<std::string> WebPage::LinkAt(int x, int y) {
  Impl& p = *_impl;
  if (!p.document) return std::nullopt;
  litehtml::position::vector redraw;
  p.container.TakeClickedLink();
  p.document->on_lbutton_down(x, y, x, y, redraw);
  p.document->on_lbutton_up(x, y, x, y, redraw);
  p.document->on_mouse_leave(redraw);
  const std::optional<std::string> href = p.container.TakeClickedLink();
  if (!href) return std::nullopt;
  std::string address = p.container.Resolve(href->c_str());
  if (address.empty()) return std::nullopt;
  return address;
}

std::optional<int> WebPage::AnchorTop(std::string_view fragment) const {
  const Impl& p = *_impl;
  if (!p.document || fragment.empty()) return std::nullopt;
  std::vector<litehtml::element::ptr> stack{p.document->root()};
  while (!stack.empty()) {
    const litehtml::element::ptr element = stack.back();
    stack.pop_back();
    if (!element) continue;
    const char* id = element->get_attr("id");
    const char* name = element->get_attr("name");
    const char* tag = element->get_tagName();
    const bool anchor = tag && std::string_view(tag) == "a";
    if ((id && fragment == id) || (anchor && name && fragment == name))
      return element->get_placement().y;
    for (size_t i = element->get_children_count(); i > 0; --i)
      stack.push_back(element->get_child(static_cast<int>(i - 1)));
  }
  return std::nullopt;
}

}  // namespace engine
