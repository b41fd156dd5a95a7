// The vote announcement: it opens on the newest ranking, walks older and newer ones with
// "is_new" only for the newest, shows rows without a count when no votes were cast, and its
// texts.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/TextLabel.h"
#include "engine/text/Utf8.h"
#include "foundation/common/Common.h"
#include "home/HomeScenes.h"
#include "rankings/RankingsComponents.h"
#include "rankings/vote/VoteAnnounceManager.h"
#include "social/screens/SocialScreensComponents.h"
#include "social_data/SocialDataComponents.h"
#include "tests/rankings/HeldAssets.h"
#include "tests/rankings/RankingsFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace RankingVote;

std::string Answer(const std::string& id) {
  return R"({"res_code":0,"announce_chara_data":{"0":{"chara_id":"3002","rank":"1","vote_num":"120"},)"
         R"("1":{"chara_id":"3001","rank":"12","vote_num":"0"}},"ranking_id":")" +
         id +
         R"(","start_time":"2024-03-05 00:00:00","end_time":"2024-03-20 12:00:00","is_main":"1",)"
         R"("is_draw":"1","is_result":"0","ranking_ids":{"0":"1","1":"2","2":"3"},)"
         R"("jump_html":"web/html/vote/result.html"})";
}

TEST(AnnounceTexts, TitlePeriodAndFooter) {
  // The period drops the year, the time and leading zeros, so "2024-03-05 00:00:00" becomes "3/5".
  // The footer repeats both the title and the period.
  const auto texts = AnnounceTexts::Read(*Common::JsonData2DictionaryEx(Answer("3")));
  EXPECT_EQ(texts.title, "Popularity Ranking Number 3");
  EXPECT_EQ(texts.period, "(Voting Period: 3/5 to 3/20)");
  EXPECT_EQ(texts.footer,
            "Popularity Ranking Number 3 Final Interim Results are currently displayed. "
            "(Voting Period: 3/5 to 3/20)");
}

class VoteAnnounceScene : public rankingtest::RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    // The scene does not know the newest id when it opens and asks for "0"; that is answered as
    // ranking 3, the last entry of "ranking_ids". Any other id is echoed back, so the title tells
    // which request was answered.
    server.Handle("/web/ranking_vote/get_top_chara_ranking.php", [this](const auto& call) {
      const std::string id = call.Field("ranking_id").value_or("0");
      return server.TextAnswer(Answer(id == "0" ? "3" : id));
    });
    rankingtest::HoldCharaAssets(GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON, "AnnounceTests");
    RegisterSceneOf<VoteAnnounceManager>(VoteAnnounceManager::SCENE_NAME,
                                         VoteAnnounceManager::LAYOUT_TEMPLATE);
  }
  // Returns null when the scene never becomes ready, so callers assert on the result before using
  // it.
  VoteAnnounceManager* Open() {
    engine::LoadSceneAsync(VoteAnnounceManager::SCENE_NAME);
    VoteAnnounceManager* scene = nullptr;
    // Until the load is done the current manager may be missing or belong to another scene; the
    // cast then gives null and the stepping goes on.
    const bool ready = StepUntil([&scene] {
      scene = dynamic_cast<VoteAnnounceManager*>(CommonManager::Instance());
      return scene && scene->IsPreparationEnd() && !scene->IsLoading();
    });
    // A manager that was found but never finished loading is not handed out either.
    return ready ? scene : nullptr;
  }
  // One "ranking_id/is_new" entry for each request; "-" marks a field that was not sent, which an
  // empty value would not show.
  std::vector<std::string> Asked() const {
    std::vector<std::string> asked;
    for (const auto& call : server.Calls("/web/ranking_vote/get_top_chara_ranking.php"))
      asked.push_back(call.Field("ranking_id").value_or("-") + "/" +
                      call.Field("is_new").value_or("-"));
    return asked;
  }
};

TEST_F(VoteAnnounceScene, WalksOlderAndNewerRankings) {
  VoteAnnounceManager* scene = Open();
  ASSERT_TRUE(scene);
  h.Step(2);
  // The answer lists three rankings, oldest first, so the newest has index 2 and only the way back
  // is open.
  EXPECT_EQ(scene->SelectedIndex(), 2);
  EXPECT_TRUE(scene->_button_next_ranking->_invalid_flg);
  EXPECT_FALSE(scene->_button_prev_ranking->_invalid_flg);
  ASSERT_EQ(scene->Rows().size(), 2u);
  // The second row is the character with "vote_num" 0; both of its vote texts are hidden instead
  // of showing a zero.
  auto* second = scene->Rows()[1]->GetComponent<AnnounceRecordData>();
  EXPECT_FALSE(second->_vote_num_text->activeSelf());
  EXPECT_FALSE(second->_vote_hyou_text->activeSelf());
  EXPECT_EQ(Text(scene->_title_text.get()), "Popularity Ranking Number 3");

  scene->PushPrevRankingBtn();
  // Both conditions are needed: the request count shows that the press led to a request, and the
  // loading flag that its answer has been dealt with.
  ASSERT_TRUE(StepUntil([&] { return Asked().size() == 2 && !scene->IsLoading(); }));
  EXPECT_EQ(scene->SelectedIndex(), 1);
  EXPECT_FALSE(scene->_button_next_ranking->_invalid_flg);
  scene->PushPrevRankingBtn();
  ASSERT_TRUE(StepUntil([&] { return Asked().size() == 3 && !scene->IsLoading(); }));
  EXPECT_EQ(scene->SelectedIndex(), 0);
  EXPECT_TRUE(scene->_button_prev_ranking->_invalid_flg);
  // A request sent by this press would add an entry to the list compared at the end.
  scene->PushPrevRankingBtn();  // nothing older
  h.Step(2);
  EXPECT_EQ(Text(scene->_title_text.get()), "Popularity Ranking Number 1");
  scene->PushNextRankingBtn();
  ASSERT_TRUE(StepUntil([&] { return Asked().size() == 4 && !scene->IsLoading(); }));
  scene->PushNextRankingBtn();
  ASSERT_TRUE(StepUntil([&] { return Asked().size() == 5 && !scene->IsLoading(); }));
  // Opening asks for "0" as new, and two steps back ask for 2 and 1. Going forward asks for 2
  // again, so a ranking seen before is requested anew, and 3 is marked new although it is now
  // asked for by its own id.
  EXPECT_EQ(Asked(), (std::vector<std::string>{"0/1", "2/0", "1/0", "2/0", "3/1"}));
  EXPECT_TRUE(scene->_button_next_ranking->_invalid_flg);
}

TEST_F(VoteAnnounceScene, TheDetailButtonOpensTheRankingsPageInTheHelpDialog) {
  VoteAnnounceManager* scene = Open();
  ASSERT_TRUE(scene);
  // The page is the answer's "jump_html" followed by a "?v=" query.
  ExpectDetailOpensTheHelpDialog(*scene->gameObject(), "web/html/vote/result.html?v=");
}

// A top-ten rank wears its crown and number; every text a row shows is one the font can draw,
// so no rank turns into a missing-glyph box.
TEST_F(VoteAnnounceScene, TopRanksWearACrownTheFontDraws) {
  VoteAnnounceManager* scene = Open();
  ASSERT_TRUE(scene);
  h.Step(2);
  ASSERT_EQ(scene->Rows().size(), 2u);
  engine::SceneObject* first = scene->Rows()[0]->Find("rank");
  engine::SceneObject* crown = first->Find("top10/c1");
  ASSERT_TRUE(crown);
  // Checked through the hierarchy, so a hidden parent such as "top10" would fail here too.
  EXPECT_TRUE(crown->activeInHierarchy());
  EXPECT_FALSE(first->Find("top10/c2")->activeSelf());
  EXPECT_FALSE(crown->GetComponentsInChildren<engine::SpriteRenderer>().empty())
      << "the crown is drawn, not written";
  EXPECT_EQ(Text(crown->Find("number")), "1");
  // Rank 12 lies outside the top ten and is written as an ordinal in a text of its own.
  EXPECT_EQ(Text(scene->Rows()[1]->Find("rank/after")), "12th");

  for (const auto& row : scene->Rows()) {
    for (engine::TextLabel* label : row->GetComponentsInChildren<engine::TextLabel>()) {
      TTF_Font* face = label->font()->AtSize(label->fontSize(), engine::FontStyle::Normal);
      ASSERT_TRUE(face);
      const std::string& text = label->text();
      // The loop has no increment because decoding moves `i` past the character it read, which may
      // take several bytes.
      for (std::size_t i = 0; i < text.size();) {
        const char32_t c = engine::DecodeNextCharacter(text, i);
        EXPECT_TRUE(TTF_GlyphIsProvided32(face, c))
            << label->gameObject()->name() << " shows U+" << std::hex << uint32_t(c);
      }
    }
  }
}

}  // namespace
