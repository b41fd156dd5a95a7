// The plain request the title, the caution scene and the shop send when the offer wall closes.
#pragma once

// The server notes the closed offer wall through an empty request with the item update asked
// for, so the answer's system step brings the rewards the wall may have given.

#include <memory>

class HttpRequest2;

constexpr const char* kDoNothingPath = "web/common/do_nothing.php";

// The request on its way: keep it until `done` turns true, when it has been answered, and also
// when it failed if it was sent with `done_on_failure` (the request layer's panel has then told
// the player).
struct OfferWallRequest {
  std::shared_ptr<HttpRequest2> request;
  std::shared_ptr<bool> done;
};
OfferWallRequest SendOfferWallRequest(bool done_on_failure);
