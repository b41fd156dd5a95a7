/*
 * Asks the user for an opinion in stages and reports the answer to the server. Open shows the top
 * page, whose buttons lead to the review or the feedback page; the buttons there all end in Comp,
 * which starts CompCoroutine with the chosen action. The coroutine sends the request, clears the
 * user's review flag, closes the dialog and only then opens the store or the contact form.
 */
#include "rewards/dialog/ConfirmSoraReview.h"

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "engine/io/OAuth1.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "net/panel/ErrorPanel.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

namespace {

// One opener shared by all dialogs, created on first use. It stays empty until SetStoreOpener is
// called, and CompCoroutine then only logs the store link.
std::function<void(const std::string&)>& StoreOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

void OpenPage(const std::string& url) {
  // Only the configured page server goes out.
  const std::string host = Common::RequestDomainPage();
  // rfind with position 0 matches only at the start of the address. The empty host is tested
  // separately because every address starts with an empty text.
  if (host.empty() || url.rfind(host, 0) != 0) {
    engine::LogError("review: refused to open an address off the page server");
    return;
  }
  if (std::string error; !engine::OpenInBrowser(url, &error))
    engine::LogError("review: the contact form could not be opened: " + error);
}

}  // namespace

void ConfirmSoraReview::SetStoreOpener(std::function<void(const std::string&)> opener) {
  StoreOpener() = std::move(opener);
}

std::string ConfirmSoraReview::ContactFormUrl() {
  std::string url = Common::GetWebPageServerURL(kContactPage);
  url = Common::AddURLGetQuery(url, "c_type=2");
  url = Common::AddURLGetQuery(url, "id=" + std::to_string(UserData::GetUserId()));
  url = Common::AddURLGetQuery(url, "platform=" + engine::OAuth1::PercentEncode("2"));
  return Common::AddURLGetQuery(url, "version=" + std::string(Common::BIN_VERSION_ANDROID));
}

// Call this before Open: it gives the buttons their actions and ends by closing the dialog. A
// button the template does not bind is skipped.
void ConfirmSoraReview::Init() {
  engine::ObjRef<ConfirmSoraReview> self(this);
  const auto bind = [self](ButtonAction* button, std::function<void(ConfirmSoraReview&)> act) {
    if (!button) return;
    button->SetDecisionState(ButtonAction::State::NONE);
    button->SetActionFunction([self, act] {
      if (ConfirmSoraReview* dialog = self.get()) act(*dialog);
    });
  };
  bind(_button_top_to_review.get(), [](auto& d) { d.SetStage(STAGE::REVIEW); });
  bind(_button_top_to_feedback.get(), [](auto& d) { d.SetStage(STAGE::FEEDBACK); });
  bind(_button_review_to_review.get(), [](auto& d) { d.Comp(kOpenStore); });
  bind(_button_review_to_close.get(), [](auto& d) { d.Comp(kCloseOnly); });
  bind(_button_feedback_to_feedback.get(), [](auto& d) { d.Comp(kOpenContact); });
  bind(_button_feedback_to_close.get(), [](auto& d) { d.Comp(kCloseOnly); });
  Off();
}

void ConfirmSoraReview::Open() {
  SetStage(STAGE::TOP);
  On();
}

// The stage is stored before the check, so a value other than these three changes _stage but
// leaves the visible page as it is.
void ConfirmSoraReview::SetStage(STAGE stage) {
  _stage = stage;
  if (stage != STAGE::TOP && stage != STAGE::REVIEW && stage != STAGE::FEEDBACK) return;
  if (_obj_top) _obj_top->SetActive(stage == STAGE::TOP);
  if (_obj_review) _obj_review->SetActive(stage == STAGE::REVIEW);
  if (_obj_feedback) _obj_feedback->SetActive(stage == STAGE::FEEDBACK);
}

void ConfirmSoraReview::Comp(int action) {
  // One answer per dialog.
  if (_completing) return;
  // Set before the routine starts, so that further presses during the request are ignored.
  _completing = true;
  StartRoutine(CompCoroutine(action));
}

engine::Routine ConfirmSoraReview::CompCoroutine(int action) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  _http_loader->AddRequest("exe_review", Common::GetWebServerURL(kReviewUrl), nullptr, 0, true);
  _http_loader->StartRequest();
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  mgr->EndIndicatorPanel();
  // Cleared for each of the actions, so closing without a review or feedback also counts as an
  // answer.
  UserInfo::GetInstance()->ReviewFlg = 0;
  Off();
  // kCloseOnly matches neither branch and ends here with the dialog closed.
  if (action == kOpenContact) {
    OpenPage(ContactFormUrl());
  } else if (action == kOpenStore) {
    const std::string link(ErrorPanelUpdate::kStoreUrl);
    if (StoreOpener())
      StoreOpener()(link);
    else
      engine::LogInfo("review: no store on this system for " + link);
  }
}

void ConfirmSoraReview::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("top", _obj_top);
  reader.Bind("review", _obj_review);
  reader.Bind("feedback", _obj_feedback);
  reader.Bind("topToReview", _button_top_to_review);
  reader.Bind("topToFeedback", _button_top_to_feedback);
  reader.Bind("reviewToReview", _button_review_to_review);
  reader.Bind("reviewToClose", _button_review_to_close);
  reader.Bind("feedbackToFeedback", _button_feedback_to_feedback);
  reader.Bind("feedbackToClose", _button_feedback_to_close);
}

PITCH_REGISTER_COMPONENT(ConfirmSoraReview)
