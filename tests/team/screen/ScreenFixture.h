// The team-edit screen on the headless harness: sample cards, formations and decks in a deck
// editor, the screen's template, and a host that forwards the editor's view calls to the
// screen the way the scene does.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "team/TeamComponents.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamBehaviour.h"
#include "team/screen/TeamScreen.h"
#include "team/screen/layout/TeamScreenLayout.h"
#include "team/screen/rows/AutoEditListDetail.h"
#include "team/screen/rows/FormationListDetail.h"
#include "team/screen/rows/TeamCharaListDetail.h"
#include "tests/support/Harness.h"
#include "tests/team/edit/EditFixture.h"

namespace screentest {

// The host as the scene would implement it: the editor's view calls go to the screen.
class TestHost : public Team::TeamScreenHost, public Team::TeamEditView {
 public:
  // Members are built in declaration order, not in the order of this list: `cards` stands above
  // `editor` below, so the editor receives a finished FakeCards. Keep that order. The second
  // argument makes this object the editor's view too, so what the editor asks of its view ends in
  // `Call`.
  TestHost() : editor(cards, this) {}

  // --- host ---
  Team::TeamDeckEditor& Editor() override { return editor; }
  void ShowDeckCopyPanel(bool shown) override { deck_copy_shown = shown; }
  void SetFooterMessage(const std::string& text) override { footer_message = text; }
  // The action is only stored; a test plays the footer tap by calling `footer_back()` itself. An
  // empty function means that the screen claims no way back of its own.
  void SetFooterBack(std::function<void()> action) override { footer_back = std::move(action); }
  bool IsTeamBtlBonusPhase() const override { return team_battle; }
  int32_t GetTeamBtlBonus(const StdChara::CharaDataEx& card) const override {
    // The answer doesn't depend on `team_battle`: the phase is a separate question, so a test can
    // keep the bonus table and switch only the phase.
    return Lookup(team_battle_bonus, card._man_id);
  }
  std::shared_ptr<const Deck2::FormationReleaseData::Table> GetFormationReleaseDataAry()
      const override {
    // Each call hands out a fresh copy, so a table a caller already holds doesn't change when a
    // test edits `release` later.
    return std::make_shared<Deck2::FormationReleaseData::Table>(release);
  }
  bool IsFormationReleased(int32_t formation_id) const override {
    // Independent of `release`: formation 16 has a release row there but no entry here, which is
    // what makes it locked.
    return released.count(formation_id) > 0;
  }
  int32_t GetEventPointBonus(const StdChara::CharaDataEx& card) const override {
    return Lookup(event_bonus, card._man_id);
  }
  bool IsEventPointShown() const override { return event_active; }
  bool IsNowExpedition() const override { return expedition_running; }
  void PlaySe(const char* se) override { sounds.emplace_back(se); }

  // --- the editor's view, forwarded as the scene does ---
  void ShowSelectedCharaDetail() override { Call(&Team::TeamScreen::ShowSelectedCharaDetail); }
  void HideRightCharaDetail() override { Call(&Team::TeamScreen::HideRightCharaDetail); }
  void UpdateCharaList() override { Call(&Team::TeamScreen::UpdateCharaList); }
  void UpdatePointTotals() override { Call(&Team::TeamScreen::UpdatePointTotals); }
  void SetSelectFormationBtnStat() override { Call(&Team::TeamScreen::SetSelectFormationBtnStat); }
  void EndPositionChgMode() override { Call(&Team::TeamScreen::EndPositionChgMode); }

  std::shared_ptr<edittest::FakeCards> cards = std::make_shared<edittest::FakeCards>();
  Team::TeamDeckEditor editor;
  // Not owned. It is null until `Start` has built the screen, and the fixture's `TearDown` clears
  // it before the screen is destroyed.
  Team::TeamScreen* screen = nullptr;
  bool deck_copy_shown = false;
  std::string footer_message;
  std::function<void()> footer_back;
  bool team_battle = false;
  std::map<int32_t, int32_t> team_battle_bonus;
  Deck2::FormationReleaseData::Table release;
  std::set<int32_t> released;
  std::map<int32_t, int32_t> event_bonus;
  bool event_active = false;
  bool expedition_running = false;
  std::vector<std::string> sounds;

 private:
  static int32_t Lookup(const std::map<int32_t, int32_t>& table, int32_t man_id) {
    const auto it = table.find(man_id);
    // A card without an entry has a bonus of 0, so tests list only the cards that get one.
    return it == table.end() ? 0 : it->second;
  }
  void Call(void (Team::TeamScreen::*method)()) {
    // The editor lives longer than the screen: it already takes its decks in `SetUp`, before any
    // screen exists. View calls made at such times are dropped here instead of going through a
    // null pointer.
    if (screen) (screen->*method)();
  }
};

// Two of the three plain integers are easy to swap: `Release(16, 30, 3)` is formation 16 with
// owner level 30 and sort value 3. The row comes back as const, so a test changes a release by
// replacing its entry.
inline std::shared_ptr<const Deck2::FormationReleaseData> Release(int32_t id, int32_t owner_lv,
                                                                  int32_t sort) {
  auto row = std::make_shared<Deck2::FormationReleaseData>();
  row->_formation_id = id;
  row->_owner_lv = owner_lv;
  row->_sort = sort;
  return row;
}

// A test base that owns the harness.
class HarnessTest : public ::testing::Test {
 protected:
  // As a base-class member the harness is built before the fixture's own members and destroyed
  // after them.
  testsupport::Harness h;
};

// Cards 101..118 (names "Card 101" ...), deck 1: 101..111 as starters on 4-4-2, bench 112 and
// 113; formations 1 (4-4-2), 2 (3-4-3) and 16 (locked). `Base` provides the harness `h`.
template <class Base>
class ScreenFixture : public Base {
 protected:
  // Fills the host with data but builds no screen, so a test can still set bonuses, phases or card
  // states before it calls `Start`.
  void SetUp() override {
    Base::SetUp();
    // `Base` is a template parameter, so a plain `h` wouldn't be looked up in it; `this->h` is
    // needed once here, and again inside the lambda.
    auto& h = this->h;
    h.MakeScene("team_edit", [this] { camera = this->h.MakeCamera(); });
    for (int32_t id = 101; id <= 118; ++id) {
      // The shoot value equals the id, so no two cards tie on it and 118 is the highest. Cards are
      // added in id order, which puts card `id` at index `id - 101`: `cards[15]` is 116.
      auto card = edittest::MakeCard({.man_id = id, .shoot = id, .aptitude = 1});
      auto master = std::make_shared<CharaDataM>();
      master->_name = "Card " + std::to_string(id);
      card->_charaDataM = master;
      host.cards->cards.push_back(card);
    }
    host.cards->formations[1] = edittest::MakeFormation(1, edittest::k442, "4-4-2");
    host.cards->formations[2] = edittest::MakeFormation(2, edittest::k343, "3-4-3");
    host.cards->formations[16] = edittest::MakeFormation(16, edittest::k343, "4-3-3B");
    // The sort values 2, 1 and 3 differ from the id order on purpose of neither list: by `_sort`
    // formation 2 comes before 1.
    host.release = {{1, Release(1, 1, 2)}, {2, Release(2, 10, 1)}, {16, Release(16, 30, 3)}};
    host.released = {1, 2};
    Deck2::DeckTable decks;
    std::vector<int32_t> members;
    for (int32_t id = 101; id <= 111; ++id) members.push_back(id);
    // -1 marks an empty place. The deck takes 13 of the 18 cards, which leaves 114 to 118 outside
    // it.
    decks[1] = edittest::MakeDeck(1, 1, members, {112, 113, -1, -1, -1, -1, -1});
    decks[1].SetFormationData(host.cards->formations[1]);
    // Deck 2 has all its 11 starter and 7 bench places empty, so a test that selects it can see a
    // rule fill them.
    decks[2] = edittest::MakeDeck(2, 2, std::vector<int32_t>(11, -1), std::vector<int32_t>(7, -1));
    decks[2].SetFormationData(host.cards->formations[2]);
    host.editor.GetData(decks);
  }

  // Builds the screen and starts it with the eight auto-edit rows.
  void Start() {
    Team::RegisterTeamComponents();
    // The scene's main camera leaves the lists and pop-ups to their own cameras.
    camera->SetCullingMask(camera->cullingMask() & ~engine::Layers::GetMask({"List", "Dialog"}));
    layout = Team::InstantiateTeamScreen();
    ASSERT_NE(layout.root, nullptr);
    runner = layout.root->AddComponent<engine::Component>();
    screen = std::make_unique<Team::TeamScreen>(host, layout.parts, runner);
    // From here on the editor's view calls reach the screen. This comes before `StartScene`, so
    // changes made during the start are not dropped.
    host.screen = screen.get();
    screen->Lists().SetupSort();
    Team::AutoEditMaster::Rows rows;
    for (int32_t id = 1; id <= 8; ++id)
      rows.push_back(
          Dict{{"edit_id", id}, {"name", "rule"}, {"text_info", "Rule " + std::to_string(id)}});
    screen->StartScene(rows);
    screen->ShowAutoDeckMode();
    this->h.Step(2);
  }

  void TearDown() override {
    // The order matters: first the editor loses its way to the screen, then the screen goes while
    // the scene objects it was given still exist, and only then does the base clean up.
    host.screen = nullptr;
    screen.reset();
    Base::TearDown();
  }

  // Returns a copy, so a line-up read before an edit stays as it was. Empty places appear as -1.
  std::vector<int32_t> Starters() const { return *host.editor.GetSelectDeck()->_member_list; }
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> ids;
    for (const auto& row : screen->Lists().CharaRows()) ids.push_back(row._chara_data->_man_id);
    return ids;
  }
  // Taps the centre of an active object's collider through the highest camera showing it.
  void TapObject(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(obj->activeInHierarchy()) << obj->Path();
    auto* collider = obj->GetComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr) << obj->Path();
    const auto cams = engine::Camera::AllCameras();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
      // The list is walked from its end, and the first camera whose mask includes the object's
      // layer takes the tap. That is why `Start` removes the list and dialog layers from the main
      // camera: a row's position must be worked out with its own list's camera.
      if (!(*it)->SeesLayer(obj->layer())) continue;
      // The collider's bounds give only x and y, so the depth comes from the object.
      const engine::Vec3 screen_pos =
          (*it)->WorldToScreen(engine::Vec3(collider->bounds().center(), obj->position().z));
      this->h.TapAtScreen(screen_pos.xy());
      return;
    }
    ADD_FAILURE() << "no camera shows " << obj->Path();
  }
  // The shown row (of a list's content) whose component answers `match`.
  template <class Row, class Match>
  engine::SceneObject* FindRow(const Team::TeamEditLists::ListParts& parts, Match match) const {
    // The rows are siblings of `parts.list` under one parent. Children without a `Row` component
    // and rows that are switched off are skipped, and `detail` is checked before `match` uses it.
    // With no match the result is null, which callers must check.
    for (engine::SceneObject* row : parts.list->GetParent()->children()) {
      auto* detail = row->GetComponent<Row>();
      if (row->activeSelf() && detail && match(*detail)) return row;
    }
    return nullptr;
  }
  engine::SceneObject* CharaRow(int32_t man_id) const {
    return FindRow<Team::TeamCharaListDetail>(layout.parts.lists.chara, [man_id](auto& row) {
      // A shown row may have no card, so the pointer is tested before its id is read.
      return row.GetCharaData() && row.GetCharaData()->_man_id == man_id;
    });
  }
  engine::SceneObject* FormationRow(int32_t formation_id) const {
    return FindRow<Team::FormationListDetail>(
        layout.parts.lists.formation,
        [formation_id](auto& row) { return row.GetFormationId() == formation_id; });
  }
  engine::SceneObject* AutoEditRow(int32_t edit_id) const {
    return FindRow<Team::AutoEditListDetail>(
        layout.parts.lists.autoEdit, [edit_id](auto& row) { return row.GetEditId() == edit_id; });
  }

  engine::Camera* camera = nullptr;
  // Declared before `screen`, which is built on a reference to it, so the host is also destroyed
  // after the screen.
  TestHost host;
  Team::TeamScreenLayout layout;
  // Belongs to the layout's root object, not to the fixture.
  engine::Component* runner = nullptr;
  std::unique_ptr<Team::TeamScreen> screen;
};

using ScreenTest = ScreenFixture<HarnessTest>;

}  // namespace screentest
