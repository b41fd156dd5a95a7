// The notice list's data: one line a notice or banner, the answers of several tabs merged, and
// what a transfer's outcome reads as.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Http.h"
#include "home/notice/InfoListDataM.h"
#include "home/notice/InformationLoader.h"
#include "home/notice/InformationResourceManager.h"
#include "home/notice/InformationResponse.h"
#include "tests/home/HomeFixture.h"

namespace {

// Notice lines: id, title, open date, platform, priority, cache, tab (carriage returns between).
std::string Notice(int id, int tab, int priority = 1) {
  // Seven fields, with the tab last: Notice(7, 2, 30) gives id 7, "Notice 7", the date, 2,
  // priority 30, 1 and tab 2.
  return std::to_string(id) + "\rNotice " + std::to_string(id) + "\r2024-03-01 12:00:00\r2\r" +
         std::to_string(priority) + "\r1\r" + std::to_string(tab);
}

// Eight fields; the id is written into both the first and the sixth.
std::string Banner(int id, const std::string& picture) {
  return std::to_string(id) + "\r2024-01-01 00:00:00\r2030-01-01 00:00:00\r" + picture +
         "\r./detail.php\r" + std::to_string(id) + "\r2\r1";
}

// Builds an answer as the response class reads it: six parts divided by tabs, the second being the
// base path and the last two the notice and banner lines, which are divided by line feeds. The
// error_msg key has to be there, since an answer without it reads as a failed connection.
Dict Answer(const std::string& notices, const std::string& banners) {
  Dict answer;
  answer.Set("error_msg", Value(std::string()));
  answer.Set("response_str", Value("x\tbase\tinfo\tdetail.php\t" + notices + "\t" + banners));
  return answer;
}

TEST(NoticeLines, ReadAllFieldsOrNone) {
  InfoListDataM notice;
  ASSERT_TRUE(notice.Setup(Notice(7, 2, 30), '\r'));
  EXPECT_EQ(notice._id, 7);
  EXPECT_EQ(notice._title, "Notice 7");
  EXPECT_EQ(notice._priority, 30);
  EXPECT_EQ(notice._tabId, 2);
  // Three ways to fail: six fields instead of seven, an id that is no number, and a date that does
  // not parse.
  for (const char* bad :
       {"8\rtitle\r2024-03-01 12:00:00\r2\r1\r1", "x\rt\r2024-03-01 12:00:00\r2\r1\r1\r1",
        "9\rt\rnot a date\r2\r1\r1\r1"}) {
    // Each bad line is read into a copy of a filled notice. Had Setup stored the id before it met
    // the bad date, the copy would hold 9 instead of 7.
    InfoListDataM kept = notice;
    EXPECT_FALSE(kept.Setup(bad, '\r')) << bad;
    EXPECT_EQ(kept._id, 7) << "a line that does not read changes nothing";
  }
  InfoListBannerDataM banner;
  // The path loses the "./" at its start and also the one after "a", which joins "a" and "b" into
  // "ab".
  ASSERT_TRUE(banner.Setup(Banner(1, "./banner/a./b.png"), '\r'));
  EXPECT_EQ(banner._imgPath, "banner/ab.png") << "every \"./\" goes";
}

TEST(NoticeAnswers, TabsMergeIntoOneListEachNoticeOnceAndTheFirstBannersStay) {
  InformationResponse response;
  response.Setup(Answer(Notice(1, 1) + "\n\n" + Notice(2, 2) + "\n" + Notice(3, 0),
                        Banner(1, "a.png") + "\n" + Banner(2, "b.png")));
  ASSERT_FALSE(response.IsError());
  // List 0 takes notices of every tab: tabs 1, 2 and 0 make three entries here, while list 1 holds
  // only the one of its own tab.
  EXPECT_EQ(response.GetInfoListDataMList(0).size(), 3u) << "the empty line is skipped";
  EXPECT_EQ(response.GetInfoListDataMList(1).size(), 1u);
  EXPECT_EQ(response.GetInfoListDataMList(3).size(), 0u) << "all four lists exist";
  EXPECT_EQ(response.GetInfoListBannerDataMList().size(), 2u);
  EXPECT_EQ(response.GetBasePath(), "base");

  // A second Setup on the same object adds to what it holds. Notice 1 is known and skipped and
  // notice 4 is new, so tab 1 grows from one to two and list 0 from three to four.
  response.Setup(Answer(Notice(1, 1) + "\n" + Notice(4, 1), Banner(9, "z.png")));
  const auto tab1 = response.GetInfoListDataMList(1);
  ASSERT_EQ(tab1.size(), 2u) << "a known notice is not repeated";
  EXPECT_EQ(tab1[1]._id, 4);
  EXPECT_EQ(response.GetInfoListDataMList(0).size(), 4u);
  ASSERT_EQ(response.GetInfoListBannerDataMList().size(), 2u) << "later banners change nothing";
  EXPECT_EQ(response.GetInfoListBannerDataMList()[0]._manId, 1);
}

// Supplies the harness h, whose error list the bounds test clears and reads.
class NoticeAnswersRead : public hometest::HomeTest {};

TEST_F(NoticeAnswersRead, ErrorsAreTheServersTextOrAFailedConnection) {
  struct Case {
    const char* label;
    Dict answer;
    std::string expected;
  };
  Dict maintenance;
  maintenance.Set("error_msg", Value(std::string("Maintenance")));
  // Status 200 alone does not make an answer good; the body must decipher as well.
  engine::HttpResponse undecipherable;
  undecipherable.status = 200;
  undecipherable.body = {'n', 'o', 'p', 'e'};
  // ReadAnswer takes a null response when none came, and its second argument tells a time-out from
  // other failures. In each case the result goes through Setup like a real answer.
  const Case cases[] = {
      {"no error key", Dict(), "Connection failed."},
      {"the server's own text", maintenance, "Maintenance"},
      {"a transport failure", InformationLoader::ReadAnswer(nullptr, false), "Connection failed."},
      {"a time-out", InformationLoader::ReadAnswer(nullptr, true), "Connection timed out."},
      {"a body that does not decipher", InformationLoader::ReadAnswer(&undecipherable, false),
       "Connection failed."},
  };
  for (const Case& c : cases) {
    InformationResponse response;
    response.Setup(c.answer);
    EXPECT_EQ(response.GetErrorMessage(), c.expected) << c.label;
    // The lists can be asked for after an error too, and come back empty.
    EXPECT_TRUE(response.GetInfoListDataMList(0).empty()) << c.label;
  }
}

// An answer past its bound is a failed connection, and banners past theirs are left out:
// every banner loads a picture and makes a page of the carousel.
TEST_F(NoticeAnswersRead, AnswersAndBannersHaveTheirBounds) {
  engine::HttpResponse huge;
  huge.status = 200;
  // One byte past the bound, the smallest body that must be refused.
  huge.body.assign(InformationLoader::kMaxAnswerBytes + 1, 'A');
  // Cleared first, so that the single error counted below is the one for this answer.
  h.ClearErrors();
  InformationResponse refused;
  refused.Setup(InformationLoader::ReadAnswer(&huge, false));
  EXPECT_EQ(refused.GetErrorMessage(), "Connection failed.");
  ASSERT_EQ(h.errors().size(), 1u);
  // The logged error names the size of the refused body.
  EXPECT_NE(h.errors()[0].find(std::to_string(huge.body.size())), std::string::npos);

  std::string banners;
  for (int i = 1; i <= 1000; ++i) banners += Banner(i, "b.png") + "\n";
  InformationResponse response;
  response.Setup(Answer(Notice(1, 1), banners));
  // Too many banners do not fail the answer, unlike a body that is too large.
  EXPECT_FALSE(response.IsError());
  ASSERT_EQ(response.GetInfoListBannerDataMList().size(), InformationResponse::kMaxBanners);
  // The ids count up from 1, so the last one kept equals the bound exactly when the first banners
  // stay and the later ones are dropped.
  EXPECT_EQ(response.GetInfoListBannerDataMList().back()._manId,
            static_cast<int32_t>(InformationResponse::kMaxBanners));
}

TEST(NoticeAnswers, TheRequestNamesTabTimeAndPlatform) {
  // The time is passed in, which keeps the test free of the clock; it appears in the address as
  // bare digits, 2024-05-01 10:20:30 becoming 20240501102030.
  const std::string url =
      InformationLoader::RequestUrl(1, TimeManager::String2DateTime("2024-05-01 10:20:30"));
  EXPECT_EQ(
      url,
      Common::GetInformationServerURL(
          "web/information/get_info_data.php?tab_type=1&app_time=20240501102030&platformType=2"));
}

// The banners of one opening are held within a budget of their own (twenty of 4096 x 4096 took
// the client past 2 GiB): a picture past it is left out, its banner shows none.
TEST(NoticeBanners, TheBannersPicturesStayWithinTheirBudget) {
  InformationResourceManager banners;
  // A square picture at four bytes a pixel: side 2048 takes 2048 x 2048 x 4 = 16 MiB, side 16
  // takes 1 KiB.
  auto picture = [](int side) {
    return engine::Sprite::FromTexture(engine::Texture::Create(side, side, engine::Color::White()));
  };
  banners.AddSprite("banner/b1.png", picture(2048));  // 16 MiB
  banners.AddSprite("banner/b1.png", picture(16));    // the first stays
  banners.AddSprite("banner/b2.png", picture(2048));
  banners.AddSprite("banner/b3.png", picture(2048));  // past 32 MiB
  banners.AddSprite("banner/b4.png", picture(16));
  // b1 and b2 take 16 + 16 = 32 MiB, exactly the budget, so a picture that just reaches the limit
  // is kept. The repeated b1 must not be counted: its extra 1 KiB would have pushed b2 out.
  EXPECT_EQ(banners.bytes(), InformationResourceManager::kMaxBytes);
  EXPECT_EQ(banners.GetSprite("banner/b1.png")->texture()->width(), 2048);
  EXPECT_NE(banners.GetSprite("banner/b2.png"), nullptr);
  EXPECT_EQ(banners.GetSprite("banner/b3.png"), nullptr);
  EXPECT_EQ(banners.GetSprite("banner/b4.png"), nullptr) << "16 x 16 more is past it too";
}

}  // namespace
