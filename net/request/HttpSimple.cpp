// One HTTP exchange as a routine: the enciphered "req_data" form, the loading indicator,
// stall time-out and the done/fail/time-out ending.
#include "net/request/HttpSimple.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/DesignedWaits.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "net/cipher/TextUtil.h"

namespace {

// Runs one transfer from Request to its callback. Request starts RequestRoutine on the host, which
// raises the indicator, sends a GET or an enciphered POST and waits in CheckTimeout until the
// transfer ends, stalls or is disposed. The live transfer sits in mWww and its outcome moves to
// mFinished, whose error text, together with isTimeOut, selects the callback. A failed picture
// address goes through Send and CheckTimeout a second time. The hooks, the bundle reader and the
// running count are shared by the whole process.
HttpSimple::IndicatorHooks& Indicator() {
  static HttpSimple::IndicatorHooks hooks;
  return hooks;
}

float Now() {
  return engine::Time::unscaledTime();
}

// Failed picture addresses get the placeholder banner instead.
bool IsImageUrl(std::string_view url) {
  // The match is anywhere in the address, so "a.png?v=2" counts as a picture; "jpeg" needs its own
  // test because it does not contain "jpg".
  return url.find("jpg") != std::string_view::npos || url.find("png") != std::string_view::npos ||
         url.find("jpeg") != std::string_view::npos;
}

// Lowers the indicator and the running count however the routine ends (also when its host
// is destroyed mid-way and the routine frame is dropped).
class RunningMark {
 public:
  explicit RunningMark(std::function<void()> on_end) : _on_end(std::move(on_end)) {}
  ~RunningMark() { Release(); }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
  void Release() {
    // The exchange empties the member before the call, so an explicit Release followed by the
    // destructor runs the action once.
    if (_on_end) std::exchange(_on_end, nullptr)();
  }

 private:
  std::function<void()> _on_end;
};

}  // namespace

void HttpSimple::SetIndicatorHooks(IndicatorHooks hooks) {
  Indicator() = std::move(hooks);
}

namespace {

HttpSimple::BundleReader& Bundles() {
  static HttpSimple::BundleReader reader;
  return reader;
}

}  // namespace

void HttpSimple::SetBundleReader(BundleReader reader) {
  Bundles() = std::move(reader);
}

std::shared_ptr<HttpSimple::TransferBundle> HttpSimple::GetAssetBundle() {
  // A call before the end returns null without marking the bundle as read, so a later call can
  // still read it.
  if (!_is_cmp || _bundle_read) return _bundle;
  _bundle_read = true;
  if (Bundles() && !mFinished.body.empty()) _bundle = Bundles()(mFinished);
  return _bundle;
}

void HttpSimple::AssetBundleDispose() {
  // Marked even when no bundle was read, so GetAssetBundle cannot load it from the body
  // afterwards.
  _bundle_read = true;
  if (_bundle) std::exchange(_bundle, nullptr)->Unload();
}

std::shared_ptr<HttpSimple> HttpSimple::Create(engine::Component* host, std::string url) {
  // std::make_shared cannot reach the private constructor, hence the plain new.
  return std::shared_ptr<HttpSimple>(new HttpSimple(host, std::move(url)));
}

HttpSimple::HttpSimple(engine::Component* host, std::string url)
    : mSceneBehaviour(host), mUrl(std::move(url)) {}

HttpSimple::~HttpSimple() = default;

void HttpSimple::AddData(std::string_view name, std::string value) {
  for (auto& [key, old] : mPostData) {
    if (key == name) {
      old = std::move(value);
      return;
    }
  }
  mPostData.emplace_back(std::string(name), std::move(value));
}

const engine::HttpResponse& HttpSimple::getWWW() const {
  if (mWww && !_is_cmp) return mWww.response();
  return mFinished;
}

void HttpSimple::Request() {
  if (_requested) {
    engine::LogError("HttpSimple: Request called twice for " + mUrl);
    return;
  }
  // A missing host leaves _requested unset and runs no callback, so the caller gets only the log
  // line.
  engine::Component* host = mSceneBehaviour.get();
  if (!host) {
    engine::LogError("HttpSimple: the host behaviour is gone; not sending " + mUrl);
    return;
  }
  // Set before the routine starts, because its first step runs inside StartRoutine.
  _requested = true;
  host->StartRoutine(RequestRoutine(shared_from_this()));
}

void HttpSimple::Dispose() {
  // Without a live transfer nothing changes, not even mDisposed. Otherwise the outcome is saved
  // before the handle is dropped, and CheckTimeout keeps it because it finds mWww empty.
  if (!mWww || mDisposed) return;
  if (mWww.isDone()) {
    mFinished = mWww.response();
  } else {
    mWww.Cancel();
    mFinished = mWww.response();
  }
  mWww = engine::HttpTransfer();
  mDisposed = true;
}

void HttpSimple::Send(const engine::HttpRequest& request) {
  if (!mClient) mClient = std::make_unique<engine::HttpClient>();
  // Clears the previous outcome, so the error of a failed picture does not stick to its
  // placeholder.
  mFinished = engine::HttpResponse();
  mWww = mClient->Send(request);
}

void HttpSimple::StartLoadingPanel() {
  if (!_loading_panel || _loading_panel_set) return;
  const auto& hooks = Indicator();
  // Returning without the mark keeps EndLoadingPanel from lowering an indicator this exchange
  // never raised.
  if (hooks.is_loading_panel_showing && hooks.is_loading_panel_showing()) return;
  if (hooks.start_indicator_panel) hooks.start_indicator_panel(0.5f);
  _loading_panel_set = true;
}

void HttpSimple::EndLoadingPanel() {
  if (!_loading_panel_set) return;
  if (const auto& end = Indicator().end_indicator_panel) end();
  _loading_panel_set = false;
}

engine::Routine HttpSimple::RequestRoutine(std::shared_ptr<HttpSimple> self) {
  ++s_now_request_cnt;
  StartLoadingPanel();
  // Capturing this is sound here: the routine's self parameter outlives its local variables, so
  // the object still exists when the destructor runs.
  RunningMark running([this] {
    EndLoadingPanel();
    --s_now_request_cnt;
  });

  bool can_send = true;
  if (mPostData.empty()) {
    Send(engine::HttpRequest::Get(mUrl));
  } else {
    engine::HttpForm form;
    for (auto& header : form.headers()) {
      bool replaced = false;
      // A header of the form replaces the caller's value of the same name; the others are
      // appended.
      for (auto& [name, value] : mHeaders) {
        if (name == header.first) {
          value = header.second;
          replaced = true;
        }
      }
      if (!replaced) mHeaders.push_back(header);
    }
    Dict fields;
    for (const auto& [name, value] : mPostData) fields.Set(name, Value(value));
    const std::string json = Common::ConvertObjectToJsonStr(Value(std::move(fields)));
    std::optional<std::string> envelope =
        TextUtil::EncryptText(json, Common::REQUEST_ENCRYPT_STR());
    if (envelope) {
      form.AddField("req_data", std::move(*envelope));
      Send(engine::HttpRequest::Post(mUrl, form).Headers(mHeaders));
    } else {
      // No request password: nothing goes out, and the caller hears of it as a failure.
      mFinished.error = "the request could not be enciphered";
      can_send = false;
    }
  }

  if (can_send) {
    engine::Routine watch = CheckTimeout();
    co_await watch;
    if (!isTimeOut && !mFinished.error.empty() && IsImageUrl(mUrl)) {
      engine::LogError("Missing image from: " + mUrl + " replacing with placeholder");
      // Domains end in "/" and the path starts with one: joined, they must not double it.
      std::string placeholder = Common::asset_domain().value_or(Common::ASSET_DOMAIN_DEFAULT());
      std::string_view path = Common::PLACEHOLDER_IMAGE_PATH;
      if (placeholder.ends_with('/') && path.starts_with('/')) path.remove_prefix(1);
      placeholder += path;
      // Copied first because Send wipes mFinished. If the asked address gave 500 and the
      // placeholder fails too, 500 is reported; after a 404 the placeholder's own failure or
      // time-out stands.
      engine::HttpResponse asked = mFinished;
      Send(engine::HttpRequest::Get(placeholder));
      engine::Routine placeholder_watch = CheckTimeout();
      co_await placeholder_watch;
      // A placeholder that fails too says nothing of the asked address: unless that address
      // was simply missing, its own failure is reported, so a server error or a broken
      // connection does not read as a missing picture.
      if ((isTimeOut || !mFinished.error.empty()) && asked.status != 404) {
        mFinished = std::move(asked);
        isTimeOut = false;
      }
    }
  }

  // Set before the callbacks, so they can already call GetAssetBundle and see the exchange as
  // complete.
  _is_cmp = true;
  if (isTimeOut || !mFinished.error.empty()) {
    _is_error = true;
    if (isTimeOut) {
      if (mOnTimeOut) mOnTimeOut();
    } else if (mOnFail) {
      mOnFail(mFinished);
    }
  } else {
    _is_error = false;
    if (mOnDone) mOnDone(mFinished);
  }
  // Comes after the callback, which therefore still runs with the indicator up and this exchange
  // counted.
  running.Release();
  (void)self;
}

engine::Routine HttpSimple::CheckTimeout() {
  const float startTime = Now();
  float prevTime = startTime;
  float prevPercent = -1.0f;
  // Negative until a full second has been measured, which reads as no progress: a limit of 0.5
  // seconds ends the wait whatever has arrived.
  float oneSecPrecent = -1.0f;
  while (!mDisposed && mWww && !mWww.isDone()) {
    const float now = Now();
    const float progress = mWww.progress();
    if (prevPercent < 0.0f) {
      prevPercent = progress;
      prevTime = now;
    } else if (now - prevTime >= 1.0f) {
      oneSecPrecent = progress - prevPercent;
      prevPercent = progress;
      prevTime = now;
    }
    // Passing the limit is not enough; the last measured gain must also be under 0.01. With a
    // limit of 20, going from 0.40 to 0.405 in the last second times out, while 0.40 to 0.45
    // continues. Zero or a negative limit turns the watch off.
    if (mTimeout > 0.0f && now - startTime >= mTimeout && oneSecPrecent < 0.01f) {
      // Abandoned, not cancelled: its late result is ignored.
      isTimeOut = true;
      mWww = engine::HttpTransfer();
      mFinished = engine::HttpResponse();
      mFinished.error = "timed out";
      mFinished.timed_out = true;
      mFinished.final_url = mUrl;
      co_await engine::NextFrame{};
      co_return;
    }
    co_await engine::NextFrame{};
  }
  if (mWww) {
    mFinished = mWww.response();
    mWww = engine::HttpTransfer();
  }
  // The watch ends a frame after its transfer, by design.
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
}
