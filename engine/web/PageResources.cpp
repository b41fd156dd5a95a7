/*
 * Fetches a page's stylesheets and pictures within its limits. Request admits an address and
 * starts its transfer; Poll then has to be called repeatedly, as it hands ended transfers to
 * Finish and collects decoded pictures. A stylesheet's text is ready once Finish returns, while a
 * picture still goes through a Decode shared with a worker job.
 */
#include "engine/web/PageResources.h"

#include <atomic>
#include <span>
#include <vector>

#include "engine/draw/pictures/PictureHeader.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/text/Utf8.h"
#include "engine/web/PageCheck.h"
#include "engine/web/PageWorker.h"

namespace engine {

// A picture's bytes read on the worker: a few megapixels take the frame's whole time.
struct PageResources::Decode {
  std::vector<std::uint8_t> bytes;
  std::string name;
  std::shared_ptr<Texture> picture;
  // Stored last with release and loaded with acquire in Poll, so once it reads true the finished
  // `picture` is visible. Until then only the worker touches the other fields.
  std::atomic<bool> done{false};
};

PageResources::PageResources(Allowed allowed, const PageLimits& limits)
    : _allowed(std::move(allowed)), _limits(limits) {}

PageResources::~PageResources() = default;

void PageResources::Request(std::map<std::string, Fetch>& fetches, const std::string& url,
                            const char* what, int limit, std::int64_t max_bytes) {
  // Failed fetches stay in the map, so they are not retried and still count towards the limit.
  // `_refused` serves both kinds: an address refused as a stylesheet is refused as a picture too.
  if (fetches.contains(url) || _refused.contains(url)) return;
  if (!_allowed || !_allowed(url)) {
    _refused.insert(url);
    LogWarning(std::string("WebView: a ") + what + " from an address the page may not use: " + url);
    return;
  }
  if (static_cast<int>(fetches.size()) >= limit) {
    _refused.insert(url);
    LogWarning(std::string("WebView: more than ") + std::to_string(limit) + " " + what +
               "s on the page; left out: " + url);
    return;
  }
  // The same address rule goes along for redirects, since the check above saw only the first
  // address.
  fetches[url].transfer = _http.Send(HttpRequest::Get(url)
                                         .Timeout(_limits.timeout_seconds)
                                         .MaxBody(max_bytes)
                                         .RedirectsOnlyTo(_allowed));
}

void PageResources::RequestStylesheet(const std::string& url) {
  Request(_stylesheets, url, "stylesheet", _limits.stylesheets, _limits.stylesheet_bytes);
}

void PageResources::RequestPicture(const std::string& url) {
  Request(_pictures, url, "picture", _limits.pictures, _limits.picture_bytes);
}

bool PageResources::StylesheetsDone() const {
  // A failed fetch is done too, so a missing stylesheet cannot hold the page up; with none
  // requested the answer is true at once.
  for (const auto& [url, fetch] : _stylesheets)
    if (!fetch.done) return false;
  return true;
}

std::string PageResources::StylesheetText(const std::string& url) const {
  const auto it = _stylesheets.find(url);
  // Unknown, pending and failed addresses all give empty text.
  return it == _stylesheets.end() ? std::string() : it->second.text;
}

int PageResources::StylesheetRules() const {
  int rules = 0;
  // The total is complete only once StylesheetsDone is true.
  for (const auto& [url, fetch] : _stylesheets) rules += CountStyleRules(fetch.text);
  return rules;
}

const Texture* PageResources::Picture(const std::string& url) const {
  const auto it = _pictures.find(url);
  return it == _pictures.end() ? nullptr : it->second.picture.get();
}

void PageResources::Finish(const std::string& url, Fetch& fetch, bool picture) {
  // Set before the outcome is known, so Poll passes each fetch here once, failed or not.
  fetch.done = true;
  const HttpResponse& response = fetch.transfer.response();
  if (!response.ok()) {
    LogWarning("WebView: " + url + " did not arrive: " +
               (response.too_large ? std::string("too large") : response.error));
    fetch.transfer = HttpTransfer();
    return;
  }
  // Only a view of the body: what must outlast this call is copied out before the transfer is
  // dropped.
  const std::span<const std::uint8_t> bytes(response.body.data(), response.body.size());
  if (!picture) {
    fetch.text =
        SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } else if (const auto header = ReadPictureHeader(bytes);
             header && _picture_pixels + std::int64_t{header->width} * header->height >
                           _limits.picture_pixels) {
    // With the default limit of 16,777,216, a 4000x3000 picture takes 12,000,000 and a 3000x2000
    // one after it would reach 18,000,000, so the second is left out.
    LogWarning("WebView: the page's pictures would take more than " +
               std::to_string(_limits.picture_pixels) + " pixels; left out: " + url);
  } else if (!header || !IsDrawableSize(*header)) {
    LogWarning("WebView: " + url + " is no PNG or JPEG picture of a size a page shows");
  } else {
    // What the header promises is counted now, so pictures still being read count too.
    fetch.pixels = std::int64_t{header->width} * header->height;
    _picture_pixels += fetch.pixels;
    fetch.decode = std::make_shared<Decode>();
    fetch.decode->bytes.assign(bytes.begin(), bytes.end());
    fetch.decode->name = url;
    // The job holds its own reference to the Decode, not to the fetch, so it can finish even if
    // this object is gone.
    PostPageJob([decode = fetch.decode] {
      // The loader refuses anything but a PNG or JPEG of the size its header declares.
      decode->picture = Texture::LoadFromMemory(decode->bytes, decode->name);
      // Swapping with an empty vector frees the memory, where clear() would keep the capacity.
      std::vector<std::uint8_t>().swap(decode->bytes);
      decode->done.store(true, std::memory_order_release);
    });
  }
  fetch.transfer = HttpTransfer();
}

PagePictures PageResources::Pictures() const {
  PagePictures pictures;
  for (const auto& [url, fetch] : _pictures)
    if (fetch.picture) pictures.emplace(url, fetch.picture);
  return pictures;
}

bool PageResources::Poll() {
  _http.Poll();
  for (auto* kind : {&_stylesheets, &_pictures})
    for (auto& [url, fetch] : *kind)
      if (!fetch.done && fetch.transfer && fetch.transfer.isDone())
        Finish(url, fetch, kind == &_pictures);
  for (auto& [url, fetch] : _pictures) {
    if (!fetch.decode || !fetch.decode->done.load(std::memory_order_acquire)) continue;
    fetch.picture = std::move(fetch.decode->picture);
    // Dropping the Decode marks the picture as collected, so later polls skip it.
    fetch.decode.reset();
    if (fetch.picture) {
      _picture_arrived = true;
    } else {
      // A failed decode gives back the pixels Finish reserved, leaving room for pictures still to
      // arrive.
      _picture_pixels -= fetch.pixels;
    }
  }
  // Read and cleared together: one true answer covers every picture collected since the last poll.
  const bool arrived = _picture_arrived;
  _picture_arrived = false;
  return arrived;
}

}  // namespace engine
