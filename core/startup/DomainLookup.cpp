// The domain lookup on the two bootstrap servers and the start-up error panel it falls back
// to when neither answers.

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/startup/DomainAnswer.h"
#include "data/debug/DebugConnectionFolder.h"
#include "data/debug/DeveloperBuild.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpSimple.h"

namespace GameLib {

namespace {

// Applies to each server's request, so two silent servers take about 40 seconds before the error
// panel appears.
constexpr float kDomainTimeOutSeconds = 20.0f;
// The developer connection number sent as "dbg_no"; any other build always sends the default.
int32_t ConnectionNo() {
  constexpr int32_t kDefaultConnectionNo = 0;
  return Developer::IsDeveloperBuild() ? DebugConnectionFolder::GetInstance().GetConnectionNo()
                                       : kDefaultConnectionNo;
}

// What one server's request ended with; shared with its callbacks, which may outlive the
// routine when a reset destroys it mid-request.
struct Outcome {
  // Set by all three callbacks, whereas the answer is filled only by a reply that passed
  // DomainAnswer::Read. Ended without an answer therefore means this server is given up.
  bool ended = false;
  std::optional<DomainAnswer> answer;
};

// Only prepares the request; the caller sends it.
std::shared_ptr<HttpSimple> DomainRequest(engine::Component* host, int32_t no,
                                          const std::shared_ptr<Outcome>& outcome) {
  const std::string url = Common::GetDomainServerURL(no);
  auto request = HttpSimple::Create(host, url);
  request->AddData("bin_ver", Common::GetBinVersion());
  request->AddData("p_type", std::to_string(Common::GetPlatformType()));
  request->AddData("dbg_no", std::to_string(ConnectionNo()));
  request->SetTimeout(kDomainTimeOutSeconds);
  // The callbacks capture the outcome and a copy of the URL, not the request, which would
  // otherwise hold a reference to itself.
  request->SetOnDone([outcome, url](const engine::HttpResponse& www) {
    outcome->ended = true;
    std::string why;
    const std::string body(www.body.begin(), www.body.end());
    // Whichever step refuses the reply, parsing or checking, leaves its reason in why for the
    // warning below.
    if (const std::optional<Dict> json = Common::JsonData2DictionaryEx(body, &why)) {
      ReadStatus status;
      outcome->answer = DomainAnswer::Read(*json, status);
      why = status.error();
    }
    if (!outcome->answer) engine::LogWarning(url + ": domain answer refused: " + why);
  });
  request->SetOnFail([outcome, url](const engine::HttpResponse& www) {
    outcome->ended = true;
    engine::LogWarning(url + ":OnFail " + www.error);
  });
  request->SetOnTimeOut([outcome, url] {
    outcome->ended = true;
    engine::LogWarning(url + ":OnTimeOut");
  });
  return request;
}

}  // namespace

engine::Routine GameMgr::GetDomainCoroutine() {
  return DomainRoutine(shared_from_this());
}

engine::Routine GameMgr::DomainRoutine(std::shared_ptr<GameMgr> self) {
  // The only way out is an applied answer. After both servers fail, the panel waits for the
  // player's retry and the round starts again at server 0.
  for (;;) {
    for (int32_t no = 0; no < 2; ++no) {
      // Made anew for each attempt, so a late callback of an earlier request cannot end this one's
      // wait.
      auto outcome = std::make_shared<Outcome>();
      auto request = DomainRequest(self->GetSystemScenebehaviour(), no, outcome);
      request->Request();
      // A raw pointer is enough for the wait, as the shared pointer lives in this coroutine's
      // frame.
      const Outcome* seen = outcome.get();
      co_await engine::WaitUntil{[seen] { return seen->ended; }};
      request->Dispose();
      if (outcome->answer) {
        outcome->answer->Apply();
        co_return;
      }
      engine::LogInfo(request->Url() + ":Retry");
    }
    engine::LogError("GetDomainCoroutine:ERROR");
    engine::Routine panel = self->StartError_Panel();
    co_await panel;
  }
}

// Returns only once the player presses retry; what follows is up to the caller. DomainRoutine asks
// the servers again, while MasterLoadFailedRoutine deletes the caches and resets.
engine::Routine GameMgr::StartError_Panel() {
  // Shared with the panel's callback, which may still exist after this routine is destroyed.
  auto retry = std::make_shared<bool>(false);
  ErrorPanelCtrl::GetInstance()->StartErrorPanel([retry] { *retry = true; }, nullptr);
  const bool* pressed = retry.get();
  co_await engine::WaitUntil{[pressed] { return *pressed; }};
}

}  // namespace GameLib
