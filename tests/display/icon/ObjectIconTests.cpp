// The object icon: reward types, sizes, frames with the heroine face plates, position marks
// and the marks' reset, on an icon built with the named parts of its template.

#include <gtest/gtest.h>

#include <string>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/icon/ObjectIconCursor.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "tests/data/item/ItemRows.h"
#include "tests/support/Harness.h"

namespace {

using namespace ObjectIconKinds;

TEST(ObjectIconKinds, RewardTypesSizesFramesAndPictures) {
  // Several reward types share one icon type: 2, 4 and 7 all become ITEM. The types without an
  // icon (6, 8, 9, 11) and a number outside the list, here 99, become NONE instead of failing.
  const std::pair<int32_t, TYPE> types[] = {
      {1, TYPE::CHARA_ICON}, {2, TYPE::ITEM},          {3, TYPE::G},     {4, TYPE::ITEM},
      {5, TYPE::VC},         {6, TYPE::NONE},          {7, TYPE::ITEM},  {8, TYPE::NONE},
      {9, TYPE::NONE},       {10, TYPE::RENTAL_POINT}, {11, TYPE::NONE}, {99, TYPE::NONE}};
  for (auto [obj, type] : types) EXPECT_EQ(ConvertObjectType(obj), type) << obj;
  EXPECT_FLOAT_EQ(*SizeRate(SIZE::SIZE_76), 0.63f);
  EXPECT_FLOAT_EQ(*SizeRate(SIZE::SIZE_48), 0.4f);
  EXPECT_FALSE(SizeRate(SIZE::NONE));
  // Frames lie three to a size, in the order 76, 96, 120, and TOUCH and NOT_TOUCH are the second
  // and third of each three. So 76 with NOT_TOUCH is 0 + 2 = 2, and 120 with TOUCH is 6 + 1 = 7.
  // Size 48 has no TOUCH frame, so the result is empty.
  EXPECT_EQ(FrameIndex(SIZE::SIZE_76, FRAME::NOT_TOUCH), 2);
  EXPECT_EQ(FrameIndex(SIZE::SIZE_120, FRAME::TOUCH), 7);
  EXPECT_FALSE(FrameIndex(SIZE::SIZE_48, FRAME::TOUCH));
  EXPECT_FALSE(FrameIndex(SIZE::SIZE_96, FRAME::NONE));
  struct Case {
    TYPE type;
    int32_t id;
    IconPicture::Kind kind;
    int32_t picture;
  };
  using K = IconPicture::Kind;
  // An id of -1 stands for "no id given". G, VC and RENTAL_POINT bring their own fixed item
  // picture and do not need one, a CHARA_ICON without an id gets no picture, and NONE gives no
  // picture even when an id such as 5 is passed.
  const Case pictures[] = {{TYPE::G, -1, K::Item, 4},
                           {TYPE::VC, -1, K::Item, 1},
                           {TYPE::RENTAL_POINT, -1, K::Item, 13},
                           {TYPE::CHARA_ICON, -1, K::None, -1},
                           {TYPE::CHARA, 3001, K::Chara, 3001},
                           {TYPE::SKILL, 7, K::Item, 7},
                           {TYPE::NONE, 5, K::None, -1}};
  for (const Case& c : pictures) {
    const IconPicture p = PictureOf(c.type, c.id);
    EXPECT_EQ(p.kind, c.kind) << static_cast<int>(c.type) << " " << c.id;
    if (c.kind != K::None) {
      EXPECT_EQ(p.id, c.picture);
    }
  }
  const Appearance bare = SplitAppearanceId(3001);
  EXPECT_EQ(bare.chara_id, 3001);
  EXPECT_EQ(bare.pose + bare.costume, 0);
  // The eight digits read as 3001 | 02 | 03: the last two are the costume, the two before them the
  // pose, and the rest is the heroine id.
  const Appearance full = SplitAppearanceId(30010203);
  EXPECT_EQ(full.chara_id, 3001);
  EXPECT_EQ(full.pose, 2);
  EXPECT_EQ(full.costume, 3);
}

// Builds the icon's object tree by hand, so each test can read the result from the active flags of
// the named parts. A part renamed here must keep matching the name used in the tests' paths and by
// the icon.
class ObjectIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::CreateObject("icon_root");
    Child(root, "icon")->AddComponent<engine::SpriteRenderer>();
    Child(root, "rarity")->AddComponent<engine::SpriteRenderer>();
    for (const char* part : {"injury", "back", "expedition", "position_extra"}) Child(root, part);
    engine::SceneObject* frames = Child(root, "frame");
    engine::SceneObject* chara_frames = Child(root, "frame_chara");
    // Both frame folders have the nine slots that FrameIndex counts through, so a slot number
    // names the same size and state in either. Slot 5 is in the 96 group and gets face96_back and
    // face96_back2.
    for (int slot = 0; slot < 9; ++slot) {
      Child(frames, std::to_string(slot));
      engine::SceneObject* frame = Child(chara_frames, std::to_string(slot));
      const std::string s = slot < 3 ? "76" : slot < 6 ? "96" : "120";
      Child(frame, "face" + s + "_back");
      Child(frame, "face" + s + "_back2");
    }
    engine::SceneObject* condition = Child(root, "condition");
    for (int band = 0; band < 6; ++band) Child(condition, std::to_string(band));
    engine::SceneObject* positions = Child(root, "position");
    // Marks 0 to 2 have number children 1 to 10, while mark 3, the GK one, has just the child 11.
    // PositionMarksAndNumbers relies on this split.
    for (int mark = 0; mark < 4; ++mark) {
      engine::SceneObject* m = Child(positions, std::to_string(mark));
      if (mark < 3)
        for (int n = 1; n <= 10; ++n) Child(m, std::to_string(n));
      else
        Child(m, "11");
    }
    engine::SceneObject* back_types = Child(root, "back_type");
    for (int v = 0; v < 2; ++v) Child(back_types, std::to_string(v));
    engine::SceneObject* deck = Child(root, "deck_param");
    Child(deck, "text")->AddComponent<engine::TextLabel>();
    engine::SceneObject* deck_types = Child(deck, "type");
    for (int kind = 0; kind < 4; ++kind) Child(deck_types, std::to_string(kind));
    for (const char* badge : {"event_point_up", "teambtl_pointUp"}) {
      engine::SceneObject* b = Child(root, badge);
      // The place names grow by a zero each round, "1", "10", "100", and each holds the digits 0
      // to 9 in order, which lets BadgeDigits fetch a digit by its child index.
      std::string place = "1";
      for (int p = 0; p < 3; ++p, place += '0') {
        engine::SceneObject* digits = Child(b, place);
        for (int d = 0; d < 10; ++d) Child(digits, std::to_string(d));
      }
      Child(b, "+(Used for 3 figures only)");
    }
    icon = root->AddComponent<ObjectIcon>();
  }

  // The digits a badge shows, highest place first ("." for a place showing none).
  std::string BadgeDigits(const std::string& badge) {
    std::string out;
    for (const char* place : {"100", "10", "1"}) {
      engine::SceneObject* p = root->Find(badge + "/" + place);
      char c = '.';
      // A digit counts only while its place is active too, because a hidden place can still have
      // an active digit under it. If several digits were on, the highest would win. The child
      // index equals the digit only because SetUp adds them in that order.
      for (int d = 0; d < 10; ++d)
        if (p->activeSelf() && p->GetChild(d)->activeSelf()) c = static_cast<char>('0' + d);
      out += c;
    }
    return out;
  }

  static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* obj = engine::CreateObject(name);
    obj->SetParent(parent, false);
    return obj;
  }
  // Reads the part's own flag and ignores its parents, so a part under a hidden parent can still
  // count as shown. The path has to exist in the tree, since the result of Find is used directly.
  bool Shown(const std::string& path) { return root->Find(path)->activeSelf(); }
  int ShownFrames() {
    int shown = 0;
    for (const char* folder : {"frame/", "frame_chara/"})
      for (int slot = 0; slot < 9; ++slot) shown += Shown(folder + std::to_string(slot));
    return shown;
  }

  testsupport::Harness harness;
  engine::SceneObject* root = nullptr;
  ObjectIcon* icon = nullptr;
};

TEST_F(ObjectIconTest, GoldAt76ShowsItsScaleAndFrameSlot) {
  icon->SetIcon(TYPE::G, SIZE::SIZE_76, -1, 0, 0, FRAME::NOT_TOUCH);
  EXPECT_FLOAT_EQ(root->Find("icon")->localScale().x, 0.63f);
  EXPECT_TRUE(Shown("frame/2"));
  EXPECT_EQ(ShownFrames(), 1);
  icon->SetIcon(TYPE::G, SIZE::SIZE_48, -1, 0, 0, FRAME::TOUCH);
  EXPECT_EQ(ShownFrames(), 0);
}

// A layout that sets an icon small on a row gives it a small plate: a picture the size's scale
// would draw over the plate (and the row) is drawn down to it; one that fits keeps the scale.
TEST_F(ObjectIconTest, ThePictureStaysInsideTheLayoutsPlate) {
  Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
  // An item picture as the art set draws it: 96 pixels at 100 a unit.
  auto texture = engine::Texture::Create(96, 96, engine::Color::White(), "coin");
  auto coin = engine::Sprite::Create(texture, {0, 0, 96, 96}, {0.5f, 0.5f}, 100.0f, "coin");
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->AddLoadedBundle(GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
                          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(4), {coin}),
                          "IconPlate");
  // The sprite is 96 / 100 = 0.96 units wide, more than this plate of 0.6. At 76 the scale 0.63
  // would give 0.605, just too large, while at 48 the scale 0.4 gives 0.384 and fits.
  auto* plate = Child(root, "plate")->AddComponent<engine::SpriteRenderer>();
  plate->SetSprite(coin);
  plate->SetSize({0.6f, 0.6f});
  const auto* picture = root->Find("icon")->GetComponent<engine::SpriteRenderer>();
  // SIZE_48 has to stay last: the scale check after the loop reads the state this round leaves.
  for (const SIZE size : {SIZE::SIZE_76, SIZE::SIZE_96, SIZE::SIZE_120, SIZE::SIZE_48}) {
    icon->SetIcon(TYPE::G, size, -1, 0, 0, FRAME::NOT_TOUCH);
    ASSERT_TRUE(picture->sprite()) << static_cast<int>(size);
    const engine::Bounds drawn = picture->bounds();
    EXPECT_LE(drawn.size().x, 0.6f + 1e-4f) << static_cast<int>(size);
    EXPECT_LE(drawn.size().y, 0.6f + 1e-4f) << static_cast<int>(size);
    EXPECT_NEAR(drawn.center.y, plate->bounds().center.y, 1e-4f);
  }
  EXPECT_FLOAT_EQ(root->Find("icon")->localScale().x, 0.4f) << "a picture that fits keeps it";
  // Going from a small size back to a large one shows that the reduction is worked out afresh on
  // each call. The exact 0.6 also rules out a picture shrunk further than needed.
  icon->SetIcon(TYPE::G, SIZE::SIZE_96, -1, 0, 0, FRAME::NOT_TOUCH);
  EXPECT_NEAR(picture->bounds().size().y, 0.6f, 1e-4f) << "drawn as large as the plate allows";
  // The bundle and the lookup are held outside the fixture, so without these two calls they would
  // stay set for the tests that run later in the process.
  assets->ReleaseAsset("IconPlate");
  Resource::SetItemImageLookup(nullptr);
}

// Icons in a row at their size's spacing: the full plate of the shared layout would reach into
// the neighbours, so it takes the size; a plate the layout already gives small keeps its size,
// and an icon set again at another size gets its plate back.
TEST_F(ObjectIconTest, ThePlateFollowsTheIconsSize) {
  auto* plate = Child(root, "plate")->AddComponent<engine::SpriteRenderer>();
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "flat");
  plate->SetSprite(engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "flat"));
  struct Case {
    float laid;
    SIZE size;
    float drawn;
  };
  // The plate ends at the smaller of its laid-out width and the width of the icon's size. For 1.2
  // at 76 that is 1.2 * 0.63 = 0.756, and at 48 it is 1.2 * 0.4 = 0.48. A plate of 0.76 is already
  // under the 0.96 of size 96 and keeps its width, and SIZE::NONE changes nothing.
  for (const Case c : {Case{1.2f, SIZE::SIZE_96, 0.96f}, Case{1.2f, SIZE::SIZE_76, 0.756f},
                       Case{1.2f, SIZE::SIZE_48, 0.48f}, Case{1.2f, SIZE::SIZE_120, 1.2f},
                       Case{0.76f, SIZE::SIZE_96, 0.76f}, Case{0.76f, SIZE::SIZE_48, 0.48f},
                       Case{1.2f, SIZE::NONE, 1.2f}}) {
    plate->SetSize({c.laid, c.laid});
    icon->SetIcon(TYPE::G, c.size, -1, 0, 0, FRAME::NOT_TOUCH);
    EXPECT_NEAR(plate->bounds().size().x, c.drawn, 1e-4f)
        << c.laid << " at size " << static_cast<int>(c.size);
    EXPECT_NEAR(plate->bounds().size().y, c.drawn, 1e-4f);
  }
}

TEST_F(ObjectIconTest, HeroineFramesShowTheFacePlateOfTheirLook) {
  icon->SetIcon(TYPE::CHARA_ICON, SIZE::SIZE_96, 3001, 0, 0, FRAME::NOT_TOUCH);
  EXPECT_TRUE(Shown("frame_chara/5"));
  EXPECT_TRUE(Shown("frame_chara/5/face96_back"));
  EXPECT_FALSE(Shown("frame_chara/5/face96_back2"));
  // 30010001 splits into heroine 3001, pose 0 and costume 1. The costume swaps the face plate for
  // the second one, and the icon keeps only the heroine part as its id.
  icon->SetIconObject(1, 30010001, SIZE::SIZE_96, FRAME::NOT_TOUCH);
  EXPECT_EQ(icon->id(), 3001);
  EXPECT_FALSE(Shown("frame_chara/5/face96_back"));
  EXPECT_TRUE(Shown("frame_chara/5/face96_back2"));
  EXPECT_EQ(ShownFrames(), 1);
}

// The record forms: an item row, an object-list entry (a heroine by her appearance id) and a
// reward record (a heroine's look from its pose and costume) end in the right icon.
TEST_F(ObjectIconTest, RecordFormsShowTheirItemOrHeroineInHerLook) {
  ItemManager::ItemData item;
  item._item_id = 12;
  icon->SetIcon(item, SIZE::SIZE_96, FRAME::NOT_TOUCH);
  EXPECT_EQ(icon->type(), TYPE::ITEM);
  EXPECT_EQ(icon->id(), 12);

  icon->SetIcon(ObjectManager::ObjectData(ObjectManager::OBJECT_TYPE_CHARA, 30020001, 1),
                SIZE::SIZE_96, FRAME::NOT_TOUCH);
  EXPECT_EQ(icon->type(), TYPE::CHARA_ICON);
  EXPECT_EQ(icon->id(), 3002);
  EXPECT_TRUE(Shown("frame_chara/5/face96_back2")) << "costume 1";
  icon->SetIcon(ObjectManager::ObjectData(ObjectManager::OBJECT_TYPE_ITEM, 7, 3), SIZE::SIZE_96,
                FRAME::NOT_TOUCH);
  EXPECT_EQ(icon->type(), TYPE::ITEM);
  EXPECT_EQ(icon->id(), 7);

  GameLib::ObjectData reward;
  reward._type = ObjectManager::OBJECT_TYPE_CHARA;
  reward._id = 3001;
  for (const int32_t costume : {0, 2}) {
    reward._chara_costume = costume;
    icon->SetIcon(reward, SIZE::SIZE_96, FRAME::NOT_TOUCH);
    EXPECT_EQ(icon->type(), TYPE::CHARA_ICON);
    EXPECT_EQ(icon->id(), 3001) << "the heroine, not her appearance id";
    EXPECT_EQ(Shown("frame_chara/5/face96_back2"), costume != 0) << costume;
  }
}

TEST_F(ObjectIconTest, RarityAndInjuryOfACard) {
  StdChara::CharaDataEx card;
  card._chara_id = 3001;
  card._rarity = 4;
  card._injury = 1;
  // An hour ahead of now, so the injury is still running when SetInjury is called.
  card._injury_time = TimeManager::GetNowDateTime().AddSeconds(3600);
  icon->SetIcon(TYPE::CHARA_ICON, SIZE::SIZE_96, 3001, 0, 0, FRAME::TOUCH);
  // SetRarity and SetInjury have to follow SetIcon, which hides both marks.
  icon->SetRarity(card);
  EXPECT_TRUE(Shown("rarity"));
  icon->SetInjury(card);
  EXPECT_TRUE(Shown("injury"));
  // The time still lies ahead here, so clearing the flag alone is enough to hide the mark.
  card._injury = 0;
  icon->SetInjury(card);
  EXPECT_FALSE(Shown("injury"));
}

TEST_F(ObjectIconTest, PositionMarksAndNumbers) {
  struct Case {
    POSITION position;
    int32_t number;
    const char* mark;          // shown mark, or null
    const char* number_shown;  // shown number child, or null
  };
  // The number counts from 0 and the child names from 1: 0 shows "1", 9 shows "10" and, for GK, 10
  // shows "11". GK with 0 shows its mark without a number, as it has no child "1", and BENCH has
  // no mark.
  const Case cases[] = {{POSITION::FW, 0, "position/0", "position/0/1"},
                        {POSITION::DF, 9, "position/2", "position/2/10"},
                        {POSITION::GK, 10, "position/3", "position/3/11"},
                        {POSITION::GK, 0, "position/3", nullptr},
                        {POSITION::BENCH, 3, nullptr, nullptr}};
  for (const Case& c : cases) {
    icon->SetPosition(c.position, c.number);
    int marks = 0;
    for (int i = 0; i < 4; ++i) marks += Shown("position/" + std::to_string(i));
    EXPECT_EQ(marks, c.mark ? 1 : 0) << static_cast<int>(c.position);
    if (c.mark) {
      EXPECT_TRUE(Shown(c.mark));
    }
    if (c.number_shown) {
      EXPECT_TRUE(Shown(c.number_shown));
    }
    // The case before this one switched the 11 on, so the check would fail if the number were
    // merely not set.
    if (c.position == POSITION::GK && !c.number_shown) {
      EXPECT_FALSE(Shown("position/3/11"));
    }
    EXPECT_FALSE(Shown("position_extra"));
  }
}

TEST_F(ObjectIconTest, SetIconResetsTheMarks) {
  icon->SetInjury(true);
  icon->SetCondition(3);
  icon->SetExpeditionActive(true);
  icon->SetRarity(5);
  icon->SetDeckParam(DECK_PARAM::PASS, 40);
  icon->SetEventPointUp(15);
  icon->SetTeamBtlPointUp(3);
  root->Find("back_type/1")->SetActive(true);
  // These two checks show that the marks really were on, without which the ones after SetIcon
  // would prove nothing.
  EXPECT_TRUE(Shown("condition/3"));
  EXPECT_TRUE(Shown("rarity"));
  icon->SetIcon(TYPE::ITEM, SIZE::SIZE_120, 12, 0, 0, FRAME::TOUCH);
  for (const char* part : {"injury", "condition/3", "expedition", "rarity", "deck_param",
                           "event_point_up", "teambtl_pointUp", "back_type/1"})
    EXPECT_FALSE(Shown(part)) << part;
  EXPECT_TRUE(Shown("frame/7"));
}

TEST_F(ObjectIconTest, ConditionMarksFollowOnlyPlayerCards) {
  const auto shown_bands = [this] {
    int shown = 0;
    for (int band = 0; band < 6; ++band) shown += Shown("condition/" + std::to_string(band));
    return shown;
  };
  icon->SetIcon(TYPE::CHARA_ICON, SIZE::SIZE_96, 3001, 0, 0, FRAME::TOUCH);
  icon->SetCondition(2);
  StdChara::CharaDataEx npc;
  npc._chara_id = 10;
  icon->SetCondition(npc);
  EXPECT_TRUE(Shown("condition/2")) << "a card that is not a player changes nothing";
  StdChara::CharaDataEx player;
  player._chara_id = 3001;
  // -1 lies outside the bands 0 to 5. The count of exactly one afterwards shows that the old band
  // 2 is not left on beside the player's own.
  icon->SetCondition(-1);
  icon->SetCondition(player);
  EXPECT_EQ(shown_bands(), 1);
  EXPECT_FALSE(Shown("injury"));
}

TEST_F(ObjectIconTest, HiddenConditionMarksNoLongerFollowTheCard) {
  const auto shown_bands = [this] {
    int shown = 0;
    for (int band = 0; band < 6; ++band) shown += Shown("condition/" + std::to_string(band));
    return shown;
  };
  auto player = std::make_shared<StdChara::CharaDataEx>();
  player->_chara_id = 3001;
  icon->SetIcon(player, SIZE::SIZE_96, FRAME::TOUCH);
  icon->SetCondition(*player);
  ASSERT_EQ(shown_bands(), 1);
  icon->HideCondition();
  EXPECT_EQ(shown_bands(), 0);
  // UpdateParam is the call that could bring the marks back from the card, so the hidden state has
  // to outlast it.
  icon->UpdateParam();
  EXPECT_EQ(shown_bands(), 0) << "the refresh leaves them hidden";
}

// A training reward shows the item of its menu (the item master's training row whose effect is
// the menu id), not the item whose id equals the menu id.
TEST_F(ObjectIconTest, TrainingRewardsShowTheItemOfTheirMenu) {
  constexpr int32_t kTraining = static_cast<int32_t>(ItemManager::CATEGORY::TRAINING);
  // The number 5 is used twice: as the id of an ordinary item and as the effect of the training
  // row 820. An icon that took the menu id for an item id would show 5 instead of 820.
  ASSERT_TRUE(itemtest::LoadItems(
      {itemtest::ItemRow(5, 2, "Item five"), itemtest::ItemRow(820, kTraining, "Run", 5)}));
  icon->SetIconObject(ObjectManager::OBJECT_TYPE_TRAINING, 5, SIZE::SIZE_96, FRAME::TOUCH);
  EXPECT_EQ(icon->type(), TYPE::ITEM);
  EXPECT_EQ(icon->id(), 820);
  icon->SetIconTraining(5, SIZE::SIZE_76, FRAME::NONE);
  EXPECT_EQ(icon->id(), 820);
  EXPECT_FLOAT_EQ(root->Find("icon")->localScale().x, ObjectIcon::SIZE_RATE.at(SIZE::SIZE_76));
  // No training row has the effect 9, so the icon falls back to item 1 and does not stay on 820.
  icon->SetIconTraining(9, SIZE::SIZE_76, FRAME::NONE);
  EXPECT_EQ(icon->id(), 1) << "a menu without an item";
  icon->SetIconObject(ObjectManager::OBJECT_TYPE_ITEM, 5, SIZE::SIZE_96, FRAME::TOUCH);
  EXPECT_EQ(icon->id(), 5) << "an item reward is its own item";
  EXPECT_EQ(icon->GetIconRenderer(), root->Find("icon")->GetComponent<engine::SpriteRenderer>());
  // The master tables are one shared instance, so rows left in them would be seen by later tests.
  GameLib::MasterTables::Instance().Clear();
}

TEST_F(ObjectIconTest, PositionExHidesEveryPositionMark) {
  icon->SetPosition(POSITION::MF, 4);
  root->Find("position_extra")->SetActive(true);
  icon->SetPositionEx(StdChara::CharaDataEx());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown("position/" + std::to_string(i))) << i;
  EXPECT_FALSE(Shown("position_extra"));
}

TEST_F(ObjectIconTest, DeckParameterPlate) {
  icon->SetIcon(TYPE::ITEM, SIZE::SIZE_96, 12, 0, 0, FRAME::TOUCH);
  icon->SetDeckParam(DECK_PARAM::SHOOT, 55);
  EXPECT_TRUE(Shown("deck_param"));
  EXPECT_FALSE(Shown("deck_param/text")) << "an item icon shows the plate without text";
  icon->SetIcon(TYPE::CHARA_ICON, SIZE::SIZE_96, 3001, 0, 0, FRAME::TOUCH);
  icon->SetDeckParam(DECK_PARAM::TECHNIC, 81);
  EXPECT_EQ(icon->deckParamType(), DECK_PARAM::TECHNIC);
  EXPECT_TRUE(Shown("deck_param/text"));
  EXPECT_EQ(root->Find("deck_param/text")->GetComponent<engine::TextLabel>()->text(), "81");
  for (int kind = 0; kind < 4; ++kind)
    EXPECT_FALSE(Shown("deck_param/type/" + std::to_string(kind))) << "kind pictures stay hidden";
  // RARITY is not stored as the plate's parameter: deckParamType still gives the TECHNIC of the
  // call before.
  icon->SetDeckParam(DECK_PARAM::RARITY, 5);
  EXPECT_FALSE(Shown("deck_param")) << "rarity hides the plate for the rarity mark";
  EXPECT_EQ(icon->deckParamType(), DECK_PARAM::TECHNIC);
}

TEST_F(ObjectIconTest, PointUpBadgesShowOnlyPositiveValues) {
  icon->SetIcon(TYPE::CHARA_ICON, SIZE::SIZE_96, 3001, 0, 0, FRAME::TOUCH);
  icon->SetEventPointUp(0);
  icon->SetTeamBtlPointUp(0);
  EXPECT_FALSE(Shown("event_point_up"));
  EXPECT_FALSE(Shown("teambtl_pointUp"));
  icon->SetEventPointUp(120);
  EXPECT_TRUE(Shown("event_point_up"));
  // 120 needs all three places, and its final 0 must be shown as a digit, not left out as an empty
  // place.
  EXPECT_EQ(BadgeDigits("event_point_up"), "120");
  icon->SetTeamBtlPointUp(7);
  EXPECT_TRUE(Shown("teambtl_pointUp"));
  EXPECT_EQ(BadgeDigits("teambtl_pointUp").back(), '7');
  // No card, or no such event: a bonus of 0 leaves the badge as it is.
  icon->SetEventPointUpActive(false);
  icon->SetEventPointUp(nullptr, 0, -1, -1, -1);
  EXPECT_FALSE(Shown("event_point_up"));
  icon->SetEventPointUpTransform(1.0f, 2.0f, 0.0f, 0.5f, 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(root->Find("event_point_up")->localPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(root->Find("event_point_up")->localScale().x, 0.5f);
}

TEST_F(ObjectIconTest, OneCursorPerKeyMovesBetweenIconsAndGivesBackTheBackPlate) {
  // The second icon starts with its back plate hidden and the first with it shown, so giving the
  // plate back means two different things: showing it on one and leaving it hidden on the other.
  engine::SceneObject* other_root = Child(engine::CreateObject("list"), "icon_b");
  Child(other_root, "icon")->AddComponent<engine::SpriteRenderer>();
  Child(other_root, "back")->SetActive(false);
  ObjectIcon* other = other_root->AddComponent<ObjectIcon>();
  root->Find("back")->SetActive(true);

  ObjectIcon::SetCursorOn("chara", icon);
  const ObjectIconCursor* cursor = ObjectIcon::GetCursor("chara");
  ASSERT_NE(cursor, nullptr);
  engine::SceneObject* cursor_obj = cursor->cursorObject();
  ASSERT_NE(cursor_obj, nullptr);
  EXPECT_EQ(cursor_obj->parent(), root);
  EXPECT_FALSE(Shown("back"));

  ObjectIcon::SetCursorOn("chara", other);
  EXPECT_EQ(cursor->cursorObject(), cursor_obj) << "one cursor object serves both";
  EXPECT_EQ(cursor_obj->parent(), other_root);
  EXPECT_TRUE(Shown("back")) << "the first icon's plate comes back as it was";
  EXPECT_FALSE(other_root->Find("back")->activeSelf());

  ObjectIcon::SetCursorOff("chara");
  EXPECT_FALSE(cursor_obj->activeSelf());
  EXPECT_FALSE(other_root->Find("back")->activeSelf()) << "it was hidden before the cursor came";
  EXPECT_FALSE(cursor->isOn());
  ObjectIcon::SetCursorOff("never_used");  // an unknown key does nothing
  EXPECT_EQ(ObjectIcon::GetCursor("never_used"), nullptr);

  // The icon under the cursor is destroyed with it: the next use builds a new cursor object.
  ObjectIcon::SetCursorOn("chara", other);
  // Destroying the list also destroys the cursor object, which at this point is a child of icon_b.
  // The destroy takes effect in harness.Step(), so the next SetCursorOn must come after it.
  engine::Destroy(other_root->parent());
  harness.Step();
  ObjectIcon::SetCursorOn("chara", icon);
  ASSERT_NE(cursor->cursorObject(), nullptr);
  EXPECT_EQ(cursor->cursorObject()->parent(), root);
  // Cursors are kept by key outside the fixture, so this one is switched off before its icon goes
  // away.
  ObjectIcon::SetCursorOff("chara");
}

}  // namespace

namespace {

int OrderOf(engine::SceneObject* root, const std::string& path) {
  return root->Find(path)->GetComponent<engine::SpriteRenderer>()->sortingOrder();
}

TEST_F(ObjectIconTest, LayersWaitForAnInactiveIconAndRefuseUnknownSortingLayers) {
  for (const char* part : {"back", "injury", "frame/7", "frame_chara/7/face120_back",
                           "event_point_up", "teambtl_pointUp"})
    root->Find(part)->GetOrAddComponent<engine::SpriteRenderer>();
  icon->SetIcon(TYPE::ITEM, SIZE::SIZE_120, 12, 0, 0, FRAME::TOUCH);
  const int before = OrderOf(root, "icon");
  // "top" is not a known sorting layer, so the whole call is refused and the order stays as it
  // was.
  icon->SetLayer("Default", "top", 10);
  EXPECT_EQ(OrderOf(root, "icon"), before);
  root->SetActive(false);
  // On an inactive icon the values are only kept; switching root on again applies them.
  icon->SetLayer("Default", "front", 10);
  EXPECT_EQ(OrderOf(root, "icon"), before);
  root->SetActive(true);
  // The orders are the base of 10 plus a fixed step: back 0, frame 9, picture 10, marks and badges
  // 30. So the frame lies just under the picture at 19, and the marks over it at 40. The heroine
  // frame gets its order although an item icon does not show it.
  EXPECT_EQ(OrderOf(root, "back"), 10);
  EXPECT_EQ(OrderOf(root, "icon"), 20);
  EXPECT_EQ(OrderOf(root, "frame/7"), 19);
  EXPECT_EQ(OrderOf(root, "injury"), 40);
  EXPECT_EQ(OrderOf(root, "rarity"), 40);
  EXPECT_EQ(OrderOf(root, "frame_chara/7/face120_back"), 19);
  // Both badges sit over the picture, as the marks do.
  for (const char* badge : {"event_point_up", "teambtl_pointUp"})
    EXPECT_EQ(OrderOf(root, badge), 40) << badge;
  EXPECT_EQ(root->Find("icon")->GetComponent<engine::SpriteRenderer>()->sortingLayerName(),
            "front");
}

TEST_F(ObjectIconTest, InitLayerValuesAreStoredUntilTheLayersAreApplied) {
  icon->SetIcon(TYPE::ITEM, SIZE::SIZE_120, 12, 0, 0, FRAME::TOUCH);
  const int before = OrderOf(root, "icon");
  // The three setters only store their values, in contrast to SetLayer on an active icon, so
  // InitLayer has to come after them. The picture then lies 10 above the base again, at 50 + 10 =
  // 60.
  icon->SetInitLayer("Default");
  icon->SetInitSortingLayer("middle");
  icon->SetInitBaseSortingOrder(50);
  EXPECT_EQ(OrderOf(root, "icon"), before) << "nothing applied yet";
  icon->InitLayer();
  EXPECT_EQ(OrderOf(root, "icon"), 60);
  EXPECT_EQ(root->Find("icon")->GetComponent<engine::SpriteRenderer>()->sortingLayerName(),
            "middle");
}

}  // namespace
