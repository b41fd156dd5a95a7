// The list's pending favourite and house changes: what one run of the update request sends
// after a series of changes, and that the cards hold the values at once.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/detail/list/PendingCharaChanges.h"
#include "data/chara/CharaDataEx.h"

namespace {

// One change made in the list, either to the house or to the favourite mark of a card.
struct Change {
  int32_t man_id;
  bool house;  // else favourite
  int32_t value;
};

// The expected request fields. Each is a comma-separated list in which ids and values match by
// position, and an empty optional means that the field is missing altogether.
struct Sent {
  std::optional<std::string> favorite_id, favorite_val, house_id, house_val;
};

// Keeps a missing field apart from one with empty text, so the tests can tell that a group was
// left out.
std::optional<std::string> Field(const Dict& fields, const char* key) {
  const Value* value = fields.Find(key);
  return value ? std::optional<std::string>(value->ToText()) : std::nullopt;
}

class PendingChanges : public ::testing::Test {
 protected:
  void SetUp() override {
    // Card 1: mark 0, no house; card 2: mark 1, house 3.
    for (auto [id, favorite, house] : {std::tuple{1, 0, -1}, std::tuple{2, 1, 3}}) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_man_id = id;
      card->_favorite = favorite;
      card->_house_id = house;
      cards[id] = card;
    }
  }
  PendingCharaChanges Store() {
    // The store finds cards through this lookup and gets the fixture's own objects, so its changes
    // can be read in `cards`. An unknown id gives null, and the store must then ignore the change.
    return PendingCharaChanges([this](int32_t id) {
      const auto it = cards.find(id);
      return it == cards.end() ? nullptr : it->second;
    });
  }
  std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>> cards;
};

TEST_F(PendingChanges, EachSeriesSendsOnlyWhatDiffersFromBeforeTheFirstChange) {
  struct Case {
    const char* name;
    std::vector<Change> changes;
    std::optional<Sent> sent;  // none: nothing to send
  };
  // In the two-card case card 2 is changed first, yet the ids go out as "1,2". Card 1 was set to 2
  // and then to 1, so its last value gives "1,0". A mark set to 1 and back to 0 equals its
  // starting value and sends nothing.
  const std::vector<Case> cases = {
      {"no change", {}, std::nullopt},
      {"a mark set and taken back", {{1, false, 1}, {1, false, 0}}, std::nullopt},
      {"a house left and chosen again", {{2, true, -1}, {2, true, 3}}, std::nullopt},
      {"one mark", {{1, false, 1}}, Sent{"1", "1", std::nullopt, std::nullopt}},
      {"house then mark removed on one card",
       {{2, true, 0}, {2, false, 0}},
       Sent{"2", "0", "2", "0"}},
      {"two cards in card id order, last value wins",
       {{2, false, 0}, {1, false, 2}, {1, false, 1}, {1, true, 4}},
       Sent{"1,2", "1,0", "1", "4"}},
      {"a card not owned is ignored", {{9, false, 1}}, std::nullopt},
  };
  for (const Case& c : cases) {
    // Runs the setup again, because changes are written straight into the cards. Fresh cards under
    // the same ids replace those the previous case altered.
    SetUp();
    PendingCharaChanges store = Store();
    for (const Change& change : c.changes) {
      if (change.house) {
        store.ChangeHouse(change.man_id, change.value);
      } else {
        store.ChangeFavorite(change.man_id, change.value);
      }
    }
    const std::optional<Dict> fields = store.BuildFields();
    // This check must end the test on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(fields.has_value(), c.sent.has_value()) << c.name;
    if (!fields) continue;
    EXPECT_EQ(Field(*fields, "favorite_id"), c.sent->favorite_id) << c.name;
    EXPECT_EQ(Field(*fields, "favorite_val"), c.sent->favorite_val) << c.name;
    EXPECT_EQ(Field(*fields, "house_id"), c.sent->house_id) << c.name;
    EXPECT_EQ(Field(*fields, "house_val"), c.sent->house_val) << c.name;
    EXPECT_EQ(Field(*fields, "req_update_chara"), "0") << c.name;
    // Field order: favourites, houses, the update flag last.
    EXPECT_EQ(std::prev(fields->end())->first, "req_update_chara") << c.name;
  }
}

TEST_F(PendingChanges, CardsHoldTheValuesAtOnceAndAClearedStoreSendsNothing) {
  PendingCharaChanges store = Store();
  EXPECT_TRUE(store.ChangeHouse(1, 5));
  EXPECT_TRUE(store.ChangeFavorite(2, 0));
  EXPECT_EQ(cards[1]->_house_id, 5);
  EXPECT_EQ(cards[2]->_favorite, 0);
  EXPECT_TRUE(store.IsUpdate(1));
  EXPECT_TRUE(store.IsUpdate(2));
  // Card 7 is not owned: the change reports false and leaves no pending entry behind.
  EXPECT_FALSE(store.ChangeFavorite(7, 1));
  EXPECT_FALSE(store.IsUpdate(7));
  store.Clear();
  EXPECT_FALSE(store.BuildFields().has_value());
  // After the clear, the values now are the new "before".
  store.ChangeHouse(1, 5);
  // House 5 was already set before the clear, so choosing it again is no difference. Measured
  // against the original "no house", it would have been sent.
  EXPECT_FALSE(store.BuildFields().has_value());
}

}  // namespace
