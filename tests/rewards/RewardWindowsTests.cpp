// The box-limit warning (shown from 185 waiting presents; the close runs the caller's
// callback, the way to the box does not), the review request (one request on every way out,
// then the store or the contact form) and the code result notice (entries in turn, icons in a
// row, the back key on the success panel only).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/object/ObjectManager.h"
#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "rewards/RewardsHome.h"
#include "rewards/code/NoticeCodeResult.h"
#include "rewards/dialog/ConfirmSoraReview.h"
#include "rewards/present/PresentBoxOverConfirm.h"
#include "tests/rewards/RewardsRoadFixture.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

std::string Text(const engine::ObjRef<TextUnit>& label) {
  return label ? label->_text : "<none>";
}

class RewardWindows : public rewardstest::RewardsRoadTest {};

TEST_F(RewardWindows, BoxWarningFrom185) {
  int called = 0;
  // At 184, one below the threshold, no window is built: the callback runs before Create returns
  // and the result is null, which a caller has to allow for.
  EXPECT_EQ(PresentBoxOverConfirm::Create(184, [&] { ++called; }), nullptr);
  EXPECT_EQ(called, 1) << "below the threshold the caller goes on at once";
  EXPECT_EQ(engine::FindObjectOfType<PresentBoxOverConfirm>(), nullptr);

  PresentBoxOverConfirm* warning = PresentBoxOverConfirm::Create(185, [&] { ++called; });
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(warning->IsActive());
  EXPECT_EQ(Text(warning->_present_num), "185");
  EXPECT_EQ(Text(warning->_present_max_num), "/200");
  // Still 1 from the call at 184: once the warning is on show, the callback waits for the close
  // button.
  EXPECT_EQ(called, 1);
  // The raw pointer dangles once the window is destroyed, while the ObjRef can still be asked and
  // then reads false.
  engine::ObjRef<PresentBoxOverConfirm> alive(warning);
  warning->GetButtonClose()->Action();
  h.Step(2);
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(alive) << "the warning goes when it closes";

  // Above the limit the count shows as it is; the way to the box leaves the caller waiting.
  engine::RegisterScene("present", [] { engine::CreateObject("PresentStandIn"); });
  warning = PresentBoxOverConfirm::Create(230, [&] { ++called; });
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(Text(warning->_present_num), "230");
  warning->_btn_present_box->Action();
  ASSERT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "present"; }));
  EXPECT_EQ(called, 2);
}

TEST_F(RewardWindows, ReviewAnswersOnceThenOpensTheChosenPage) {
  server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
  server.Answer("/web/ownerroom/exe_review.php", R"({"res_code":0})");
  Common::set_page_domain("https://pages.example.test/");
  std::vector<std::string> store;
  ConfirmSoraReview::SetStoreOpener([&](const std::string& link) { store.push_back(link); });
  // Each row names the page chosen on the top panel, whether its go button or its later button is
  // pressed, and how many browser pages and store links that must open. The feedback row, for
  // example, goes on and expects one page and no store link.
  struct Case {
    const char* what;
    ConfirmSoraReview::STAGE page;
    bool go;
    size_t pages, stores;
  } cases[] = {{"review, then later", ConfirmSoraReview::STAGE::REVIEW, false, 0, 0},
               {"feedback, then the contact form", ConfirmSoraReview::STAGE::FEEDBACK, true, 1, 0},
               {"review, then the store", ConfirmSoraReview::STAGE::REVIEW, true, 0, 1}};
  // Counts across the loop, because the server's call list is not emptied between the cases: 1, 2,
  // then 3 calls.
  size_t requests = 0;
  for (const Case& c : cases) {
    engine::ClearOpenedAddresses();
    store.clear();
    // The flag makes the request due. Each round ends with it at 0, so without setting it again
    // the next ShowReviewRequest would return false.
    UserInfo::GetInstance()->ReviewFlg = 1;
    ASSERT_TRUE(Rewards::ShowReviewRequest({})) << c.what;
    auto* review = engine::FindObjectOfType<ConfirmSoraReview>();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->GetStage(), ConfirmSoraReview::STAGE::TOP);
    EXPECT_FALSE(BackKey().IsEnableBackButton()) << "no back key while it is shown";
    const bool review_page = c.page == ConfirmSoraReview::STAGE::REVIEW;
    (review_page ? review->_button_top_to_review : review->_button_top_to_feedback)->Action();
    EXPECT_TRUE((review_page ? review->_obj_review : review->_obj_feedback)->activeSelf());
    EXPECT_FALSE(review->_obj_top->activeSelf());
    // Two choices give four buttons: the page picks the pair, and go picks the onward button or
    // the closing one.
    ButtonAction* out = review_page ? (c.go ? review->_button_review_to_review.get()
                                            : review->_button_review_to_close.get())
                                    : (c.go ? review->_button_feedback_to_feedback.get()
                                            : review->_button_feedback_to_close.get());
    engine::ObjRef<ConfirmSoraReview> alive(review);
    out->Action();
    // The second press comes before any step, while the first is still being handled; a second
    // request would break the call count below.
    out->Action();
    ASSERT_TRUE(StepUntil([&] { return !alive; })) << c.what;
    // Declining counts as an answer too: the first case presses the later button and still sends
    // one request.
    EXPECT_EQ(server.Calls("/web/ownerroom/exe_review.php").size(), ++requests) << c.what;
    EXPECT_EQ(UserInfo::GetInstance()->ReviewFlg, 0);
    EXPECT_TRUE(BackKey().IsEnableBackButton());
    EXPECT_EQ(engine::OpenedAddresses().size(), c.pages) << c.what;
    EXPECT_EQ(store.size(), c.stores) << c.what;
  }
  // The opener holds the local list by reference, so it is taken out before that list goes out of
  // scope.
  ConfirmSoraReview::SetStoreOpener({});
  Common::set_page_domain(std::nullopt);
  EXPECT_FALSE(Rewards::ShowReviewRequest({})) << "not due with the flag cleared";
}

TEST_F(RewardWindows, ContactFormCarriesUserPlatformAndVersion) {
  Common::set_page_domain("https://pages.example.test/");
  const std::string url = ConfirmSoraReview::ContactFormUrl();
  const std::string form = Common::GetWebPageServerURL("web/contact/contact_input.php");
  // The domain is a global setting; both addresses are already built as strings, so it can be
  // reset before the checks.
  Common::set_page_domain(std::nullopt);
  const std::string user = std::to_string(UserData::GetUserId());
  EXPECT_TRUE(form.starts_with("https://pages.example.test/")) << form;
  EXPECT_TRUE(form.ends_with("&k=" + user)) << form;
  // The form address already carries a query ending in the user's k field, so the further fields
  // are joined with "&" and not "?".
  EXPECT_EQ(url, form + "&c_type=2&id=" + user + "&platform=2&version=6.1.1");
}

class CodeNotice : public rewardstest::RewardsRoadTest {
 protected:
  NoticeCodeResult* Show() {
    EXPECT_TRUE(Rewards::ShowCodeResultNotice([this] { ++done; }));
    return engine::FindObjectOfType<NoticeCodeResult>();
  }
  // Steps until the panel's animation has ended and the routine has gone on.
  void Settle() { h.Step(30); }
  // Counts runs of the closing callback, which is expected once for the whole notice and not once
  // for each entry.
  int done = 0;
};

TEST_F(CodeNotice, EntriesPlayInTurnAndAreReadAfterTheirExit) {
  auto mgr = GameLib::GameMgr::GetInstance();
  // The first argument is the key that GetCodeData takes later, and the third picks the panel: 0
  // for success, 1 for failure. Rewards are encoded objects joined by a bar, each giving one icon,
  // so this entry gives three.
  ASSERT_TRUE(mgr->SetCodeData(5, "Spring", 0, "",
                               ObjectManager::EncodeObject(2, 10, 1) + "|" +
                                   ObjectManager::EncodeObject(3, 0, 500) + "|" +
                                   ObjectManager::EncodeObject(5, 0, 20),
                               false));
  ASSERT_TRUE(mgr->SetCodeData(9, "Summer", 1, "The code has expired.", "", false));
  NoticeCodeResult* notice = Show();
  ASSERT_NE(notice, nullptr);
  Settle();
  EXPECT_TRUE(notice->_obj_result_ok->activeSelf());
  EXPECT_FALSE(notice->_obj_result_ng->activeSelf());
  EXPECT_TRUE(notice->_obj_mask->activeSelf());
  EXPECT_EQ(Text(notice->_text_result_ok_title), "【Spring】");
  ASSERT_EQ(notice->_icon_list.size(), 3u);
  // The icons stand 1.26 apart, starting from 0, so the one at index 2 is at 2 × 1.26 = 2.52.
  const float xs[] = {0.0f, 1.26f, 2.52f};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FLOAT_EQ(notice->_icon_list[i]->gameObject()->localPosition().x, xs[i]);
  EXPECT_EQ(mgr->GetCodeDataNum(false), 2) << "shown, not yet closed";

  BackKey().OnPressBackButton();
  // This one wait has to cover the exit of the first panel, its read mark and the entrance of the
  // second panel.
  Settle();
  EXPECT_TRUE(mgr->GetCodeData(5)->_read_flg) << "read after its exit";
  EXPECT_TRUE(notice->_obj_result_ng->activeSelf());
  EXPECT_EQ(Text(notice->_text_result_ng_title), "【Summer】");
  const auto* error = notice->_obj_result_ng->Find("animation_base/text_error");
  EXPECT_EQ(error->GetComponent<TextUnit>()->_text, "The code has expired.");

  BackKey().OnPressBackButton();
  Settle();
  EXPECT_TRUE(notice->_obj_result_ng->activeSelf()) << "the failure panel takes no back key";
  // Taken before the last press, since the notice destroys itself during the steps that follow.
  engine::ObjRef<NoticeCodeResult> alive(notice);
  notice->_button_result_ng->Action();
  Settle();
  EXPECT_EQ(mgr->GetCodeDataNum(false), 0);
  EXPECT_FALSE(alive) << "the notice goes once nothing is left";
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Rewards::ShowCodeResultNotice({})) << "nothing unread";
}

TEST_F(CodeNotice, LaterEntriesHideIconsBeyondTheirRewardsAndTheMaskFlagHolds) {
  auto mgr = GameLib::GameMgr::GetInstance();
  ASSERT_TRUE(mgr->SetCodeData(
      1, "Two", 0, "",
      ObjectManager::EncodeObject(2, 10, 1) + "|" + ObjectManager::EncodeObject(2, 11, 1), false));
  ASSERT_TRUE(mgr->SetCodeData(2, "One", 0, "", ObjectManager::EncodeObject(2, 12, 1), false));
  // Built from the template and not through ShowCodeResultNotice, because the mask flag has to be
  // set before Open runs.
  engine::SceneObject* obj = engine::Instantiate(NoticeCodeResult::kTemplate);
  ASSERT_NE(obj, nullptr);
  auto* notice = obj->GetComponent<NoticeCodeResult>();
  notice->_mask_flg = true;
  notice->Open();
  Settle();
  EXPECT_FALSE(notice->_obj_mask->activeSelf()) << "the mask flag keeps the mask away";
  notice->_button_result_ok->Action();
  Settle();
  // The list keeps the two icons made for the first entry. The second entry has one reward, so it
  // reuses icon 0 and hides icon 1 rather than removing it.
  ASSERT_EQ(notice->_icon_list.size(), 2u);
  EXPECT_TRUE(notice->_icon_list[0]->gameObject()->activeSelf());
  EXPECT_FALSE(notice->_icon_list[1]->gameObject()->activeSelf());
}

}  // namespace
