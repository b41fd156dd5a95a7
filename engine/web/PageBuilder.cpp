/*
 * Takes one page from markup to painted rows with the litehtml library. Check stores the markup
 * and its outline, and Build cleans the styles and makes the document; BuildOwn makes one without
 * a check. Layout has to follow before Paint, LinkAt or AnchorTop, which use the positions it
 * computed. All state sits in Impl: a new document or new pictures set relayout, and Layout clears
 * it and raises the serial.
 */
#include "engine/web/PageBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/text/Utf8.h"
#include "engine/web/BuiltinPages.h"
#include "engine/web/PageAddress.h"
#include "engine/web/PageContainer.h"
#include "engine/web/StyleCheck.h"

namespace engine {

// The member order matters: container is initialised from limits, and document, which was created
// with pointers to container and context, is declared after them so that it is destroyed first.
struct PageBuilder::Impl {
  explicit Impl(const PageLimits& page_limits) : limits(page_limits), container(limits) {
    context.load_master_stylesheet(PageBaseStyle());
  }

  void Create(const std::string& html) {
    document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
    // Without this a new document shown at the same size and scale would be taken by Layout as
    // already laid out.
    relayout = true;
    background = document ? PageContainer::CanvasColor(*document) : PageColor{255, 255, 255, 255};
  }

  PageLimits limits;
  PageContainer container;
  litehtml::context context;
  std::shared_ptr<litehtml::document> document;
  std::string markup;  // checked, until it is built
  PageOutline outline;
  std::vector<std::string> notes;
  PageColor background{255, 255, 255, 255};
  int width = -1;
  int view_height = -1;
  float scale = 1.0f;
  bool relayout = true;
  int height = 0;
  std::uint64_t layout_serial = 0;
};

PageBuilder::PageBuilder(const PageLimits& limits) : _impl(std::make_unique<Impl>(limits)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
PageBuilder::~PageBuilder() = default;

void PageBuilder::SetAddress(const std::string& address) {
  _impl->container.SetPageAddress(address);
}

// The outline is reset first so that nothing of an earlier page remains in it. The markup is kept
// unchanged because the outline's style ranges are offsets into it, which Build uses.
std::string PageBuilder::Check(std::string markup) {
  Impl& p = *_impl;
  p.outline = PageOutline();
  std::string refused = CheckPage(markup, p.limits, &p.outline);
  p.markup = refused.empty() ? std::move(markup) : std::string();
  return refused;
}

const PageOutline& PageBuilder::outline() const {
  return _impl->outline;
}

// Uses up the markup that Check stored, so another Build needs another Check first. The note about
// dropped rules is kept even when the page is then refused.
std::string PageBuilder::Build(const std::vector<LinkedSheet>& sheets) {
  Impl& p = *_impl;
  // One checker serves the page's own styles and the linked sheets, so the work compared with the
  // limit is their sum.
  StyleCheck styles(p.outline.shape, p.limits);
  // The page's own <style> texts, each written again as it was checked.
  std::string html;
  html.reserve(p.markup.size());
  std::size_t at = 0;
  // Copies the text between the ranges and puts cleaned styles in their place: for a range 10 to
  // 20, bytes 0 to 9 are copied, then the cleaned text, and copying resumes at 20. The ranges must
  // be ascending and must not overlap, since begin - at is unsigned.
  for (const auto& [begin, end] : p.outline.styles) {
    html.append(p.markup, at, begin - at);
    html += styles.Clean(std::string_view(p.markup).substr(begin, end - begin));
    at = end;
  }
  html.append(p.markup, at, std::string::npos);
  std::map<std::string, std::string> checked;
  for (const LinkedSheet& sheet : sheets)
    checked[sheet.address] = styles.Clean(sheet.text, sheet.uses);
  const StyleReport& report = styles.report();
  if (report.dropped > 0)
    p.notes.push_back("WebView: " + std::to_string(report.dropped) +
                      " style rules or selectors left out: the first, " + report.first_dropped);
  p.markup.clear();
  // Written as a negated <= so that a comparison with a value that is not a number refuses the
  // page as well.
  if (!(report.work <= p.limits.style_work))
    return "matching its styles against its parts would take more than " +
           std::to_string(static_cast<long long>(p.limits.style_work)) + " steps";
  // The sheets must be in the container before Create, because litehtml asks it for linked
  // stylesheets while it parses the markup.
  p.container.SetStylesheets(std::move(checked));
  p.Create(html);
  if (!p.document) return "its markup could not be read";
  return {};
}

// Clears the stored markup and the sheets, so nothing of the page checked or built before reaches
// this one.
void PageBuilder::BuildOwn(const std::string& html) {
  _impl->markup.clear();
  _impl->container.SetStylesheets({});
  _impl->Create(html);
}

bool PageBuilder::built() const {
  return _impl->document != nullptr;
}

std::vector<std::string> PageBuilder::TakeNotes() {
  return std::exchange(_impl->notes, {});
}

const std::string& PageBuilder::title() const {
  return _impl->container.caption();
}

PageColor PageBuilder::background() const {
  return _impl->background;
}

void PageBuilder::SetPictures(PagePictures pictures) {
  _impl->container.SetPictures(std::move(pictures));
  // The pictures' sizes can move everything around them, so the next Layout must run even at an
  // unchanged size.
  _impl->relayout = true;
}

std::vector<std::string> PageBuilder::TakePictureRequests() {
  return _impl->container.TakePictureRequests();
}

// The width is raised to at least 1 before it is compared, so 0 and 1 count as the same layout.
// False means that nothing was redone and earlier painted parts still fit.
bool PageBuilder::Layout(int width, int view_height, float scale) {
  Impl& p = *_impl;
  width = std::max(1, width);
  if (!p.document ||
      (!p.relayout && width == p.width && view_height == p.view_height && scale == p.scale))
    return false;
  // The view size goes in before render, as litehtml asks the container about the view while it
  // lays out.
  p.container.SetViewSize(width, view_height, scale);
  p.document->render(width);
  p.height = std::clamp(p.document->height(), 0, p.limits.layout_height);
  p.width = width;
  p.view_height = view_height;
  p.scale = scale;
  p.relayout = false;
  ++p.layout_serial;
  return true;
}

std::uint64_t PageBuilder::layoutSerial() const {
  return _impl->layout_serial;
}

int PageBuilder::height() const {
  return _impl->height;
}

void PageBuilder::Paint(PageCanvas& canvas, float scale, int top) {
  Impl& p = *_impl;
  // The negated test also turns away a scale that is not a number, and keeps zero out of the
  // divisions below.
  if (!p.document || !(scale > 0)) return;
  p.container.BeginPaint(canvas, scale, top);
  // The page rows the canvas shows, a row more each way for what straddles its edges.
  const int y0 = static_cast<int>(std::floor(static_cast<float>(top) / scale)) - 1;
  // For top 300, a canvas 200 high and scale 2, the rows run from 149 to 251.
  const int y1 = static_cast<int>(std::ceil(static_cast<float>(top + canvas.height()) / scale)) + 1;
  const int x1 = static_cast<int>(std::ceil(static_cast<float>(canvas.width()) / scale)) + 1;
  // The clip stops one row past the page's end. A canvas wholly below the page gets a height of 0
  // or less, and drawing is skipped.
  const litehtml::position clip(0, y0, x1, std::min(y1, p.height + 1) - y0);
  if (clip.height > 0) p.document->draw(0, 0, 0, &clip);
  p.container.EndPaint();
}

// Climbs from the innermost element at the point, so bold text inside a link finds that link. The
// nearest "a" with an href decides: if its address does not resolve, outer elements are not tried.
std::optional<std::string> PageBuilder::LinkAt(int x, int y) const {
  const Impl& p = *_impl;
  if (!p.document || !p.document->root()) return std::nullopt;
  // The link around the element under the point, found without the pointer events: those
  // would restyle the whole page for its hover and active rules.
  for (litehtml::element::ptr element = p.document->root()->get_element_by_point(x, y, x, y);
       element; element = element->parent()) {
    const char* tag = element->get_tagName();
    const char* href = element->get_attr("href");
    if (!tag || std::string_view(tag) != "a" || !href) continue;
    std::string address = p.container.Resolve(href);
    if (address.empty()) return std::nullopt;
    return address;
  }
  return std::nullopt;
}

// Walks the tree with a stack of its own, so deep nesting does not deepen the call stack. The
// first match in document order wins when an id or name occurs twice.
std::optional<int> PageBuilder::AnchorTop(std::string_view fragment) const {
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
    // Children are pushed last to first so that the first is popped next. Counting down to 1 and
    // using i - 1 keeps the unsigned index from wrapping when there are none.
    for (size_t i = element->get_children_count(); i > 0; --i)
      stack.push_back(element->get_child(static_cast<int>(i - 1)));
  }
  return std::nullopt;
}

}  // namespace engine
