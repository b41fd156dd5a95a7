/*
 * Downloads a text and does not give up on failure: FetchTextRetried loops over fresh requests,
 * and WaitBeforeRetry decides between a short pause and the error panel. The loop ends only with a
 * successful transfer, so callers need no error path of their own.
 */
#include "assets/fetch/RetriedFetch.h"

#include <memory>

#include "engine/io/Log.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpSimple.h"

namespace GameLib {

namespace {
// Silent retries before the panel.
constexpr int kRetryNum = 0;
}  // namespace

engine::Routine WaitForRetryPanel() {
  // Shared with the panel's callback, so the flag still exists if the button is pressed after this
  // routine is gone.
  auto retried = std::make_shared<bool>(false);
  ErrorPanelCtrl::GetInstance()->StartErrorPanel([retried] { *retried = true; },
                                                 [] { ErrorPanelCtrl::SystemReset(); });
  const bool* done = retried.get();
  co_await engine::WaitUntil{[done] { return *done; }};
}

// url and log_name are taken by value because the routine outlives the call; `host` and `text`
// must stay valid until it ends.
engine::Routine FetchTextRetried(engine::Component* host, std::string url, int timeout_seconds,
                                 std::string log_name, std::string& text) {
  int retry = 0;
  for (;;) {
    const auto fetch = HttpSimple::Create(host, url);
    fetch->SetLoadingPanel(false);
    fetch->SetTimeout(DownloadTimeout(timeout_seconds));
    fetch->SetOnFail([url, log_name](const engine::HttpResponse& www) {
      engine::LogError(log_name + " エラーがありました:" + url + ":" + www.error);
    });
    fetch->SetOnTimeOut(
        [log_name] { engine::LogError(log_name + " タイムアウトエラーがありました:"); });
    fetch->Request();
    const HttpSimple* watched = fetch.get();
    co_await engine::WaitUntil{[watched] { return watched->IsCmp(); }};
    const bool ok = !fetch->IsError();
    // Copied out before Dispose, and only on success, so failed attempts leave `text` as it was.
    if (ok) text = fetch->getWWW().text();
    fetch->Dispose();
    if (ok) co_return;
    engine::Routine wait = WaitBeforeRetry(retry);
    co_await wait;
  }
}

engine::Routine WaitBeforeRetry(int& retry) {
  // With kRetryNum at 0, a count of 0 goes straight to the panel.
  if (retry < kRetryNum) {
    ++retry;
    co_await engine::WaitSeconds{1.0f};
    co_return;
  }
  engine::Routine panel = WaitForRetryPanel();
  co_await panel;
  retry = 0;
}

}  // namespace GameLib
