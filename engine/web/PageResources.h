// The stylesheets and pictures a page links, fetched over the engine's HTTP client from the
// addresses the page may use, within the page limits.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/Http.h"
#include "engine/web/PageBuilder.h"
#include "engine/web/PageLimits.h"

namespace engine {

class Texture;

class PageResources {
 public:
  // Whether the view may fetch from an address.
  using Allowed = std::function<bool(std::string_view url)>;
  PageResources(Allowed allowed, const PageLimits& limits);
  ~PageResources();

  // Fetches a stylesheet once per address; one the view may not use, or past the count, is
  // left out (logged).
  void RequestStylesheet(const std::string& url);
  // Every stylesheet asked for has arrived or failed.
  bool StylesheetsDone() const;
  // The text of an arrived stylesheet; empty otherwise.
  std::string StylesheetText(const std::string& url) const;
  // The style rules of every arrived stylesheet together.
  int StylesheetRules() const;

  // Fetches a picture once per address, the same way.
  void RequestPicture(const std::string& url);
  // The picture once it has arrived and decoded (on the web view's worker); null before, and
  // for good when it failed.
  const Texture* Picture(const std::string& url) const;
  // Every picture arrived and decoded so far.
  PagePictures Pictures() const;

  // Moves the transfers on: true when a picture arrived since the last call.
  bool Poll();

 private:
  struct Decode;
  struct Fetch {
    HttpTransfer transfer;
    bool done = false;
    std::string text;                  // a stylesheet's
    std::shared_ptr<Decode> decode;    // a picture's, while the worker reads it
    std::int64_t pixels = 0;           // its size as its header gives it
    std::shared_ptr<Texture> picture;  // a picture's
  };
  // Fetches an address not asked for yet, unless it is refused (logged once).
  void Request(std::map<std::string, Fetch>& fetches, const std::string& url, const char* what,
               int limit, std::int64_t max_bytes);
  void Finish(const std::string& url, Fetch& fetch, bool picture);

  Allowed _allowed;
  PageLimits _limits;
  HttpClient _http;
  std::map<std::string, Fetch> _stylesheets;
  std::map<std::string, Fetch> _pictures;
  std::set<std::string> _refused;  // asked for once, not fetched
  std::int64_t _picture_pixels = 0;
  bool _picture_arrived = false;
};

}  // namespace engine
