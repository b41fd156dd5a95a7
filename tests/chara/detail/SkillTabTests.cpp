// The skill tab on its templates: the status view's slots, the equip window's modes, rows and
// confirmation, and the sale dialog's count and gold; then the equip and sale requests on a
// loopback server (the form sent, a refusal's message).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/skill/CharaSkill.h"
#include "chara/detail/skill/CharaSkillDetail.h"
#include "chara/detail/skill/CharaSkillEquip.h"
#include "chara/detail/skill/CharaSkillEquipUnit.h"
#include "chara/detail/skill/CharaSkillFrameUnit.h"
#include "chara/detail/skill/CharaSkillStatus.h"
#include "chara/detail/skill/ConfirmCharaSkillBuy.h"
#include "chara/detail/skill/ConfirmCharaSkillEquip.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "chara/detail/status/CharaStatusInfoSkillUnit.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillTable.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonConfig.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara;
using MODE = CharaSkill::MODE;

// The items that carry the two test skills: the active one belongs to skill 601 and the passive
// one to skill 501.
constexpr int32_t kActiveItem = 9601, kPassiveItem = 9501;

// Takes the row by value, so the caller's row stays as it was and the completed copy is returned.
Dict Named(Dict row, const char* name, int32_t item_id) {
  row.Set("skill_name", name);
  row.Set("skill_item_id", item_id);
  row.Set("skill_text", std::string(name) + " text");
  return row;
}
// "effect" holds the skill's id and so ties the item to its skill; "g_ball" is the gold for one
// piece, where 0 makes the item unsellable.
Dict SkillItem(int32_t id, int32_t skill_id, int32_t gold) {
  return Dict{{"item_id", Value(id)},
              {"item_category", Value(14)},
              {"item_name", Value("Scroll " + std::to_string(id))},
              {"item_text", Value("")},
              {"max_num", Value("99999")},
              {"effect", Value(skill_id)},
              {"g_ball", Value(gold)},
              {"sort_no", Value(id)},
              {"image_id", Value(id)}};
}

// Skills 601 (active "Blast", item 9601) and 501 (passive "Calm", shoot +10, item 9501); card
// 101 of heroine 3001 with the learned records given.
void PublishMasters() {
  // A failed ASSERT here returns from this helper alone. The test is marked as failed, but its
  // caller carries on.
  ASSERT_TRUE(
      SkillTable::SetSkillData(
          charatest::Table({Named(charatest::ActiveSkillRow(601, 2, 1250), "Blast", kActiveItem),
                            Named(charatest::PassiveSkillRow(501, 10, 0), "Calm", kPassiveItem)}))
          .ok());
  ASSERT_TRUE(ItemManager::SetItemData(Dict{{"9601", Value(SkillItem(kActiveItem, 601, 1500))},
                                            {"9501", Value(SkillItem(kPassiveItem, 501, 0))}})
                  .ok());
}
// Replaces the held cards with a single one. Each entry of `learned` is a slot in order, and -1 is
// a slot the card has but that holds no skill.
std::shared_ptr<StdChara::CharaDataEx> PutCard(int32_t rarity,
                                               const std::vector<int32_t>& learned) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 101;
  card->_chara_id = 3001;
  card->_rarity = rarity;
  auto costume = std::make_shared<StdChara::AppearanceUserData>();
  // The costume brings active skill 601 on every test card, whatever is in `learned`. That is why
  // the "active" frame shows "Blast".
  costume->_skill_id = 601;
  card->_appearance_data["0000"] = costume;
  card->_now_appearance_user_data = costume;
  int32_t record = 70;
  // Records are numbered from 70 in slot order: {-1, 601} makes record 70 an empty slot and record
  // 71 one with "Blast". The tests address slots by these numbers.
  for (int32_t skill : learned) card->_lern_skill.emplace_back(record++, skill, 1);
  GameLib::GameMgr::CharaDataMap cards;
  cards[101] = card;
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  return card;
}

// A missing object or label gives a text naming the path, so a comparison fails with a readable
// message and no null pointer is followed.
std::string Text(const engine::SceneObject* root, const std::string& path) {
  const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : "<missing " + path + ">";
}
// Reads the object's own flag, not its parents', so a child of a hidden window can still count as
// active. A missing object counts as inactive.
bool Active(const engine::SceneObject* root, const std::string& path) {
  const engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj && obj->activeSelf();
}

// Shows the skill tab without a hub: the fixture takes the hub's part and keeps what the tab asks
// of the footer.
class SkillScreens : public charatest::CharaMasterFixture {
 protected:
  void SetUp() override {
    charatest::CharaMasterFixture::SetUp();
    PublishMasters();
    RegisterCharaDetailComponents();
  }
  void TearDown() override {
    // The version flag is global and one test turns it off, so it is set back here for the tests
    // that follow.
    CommonConfig::IS_VER6_MODE = true;
    UserItemHolder::FreeInstance();
    GameLib::GameMgr::FreeInstance();
    charatest::CharaMasterFixture::TearDown();
  }
  CharaSkill* MakeTab() {
    engine::SceneObject* made = engine::Instantiate(CharaSkill::TEMPLATE);
    EXPECT_NE(made, nullptr);
    auto* tab = made ? made->GetComponent<CharaSkill>() : nullptr;
    if (!tab) return nullptr;
    tab->Init(nullptr, {});
    // Records the return action the tab asks for. An empty optional means the hub's own return
    // applies again.
    tab->SetFooterReturnAction(
        [this](std::optional<CharaSkill::Action> action) { footer_return = std::move(action); });
    tab->SetFooterMessageAction(
        [this](const std::optional<std::string>& text) { footer_text = text; });
    return tab;
  }
  // The tab made and set up on heroine 101, a card of `rarity` with the `learned` skills.
  CharaSkill* ShowTab(int32_t rarity, const std::vector<int32_t>& learned) {
    // The card has to be held before Setup(101), because the tab is given just the id.
    PutCard(rarity, learned);
    CharaSkill* tab = MakeTab();
    if (tab) tab->Setup(101);
    return tab;
  }
  // The equip window open on the first record. Held items are given afterwards (and the list
  // refreshed): the first opening would load their pictures from the asset server.
  CharaSkillEquip* OpenEquip(CharaSkill& tab) {
    // Record 70 is the card's first slot, as PutCard numbers them.
    tab.OpenEquipWindow(70);
    CharaSkillEquip* equip = tab.GetEquip();
    EXPECT_NE(equip, nullptr);
    if (equip) {
      // Loading runs in real time and not by frame count, so the wait does too; the window's
      // contents are checked after it.
      EXPECT_TRUE(h.StepUntilRealtime([equip] { return equip->IsLoaded(); }));
    }
    return equip;
  }

  testsupport::Harness h;
  std::optional<CharaSkill::Action> footer_return;
  // Starts with a text, so a test can tell that the tab has cleared the message. An empty start
  // would pass without any call.
  std::optional<std::string> footer_text = "hub text";
};

TEST_F(SkillScreens, OnlyTheCardsLearnedSlotsHaveEquipButtonsAndTheRestAreLocked) {
  CharaSkill* tab = ShowTab(2, {601, -1});
  ASSERT_NE(tab, nullptr);
  engine::SceneObject* status = tab->GetStatus()->gameObject();
  struct Slot {
    bool button, equip, empty, lock;
  };
  // Two learned records give two equip buttons: slot 0 holds "Blast" and slot 1, with -1, is
  // empty. The other three slots lie beyond the card's records and are locked.
  const Slot slots[] = {{true, true, false, false},
                        {true, false, true, false},
                        {false, false, false, true},
                        {false, false, false, true},
                        {false, false, false, true}};
  for (int i = 0; i < 5; ++i) {
    const std::string frame = "slot" + std::to_string(i) + "/frame/";
    EXPECT_EQ(Active(status, frame + "btn_equip"), slots[i].button) << i;
    EXPECT_EQ(Active(status, frame + "equip"), slots[i].equip) << i;
    EXPECT_EQ(Active(status, frame + "empty"), slots[i].empty) << i;
    EXPECT_EQ(Active(status, frame + "lock"), slots[i].lock) << i;
  }
  EXPECT_EQ(Text(status, "slot0/frame/equip/text_name"), "Blast");
  EXPECT_EQ(Text(status, "active/frame/equip/text_name"), "Blast");
  // The sub skill of a card below rarity 14 stays locked; the top-rarity row has none.
  EXPECT_TRUE(Active(status, "sub/frame/lock"));
  EXPECT_TRUE(Active(status, "nova/frame/lock"));
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("chara_skill_status"), "");

  // A slot's button opens the equip window; the footer's return brings the status back.
  status->Find("slot1/frame/btn_equip")->GetComponent<ButtonAction>()->Action();
  // The window is made on the first press, so its pointer is checked before use.
  ASSERT_NE(tab->GetEquip(), nullptr);
  EXPECT_TRUE(tab->GetEquip()->gameObject()->activeSelf());
  EXPECT_FALSE(status->activeSelf());
  // Two checks in one: an action was handed over, and the function inside it can be called.
  ASSERT_TRUE(footer_return && *footer_return);
  (*footer_return)();
  EXPECT_TRUE(status->activeSelf());
  EXPECT_FALSE(tab->GetEquip()->gameObject()->activeSelf());
  EXPECT_FALSE(footer_return.has_value()) << "the hub's own return is back";
}

// A tap on a skill's emblem opens its detail: an active skill with its cost, a passive one
// with the rows it raises marked. The pop-up takes no back-key entry; its close button or
// leaving the tab closes it.
TEST_F(SkillScreens, TheEmblemOfAShownSkillOpensItsDetail) {
  // Skill 501 sits in slot 0 while the costume still brings 601, so one card offers both a passive
  // and an active emblem.
  CharaSkill* tab = ShowTab(3, {501});
  ASSERT_NE(tab, nullptr);
  engine::SceneObject* status = tab->GetStatus()->gameObject();
  // The ASSERT needs a function without a result and leaves only this lambda, not the test.
  const auto tap = [status](const std::string& frame) {
    engine::SceneObject* emblem = status->Find(frame + "/frame/equip/emblem");
    auto* button = emblem ? emblem->GetComponent<ButtonAction>() : nullptr;
    ASSERT_NE(button, nullptr) << frame;
    button->Action();
  };
  struct Case {
    const char* frame;
    const char* name;
    bool active;
    const char* cost;
    std::vector<const char*> bonus;  // shoot, dribble, pass, technic; "" for a hidden row
  };
  for (const Case& c : {Case{"active", "Blast", true, "Stamina consumed: N/A", {}},
                        Case{"slot0", "Calm", false, "", {"+10", "", "", ""}}}) {
    SCOPED_TRACE(c.frame);
    tap(c.frame);
    CharaSkillDetail* detail = tab->GetSkillDetail();
    ASSERT_NE(detail, nullptr);
    engine::SceneObject* window = detail->gameObject();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(Text(window, "Dialog/name"), c.name);
    EXPECT_EQ(Text(window, "Dialog/text"), std::string(c.name) + " text");
    EXPECT_EQ(Active(window, "Dialog/active"), c.active);
    EXPECT_EQ(Active(window, "Dialog/passive"), !c.active);
    if (c.active) {
      EXPECT_EQ(Text(window, "Dialog/active/cost"), c.cost);
    }
    for (size_t i = 0; i < c.bonus.size(); ++i) {
      const std::string row = "Dialog/passive/bonus" + std::to_string(i);
      // An empty text in the table stands for a hidden bonus row. "Calm" raises shoot by 10 and
      // nothing else, so just the first row shows.
      const bool raised = *c.bonus[i] != '\0';
      EXPECT_EQ(Active(window, row), raised) << i;
      if (raised) {
        EXPECT_EQ(Text(window, row), c.bonus[i]);
      }
      const auto* skill_row =
          window->Find("Dialog/passive/skill" + std::to_string(i))->GetComponent<TextUnit>();
      // A raised row is recognised by its colour, with full red and no blue. Comparing that with
      // `raised` also checks that the other rows are not marked.
      EXPECT_EQ(skill_row->GetColor().r == 1.0f && skill_row->GetColor().b == 0.0f, raised) << i;
    }
    // Looks for a back-key entry of this pop-up by its owner and name; null means none was
    // registered.
    EXPECT_EQ(BackButtonInterfaceClass::GetRegistered({detail, "OffForBackButton", {}}), nullptr);
    window->Find("Dialog/Close")->GetComponent<ButtonAction>()->Action();
    EXPECT_FALSE(window->activeSelf());
  }
  // Opened once more so that closing the tab, and not the pop-up's own button, has something to
  // hide.
  tap("slot0");
  tab->Close();
  EXPECT_FALSE(tab->GetSkillDetail()->gameObject()->activeSelf());
}

TEST_F(SkillScreens, TheSubSkillFrameShowsOnlyInVersionSix) {
  // Set before the tab is made, so the status view is built with the flag already off.
  CommonConfig::IS_VER6_MODE = false;
  // Rarity 14 is not below the sub skill's limit, so the frame's absence here comes from the
  // version flag and not from the card's rarity.
  CharaSkill* tab = ShowTab(14, {});
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(Active(tab->GetStatus()->gameObject(), "sub/frame"));
}

TEST_F(SkillScreens, TheEquipWindowsModesChangeTheFooterTheRowsAndTheEmptyText) {
  CharaSkill* tab = ShowTab(3, {601});
  ASSERT_NE(tab, nullptr);
  CharaSkillEquip* equip = OpenEquip(*tab);
  ASSERT_NE(equip, nullptr);
  engine::SceneObject* root = equip->gameObject();
  // No items are held yet, so the list is empty and its text has to name the current mode's
  // purpose.
  EXPECT_TRUE(equip->GetShown().empty());
  EXPECT_EQ(Text(root, "List/List/IfEmptyList/text_noItem"), "[No Skills to be equipped!]");
  // Equip mode clears the footer message; the fixture started with "hub text", so this proves that
  // a call was made.
  EXPECT_FALSE(footer_text.has_value());
  root->Find("Interface/mode_equip/btn_to_gold")->GetComponent<ButtonAction>()->Action();
  // BUY is the mode in which skill items are sold for gold, as its footer and empty text show.
  EXPECT_EQ(equip->GetMode(), MODE::BUY);
  EXPECT_EQ(footer_text, std::optional<std::string>(CharaSkillEquip::kSaleMessage));
  EXPECT_EQ(Text(root, "List/List/IfEmptyList/text_noItem"), "[No Skills to be sold!]");
  root->Find("Interface/mode_buy/btn_to_equip")->GetComponent<ButtonAction>()->Action();
  EXPECT_FALSE(footer_text.has_value());

  // Held items: the learned active skill shows the second button, the passive one its bonus.
  UserItemHolder::GetInstance()->SetItemNum(std::to_string(kActiveItem), 3, std::nullopt);
  UserItemHolder::GetInstance()->SetItemNum(std::to_string(kPassiveItem), 1, std::nullopt);
  // The held counts changed behind the window's back, so the list has to be rebuilt before its
  // rows are read.
  equip->UpdateData();
  ASSERT_EQ(equip->GetShown().size(), 2u);
  EXPECT_FALSE(Active(root, "List/List/IfEmptyList"));
  for (const auto& row : equip->GetRows()) {
    const engine::SceneObject* r = row->gameObject();
    // Rows are told apart by item id, so the test does not depend on their order in the list.
    if (row->GetItem()->_item_id == kActiveItem) {
      EXPECT_EQ(Text(r, "text_name"), "Blast \u00D73");
      // Skill 601 is already learned by this card, so its row swaps the equip button for the
      // "equipped" one. It can still be sold, as one piece is worth 1500 gold.
      EXPECT_FALSE(Active(r, "equip/btn_equip"));
      EXPECT_TRUE(Active(r, "equip/btn_equipped"));
      EXPECT_FALSE(Active(r, "status_back"));
      EXPECT_FALSE(row->SellButton()->_invalid_flg);
    } else {
      EXPECT_TRUE(Active(r, "equip/btn_equip"));
      EXPECT_FALSE(Active(r, "equip/btn_equipped"));
      EXPECT_TRUE(Active(r, "status_back"));
      EXPECT_EQ(Text(r, "status_back/p0"), "+10");
      EXPECT_FALSE(Active(r, "status_back/p1"));
      EXPECT_FALSE(Active(r, "text_cost"));
      EXPECT_TRUE(row->SellButton()->_invalid_flg) << "worth no gold";
    }
  }
  // The status panel's row of the slot being replaced pulses; the other rows keep their colour.
  ASSERT_NE(equip->GetReplacedRow(), nullptr);
  // On a learned record `_man_id` holds the record's number, 70 here, and not the card's id 101.
  EXPECT_EQ(equip->GetReplacedRow()->CharaSkillData()->_man_id, 70);
  auto back_of = [root](const std::string& slot) {
    return root->Find("status_info/info/skill/" + slot + "/unit/back")
        ->GetComponent<engine::SpriteRenderer>()
        ->color();
  };
  // Taken from slot 1, which does not pulse, as the colour that both rows are compared with after
  // two frames.
  const engine::Color base = back_of("slot1");
  h.Step(2);
  EXPECT_LT(back_of("slot0").a, base.a);
  EXPECT_EQ(back_of("slot1").a, base.a);
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("chara_skill_equip"), "");
}

// The equip window's status panel opens on the skills page and its page button steps through
// the pages it has (the fans page never shows); a later opening starts on the skills page again.
TEST_F(SkillScreens, TheEquipWindowsStatusPanelTurnsItsPages) {
  // The pages are read from the panel inside the equip window, so the window has to be open and
  // loaded first.
  CharaSkill* tab = ShowTab(3, {601});
  ASSERT_NE(tab, nullptr);
  CharaSkillEquip* equip = OpenEquip(*tab);
  ASSERT_NE(equip, nullptr);
  engine::SceneObject* panel = equip->gameObject()->Find("status_info");
  ASSERT_NE(panel, nullptr);
  auto* info = panel->GetComponent<CharaStatusInfo>();
  auto* next = panel->Find("btn_switch")->GetComponent<ButtonAction>();
  ASSERT_TRUE(info && next);
  EXPECT_TRUE(next->gameObject()->activeInHierarchy());
  std::vector<int32_t> pages{info->CurrentPage()};
  for (int press = 0; press < 5; ++press) {
    next->Action();
    pages.push_back(info->CurrentPage());
  }
  // The opening page is entry one, followed by five presses. From 1 the button goes to 3, passing
  // over 2, then 4 and 5, wraps to 0 and comes back to 1.
  EXPECT_EQ(pages, (std::vector<int32_t>{1, 3, 4, 5, 0, 1}));
  // One more press leaves the skills page for page 3. Without it, the check after reopening could
  // not tell a reset from a page that had simply stayed.
  next->Action();
  EXPECT_TRUE(Active(panel, "info/record"));
  EXPECT_FALSE(Active(panel, "info/skill"));
  // Goes back to the status view and opens the window again; the same panel must now be on page 1.
  tab->SetStatus();
  tab->OpenEquipWindow(70);
  EXPECT_EQ(info->CurrentPage(), 1);
  EXPECT_TRUE(Active(panel, "info/skill"));
  h.ClearErrors();
}

TEST_F(SkillScreens, TheConfirmationShowsNoneBeforeForAnEmptySlot) {
  // Record 70 is empty and record 71 holds "Blast", so a single tab serves both forms of the
  // confirmation.
  CharaSkill* tab = ShowTab(3, {-1, 601});
  ASSERT_NE(tab, nullptr);
  CharaSkillEquip* equip = OpenEquip(*tab);
  ASSERT_NE(equip, nullptr);
  ConfirmCharaSkillEquip* confirm = equip->GetConfirmEquip();
  ASSERT_NE(confirm, nullptr);
  const auto item = ItemManager::GetItemData(kPassiveItem);
  // For the empty slot there is nothing to replace: "none" stands before the new skill and
  // "update" is hidden. For record 71 the old skill is named and "update" shows. The "after" side
  // reads "Calm" both times.
  for (int32_t record : {70, 71}) {
    confirm->Open(101, record, item);
    const engine::SceneObject* d = confirm->gameObject();
    const bool empty = record == 70;
    EXPECT_EQ(Active(d, "Dialog/before/none"), empty) << record;
    EXPECT_EQ(Active(d, "Dialog/before/set"), !empty) << record;
    EXPECT_EQ(Active(d, "Dialog/update"), !empty) << record;
    EXPECT_EQ(Text(d, "Dialog/after/text_name"), "Calm");
    if (!empty) {
      EXPECT_EQ(Text(d, "Dialog/before/set/text_name"), "Blast");
    }
    // Closed before the next round, so each opening starts from a closed dialog.
    confirm->Off();
  }
}

TEST_F(SkillScreens, TheSaleCountStaysWithinTheHeldItemsAndPricesTheGold) {
  CharaSkill* tab = ShowTab(3, {601});
  ASSERT_NE(tab, nullptr);
  CharaSkillEquip* equip = OpenEquip(*tab);
  ASSERT_NE(equip, nullptr);
  // Three held pieces set the upper end of the sale count; the lower end stays at 1.
  UserItemHolder::GetInstance()->SetItemNum(std::to_string(kActiveItem), 3, std::nullopt);
  equip->UpdateData();
  // Sales are made from this mode, and the row's sell button then opens the dialog for that row's
  // item.
  equip->SetMode(MODE::BUY);
  ASSERT_EQ(equip->GetRows().size(), 1u);
  equip->GetRows()[0]->SellButton()->Action();
  ConfirmCharaSkillBuy* sale = equip->GetConfirmBuy();
  ASSERT_NE(sale, nullptr);
  EXPECT_TRUE(sale->IsActive());
  EXPECT_EQ(sale->GetBuyNum(), 1) << "the count starts at 1";
  PlusMinusBehaviour2* stepper = sale->Counter()->Stepper();
  ASSERT_NE(stepper, nullptr);
  EXPECT_EQ(stepper->MinVal(), 1);
  EXPECT_EQ(stepper->MaxVal(), 3);
  // Moves the counter itself, to check that the dialog's own count follows it.
  sale->Counter()->SetConvert(2);
  EXPECT_EQ(sale->GetBuyNum(), 2);
  const engine::SceneObject* d = sale->gameObject();
  // The remaining number is the held count less the chosen one: 3 held with 2 chosen leaves 1.
  EXPECT_EQ(Text(d, "Dialog/Dialog_sell_Quantity/skill/_dytext_item_num"),
            "(Remaining: 3 \u2192 <color=#FFDD00>1</color>)");
  // The skill item's picture lies on the dialog's panel, not under it.
  engine::SortingLayers layers;
  // Pairs compare by the sorting layer first and by the order within it second, so the check holds
  // whichever of the two lifts the picture above the panel.
  const auto rank = [&layers](const engine::SceneObject* obj) {
    const auto* drawn = obj->GetComponent<engine::Drawable>();
    return std::pair(layers.Order(drawn->sortingLayerName()), drawn->sortingOrder());
  };
  EXPECT_GT(rank(d->Find("Dialog/Dialog_sell_Quantity/skill_to_gold_detail/love_nums/skill_icon")),
            rank(d->Find("Dialog")));
  // 7 is above the 3 held, so the count stops at 3; the call still returns true.
  EXPECT_TRUE(sale->UpdateNum(7));
  EXPECT_EQ(sale->GetBuyNum(), 3) << "clamped to the held count";
  // Back to 2 before the next step, as the gold below is worked out from this count.
  sale->UpdateNum(2);
  d->Find("Dialog/Dialog_sell_Quantity/btn_next")->GetComponent<ButtonAction>()->Action();
  EXPECT_TRUE(Active(d, "Dialog/confirm"));
  EXPECT_FALSE(Active(d, "Dialog/Dialog_sell_Quantity"));
  // 2 pieces at 1500 gold each give 3000, shown with a thousands separator. With one kind of item
  // the line and the total agree, and the second line stays hidden.
  EXPECT_EQ(Text(d, "Dialog/confirm/line0/_dytext_gold"), "3,000");
  EXPECT_EQ(Text(d, "Dialog/confirm/total/text"), "3,000");
  EXPECT_FALSE(Active(d, "Dialog/confirm/line1"));
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  // Several frames pass before the picture is taken, so it shows the dialog after the change of
  // page.
  h.Step(12);
  EXPECT_NE(shot.Save("chara_skill_sale"), "");
}

// Runs the equip and sale dialogs against a loopback server, so the tests can read the form that
// was sent and choose the reply.
class SkillRequests : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    PublishMasters();
    RegisterCharaDetailComponents();
    // The token reply is set up before any request is made, since the requests need one.
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    // The card's single record, 70, is an empty slot for the equip test to fill.
    PutCard(3, {-1});
    tab = engine::Instantiate(CharaSkill::TEMPLATE)->GetComponent<CharaSkill>();
    tab->Init(nullptr, {});
    tab->Setup(101);
    tab->OpenEquipWindow(70);
    equip = tab->GetEquip();
    ASSERT_NE(equip, nullptr);
    ASSERT_TRUE(StepUntil([this] { return equip->IsLoaded(); }));
    // Given once the window has loaded, followed by a refresh, so that the first opening does not
    // ask the server for the items' pictures.
    UserItemHolder::GetInstance()->SetItemNum(std::to_string(kActiveItem), 2, std::nullopt);
    equip->UpdateData();
  }
  void TearDown() override {
    // Masters and cards are process-wide, so they are cleared here before the base class shuts
    // down its part.
    GameLib::MasterTables::Instance().Clear();
    GameLib::GameMgr::FreeInstance();
    RoadTest::TearDown();
  }
  // Plain pointers to components on scene objects; the fixture does not own them.
  CharaSkill* tab = nullptr;
  CharaSkillEquip* equip = nullptr;
};

TEST_F(SkillRequests, EquipSendsTheHeroineIdAndReturnsToTheStatusView) {
  ASSERT_NE(equip, nullptr);
  const char* path = "/web/chara/exe_chara_skill_equip.php";
  server.Answer(path, R"({"res_code":0})");
  ConfirmCharaSkillEquip* confirm = equip->GetConfirmEquip();
  confirm->Open(101, 70, ItemManager::GetItemData(kActiveItem));
  confirm->gameObject()->Find("Dialog/btn_equip")->GetComponent<ButtonAction>()->Action();
  // Calls the request directly while the first is still running. The single recorded call below
  // shows that it was dropped and not queued.
  confirm->ExeSkillEquip(101, 70, kActiveItem);  // a second press while it runs
  ASSERT_TRUE(StepUntil([&] { return !confirm->IsLoading(); }));
  const auto calls = server.Calls(path);
  ASSERT_EQ(calls.size(), 1u);
  // The dialog is opened with card id 101, but the form carries the heroine's id 3001, which has
  // to be looked up from the held card.
  EXPECT_EQ(calls[0].Field("chara_id"), "3001");
  EXPECT_EQ(calls[0].Field("skill_man_id"), "70");
  EXPECT_EQ(calls[0].Field("item_id"), std::to_string(kActiveItem));
  // Success closes the confirmation and the equip window together and brings the status view back.
  EXPECT_FALSE(confirm->IsActive());
  EXPECT_TRUE(tab->GetStatus()->gameObject()->activeSelf());
  EXPECT_FALSE(equip->gameObject()->activeSelf());
}

TEST_F(SkillRequests, ARefusedSaleClosesTheDialogAndShowsTheServersMessage) {
  ASSERT_NE(equip, nullptr);
  const char* path = "/web/chara/exe_chara_skill_buy.php";
  // The refusal arrives in a reply whose "res_code" is 0, so the sale has to look at "error" as
  // well. The message key must keep this exact spelling for the text to reach the window.
  server.Answer(path, R"({"res_code":0,"error":"3","error_messsage":"Not now"})");
  equip->SetMode(MODE::BUY);
  ASSERT_EQ(equip->GetRows().size(), 1u);
  equip->GetRows()[0]->SellButton()->Action();
  ConfirmCharaSkillBuy* sale = equip->GetConfirmBuy();
  ASSERT_NE(sale, nullptr);
  sale->Counter()->SetConvert(2);
  // Moves from choosing the count to the confirmation; ExeBuy then sends the request, with the
  // count of 2 chosen above.
  sale->ExeConfirm();
  sale->ExeBuy();
  ASSERT_TRUE(StepUntil([&] { return !sale->IsLoading(); }));
  const auto calls = server.Calls(path);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("item_id"), std::to_string(kActiveItem));
  EXPECT_EQ(calls[0].Field("num"), "2");
  // After a refusal the dialog closes at once, with no effect, and the tab's error window carries
  // the server's text.
  EXPECT_FALSE(sale->IsActive());
  ASSERT_NE(tab->GetError(), nullptr);
  EXPECT_TRUE(tab->GetError()->gameObject()->activeSelf());
  EXPECT_EQ(Text(tab->GetError()->gameObject(), "Window/Message"), "Not now");

  // "error" 0 with a message is a success: the effect plays and no message shows.
  tab->GetError()->Hide();
  server.Answer(path, R"({"res_code":0,"error":"0","error_messsage":"ignored"})");
  equip->GetRows()[0]->SellButton()->Action();
  sale->ExeConfirm();
  sale->ExeBuy();
  ASSERT_TRUE(StepUntil([&] { return !sale->IsLoading(); }));
  // Two frames after the reply the request is over but the dialog is still up, which tells a
  // running effect from a dialog closed straight away.
  h.Step(2);
  EXPECT_TRUE(sale->IsActive()) << "the dialog stays while its effect plays";
  EXPECT_TRUE(sale->gameObject()->Find("Dialog/effect")->activeSelf());
  // No button is pressed here: the dialog must close by itself when the effect ends.
  ASSERT_TRUE(StepUntil([&] { return !sale->IsActive(); })) << "the effect's end closes it";
  EXPECT_FALSE(tab->GetError()->gameObject()->activeSelf());
}

}  // namespace
