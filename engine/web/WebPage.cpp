/*
 * Takes a page from its address to painted strips by passing turns of work between the frame and a
 * background worker. Poll moves the downloads on and takes in a finished turn, calls such as
 * Layout, WantStrips and AskLinkAt note what is wanted, and Submit packs the notes into one job. A
 * single turn is out at a time: `busy` says which side may touch the shared PageWork, and the
 * frame leaves it alone until the worker clears the flag. Wishes made meanwhile wait in `next` and
 * the `want_` fields for a later turn.
 */
#include "engine/web/WebPage.h"

#include <algorithm>
#include <map>

#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "engine/web/BuiltinPages.h"
#include "engine/web/PageAddress.h"
#include "engine/web/PageCheck.h"
#include "engine/web/PageResources.h"
#include "engine/web/PageWorker.h"

namespace engine {

namespace {

// Strips one turn of the worker paints at most, so a turn stays short.
constexpr std::size_t kStripsPerJob = 4;

}  // namespace

// Phases run forward in the order listed, and Fail jumps to Done from whichever one it finds.
// `state` is coarser: it leaves Loading on a finished build or a failure.
struct WebPage::Impl {
  // Fetching the page, its markup at the worker's check, its stylesheets fetching, the page
  // at the worker's build, then nothing more to load.
  enum class Phase { Fetch, Check, Sheets, Build, Done };

  // Members are set up in the order they are declared, so `url` must stay ahead of `address`, and
  // `allowed` and `limits` ahead of `resources`, which is built from them.
  Impl(std::string asked, Allowed may_fetch, const PageLimits& page_limits)
      : url(std::move(asked)),
        address(SplitFragment(url).first),
        allowed(std::move(may_fetch)),
        limits(page_limits),
        resources(allowed, limits),
        work(std::make_shared<PageWork>(limits)) {
    work->builder.SetAddress(address);
  }

  void Fail(const std::string& reason);
  void Arrived();
  void RequestSheets(const PageJobResult& checked);
  void SheetsArrived();
  void Take();
  bool Wanted() const;
  std::string Refusal(const HttpResponse& response) const;

  std::string url;
  std::string address;  // what is fetched: the url without its fragment
  Allowed allowed;
  PageLimits limits;
  PageResources resources;
  HttpClient http;
  HttpTransfer transfer;
  State state = State::Loading;
  Phase phase = Phase::Fetch;
  std::string error;
  std::string base;                      // what the page's links and stylesheets start from
  std::vector<std::string> sheet_order;  // the stylesheets linked, by address, with repeats
  // The next turn's task, and what the frame wants of the page.
  PageJob next;
  // Zero until the first Layout, which asks for at least 1; Wanted reads zero as no size asked for
  // yet.
  int want_width = 0;
  int want_view_height = 0;
  float want_scale = 1.0f;
  bool pictures_changed = false;
  std::vector<int> want_strips;
  int strip_width = 0;
  int strip_height = 0;
  // What the worker gave back: shared with it, its own while it is busy.
  std::shared_ptr<PageWork> work;
  // Set by Submit and cleared by Take. While it is set and `busy` is clear, a result is waiting to
  // be taken in.
  bool in_flight = false;
  int sent_width = 0, sent_view_height = 0;
  float sent_scale = 0.0f;
  std::uint64_t layout = 0;       // the latest layout arrived
  std::uint64_t layout_seen = 0;  // the one Layout last told of
  int height = 0;
  PageColor background{255, 255, 255, 255};
  std::string title;
  std::vector<PaintedStrip> strips;
  std::optional<std::string> link;
  // Empty outside: no answer yet. Empty inside: the worker answered that the fragment names no
  // place.
  std::optional<std::optional<int>> anchor;
};

// The fresh PageJob drops any check, build, tap or fragment still waiting, so the page that tells
// the reason is all the next turn builds. The wanted size and strips are kept apart from it and
// still apply.
void WebPage::Impl::Fail(const std::string& reason) {
  LogWarning("WebView: the page could not be shown: " + address + ": " + reason);
  state = State::Failed;
  phase = Phase::Done;
  error = reason;
  transfer = HttpTransfer();
  next = PageJob();
  next.own = FailedPageHtml(address, reason);
}

// Empty means the response may go on to the check. Time-out and size come before the general error
// so that they get their own wording; a limit of 2097152 bytes reads as 2048 KiB.
std::string WebPage::Impl::Refusal(const HttpResponse& response) const {
  if (response.timed_out) return "The server did not answer in time.";
  if (response.too_large)
    return "The page is larger than " + std::to_string(limits.page_bytes >> 10) + " KiB.";
  if (response.error.starts_with("redirect refused"))
    return "The page moved to an address this window does not show.";
  if (!response.ok()) return "The page could not be loaded (" + response.error + ").";
  // A picture, a sound or a film the server names as such is no page to lay out.
  const std::string type = response.Header("Content-Type").value_or("");
  // Only the start of the type is compared: "image/png" is refused, while "text/html;
  // charset=utf-8" or no header at all passes.
  for (const char* media : {"image/", "audio/", "video/", "font/"})
    if (type.starts_with(media)) return "The address is not a page (" + type + ").";
  return {};
}

void WebPage::Impl::Arrived() {
  const HttpResponse& response = transfer.response();
  if (const std::string refused = Refusal(response); !refused.empty()) {
    Fail(refused);
    return;
  }
  // After a redirect, relative links must resolve against where the page ended up. url() still
  // gives the address asked for.
  if (!response.final_url.empty()) address = response.final_url;
  work->builder.SetAddress(address);
  next.check = SanitizeUtf8(
      std::string_view(reinterpret_cast<const char*>(response.body.data()), response.body.size()));
  // Let go only now, after the last read of `response`.
  transfer = HttpTransfer();
  phase = Phase::Check;
}

void WebPage::Impl::RequestSheets(const PageJobResult& checked) {
  // The page's own base may be relative, so it is resolved first; one that does not resolve falls
  // back to the page's address.
  base =
      checked.base.empty() ? address : ResolvePageAddress(address, checked.base).value_or(address);
  for (const std::string& href : checked.stylesheets)
    if (auto sheet = ResolvePageAddress(base, href)) {
      resources.RequestStylesheet(*sheet);
      sheet_order.push_back(*sheet);
    }
  phase = Phase::Sheets;
}

void WebPage::Impl::SheetsArrived() {
  if (resources.StylesheetRules() > limits.style_rules) {
    Fail("The page cannot be shown: its styles have more than " +
         std::to_string(limits.style_rules) + " rules.");
    return;
  }
  // Each stylesheet goes to the build once, with its number of uses: links to a, b, a give a with
  // 2 and b with 1.
  std::map<std::string, int> uses;
  for (const std::string& sheet : sheet_order) ++uses[sheet];
  std::vector<LinkedSheet> sheets;
  for (const auto& [sheet, count] : uses)
    sheets.push_back(LinkedSheet{sheet, resources.StylesheetText(sheet), count});
  next.build = std::move(sheets);
  phase = Phase::Build;
}

// The worker's results, once it is done with a turn.
void WebPage::Impl::Take() {
  in_flight = false;
  PageJobResult result = std::move(work->result);
  for (const std::string& note : result.notes) LogWarning(note);
  for (const std::string& picture : result.picture_requests) resources.RequestPicture(picture);
  // Poll changes the phase only while no turn is out, so a result taken in Check or Build comes
  // from the turn that carried that task. A turn sent in another phase brings only layout, strips
  // and answers.
  if (phase == Phase::Check) {
    if (!result.refused.empty()) {
      Fail("The page cannot be shown: " + result.refused + ".");
    } else {
      RequestSheets(result);
    }
  } else if (phase == Phase::Build) {
    if (!result.refused.empty()) {
      Fail("The page cannot be shown: " + result.refused + ".");
    } else {
      state = State::Shown;
      phase = Phase::Done;
    }
  }
  // Strips of another layout would show the wrong rows, so held ones go when the number changes,
  // and arriving ones are kept only if they carry it.
  if (result.layout != layout) strips.clear();
  layout = result.layout;
  height = result.height;
  background = result.background;
  title = std::move(result.title);
  for (PaintedStrip& strip : result.strips)
    if (strip.layout == layout) strips.push_back(std::move(strip));
  if (result.link) link = std::move(result.link);
  if (result.anchor) anchor = result.anchor;
}

// A strip wish stands until WantStrips replaces it, since Submit does not clear it; idle()
// therefore stays false until the caller wishes for none.
bool WebPage::Impl::Wanted() const {
  const bool new_size =
      want_width > 0 && (want_width != sent_width || want_view_height != sent_view_height ||
                         want_scale != sent_scale);
  return next.check || next.build || next.own || new_size || pictures_changed ||
         !next.fragment.empty() || next.tap || (want_width > 0 && !want_strips.empty());
}

WebPage::WebPage(std::string url, Allowed allowed, const PageLimits& limits)
    : _impl(std::make_unique<Impl>(std::move(url), std::move(allowed), limits)) {
  Impl& p = *_impl;
  p.next.own = LoadingPageHtml();
  // Failing here swaps the waiting page just set for the one with the reason, and no request is
  // sent.
  if (!PageOrigin(p.address) || !p.allowed || !p.allowed(p.address)) {
    p.Fail("This window does not show pages from this address.");
    return;
  }
  p.transfer = p.http.Send(HttpRequest::Get(p.address)
                               .Timeout(limits.timeout_seconds)
                               .MaxBody(limits.page_bytes)
                               .RedirectsOnlyTo(p.allowed));
}

WebPage::~WebPage() {
  // A turn still at work finishes on the worker with what it holds; the rest is dropped.
  _impl->work->abandoned.store(true);
}

void WebPage::Poll() {
  Impl& p = *_impl;
  p.http.Poll();
  if (p.resources.Poll()) p.pictures_changed = true;
  // Downloads above move on even during a turn. The acquire pairs with the job's release, so
  // everything the worker wrote is visible before Take reads it.
  if (p.work->busy.load(std::memory_order_acquire)) return;
  if (p.in_flight) p.Take();
  // These come after Take so that one Poll can go through several steps, such as a check taken in
  // and its stylesheets found done.
  if (p.phase == Impl::Phase::Fetch && p.transfer && p.transfer.isDone()) p.Arrived();
  if (p.phase == Impl::Phase::Sheets && p.resources.StylesheetsDone()) p.SheetsArrived();
}

void WebPage::Submit() {
  Impl& p = *_impl;
  if (p.in_flight || !p.Wanted()) return;
  PageJob job = std::exchange(p.next, PageJob());
  job.width = p.want_width;
  job.view_height = p.want_view_height;
  job.scale = p.want_scale;
  if (p.pictures_changed) job.pictures = p.resources.Pictures();
  p.pictures_changed = false;
  // With strips 3 to 9 wanted and 3 already held, this turn gets 4, 5, 6 and 7; the rest wait for
  // a later one.
  for (const int index : p.want_strips) {
    if (job.strips.size() >= kStripsPerJob) break;
    if (!std::any_of(p.strips.begin(), p.strips.end(),
                     [&](const PaintedStrip& s) { return s.index == index; }))
      job.strips.push_back(index);
  }
  job.strip_width = p.strip_width;
  job.strip_height = p.strip_height;
  p.sent_width = p.want_width;
  p.sent_view_height = p.want_view_height;
  p.sent_scale = p.want_scale;
  p.work->job = std::move(job);
  // Raised before posting: if the job raised it itself, a Poll in between would take the turn for
  // finished.
  p.work->busy.store(true, std::memory_order_release);
  p.in_flight = true;
  // The job holds its own share of the work and nothing of the WebPage, which may be destroyed
  // before the turn ends.
  PostPageJob([work = p.work] {
    RunPageJob(*work);
    work->busy.store(false, std::memory_order_release);
  });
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
  return _impl->title;
}

bool WebPage::idle() const {
  return !_impl->in_flight && !_impl->Wanted() && _impl->phase == Impl::Phase::Done;
}

bool WebPage::Layout(int width, int view_height, float scale) {
  Impl& p = *_impl;
  p.want_width = std::max(1, width);
  p.want_view_height = view_height;
  p.want_scale = scale;
  // Each layout number is reported once, however many frames ask after it.
  if (p.layout == p.layout_seen) return false;
  p.layout_seen = p.layout;
  return true;
}

int WebPage::height() const {
  return _impl->height;
}

PageColor WebPage::background() const {
  return _impl->background;
}

void WebPage::WantStrips(std::vector<int> indices, int width, int strip_height) {
  Impl& p = *_impl;
  // Held strips were painted to the former size and no longer fit the rows asked for.
  if (width != p.strip_width || strip_height != p.strip_height) p.strips.clear();
  p.want_strips = std::move(indices);
  p.strip_width = width;
  p.strip_height = strip_height;
}

std::vector<PaintedStrip> WebPage::TakeStrips() {
  return std::exchange(_impl->strips, {});
}

bool WebPage::HasStrip(int index) const {
  const std::vector<PaintedStrip>& strips = _impl->strips;
  return std::any_of(strips.begin(), strips.end(),
                     [index](const PaintedStrip& s) { return s.index == index; });
}

void WebPage::AskLinkAt(int x, int y) {
  // A second tap before the next Submit replaces the first.
  _impl->next.tap = std::pair{x, y};
}

std::optional<std::string> WebPage::TakeLink() {
  return std::exchange(_impl->link, std::nullopt);
}

void WebPage::AskAnchor(std::string fragment) {
  _impl->next.fragment = std::move(fragment);
}

std::optional<std::optional<int>> WebPage::TakeAnchor() {
  return std::exchange(_impl->anchor, std::nullopt);
}

}  // namespace engine
