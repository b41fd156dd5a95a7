// The players book: its pages of 21, the group buttons, the owned heroines' ring, the count
// text, a grid that is empty when nothing is listed, and the detail view of an owned heroine
// (backgrounds, panels, info pages, the zoom screen and its fading buttons, costumes, the back
// key's order).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/stores/CharaProfData.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "navi/status/PlayersbookDetail.h"
#include "navi/status/PlayersbookManager.h"
#include "navi/status/PlayersbookUnits.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/navi/NaviTestSupport.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"

namespace {

// Checks the book from its plain rules up to its screens. The static paging, ring and index
// functions are tested with tables of values, with Ids supplying consecutive heroines from 3001.
// PlayersbookScreen runs the whole layout with nothing listed, and PlayersbookDetailView switches
// the book itself off and drives its detail view over two owned cards. In the view, Open waits
// until loading is over, Press and PressBack act and step a frame, and the tests then read texts,
// flags and active objects.
std::vector<int32_t> Ids(int32_t count) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < count; ++i) ids.push_back(3001 + i);
  return ids;
}

TEST(PlayersbookPages, TwentyOneToAPageAndAtLeastOnePage) {
  // The counts sit on the page borders: 21 fills one page, 22 leaves one heroine on a second, 84
  // fills four, and 85 starts a fifth.
  struct Case {
    int32_t listed, pages, last_page_size;
  } cases[] = {{0, 1, 0}, {1, 1, 1}, {21, 1, 21}, {22, 2, 1}, {84, 4, 21}, {85, 5, 1}};
  for (const Case& c : cases) {
    const auto table = PlayersbookManager::SplitPages(Ids(c.listed));
    EXPECT_EQ(PlayersbookManager::PageMax(c.listed), c.pages) << c.listed;
    // With nothing listed PageMax still says 1, but the table has no entry, so there is no last
    // page to look at.
    if (c.listed == 0) {
      EXPECT_TRUE(table.empty());
      continue;
    }
    ASSERT_EQ(static_cast<int32_t>(table.size()), c.pages) << c.listed;
    EXPECT_EQ(static_cast<int32_t>(table.rbegin()->second.size()), c.last_page_size) << c.listed;
  }
  // Pages count from 0: page 0 holds 3001 to 3021, so page 1 begins with 3001 + 21 = 3022.
  EXPECT_EQ(PlayersbookManager::SplitPages(Ids(22)).at(1).front(), 3022) << "the 22nd alone";
}

TEST(PlayersbookOwned, NextAndBackWrapAndNeedAnotherHeroine) {
  const std::vector<int32_t> owned{3001, 3004, 3009};
  // An id outside the list, 3777, enters the ring at its ends: next gives the first heroine and
  // back the last. With one heroine or none the answer is -1, which means there is nobody to step
  // to.
  struct Case {
    std::vector<int32_t> owned;
    int32_t id, next, back;
  } cases[] = {
      {owned, 3001, 3004, 3009}, {owned, 3009, 3001, 3004}, {owned, 3004, 3009, 3001},
      {owned, 3777, 3001, 3009}, {{3001}, 3001, -1, -1},    {{}, 3001, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayersbookManager::NextChara(c.owned, c.id), c.next) << c.id;
    EXPECT_EQ(PlayersbookManager::BackChara(c.owned, c.id), c.back) << c.id;
  }
  EXPECT_EQ(PlayersbookManager::CountText(0, 3), "(Total 0/3)");
}

class PlayersbookScreen : public navitest::NaviTest {
 protected:
  void SetUp() override {
    h.MakeCamera();
    engine::SceneObject* root = engine::Instantiate(PlayersbookManager::LAYOUT_TEMPLATE);
    ASSERT_TRUE(root);
    book = root->GetComponent<PlayersbookManager>();
    ASSERT_TRUE(book);
    pages = root->Find("pages");
  }
  PlayersbookPage* Page(int i) {
    return pages->Find("p" + std::to_string(i))->GetComponent<PlayersbookPage>();
  }

  PlayersbookManager* book = nullptr;
  engine::SceneObject* pages = nullptr;
};

// The relative luminance of a colour laid over white (the lightest background picture).
float OverWhite(engine::Color c) {
  // Blends a channel with white by its alpha and then undoes the sRGB curve, since luminance is
  // summed from linear light. Black at alpha 0.5 becomes 0.5 and then about 0.21; at alpha 0 any
  // colour becomes plain white.
  const auto lin = [a = c.a](float v) {
    v = a * v + (1.0f - a);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

// The name and profile texts lie on a plate of their own that keeps them readable over any of
// the backgrounds cycled behind them, a white one included.
TEST_F(PlayersbookScreen, TheProfileTextsStayReadableOverALightBackground) {
  engine::SceneObject* root = book->gameObject();
  engine::SceneObject* panels = root->Find("detail/Dialog/Status/interface");
  ASSERT_TRUE(panels);
  // The lightest background: a white picture over the whole screen.
  auto* bg = root->Find("detail/bg")->GetComponent<engine::SpriteRenderer>();
  // At 5 pixels per unit the picture is 64 / 5 = 12.8 units wide, so it reaches 6.4 to each side
  // of its centre. The check below makes sure that it really covers the screen's width before any
  // contrast is measured.
  bg->SetSprite(
      engine::Sprite::Create(engine::Texture::Create(64, 36, engine::Color::White(), "bg"),
                             {0, 0, 64, 36}, {0.5f, 0.5f}, 5.0f));
  ASSERT_GT(bg->bounds().max().x, 5.0f);
  // Inactive pictures and texts are gathered too, so the info page that is hidden at the start is
  // measured as well.
  const std::vector<engine::SpriteRenderer*> pictures =
      root->Find("detail")->GetComponentsInChildren<engine::SpriteRenderer>(true);
  engine::SortingLayers layers;
  int texts = 0;
  for (const engine::TextLabel* label : panels->GetComponentsInChildren<engine::TextLabel>(true)) {
    const engine::SceneObject* obj = label->gameObject();
    if (obj->parent() && obj->parent()->GetComponent<ButtonAction>()) continue;  // captions
    // A text unit gives its label its colour and sorting once it wakes.
    const TextUnit* unit = obj->GetComponent<TextUnit>();
    const engine::Color colour = unit ? unit->GetColor() : label->color();
    // Sorting layer first, then the order inside it. Pairs compare in that sequence, so a plain
    // less-than says what is drawn beneath what.
    const std::pair text_key =
        unit ? std::pair{layers.Order(unit->GetSortingLayerName()), unit->GetSortingOrder()}
             : std::pair{layers.Order(label->sortingLayerName()), label->sortingOrder()};
    const engine::Vec3 at = obj->position();
    // The picture drawn right beneath the text where it stands.
    const engine::SpriteRenderer* beneath = nullptr;
    const auto key = [&](const engine::Drawable& d) {
      return std::pair{layers.Order(d.sortingLayerName()), d.sortingOrder()};
    };
    // Keeps the topmost of the pictures that cover the text's position and sort strictly below it.
    // One with the same key as the text is not counted as beneath.
    for (const engine::SpriteRenderer* picture : pictures) {
      const engine::Bounds b = picture->bounds();
      if (at.x < b.min().x || at.x > b.max().x || at.y < b.min().y || at.y > b.max().y) continue;
      if (!(key(*picture) < text_key)) continue;
      if (!beneath || key(*beneath) < key(*picture)) beneath = picture;
    }
    SCOPED_TRACE(obj->Path());
    ASSERT_NE(beneath, nullptr);
    // Contrast as (lighter + 0.05) / (darker + 0.05), so it does not matter whether text or plate
    // is the light one. White text on black at alpha 0.5 gives 1.05 / 0.26, about 4, and passes
    // the 3.0 asked for.
    const float lighter = std::max(OverWhite(colour), OverWhite(beneath->color()));
    const float darker = std::min(OverWhite(colour), OverWhite(beneath->color()));
    EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 3.0f) << "on " << beneath->gameObject()->Path();
    ++texts;
  }
  // Without this a layout in which no label was found would pass, as the loop would check nothing.
  EXPECT_GE(texts, 20);
}

TEST_F(PlayersbookScreen, AnEmptyBookHasOnePageAndBothGroupButtonsOff) {
  // The group of pages is chosen before the page within it.
  book->SetPageOffset(0);
  book->SetPage(0);
  EXPECT_EQ(book->GetPageMax(), 1);
  EXPECT_TRUE(Page(0)->gameObject()->activeSelf());
  EXPECT_TRUE(Page(0)->_invalid_flg) << "the current page takes no tap";
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(Page(i)->gameObject()->activeSelf()) << i;
  EXPECT_TRUE(pages->Find("up")->GetComponent<ButtonAction>()->_invalid_flg);
  EXPECT_TRUE(pages->Find("down")->GetComponent<ButtonAction>()->_invalid_flg);
  EXPECT_EQ(book->GetPageIndex(), 0);
  // There is one page, so the request for 7 ends at index 0.
  book->SetPage(7);
  EXPECT_EQ(book->GetPageIndex(), 0) << "beyond the last page: the last page";
}

// The looks become the keys of the card's appearance data, and their number decides whether the
// view offers a change of costume.
std::shared_ptr<StdChara::CharaDataEx> OwnedCard(int32_t man_id, int32_t chara_id,
                                                 std::initializer_list<const char*> looks) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = man_id;
  card->_chara_id = chara_id;
  for (const char* look : looks)
    card->_appearance_data[look] = std::make_shared<StdChara::AppearanceUserData>();
  return card;
}

// The book's layout with its detail view set up over two owned heroines: 3001 in three looks
// with a profile, 3002 in one look without a profile row.
class PlayersbookDetailView : public navitest::NaviTest {
 protected:
  // The order matters: the system object comes before the cards and the profile that are stored on
  // it, the master rows before the view that names heroines from them, and the backgrounds before
  // Init, which appends background 1 to the list.
  void SetUp() override {
    h.MakeCamera();
    ASSERT_TRUE(Mgr()->CreateSysObj("book-test"));
    Dict rows = charatest::Table(
        {charatest::HeroineRow(3001, 100, 800, 900), charatest::HeroineRow(3002, 100, 800, 900)});
    ASSERT_TRUE(CharaMasters::SetCharaDataM(rows).ok());
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(rows).ok());
    GameLib::GameMgr::CharaDataMap cards;
    // The map is keyed by the card's own id, 1 or 2, not by the heroine's id that Open takes.
    cards[1] = OwnedCard(1, 3001, {"0000", "0102", "0201"});
    cards[2] = OwnedCard(2, 3002, {"0000"});
    Mgr()->SetCharaDataArray(cards);
    Mgr()->SetCharaProfData(GameLib::CharaProfData(Dict{{"chara_id", "3001"},
                                                        {"nickname", "Ace"},
                                                        {"hight", "160cm"},
                                                        {"voice_actor", "A. Voice"},
                                                        {"comment", "Hello there"}}));
    engine::SceneObject* root = engine::Instantiate(PlayersbookManager::LAYOUT_TEMPLATE);
    ASSERT_TRUE(root);
    book = root->GetComponent<PlayersbookManager>();
    ASSERT_TRUE(book);
    // The view alone: the book's own scene start would ask a game server the test has not.
    book->SetEnabled(false);
    detail = book->GetDetail();
    ASSERT_TRUE(detail);
    // As the book's answer lists them, before the view's set-up adds background 1.
    detail->AddBg(5);
    detail->AddBg(2);
    detail->Init(book);
  }
  // Waits in real time because the pictures are asked from a server, and stepping frames alone
  // would not bring its answers. Shown and finished loading must both hold before a test presses
  // anything.
  void Open(int32_t chara_id) {
    detail->Open(chara_id, false);
    ASSERT_TRUE(h.StepUntilRealtime([&] { return detail->IsShown() && !detail->IsLoading(); }));
  }
  // Gives null for a path that is missing or has no button. Press asserts on that; tests that read
  // a flag directly rely on the path being right.
  ButtonAction* Button(const std::string& path) {
    engine::SceneObject* obj = detail->gameObject()->Find("Dialog/" + path);
    return obj ? obj->GetComponent<ButtonAction>() : nullptr;
  }
  // Runs the button's action without a touch, then steps one frame so that its effects can be
  // read.
  void Press(const std::string& path) {
    ButtonAction* button = Button(path);
    ASSERT_TRUE(button) << path;
    button->Action();
    h.Step();
  }
  std::string Text(const std::string& path) {
    engine::SceneObject* obj = detail->gameObject()->Find("Dialog/Status/interface/" + path);
    auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr;
    return text ? text->_text : "<none>";
  }
  bool GridShown() { return book->gameObject()->Find("Panel")->activeSelf(); }
  void PressBack() {
    BackKey().OnPressBackButton();
    h.Step();
  }
  // The footer hook is static and may hold a lambda that refers to a local of the finished test,
  // so it must be emptied before another view calls it.
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    PlayersbookDetail::FooterChange() = nullptr;
  }

  // The asset server has none of the view's pictures: they are gone without.
  testsupport::PictureServer pictures;
  PlayersbookManager* book = nullptr;
  PlayersbookDetail* detail = nullptr;
};

// A long comment breaks at spaces into lines that stay on the profile's plate.
TEST_F(PlayersbookDetailView, ALongCommentWrapsOnItsPlate) {
  // Replaces the profile from SetUp before the view opens, as the texts are filled from it then.
  Mgr()->SetCharaProfData(GameLib::CharaProfData(
      Dict{{"chara_id", "3001"},
           {"comment",
            "Always first on the pitch and last to leave it. She keeps a notebook of "
            "every pass she misses, and reads it on the bus home."}}));
  Open(3001);
  // The comment stands on the second info page, which is hidden until this button turns to it.
  Press("Status/interface/btn_change");
  engine::SceneObject* panels = detail->gameObject()->Find("Dialog/Status/interface");
  const auto* comment = panels->Find("info1/comment")->GetComponent<engine::TextLabel>();
  const engine::Bounds plate =
      panels->Find("profile_plate")->GetComponent<engine::SpriteRenderer>()->bounds();
  ASSERT_TRUE(comment && comment->gameObject()->activeInHierarchy());
  // Three lines show that the text was really broken up. The width check alone would also pass for
  // a comment that had been cut short.
  EXPECT_GE(comment->Measure().lines.size(), 3u);
  EXPECT_LE(comment->measuredSize().x, plate.max().x - plate.min().x);
}

TEST(PlayersbookDetailRules, IndexesWrapAtBothEnds) {
  // Stepping back from 0 of 3 gives 2 and stepping on from 2 gives 0. An empty list gives 0, so
  // callers must still check that there is an entry at that index.
  struct Case {
    int32_t index, step;
    std::size_t count;
    int32_t next;
  } cases[] = {{0, 1, 3, 1},  {2, 1, 3, 0}, {0, -1, 3, 2},
               {1, -1, 3, 0}, {0, 1, 1, 0}, {0, -1, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayersbookDetail::WrapIndex(c.index, c.step, c.count), c.next)
        << c.index << " by " << c.step << " of " << c.count;
  // The first tap on a fresh heroine plays her second line, the first when she has one.
  EXPECT_EQ(PlayersbookDetail::NextSerifIndex(0, 3), 1);
  // The line index wraps like the others: after 2 of 3 comes 0, and a single line follows itself.
  EXPECT_EQ(PlayersbookDetail::NextSerifIndex(2, 3), 0);
  EXPECT_EQ(PlayersbookDetail::NextSerifIndex(0, 1), 0);
}

TEST_F(PlayersbookDetailView, AnOwnedHeroineOpensOverTheGridWithHerProfileAndTheFooterFollows) {
  std::vector<int32_t> footers;
  // Hooked before Open, because opening already sends the first footer change.
  PlayersbookDetail::FooterChange() = [&footers](int32_t type) { footers.push_back(type); };
  EXPECT_FALSE(detail->IsShown()) << "hidden after the set-up";
  Open(3001);
  EXPECT_FALSE(GridShown());
  EXPECT_EQ(Text("name/text_name"), "Heroine 3001");
  EXPECT_EQ(Text("info0/nickname/value"), "Ace");
  EXPECT_EQ(Text("info0/height/value"), "160cm");
  EXPECT_EQ(Text("info0/cv/value"), "A. Voice");
  EXPECT_EQ(Text("info1/comment"), "Hello there");
  EXPECT_EQ(detail->GetAppearanceId(), "0000");
  // None of her lines has a voice here, so the button is off on both screens.
  EXPECT_TRUE(Button("Status/interface/btn_voice")->_invalid_flg) << "no voiced lines";
  EXPECT_TRUE(Button("Zoom/btn_talk")->_invalid_flg);

  Press("Status/interface/btn_change");
  EXPECT_EQ(detail->GetStatusIndex(), 1);
  EXPECT_TRUE(detail->gameObject()->Find("Dialog/Status/interface/info1")->activeSelf());
  EXPECT_FALSE(detail->gameObject()->Find("Dialog/Status/interface/info0")->activeSelf());

  PressBack();
  EXPECT_FALSE(detail->IsShown());
  EXPECT_TRUE(GridShown());
  // One change on opening and one on closing, in that order; turning the info page sends none.
  EXPECT_EQ(footers, (std::vector<int32_t>{PlayersbookDetail::kFooterPlayersbook,
                                           PlayersbookDetail::kFooterCommon}));
}

// A cell names its heroine on the icon's plate, owned or not.
TEST_F(PlayersbookDetailView, ACellNamesItsHeroine) {
  // The same heroine is shown both ways, so the owned flag is the sole difference and the name
  // must not depend on it.
  for (const bool owned : {true, false}) {
    engine::SceneObject* obj = engine::Instantiate("Prefabs/Players_book/PlayersbookUnit");
    ASSERT_TRUE(obj);
    auto* cell = obj->GetComponent<PlayersbookUnit>();
    ASSERT_TRUE(cell);
    cell->SetChara(3002, owned);
    // The name is read after a frame, once the new cell has had the chance to wake.
    h.Step(1);
    engine::SceneObject* name = obj->Find("icon/param/text");
    ASSERT_TRUE(name) << "the icon has a plate for the name";
    EXPECT_TRUE(name->activeInHierarchy()) << owned;
    EXPECT_EQ(name->GetComponent<engine::TextLabel>()->text(), "Heroine 3002") << owned;
  }
}

TEST_F(PlayersbookDetailView, AHeroineNotOwnedOpensNothing) {
  // 3999 has no card in the map. The frames that follow give a wrongly started load the time to
  // show itself.
  detail->Open(3999, true);
  h.Step(5);
  EXPECT_FALSE(detail->IsShown());
  EXPECT_FALSE(detail->IsLoading());
  EXPECT_TRUE(GridShown());
}

TEST_F(PlayersbookDetailView, BackgroundsCycleInTheOrderReceivedThenBackgroundOne) {
  // 5 and 2 were added before Init, and Init appended 1.
  EXPECT_EQ(detail->GetBgList(), (std::vector<int32_t>{5, 2, 1}));
  Open(3001);
  // These are positions in the list, not background ids: from 0 the steps lead to 1, 2 and back to
  // 0, which are the backgrounds 2, 1 and 5.
  const int32_t forward[] = {1, 2, 0};
  for (int32_t expected : forward) {
    Press("Status/interface/btn_bg_next");
    // Each change loads a picture, so the next press waits until that load is over.
    ASSERT_TRUE(h.StepUntilRealtime([&] { return !detail->IsLoading(); }));
    EXPECT_EQ(detail->GetBgIndex(), expected);
  }
  Press("Status/interface/btn_bg_back");
  ASSERT_TRUE(h.StepUntilRealtime([&] { return !detail->IsLoading(); }));
  EXPECT_EQ(detail->GetBgIndex(), 2) << "below the first: the last";
  detail->AddBg(1);
  EXPECT_EQ(detail->GetBgList().size(), 3u) << "a listed background is not added twice";
}

TEST_F(PlayersbookDetailView, TheBackKeyTakesTheClearedPanelsFirst) {
  Open(3002);
  // Hiding the panels also puts an entry on the back key, which the next press uses up in place of
  // closing the view.
  Press("Status/btn_clear");
  EXPECT_FALSE(detail->IsInterfaceShown());
  EXPECT_FALSE(detail->gameObject()->Find("Dialog/Status/interface")->activeSelf());
  PressBack();
  EXPECT_TRUE(detail->IsInterfaceShown()) << "the panels come back";
  EXPECT_TRUE(detail->IsShown());
  Press("Status/btn_clear");
  Press("Status/btn_clear");
  EXPECT_TRUE(detail->IsInterfaceShown()) << "the clear button brings them back too";
  // The clear button must have taken its back-key entry away as well; a leftover one would swallow
  // this press and the view would stay open.
  PressBack();
  EXPECT_FALSE(detail->IsShown()) << "with nothing registered the view closes";
}

TEST_F(PlayersbookDetailView, TheZoomScreenFadesItsButtonsAndASingleCostumeStaysDisabled) {
  Open(3002);
  EXPECT_TRUE(Button("Zoom/btn_cloth_change")->_invalid_flg) << "one look";
  Press("Status/interface/btn_rotate");
  EXPECT_EQ(detail->GetScreen(), PlayersbookDetail::SCREEN::ZOOM);
  EXPECT_FALSE(detail->gameObject()->Find("Dialog/Status")->activeSelf());
  EXPECT_NEAR(detail->gameObject()->Find("bg")->localScale().x, 1.778125f, 1e-5f);
  // The buttons stay for the first span and fade during the second, so only after the sum of both
  // are they inactive and closed to taps.
  h.Step(PlayersbookDetail::kStayFrames + PlayersbookDetail::kFadeFrames);
  for (const char* faded : {"Zoom/btn_rotation", "Zoom/btn_talk", "Zoom/btn_cloth_change"}) {
    EXPECT_TRUE(Button(faded)->_invalid_flg) << faded;
    EXPECT_FALSE(Button(faded)->GetActive()) << faded;
  }
  // A finger held down brings them back; the single costume stays disabled.
  h.Flick({0.0f, 0.0f}, {0.0f, 0.1f}, 5);
  EXPECT_FALSE(Button("Zoom/btn_rotation")->_invalid_flg);
  EXPECT_FALSE(Button("Zoom/btn_talk")->_invalid_flg) << "enabled again, though it has no line";
  // Bringing the buttons back must not enable all of them blindly: with a single look there is no
  // costume to change to.
  EXPECT_TRUE(Button("Zoom/btn_cloth_change")->_invalid_flg);
  PressBack();
  EXPECT_EQ(detail->GetScreen(), PlayersbookDetail::SCREEN::STATUS);
  EXPECT_TRUE(detail->IsShown()) << "the back key left the zoom screen, not the view";
  // Leaving the zoom screen also puts the background's scale back, or the status screen would show
  // it enlarged.
  EXPECT_FLOAT_EQ(detail->gameObject()->Find("bg")->localScale().x, 1.0f);
}

TEST_F(PlayersbookDetailView, CostumesCycleAndAReopenedHeroineKeepsHerLook) {
  Open(3001);
  EXPECT_FALSE(Button("Zoom/btn_cloth_change")->_invalid_flg) << "three looks";
  Press("Status/interface/btn_rotate");
  // She opens in "0000", so the first press leads to "0102". The third wraps to the start and the
  // fourth shows that the round repeats.
  const char* looks[] = {"0102", "0201", "0000", "0102"};
  for (const char* look : looks) {
    Press("Zoom/btn_cloth_change");
    // Waits for the game's loading indicator here, not for the view's own flag as the background
    // test does.
    ASSERT_TRUE(h.StepUntilRealtime([&] { return !Mgr()->IsLoadingIndicator(); }));
    EXPECT_EQ(detail->GetAppearanceId(), look);
  }
  // The first press leaves the zoom screen and the second closes the view.
  PressBack();
  PressBack();
  EXPECT_FALSE(detail->IsShown());
  Open(3001);
  EXPECT_EQ(detail->GetAppearanceId(), "0102") << "the same heroine again keeps her look";
  // With no list of owned heroines there is no other to step to.
  Press("Status/interface/btn_chara_next");
  EXPECT_FALSE(detail->IsLoading());
  EXPECT_EQ(detail->GetCharaId(), 3001);
}

}  // namespace
