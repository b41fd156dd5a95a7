// Every template the client ships loads with the component types the app registers, and the
// objects its scene looks up by path are there with the parts it expects of them.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/DebugTools.h"
#include "app/scenes/HomeScene.h"
#include "chara/detail/hub/HubNavi.h"
#include "core/game/GameMgr.h"
#include "display/icon/ObjectIcon.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumberDisp.h"
#include "display/widget/NumericObj.h"
#include "display/widget/RarityEmblem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/TextLabel.h"
#include "engine/text/Utf8.h"
#include "foundation/component/FoundationComponents.h"
#include "home/HomeComponents.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuOther.h"
#include "home/menu/MenuOwnerInfo.h"
#include "home/menu/MenuVer5.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/commands/ActionSelectLayout.h"
#include "match/presentation/commands/LeagueCommand.h"
#include "match/presentation/halftime/LeagueHalfTime2.h"
#include "match/presentation/hud/BattleUI.h"
#include "match/presentation/hud/SkillListPanel.h"
#include "match/presentation/hud/SkillUI.h"
#include "match/presentation/hud/TeamListPanel.h"
#include "match/presentation/setpiece/GoalScorePanel.h"
#include "match/presentation/setpiece/PKDialog.h"
#include "match/presentation/substitution/MemberChangeBenchUnit.h"
#include "match/presentation/substitution/MemberChangeUnit.h"
#include "match/presentation/substitution/MemberChangeWindow.h"
#include "match/presentation/view/MatchScreen.h"
#include "match/presentation/view/talk/MatchSpTalkStage.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "net/panel/ErrorPanelComponents.h"
#include "rewards/RewardsComponents.h"
#include "social_data/gauge/MotivationManager.h"
#include "team/TeamComponents.h"
#include "team/card/CharaDetailWindow.h"
#include "team/card/TeamCharaDetail.h"
#include "team/edit/board/BenchMember.h"
#include "team/edit/board/TeamCharaUnit.h"
#include "team/edit/board/TeamEditChange.h"
#include "team/edit/board/TeamSelectEdit.h"
#include "team/edit/scene/DeckCopyPanel.h"
#include "team/edit/scene/TeamSelectManager.h"
#include "team/screen/TeamBehaviour.h"
#include "team/screen/layout/TeamScreenLayout.h"
#include "team/screen/panels/EventSpPointManager.h"
#include "team/screen/rows/AutoEditListDetail.h"
#include "team/screen/rows/FormationListDetail.h"
#include "team/screen/rows/RemoveOtherConfirmWindow.h"
#include "team/screen/rows/TeamCharaListDetail.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListCamera.h"
#include "ui/scene/OnOffBehaviour.h"
#include "ui/text/ShippedFonts.h"
#include "ui/window/ConfirmBase.h"
#include "ui/window/DialogLayer.h"

namespace {

namespace fs = std::filesystem;

// Builds object trees from the shipped JSON templates and checks what a screen relies on: layout,
// draw order, tap areas, fonts and the paths looked up in code. Most tests walk
// ShippedTemplates(), instantiate each path, inspect the components below it and destroy the tree
// before the next one; the others load a few named templates, some standing side by side. The
// component types must be registered before the first load, which SetUp does. The harness supplies
// the engine and the error list that tests clear before a load and read after it. Many tests count
// what they examined, so a search that matches nothing fails.
class TemplateTable : public ::testing::Test {
 protected:
  // GoogleTest builds a fresh fixture for every test, so these registrations run again before each
  // test body. When one process runs several tests, every function called here has to bear being
  // called more than once.
  void SetUp() override {
    RegisterFoundationComponents();
    RegisterErrorPanelComponents();
    Team::RegisterTeamComponents();
    RegisterRewardsComponents();
    RegisterHomeComponents();
    LeagueGame2::RegisterMatchComponents();
  }
  // Built with the fixture, before SetUp runs, so it is already alive when the types are
  // registered and stays so until the test body is done.
  testsupport::Harness h;
};

// Every template file under resources/templates, as the path Instantiate takes.
std::vector<std::string> ShippedTemplates() {
  // The resources folder is fixed when the tests are built. If it does not exist, the directory
  // iterator below throws, so a wrong path shows up as a failing test and not as an empty list.
  const fs::path root = fs::path(PITCH_RESOURCES_DIR) / "templates";
  std::vector<std::string> paths;
  // The order in which a directory iterator visits entries is unspecified, so no test may depend
  // on which template comes first. Each one has to leave the world as it found it for the next.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The root and the extension are cut off: <root>/League/League2Select.json becomes
    // "League/League2Select", the form the tests pass to Instantiate.
    const std::string path = fs::relative(entry.path(), root).replace_extension().string();
    if (path == "Styles") continue;  // the shared styles are no template
    // The debug scenes' layouts need their types, which only a developer build links (their
    // own tests load them).
    if (path.starts_with("Prefabs/Debug/") && !app::HasDebugTools()) continue;
    paths.push_back(path);
  }
  return paths;
}

// This is the test that reports a template that gives no object. The other walks simply skip a
// null result, so one broken file fails here with its error text and does not fail every test at
// once.
TEST_F(TemplateTable, EveryShippedTemplateLoads) {
  const std::vector<std::string> paths = ShippedTemplates();
  // Without this floor an empty list would let the loop below pass with nothing checked. It is an
  // assertion that stops the test, as there is no use in going on with too few paths.
  ASSERT_GT(paths.size(), 40u);
  for (const std::string& path : paths) {
    // Errors gathered while an earlier template loaded would otherwise be blamed on this one.
    h.ClearErrors();
    engine::SceneObject* obj = engine::Instantiate(path);
    EXPECT_NE(obj, nullptr) << path << ": " << (h.errors().empty() ? "" : h.errors().front());
    // An object can come back and still have logged errors, so both are checked. The text after <<
    // is evaluated only when the expectation fails, which means front() is reached only with at
    // least one error in the list.
    EXPECT_TRUE(h.errors().empty()) << path << ": " << h.errors().front();
    // No frame is stepped between templates, so the tree is removed at once. Left standing, it
    // would share the world with the next template's objects.
    if (obj) engine::DestroyImmediate(obj);
  }
}

// The emblems past the seventh are copies of the first with their "img" picture swapped, so an
// emblem drawn as a label would show the first rarity's text for every higher one.
TEST_F(TemplateTable, EveryRarityEmblemIsAPicture) {
  // Counts only emblems whose marks are really checked, not the ones skipped below, so the floor
  // at the end speaks for work done.
  int emblems = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    // The argument true takes in components on inactive objects as well; many windows are switched
    // off in their template and would be missed without it.
    for (RarityEmblem* emblem : obj->GetComponentsInChildren<RarityEmblem>(true)) {
      // An emblem under an inactive object wakes (and finds its marks) once shown.
      for (engine::SceneObject* o = emblem->gameObject(); o; o = o->parent()) o->SetActive(true);
      if (!emblem->emblem(0)) continue;  // one that a screen fills in code
      ++emblems;
      // Seven marks are enough: the higher ones are copied from the first, so a fault in their
      // kind of drawing would already show at index 0.
      for (int32_t index = 0; index < 7; ++index) {
        engine::SceneObject* mark = emblem->emblem(index);
        // A missing mark ends the whole test, not just this template, because the next line goes
        // through the pointer.
        ASSERT_NE(mark, nullptr) << path << ": emblem " << index;
        // A child named "img" is not sufficient. One that carries a text label and no sprite
        // renderer has the right name but fails here.
        engine::SceneObject* img = mark->Find("img");
        EXPECT_TRUE(img && img->GetComponent<engine::SpriteRenderer>())
            << path << ": " << mark->Path() << " has no picture";
      }
    }
    engine::DestroyImmediate(obj);
  }
  EXPECT_GT(emblems, 3);
}

// Compares two boxes in x and y only; depth plays no part. The comparisons are strict, so boxes
// that merely share an edge do not overlap: with x from 0 to 1 and x from 1 to 2, the test 1 < 1
// is false.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y &&
         b.min().y < a.max().y;
}

// Walks up the parents from obj. The walk starts at obj itself, so an object counts as below
// itself, and a null obj gives false.
bool IsBelow(const engine::SceneObject* obj, const engine::SceneObject* ancestor) {
  for (; obj; obj = obj->parent())
    if (obj == ancestor) return true;
  return false;
}

// A rarity mark set beside a heroine's name and numbers covers none of them: every text of the
// mark's row, given a name where the screen fills one in, stays clear of the mark.
TEST_F(TemplateTable, EveryRarityMarkKeepsClearOfItsRowsTexts) {
  // Never mentioned again by name, but it has to live through the whole test for what it sets up
  // on the engine. The two tests that compare measured label sizes both hold one.
  testsupport::Screenshot fonts(h.engine());
  int marks = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    for (RarityEmblem* emblem : obj->GetComponentsInChildren<RarityEmblem>(true)) {
      // Wakes the emblem as in the test above. Without it emblem(0) could still be empty for an
      // emblem in a hidden window, and the mark would be skipped unchecked.
      for (engine::SceneObject* o = emblem->gameObject(); o; o = o->parent()) o->SetActive(true);
      engine::SceneObject* mark = emblem->emblem(0);
      engine::SceneObject* img = mark ? mark->Find("img") : nullptr;
      const auto* picture = img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
      // Each step above passes a null along, so one check here covers an emblem without marks, a
      // mark without "img" and an "img" that is no sprite. A renderer without a sprite has no
      // picture to compare either.
      if (!picture || !picture->sprite()) continue;
      ++marks;
      const engine::Bounds covered = picture->bounds();
      // Only the emblem's direct parent is taken as its row, so texts higher up in the template
      // are not compared with the mark.
      engine::SceneObject* row = emblem->gameObject()->parent();
      for (engine::TextLabel* label : row->GetComponentsInChildren<engine::TextLabel>(true)) {
        // Texts belonging to the emblem itself may lie on its mark; only its neighbours have to
        // keep clear.
        if (IsBelow(label->gameObject(), emblem->gameObject())) continue;
        // A label that the template leaves empty would take up no width and pass wherever it
        // stands. The sample name gives it a plausible extent, and it must be set before the
        // bounds are read. Labels with a text of their own keep it.
        if (label->text().empty()) label->SetText("Hoshino");
        EXPECT_FALSE(Overlap(covered, label->bounds()))
            << path << ": " << emblem->gameObject()->Path() << " covers "
            << label->gameObject()->Path();
      }
    }
    engine::DestroyImmediate(obj);
  }
  EXPECT_GT(marks, 3);
}

// The widest digit picture of a place, in world units; 0 for a place of pictures.
float WidestDigit(const engine::SceneObject& place) {
  // Stays 0 when no child carries a label, which is how the caller recognises a place that is
  // drawn with pictures.
  float widest = 0;
  for (const engine::SceneObject* digit : place.children())
    if (const auto* label = digit->GetComponent<engine::TextLabel>())
      widest = std::max(widest, label->measuredSize().x * std::fabs(digit->lossyScale().x));
  return widest;
}

// Calls f on the object first and then on everything below it, active or not. The recursion runs
// directly over the child lists, so a callback that adds or moves objects can upset the walk.
// LeaguePopUpsTakeTheTapsOfTheFooterTheyDim therefore only collects objects in its callback and
// changes them afterwards.
void ForEachObject(engine::SceneObject* obj, const std::function<void(engine::SceneObject&)>& f) {
  f(*obj);
  for (engine::SceneObject* child : obj->children()) ForEachObject(child, f);
}

// A number drawn by digit places reads as one word: each place sits one digit beside the next,
// neither gapped ("2 0 0 0") nor overlapping, whatever font size the sheet's user gives.
TEST_F(TemplateTable, EveryDigitSheetSetsItsPlacesOneDigitApart) {
  // Held for the whole test because WidestDigit measures labels, as the rarity mark test does.
  testsupport::Screenshot fonts(h.engine());
  int sheets = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    // Places "1" and "10" of digit labels "0" to "9", whether the template or the code that
    // shows them adds the number component.
    ForEachObject(obj, [&](engine::SceneObject& number) {
      const engine::SceneObject* ones = number.Find("1");
      const engine::SceneObject* tens = number.Find("10");
      // An object named "1" alone proves little, so it must also hold a child "0" before it is
      // taken for a digit place. The result is 0 when that is not so, or when the digits are
      // pictures and not labels.
      const float digit = ones && ones->Find("0") ? WidestDigit(*ones) : 0;
      // This leaves only the callback, and the walk goes on with the next object. A number with a
      // single place has no step to measure.
      if (!tens || digit <= 0) return;
      ++sheets;
      // World positions are used, like the scaled digit width, so both sides of the comparison are
      // in the same units whatever scale the parents have. The absolute value lets the tens stand
      // on either side.
      const float step = std::fabs(ones->position().x - tens->position().x);
      // The step may lie between 95 and 120 percent of the widest digit. For a digit 0.20 wide
      // that is 0.19 to 0.24: a smaller step makes the digits run into each other, a larger one
      // tears the number apart.
      EXPECT_GE(step, digit * 0.95f) << path << ": " << number.Path();
      EXPECT_LE(step, digit * 1.2f) << path << ": " << number.Path();
    });
    engine::DestroyImmediate(obj);
  }
  EXPECT_GT(sheets, 3);
}

// Every picture and text of a template names a sorting layer the draw pass has: an unknown one
// is drawn on "Default", under the windows it belongs to.
TEST_F(TemplateTable, EveryPieceNamesASortingLayerThatExists) {
  // Built the same way as the table that DrawnAfter ranks by, so a name accepted here is one that
  // the draw order tests below can place too. It is only read, so one table serves all templates.
  const engine::SortingLayers layers;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    // Asking for the common base type covers sprites and text labels in one pass, hidden ones
    // included.
    for (const engine::Drawable* piece : obj->GetComponentsInChildren<engine::Drawable>(true))
      EXPECT_TRUE(layers.Exists(piece->sortingLayerName()))
          << path << ": " << piece->gameObject()->Path() << " '" << piece->sortingLayerName()
          << "'";
    engine::DestroyImmediate(obj);
  }
}

// A hearts counter's back plate is its information button, which opens the breakdown of free
// and paid hearts: without it no screen offers the breakdown.
TEST_F(TemplateTable, EveryHeartsCounterHasItsInformationButton) {
  int counters = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    for (NumberDisp* counter : obj->GetComponentsInChildren<NumberDisp>(true)) {
      // The same component shows other kinds of number as well; only the hearts kind has the
      // breakdown.
      if (counter->_type != NumberDisp::DispType::HEART) continue;
      ++counters;
      // Adds the template and the object's path to every failure in this round, which the bare
      // assertions below would not name themselves.
      SCOPED_TRACE(path + ": " + counter->gameObject()->Path());
      // A missing back plate and a plate without a button both end as a null button, so the one
      // assertion after this catches either. It must stop the test, since the button is used
      // further down.
      engine::SceneObject* back = counter->gameObject()->Find("own_heart_back");
      auto* button = back ? back->GetComponent<ButtonAction>() : nullptr;
      ASSERT_NE(button, nullptr);
      EXPECT_NE(back->GetComponent<engine::BoxCollider2D>(), nullptr);
      // Called by hand because this loop steps no frame. It has to come before the action list is
      // read: the template does not hold the action, the counter hands it over here.
      counter->Start();
      EXPECT_FALSE(button->_actionList.empty()) << "the counter gives the button its action";
    }
    engine::DestroyImmediate(obj);
  }
  EXPECT_GE(counters, 4);
}

// A dimmer laid over the whole screen under a window keeps taps off what it dims: without a
// collider, a tap through it reaches the dimmed screen's buttons while the window is up.
TEST_F(TemplateTable, EveryDimmerTakesTheTapsOfTheScreenItDims) {
  // Whether a tap reaches a point is judged through a camera, and a single template's tree need
  // not bring one.
  h.MakeCamera();
  int dimmers = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    ForEachObject(obj, [&](engine::SceneObject& dimmer) {
      // Dimmers have no component type to search for, so the two object names used for them pick
      // the candidates and the checks on colour and size below sort out the rest.
      if (dimmer.name() != "mask" && dimmer.name() != "shade") return;
      const auto* picture = dimmer.GetComponent<engine::SpriteRenderer>();
      // Only a picture that lets the screen show through is a dimmer. Alpha 1 is a solid
      // background and alpha 0 draws nothing, so both bounds are excluded, while 0.6 counts.
      if (!picture || picture->color().a >= 1.0f || picture->color().a <= 0.0f) return;
      const engine::Vec3 size = picture->bounds().size();
      // Picks pictures that cover about the whole screen, with some slack below its height of 6.4
      // units. A picture of 12 by 6.4 counts; a panel of 12 by 5 is no screen dimmer and is left
      // alone.
      if (size.x < 10.0f || size.y < 5.5f) return;
      ++dimmers;
      // Does not stop the test, so the window's buttons are still examined and later templates
      // still get their turn.
      EXPECT_NE(dimmer.GetComponent<engine::BoxCollider2D>(), nullptr)
          << path << ": " << dimmer.Path();
      // ...and none of the window's own buttons, which lie over it.
      for (engine::SceneObject* o = &dimmer; o; o = o->parent()) o->SetActive(true);
      // The dimmer's siblings are taken as the parts of the window it belongs to. The parents were
      // switched on just before, but the siblings keep their own state, so together with the
      // argument false below only buttons that would show with the window are asked.
      for (engine::SceneObject* piece : dimmer.parent()->children()) {
        if (piece == &dimmer) continue;
        for (auto* button : piece->GetComponentsInChildren<engine::BoxCollider2D>(false)) {
          std::string why;
          // A point found means that a tap reaches the button, so there is nothing to report.
          // Otherwise why is filled in for the check that follows.
          if (engine::TapPointOf(*button->gameObject(), &why, true)) continue;
          // The button may be out of reach for reasons that are not this test's business, such as
          // another piece of the window over it. It fails only if the reason names this very
          // dimmer.
          EXPECT_EQ(why.find(dimmer.Path()), std::string::npos)
              << path << ": " << button->gameObject()->Path() << " " << why;
        }
      }
    });
    engine::DestroyImmediate(obj);
  }
  EXPECT_GT(dimmers, 10);
}

// Whether the draw pass draws `a` after (over) `b`: sorting layer, then order, then the
// nearer z.
bool DrawnAfter(const std::string& layer, int order, float z, const engine::Drawable& b) {
  // Compares layer, then order, then z, and a later step counts only when the earlier ones are
  // equal. On one layer, order 5 is drawn after order 3 whatever their z; with equal orders, z -2
  // is drawn after z -1. Layers are compared by their place in the table, not by name.
  engine::SortingLayers layers;
  const int la = layers.Order(layer);
  const int lb = layers.Order(b.sortingLayerName());
  if (la != lb) return la > lb;
  if (order != b.sortingOrder()) return order > b.sortingOrder();
  // Strictly smaller, so two pieces level in layer, order and z are not drawn after each other in
  // either direction. Callers that demand "over" therefore fail on a tie.
  return z < b.sortingZ();
}
// The plain case, with the sorting read from the drawable itself. The overload above takes loose
// values because a label's final sorting can come from its text unit instead.
bool DrawnAfter(const engine::Drawable& a, const engine::Drawable& b) {
  return DrawnAfter(a.sortingLayerName(), a.sortingOrder(), a.sortingZ(), b);
}

// Whether a label is drawn over a picture. A text unit on the label gives it its sorting once
// it wakes.
bool DrawnOver(const engine::TextLabel& label, const engine::Drawable& picture) {
  // The unit's layer and order are read directly because a label in a hidden window has not been
  // given them yet, and its own values would be out of date. Only the depth is still the label's
  // own.
  if (const auto* unit = label.gameObject()->GetComponent<TextUnit>())
    return DrawnAfter(unit->GetSortingLayerName(), unit->GetSortingOrder(), label.sortingZ(),
                      picture);
  return DrawnAfter(label, picture);
}

// Looks at x and y only. Unlike Overlap it includes the edges, so a point exactly on the border is
// inside.
bool Inside(engine::Vec3 p, const engine::Bounds& b) {
  return p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y;
}

// An icon set on a row's plate stays inside it: its own plate, which bounds its picture, runs
// over no edge of the plate it is set on.
TEST_F(TemplateTable, EveryIconOnARowStaysInsideIt) {
  int icons = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    for (ObjectIcon* icon : obj->GetComponentsInChildren<ObjectIcon>(true)) {
      // Two plates are compared: the icon's own child "plate", and the "bg" that hangs under the
      // icon's parent and so stands beside the icon in the tree.
      const engine::SceneObject* own = icon->gameObject()->Find("plate");
      const auto* plate = own ? own->GetComponent<engine::SpriteRenderer>() : nullptr;
      const engine::SceneObject* row = icon->gameObject()->parent();
      const engine::SceneObject* row_plate = row ? row->Find("bg") : nullptr;
      const auto* back = row_plate ? row_plate->GetComponent<engine::SpriteRenderer>() : nullptr;
      // An icon whose position is off the row's plate is placed next to it and not on it, so it
      // need not fit. Icons lacking either plate have nothing to compare and are not counted.
      if (!plate || !back || !Inside(icon->gameObject()->position(), back->bounds())) continue;
      ++icons;
      const engine::Bounds a = plate->bounds(), b = back->bounds();
      // The slack of 0.001 units absorbs rounding in the world positions, so an icon flush with
      // the edge passes. With the plate's right edge at 2.0, an icon reaching 2.0005 is accepted
      // and one reaching 2.002 is not.
      EXPECT_TRUE(a.min().x >= b.min().x - 1e-3f && a.max().x <= b.max().x + 1e-3f &&
                  a.min().y >= b.min().y - 1e-3f && a.max().y <= b.max().y + 1e-3f)
          << path << ": " << icon->gameObject()->Path() << " runs over " << row_plate->Path();
    }
    engine::DestroyImmediate(obj);
  }
  EXPECT_GT(icons, 3);
}

// A text set on a plate (its parent's picture) shows on it, whatever order the plate's user
// gives the plate: a badge shows its count or its mark, never an empty square.
TEST_F(TemplateTable, EveryTextOnAPlateIsDrawnOverIt) {
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    for (engine::TextLabel* label : obj->GetComponentsInChildren<engine::TextLabel>(true)) {
      // Only a sprite on the direct parent counts as the plate; a picture beside the label or
      // further up is not considered.
      const engine::SceneObject* parent = label->gameObject()->parent();
      const auto* plate = parent ? parent->GetComponent<engine::SpriteRenderer>() : nullptr;
      // Judged by the label's position, not its extent. A caption placed outside its parent's
      // picture does not need to be drawn over it.
      if (!plate || !Inside(label->gameObject()->position(), plate->bounds())) continue;
      // A label level with its plate in layer, order and z fails too, since DrawnAfter gives false
      // for a tie. The template has to put the text clearly in front.
      EXPECT_TRUE(DrawnOver(*label, *plate)) << path << ": " << label->gameObject()->Path();
    }
    engine::DestroyImmediate(obj);
  }
}

// Every text a template writes is one its label's font draws: a character the font lacks would
// show as a missing-glyph box (a mark the font lacks is drawn or written with one it holds).
TEST_F(TemplateTable, EveryTemplateTextIsInItsFont) {
  // The fonts by the names the labels ask for, as the client registers them; a face each.
  engine::Fonts fonts;
  ShippedFonts::Register(fonts);
  // One entry for each font name, so a font is opened on first use and not again for every label.
  // The map holds bare pointers, which stay valid only while fonts keeps the loaded fonts, so
  // fonts is declared first and outlives the map.
  std::map<std::string, TTF_Font*> faces;
  const auto face_of = [&](const std::string& name) {
    auto [at, added] = faces.try_emplace(name, nullptr);
    // added is true only for a name not seen before. A font that cannot be found is stored as null
    // and stays so; the assertion on the face then reports it with the label's font name.
    if (added) {
      const std::shared_ptr<engine::Font> font = fonts.Get(name);
      // Size and style do not matter for the question asked here: which characters a face holds is
      // the same at every size.
      at->second = font ? font->AtSize(20, engine::FontStyle::Normal) : nullptr;
    }
    return at->second;
  };
  size_t checked = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    for (engine::TextLabel* label : obj->GetComponentsInChildren<engine::TextLabel>(true)) {
      TTF_Font* face = face_of(label->fontName());
      ASSERT_TRUE(face) << path << ": font " << label->fontName();
      const std::string& text = label->text();
      // The loop has no step of its own because DecodeNextCharacter moves i past the bytes it
      // reads. An "é" takes two bytes in UTF-8, so i grows by 2 while checked grows by 1.
      for (std::size_t i = 0; i < text.size();) {
        const char32_t c = engine::DecodeNextCharacter(text, i);
        // A line break moves the text on and is never drawn, so the font does not need a glyph for
        // it.
        if (c == U'\n') continue;
        ++checked;
        // Takes the full code point, so characters beyond the 16-bit range are checked as well.
        // The message prints the code in hexadecimal, as it may be a character that cannot be
        // shown.
        EXPECT_TRUE(TTF_GlyphIsProvided32(face, c))
            << path << ": " << label->gameObject()->Path() << " shows U+" << std::hex
            << static_cast<uint32_t>(c);
      }
    }
    engine::DestroyImmediate(obj);
  }
  h.ClearErrors();  // a label without a font of its own asks for the default under its name
  // Counts characters, repeats included, so a few labels with long texts weigh more than many
  // short ones.
  EXPECT_GT(checked, 1000u);
}

// Every button a template places looks as its template colours it again once it has been invalid
// (grey) and after a reset: a tinted button must not come back plain white. A template that names
// the button's normal colour ("noneColor") gets that colour.
template <class Button, class Target>
size_t ExpectLookComesBack(const std::string& path, Button& button,
                           const std::vector<engine::ObjRef<Target>>& targets) {
  // The return value feeds the caller's count of tinted buttons: 1 for a tinted button that was
  // checked, 0 otherwise. A button with this flag off is left out altogether.
  if (!button._color_flg) return 0;
  std::vector<engine::PictureDrawable*> drawn;
  // The word template is needed because the button's type is a parameter here; without it the
  // compiler would read the < as a comparison. The button's own sprite goes first, so drawn[0] is
  // that sprite whenever there is one.
  if (auto* own = button.gameObject()->template GetComponent<engine::SpriteRenderer>())
    drawn.push_back(own);
  // Empty references in the list are passed over. A sprite that is also the button's own is
  // entered twice, which only repeats the same comparison.
  for (const auto& target : targets)
    if (target) drawn.push_back(target.get());
  if (drawn.empty()) return 0;
  // The colours have to be copied before the first change of state, because the calls below
  // overwrite them on the pictures themselves.
  std::vector<engine::Color> template_look;
  for (const engine::PictureDrawable* d : drawn) template_look.push_back(d->color());
  // A white _none is read as no colour named. With _none at, say, (1, 0.5, 0.5), every picture
  // must come back in that colour; with white, each picture must come back in the one it had in
  // the template. The tolerance of 0 makes even a slight tint count as named.
  const bool named = !testsupport::SameColor(button._none, engine::Color::White(), 0.0f);
  // Compares all pictures, not just the first, and names the step it follows, since it runs once
  // after the invalid state and once after the reset.
  const auto expect_look = [&](const char* after) {
    for (size_t i = 0; i < drawn.size(); ++i)
      EXPECT_TRUE(
          testsupport::SameColor(drawn[i]->color(), named ? button._none : template_look[i]))
          << path << ": " << drawn[i]->gameObject()->Path() << " after " << after;
  };
  // The flag and the call go together, here and on the way back below, so that the button's stored
  // state agrees with the look it is told to take.
  button._invalid_flg = true;
  button.ChangeStateInvalid();
  // Proves that the button really changed its picture. If it had kept its old colour, finding that
  // colour again afterwards would show nothing.
  EXPECT_TRUE(testsupport::SameColor(drawn[0]->color(), button._invalid)) << path;
  button._invalid_flg = false;
  button.ChangeStateNone();
  expect_look("invalid");
  // Starts from the look just restored, so this checks that a reset leaves the colour as it should
  // be and does not put white in its place.
  button.ResetState();
  expect_look("a reset");
  // Judged by the first picture's colour in the template. A white button has been checked like the
  // others, but coming back white tells little, so it does not add to the count.
  return testsupport::SameColor(template_look[0], engine::Color::White()) ? 0 : 1;
}

// Both button classes go through the same check and differ only in the list that holds their
// further pictures. The compiler derives the target type from the list that is passed.
TEST_F(TemplateTable, EveryButtonKeepsItsTemplateLookAfterInvalid) {
  size_t tinted = 0;
  for (const std::string& path : ShippedTemplates()) {
    engine::SceneObject* obj = engine::Instantiate(path);
    if (!obj) continue;
    for (ButtonAction* button : obj->GetComponentsInChildren<ButtonAction>(true))
      tinted += ExpectLookComesBack(path, *button, button->_renderer);
    for (ButtonAction2* button : obj->GetComponentsInChildren<ButtonAction2>(true))
      tinted += ExpectLookComesBack(path, *button, button->_image_list);
    engine::DestroyImmediate(obj);
  }
  EXPECT_GT(tinted, 100u) << "the tinted buttons of the shipped templates";
}

// Every page of the player hub stands the hub's navigator beside it wholly between the character
// footer's bar and the top of the screen, as the status page does.
TEST_F(TemplateTable, EveryHubPageStandsTheNavigatorAboveTheFooter) {
  // The art set's standing figure reaches this far above and below the portrait's pivot, in
  // portrait units (1.1 at the hub's portrait rate 0.8).
  constexpr float kFigureHalfHeight = 1.4f;
  // The screen is 6.4 units high around y = 0, so its top edge lies at 3.2.
  constexpr float kScreenTop = 3.2f;
  engine::SceneObject* footer =
      engine::Instantiate("Prefabs/MenuVer5/MenuFooter/HiddenFooter_chara");
  ASSERT_TRUE(footer);
  const engine::SceneObject* plate = footer->Find("bar_black/bg");
  ASSERT_TRUE(plate && plate->GetComponent<engine::SpriteRenderer>());
  // Read once: the footer stays in place for the whole test while the pages under the hub change,
  // so every page is held against the same height.
  const float bar_top = plate->GetComponent<engine::SpriteRenderer>()->bounds().max().y;
  engine::SceneObject* hub = engine::Instantiate("Prefabs/Chara/CharaDetail/CharaDetail");
  ASSERT_TRUE(hub);
  // Kept so that she can be put back after each page; the pages themselves are created under the
  // other object looked up here.
  engine::SceneObject* own_place = hub->Find("naviCharaParent");
  engine::SceneObject* pages = hub->Find("Scroll/ScrollList");
  ASSERT_TRUE(own_place && pages);
  NaviChara* navi = own_place->GetComponentInChildren<NaviChara>();
  ASSERT_TRUE(navi && navi->GetCharaBase());
  // Position and scale are read anew on each call because every page may place her differently. At
  // a scale of 0.8 the half height is 1.4 * 0.8 = 1.12, so her pivot has to lie between 1.12 above
  // the bar and 3.2 - 1.12 = 2.08.
  const auto reach = [&](const std::string& page) {
    const engine::SceneObject* portrait = navi->GetCharaBase()->gameObject();
    const float pivot = portrait->position().y;
    const float half = kFigureHalfHeight * portrait->lossyScale().y;
    EXPECT_GE(pivot - half, bar_top) << page << ": her feet are under the footer";
    EXPECT_LE(pivot + half, kScreenTop) << page << ": her head is off the screen";
  };
  // Measured before any page is loaded, so this checks her in the hub's own place.
  reach("status");
  for (const char* path :
       {"Prefabs/Chara/CharaDetail/CharaTraining", "Prefabs/Chara/CharaDetail/CharaSkill",
        "Prefabs/Chara/CharaDetail/CharaAppearance", "Prefabs/Chara/CharaDetail/CharaPresent",
        "Prefabs/Chara/CharaDetail/CharaScenario", "Prefabs/Chara/ExStatus/ExStatusTop",
        "Prefabs/Chara/Ability/AbilityTop"}) {
    // Created under the hub's page list and not at the top of the scene, so that the page's
    // position and scale are those it has inside the hub.
    engine::SceneObject* page = engine::Instantiate(path, pages);
    ASSERT_TRUE(page) << path;
    // If she could not be placed, the measurement below would silently repeat her previous place,
    // so the test stops here.
    ASSERT_TRUE(Chara::PlaceNaviOnTab(navi, page)) << path;
    reach(path);
    // She has to leave the page before it is destroyed: an object goes with its parent, and the
    // next round still uses navi.
    navi->gameObject()->SetParent(own_place, false);
    engine::DestroyImmediate(page);
  }
  engine::DestroyImmediate(hub);
  engine::DestroyImmediate(footer);
}

// The screens below the shared common footer keep their own buttons, and those of their windows,
// clear of its bar: a button under MENU or HOME could not be tapped, and one under the bar's
// plate would show only where the plate leaves it.
TEST_F(TemplateTable, ScreensUnderTheCommonFooterKeepTheirButtonsClearOfItsBar) {
  engine::SceneObject* footer =
      engine::Instantiate("Prefabs/MenuVer5/MenuFooter/HiddenFooterCommon");
  ASSERT_TRUE(footer);
  const engine::SceneObject* plate = footer->Find("bar_black/bg");
  ASSERT_TRUE(plate && plate->GetComponent<engine::SpriteRenderer>());
  const auto* bar_plate = plate->GetComponent<engine::SpriteRenderer>();
  const engine::Bounds bar = bar_plate->bounds();
  // Strict comparisons, as in Overlap, for a collider's rectangle against the bar. A button whose
  // lower edge lies exactly on the bar's upper edge is clear of it.
  const auto under = [&](const engine::Rect& box) {
    return box.xMin() < bar.max().x && bar.min().x < box.xMax() && box.yMin() < bar.max().y &&
           bar.min().y < box.yMax();
  };
  // Checks the measure before using it: the footer's own buttons must be found under the bar. If
  // the plate were moved or shrunk, the screens below could pass simply because nothing lies under
  // it any more.
  for (const engine::BoxCollider2D* box :
       footer->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
    if (!box->gameObject()->GetComponent<ButtonAction2>()) continue;
    EXPECT_TRUE(under(box->bounds())) << box->gameObject()->Path() << " is off its own bar";
  }
  for (const char* path :
       {"League/Exhibition/ExhibitionSelect", "Prefabs/MedalExchange/MedalExchange",
        "Prefabs/skill_mixer/SkillMixer", "League/League2Select", "Prefabs/Present/PresentManager",
        "Prefabs/Shop/Shop", "Prefabs/Team/TeamSelectManager", "Prefabs/Team/TeamScreen"}) {
    engine::SceneObject* screen = engine::Instantiate(path);
    ASSERT_TRUE(screen) << path;
    // Counted for each screen separately, so a screen whose buttons are no longer found fails by
    // itself and is not hidden by the others.
    int buttons = 0;
    for (const engine::BoxCollider2D* box :
         screen->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
      const engine::SceneObject* obj = box->gameObject();
      // A touch area over the whole screen (a skip tap) is meant to lie under everything.
      if (!obj->GetComponent<ButtonAction>() && !obj->GetComponent<ButtonAction2>()) continue;
      if (box->bounds().w >= 10.0f) continue;
      // A navigator standing at the screen's foot answers taps on her portrait, which is meant
      // to stand behind the bar.
      if (obj->GetComponent<NaviChara>()) continue;
      ++buttons;
      // A window's button drawn over the bar (a dialog above the footer) is not hidden by it.
      const auto* look = obj->GetComponentInChildren<engine::Drawable>(true);
      // Uses the first picture found on the button or below it, hidden ones included. A button
      // that draws nothing cannot be shown to lie above the bar, so it goes on to the check. The
      // button has been counted already, which keeps the floor below about buttons found.
      if (look && DrawnAfter(*look, *bar_plate)) continue;
      EXPECT_FALSE(under(box->bounds())) << path << ": " << obj->Path() << " lies under the bar";
    }
    EXPECT_GT(buttons, 0) << path;
    engine::DestroyImmediate(screen);
  }
  engine::DestroyImmediate(footer);
}

// An object the scene looks up and what it must carry.
// A pop-up of the league screens lies over the shared footer's buttons where its dimmer covers
// them: a tap on BACK or MENU while it is up reaches the dimmer, not the button dimmed under it.
// The pop-ups raised onto the dialog layer as they show (and every confirm window) are raised
// here as well.
TEST_F(TemplateTable, LeaguePopUpsTakeTheTapsOfTheFooterTheyDim) {
  // TapPointOf is asked about the footer's buttons below, and these templates are loaded outside
  // their scenes, so a camera is supplied.
  h.MakeCamera();
  engine::SceneObject* footer =
      engine::Instantiate("Prefabs/MenuVer5/MenuFooter/HiddenFooterCommon");
  ASSERT_TRUE(footer);
  std::vector<engine::SceneObject*> buttons;
  for (engine::BoxCollider2D* box : footer->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
    if (!box->gameObject()->GetComponent<ButtonAction2>()) continue;
    // The buttons have to be active. A hidden one takes no taps anyway, and the check below would
    // then pass without any dimmer over it.
    for (engine::SceneObject* o = box->gameObject(); o; o = o->parent()) o->SetActive(true);
    buttons.push_back(box->gameObject());
  }
  // BACK and MENU at the least; with fewer the footer has not been read properly and the loops
  // below would have little to test.
  ASSERT_GE(buttons.size(), 2u);
  const std::set<std::string> raised = {"LeagueRewardWindow", "PlayerDetailWindow",
                                        "RentalPlayerDetailWindow"};
  for (const char* path : {"League/League2Select", "League/GameStarting", "League/League2TeamEdit",
                           "League/Exhibition/FriendMatchAddDialog"}) {
    engine::SceneObject* screen = engine::Instantiate(path);
    ASSERT_TRUE(screen) << path;
    // Raising a window adds to its tree: the dimmers are collected before any is shown.
    std::vector<engine::SceneObject*> masks;
    ForEachObject(screen, [&](engine::SceneObject& obj) {
      if (obj.name() == "mask") masks.push_back(&obj);
    });
    int dimmers = 0;
    for (engine::SceneObject* mask : masks) {
      engine::SceneObject& dimmer = *mask;
      const auto* box = dimmer.GetComponent<engine::BoxCollider2D>();
      // The collider's size is measured here, not the picture's, since taps are what counts. The
      // limits are those of the dimmer test above: nearly the whole screen in both directions.
      if (!box || box->bounds().w < 10.0f || box->bounds().h < 5.5f) continue;
      // Remembers only the objects this round switches on. If the window is off and both its
      // dimmer and the screen are on, the list holds just the window, and only the window is
      // switched off again at the end.
      std::vector<engine::SceneObject*> shown;
      for (engine::SceneObject* o = &dimmer; o; o = o->parent()) {
        if (o->activeSelf()) continue;
        o->SetActive(true);
        shown.push_back(o);
      }
      // A confirm window raises itself as it opens.
      if (raised.contains(dimmer.parent()->name()) || dimmer.parent()->GetComponent<ConfirmBase>())
        DialogLayer::Raise(dimmer.parent());
      for (engine::SceneObject* button : buttons) {
        const engine::Rect under = button->GetComponent<engine::BoxCollider2D>()->bounds();
        // The lower left and upper right corners together decide that an upright box covers the
        // whole button. A button only partly covered is passed over, as a tap could rightly reach
        // its open part.
        if (!box->OverlapPoint({under.x, under.y}) ||
            !box->OverlapPoint({under.x + under.w, under.y + under.h}))
          continue;
        // Counts pairs of dimmer and button, not dimmers: one mask over three footer buttons adds
        // 3. A screen whose masks cover no button at all fails at the floor below.
        ++dimmers;
        std::string why;
        // The reverse of the dimmer test: a point found is the failure here, because it means that
        // a tap still reaches a footer button through the window.
        EXPECT_FALSE(engine::TapPointOf(*button, &why, /*uncovered=*/true))
            << path << ": " << button->Path() << " takes taps under " << dimmer.Path();
      }
      // Puts back what was switched on, so the next dimmer is judged alone. Otherwise a window
      // left open could cover the buttons on its behalf.
      for (engine::SceneObject* o : shown) o->SetActive(false);
    }
    EXPECT_GT(dimmers, 0) << path;
    engine::DestroyImmediate(screen);
  }
  engine::DestroyImmediate(footer);
}

// One object that must exist below a template's root. The path is relative to that root, and an
// empty path means the root itself. The predicate takes a reference, so it may run only after the
// object has been found.
struct Lookup {
  std::string path;
  std::function<bool(engine::SceneObject&)> carries;
};

// Asks for the component on the object itself, not on its children, so a part that has moved one
// level down no longer matches.
template <class T>
std::function<bool(engine::SceneObject&)> Has() {
  return [](engine::SceneObject& obj) { return obj.GetComponent<T>() != nullptr; };
}
// For objects that only have to exist. The check for null happens before the predicate is called,
// so there is nothing left to ask.
std::function<bool(engine::SceneObject&)> Any() {
  return [](engine::SceneObject&) { return true; };
}

// Ties one template to all its lookups, so the template is loaded once for the whole list. The
// path is a bare pointer and must refer to text that lasts as long as the table, as literals and
// constants do.
struct SceneTemplate {
  const char* path;
  std::vector<Lookup> lookups;
};

// What the match screen's parts look up under "MatchView" (`MatchScreen`'s paths, and the
// parts' own below them).
std::vector<Lookup> MatchViewLookups() {
  using S = LeagueGame2::MatchScreen;
  // The constant is turned into a string first so that + joins text. Paths built from the client's
  // constants follow them when they change, while those written out below pin the template's own
  // names.
  const std::string main_ui = std::string(S::MAIN_UI) + "/";
  const std::string cntr =
      std::string(S::SP_TALK) + "/" + LeagueGame2::MatchSpTalkStage::ANIMATION_CNTR + "/";
  // Paths are relative to the match view's root. Use Has where the code goes on to use a certain
  // component, so that a part of the right name but the wrong kind fails; use Any where the object
  // itself is enough.
  return {
      {S::PITCH, Any()},
      {"PitchPlayers/field", Has<engine::SpriteRenderer>()},
      {S::COMMAND_LIST, Any()},
      {S::FOOTER, Any()},
      {"MainUI/Footer/Tactic/FrontOrSideAttack", Has<engine::Animator>()},
      {"MainUI/Footer/Tactic/FrontOrSideAttack/knob", Any()},
      {"MainUI/Footer/Scoreboard/right/touch", Has<ButtonAction>()},
      {"MainUI/Footer/Scoreboard/left/text_score", Has<engine::TextLabel>()},
      {"MainUI/Footer/Scoreboard/left/score_back_red", Any()},
      {S::FIELD_MAP, Any()},
      {"MainUI/Footer/FieldMap/arrow_right/side_right", Any()},
      {S::FIELD_MAP_BASE, Any()},
      {"MainUI/Footer/FieldMap/map_base/1P", Any()},
      {"MainUI/Footer/FieldMap/map_base/2P", Any()},
      {"MainUI/Footer/FieldMap/map_base/Ball", Has<engine::SpriteRenderer>()},
      {S::SKILL_LIST, Has<LeagueGame2::SkillListPanel>()},
      {"MainUI/SkillList/work", Any()},
      {"MainUI/SkillList/SkillOne/SkillCost/8", Any()},
      {"MainUI/SkillList/SkillOne/SkillType/9", Any()},
      {"MainUI/SkillList/SkillOne/text_time", Has<TextUnit>()},
      {"MainUI/SkillList/SkillOne/skillMask", Any()},
      {S::SP_GAUGE, Any()},
      {"MainUI/BallList/skillBall/gage", Has<engine::SpriteRenderer>()},
      {"MainUI/BallList/skillBall/gage_MAX", Any()},
      {main_ui + "WeeklyChallengePoint/total", Has<engine::TextLabel>()},
      {"MainUI/WeeklyChallengePoint/gain", Has<engine::TextLabel>()},
      {"MainUI/Combo/nums", Has<engine::TextLabel>()},
      {"MainUI/Combo_kakeru/nums", Has<engine::TextLabel>()},
      {main_ui + "Commentary/1/figure", Has<engine::TextLabel>()},
      {main_ui + "Footer/Scoreboard_time/text_beforeOrAfterHalf", Has<engine::TextLabel>()},
      {S::BATTLE_UI, Has<LeagueGame2::BattleUI>()},
      {"BattleUI/successRatio/100/9", Any()},
      {"BattleUI/successRatio/text_skillName", Has<TextUnit>()},
      {"BattleUI/left/stamina_motion_base/playerStamina/PlayerNameStamina/Staminagauge",
       Has<engine::SpriteRenderer>()},
      {"BattleUI/right/damage_motion_base/damage/countBase/even/1000/0", Any()},
      {"BattleUI/right/damage_motion_base/damage/countBase/odd/1", Any()},
      {S::SKILL_UI, Has<LeagueGame2::SkillUI>()},
      {"SkillUI/BallList/skillBall/gage", Any()},
      {"SkillUI/SkillPanel/player/text_skillName", Has<TextUnit>()},
      {"SkillUI/SkillPanel/player/text_name", Has<TextUnit>()},
      {"SkillUI/SkillPanel/player/position/posi_gk", Any()},
      {"SkillUI/SkillPanel/back/1P_back", Any()},
      {"SkillUI/SkillPanel/back/2P_back", Any()},
      {"SkillUI/SkillPanel/BallList/work", Any()},
      {"SkillUI/SkillPanel/BallList/skillBall_OnEffect", Any()},
      {S::TEAM_LIST, Has<LeagueGame2::TeamListPanel>()},
      {"TeamList/_case_MyTeam", Any()},
      {"TeamList/_case_EnemyTeam", Any()},
      {"TeamList/chara_list/base_pos", Any()},
      {"TeamList/Close", Has<ButtonAction>()},
      {S::GAME_SPEED_SELECT, Any()},
      {"GameSpeedSelect/speed_hi", Has<ButtonAction>()},
      {"GameSpeedSelect/speed_normal", Has<ButtonAction>()},
      {S::SP_TALK, Any()},
      {"_spTalkObj/Main Camera_SpTalk/ssp_view/AnimationCntr", Has<engine::Animator>()},
      {cntr + "2P_chara/2P_message/motion_base/text_comment", Has<TextUnit>()},
      {cntr + "1P_chara/1P_chara_motion/img", Has<engine::SpriteRenderer>()},
      {cntr + "1P_chara/ssp_resize/effect_sptalk", Has<engine::SpriteAnimation>()},
      {S::DEMO_VIEW, Any()},
      {S::CUT_IN_BANNER, Has<engine::TextLabel>()},
      {S::DEMO_PLAYER_BANNER, Has<engine::TextLabel>()},
      {"enable_sp_action/text", Has<TextUnit>()},
      {"enable_side_attack", Has<ButtonAction>()},
  };
}

TEST_F(TemplateTable, EachSceneFindsTheObjectsItLooksUp) {
  // Each entry is loaded by itself, so their order has no meaning. A path may be listed twice when
  // one object must carry two components: "Canvas/scale/GotoGameButton" appears once for its
  // collider and once for its button.
  const SceneTemplate scenes[] = {
      {Team::TeamSelectManager::LAYOUT_TEMPLATE,
       {{"Main Camera", Any()},
        {"background", Has<BGFromAssetBundle>()},
        {"team_selector/board", Has<Team::TeamSelectEdit>()},
        {"team_selector/board/formation_pos_root", Any()},
        {"team_selector/bench", Has<Team::BenchMember>()},
        {"team_selector/bench/member4", Has<Team::TeamCharaUnit>()},
        {"team_selector/edit_change", Has<Team::TeamEditChange>()},
        {"team_selector/edit_change/edit_num/8", Any()},
        {"team_selector/edit_change/edit_num_point_8/OnOffIcon8", Has<OnOffBehaviour>()},
        {"team_selector/edit_change/formation/4-4-2A", Any()},
        {"deck_copy", Has<Team::DeckCopyPanel>()},
        {"deck_copy/Canvas/scaller/Content/copyFormation8/btn_apply", Has<ButtonAction>()},
        {"deck_copy/Canvas/scaller/Content/copyFormation8/btn_apply_invalid", Any()},
        {"remove_member_dialog", Any()},
        {"special_num", Any()},
        {"undo_redo/btn_undo", Has<ButtonAction>()},
        {"undo_redo/btn_redo", Has<ButtonAction>()}}},
      {Team::kTeamScreenTemplate,
       {{"main", Has<Team::TeamBehaviour>()},
        {"main/btn_pos_change_end", Has<ButtonAction>()},
        {"right/auto_edit_list/anchor/content", Has<ScrollControlList>()},
        {"right/formation_list/list_camera", Has<ScrollControlListCamera>()},
        {"right/chara_list/btn_sort", Has<ButtonAction>()},
        {"selected_chara/_case_not_empty", Any()},
        {"selected_chara/_case_empty", Any()},
        {"chara_detail_window", Has<Team::CharaDetailWindow>()},
        {"event_point", Has<Team::EventSpPointManager>()},
        {"teamBtlPointUp/btn_eventPointUp/event_pointUp", Any()},
        {"remove_member_dialog", Has<Team::RemoveOtherConfirmWindow>()},
        {"remove_member_dialog/Dialog/btn_confirm/btn_Ok", Has<ButtonAction>()},
        {"remove_member_dialog/Dialog/btn_confirm/btn_Remove", Has<ButtonAction>()},
        {"remove_member_dialog/Dialog/btn_confirm/btn_Not_Remove", Has<ButtonAction>()},
        {"remove_member_dialog/Dialog/text/text_not_expedition", Any()},
        {"remove_member_dialog/Dialog/chara_list/icon", Any()},
        {"remove_member_dialog/Dialog/chara_list/chara_name_set", Any()}}},
      {Team::kFormationRowTemplate,
       {{"", Has<Team::FormationListDetail>()},
        {"list_title/4-3-3B", Any()},
        {"btn_select", Has<ButtonAction>()}}},
      {Team::kAutoEditRowTemplate, {{"", Has<Team::AutoEditListDetail>()}}},
      {Team::kCharaRowTemplate,
       {{"", Has<Team::TeamCharaListDetail>()},
        {"case_staff/btn_remove", Has<ButtonAction>()},
        {"case_expedition/btn_remove", Has<ButtonAction>()}}},
      {OwnerRoomVer5::OwnerRoomVer5Manager::kLayoutTemplate,
       {{"Main Camera", Has<engine::Camera>()},
        {"background", Has<BGFromAssetBundle>()},
        {"NaviCharaSerif_ownerroom_ver5", Has<NaviChara>()}}},
      {GameLib::GameMgr::TEMPLATE_MENU,
       {{"", Has<MenuVer5>()},
        {"black", Has<ButtonAction2>()},
        {"SubMenu", Any()},
        {"Header", Has<MenuOwnerInfo>()},
        {"Header/OwnerName_bg/Text_OwnerName", Has<engine::TextLabel>()},
        {"Header/Lv", Has<ButtonAction2>()},
        {"Header/Lv/Gauge_bg/Gauge", Has<engine::SpriteRenderer>()},
        {"Header/Yaruki", Has<MotivationManager>()},
        {"Header/Yaruki/gauge/text_now", Has<TextUnit>()},
        {"Header/Yaruki/Gauge", Has<engine::SpriteRenderer>()},
        {"Header/moneys/Text", Has<TextUnit>()},
        {"Header/hearts/Text", Has<TextUnit>()},
        {"MenuNotification", Any()},
        {"MenuFooter", Has<MenuFooter>()},
        {"MenuFooter/FooterMenu_bg/button_match/Text_overlay", Has<engine::TextLabel>()},
        {"MenuFooter/FooterMenu_bg/button_team/unread_bg/Text_unread", Has<engine::TextLabel>()},
        {"MenuFooter/FooterMenu_bg/button_other", Has<ButtonAction2>()},
        {"MenuFooter/FooterMenu_bg/button_shop/Text_overlay", Has<engine::TextLabel>()},
        {"MenuFooter/FooterMenu_bg/button_scout/Text_overlay", Has<engine::TextLabel>()},
        {"MenuFooter/FooterMenu_bg/button_ownerroom", Has<ButtonAction2>()},
        {"MenuFooter/FooterMenu_bg/button_close", Has<ButtonAction2>()},
        {"Other", Has<MenuOther>()},
        {"Other/FooterMenu_bg/button_news/button_content", Has<ButtonAction2>()},
        {"Other/FooterMenu_bg/button_news/unread_bg/exclamation", Any()},
        {"Other/FooterMenu_bg/button_window/button_windowon", Has<ButtonAction2>()},
        {"Other/FooterMenu_bg/button_window/button_windowoff", Has<ButtonAction2>()},
        {"Other/FooterMenu_bg/button_CharaChange/button_content", Has<ButtonAction2>()},
        {"Other/FooterMenu_bg/button_BgEffect/button_BgEffectOn", Has<ButtonAction2>()},
        {"Other/FooterMenu_bg/button_BgEffect/button_BgEffectOff", Has<ButtonAction2>()},
        {"MenuBanner", Any()},
        {"_btnBigBanner", Has<ButtonAction2>()}}},
      {MenuHiddenFooterManager::kCommon,
       {{"", Has<MenuHiddenFooter>()},
        {"bar_black/footerButton_menu", Has<ButtonAction2>()},
        {"bar_black/footerButton_back", Has<ButtonAction2>()},
        {"bar_black/footerButton_sceneback", Has<ButtonAction2>()},
        {"bar_black/footerButton_ownerroom", Has<ButtonAction2>()},
        {"bar_black/Text", Has<engine::TextLabel>()},
        {"bar_black/btnCover", Has<engine::BoxCollider2D>()}}},
      {MenuHiddenFooterManager::kChara,
       {{"", Has<MenuHiddenFooter_Chara>()},
        {"bar_black/footerButton_menu", Has<ButtonAction2>()},
        {"bar_black/footerButton_charas", Has<ButtonAction2>()},
        {"bar_black/Text", Has<engine::TextLabel>()},
        {"bar_black/buttons/footerButton_directory/button_content", Has<ButtonAction2>()},
        {"bar_black/buttons/footerButton_scenario/unread_bg/Text_unread", Has<engine::TextLabel>()},
        {"bar_black/buttons/footerButton_clothes/button_content", Has<ButtonAction2>()}}},
      {MenuHiddenFooterManager::kBackAndText,
       {{"", Has<MenuHiddenFooter_BackAndText>()},
        {"bar_black/footerButton_back", Has<ButtonAction2>()},
        {"bar_black/footerButton_sceneback", Has<ButtonAction2>()},
        {"bar_black/Text", Has<engine::TextLabel>()}}},
      {MenuHiddenFooterManager::kPlayersbook,
       {{"", Has<MenuHiddenFooter_Playersbook>()},
        {"bar_black/footerButton_menu", Has<ButtonAction2>()},
        {"bar_black/btnCover", Any()}}},
      {MenuHiddenFooterManager::kScout,
       {{"", Has<MenuHiddenFooter_Scout>()},
        {"bar_black/footerButton_menu", Has<ButtonAction2>()},
        {"bar_black/footerButton_ownerroom", Has<ButtonAction2>()},
        {"bar_black/buttons/footerButton_scout/button_content", Has<ButtonAction2>()},
        {"bar_black/buttons/footerButton_shop/unread_bg", Any()},
        {"bar_black/btnCover", Any()}}},
      {LeagueHalfTime2::LeagueHalfTime2::LAYOUT_TEMPLATE,
       {{"Main Camera", Has<engine::Camera>()},
        {"background", Has<BGFromAssetBundle>()},
        {"Items/Canvas/scale/IconObj", Has<ButtonAction2>()},
        {"Canvas/scale/CharaMemberMap/FieldCharaObjBase", Any()},
        {"Canvas/scale/CharaMemberMap/BenchCharaObjBase", Any()},
        {"Canvas/scale/CharaMemberMap/PointUpTotal/type_event", Any()},
        {"Canvas/scale/CharaMemberMap/PointUpTotal/type_teamBattle", Any()},
        {"Canvas/scale/CharaMemberMap/PointUpTotal/_dyText_point", Has<TextUnit>()},
        {"Canvas/scale/CharaMemberMap/rest/_dyText_rest", Has<TextUnit>()},
        {"Canvas/scale/ResetButton", Has<ButtonAction2>()},
        {"Canvas/scale/UndoButton", Has<ButtonAction2>()},
        {"Canvas/scale/ModeButton/CharDetail", Has<ButtonAction2>()},
        {"Canvas/scale/ModeButton/PosChange", Has<ButtonAction2>()},
        {"Canvas/scale/StaminaRecButton/Button", Has<ButtonAction2>()},
        {"Canvas/scale/StaminaRecButton/notTouch", Any()},
        {"Canvas/scale/GotoGameButton", Has<engine::BoxCollider2D>()},
        {"Canvas/scale/GotoGameButton", Has<ButtonAction2>()},
        {"Canvas/scale/score/_dyText_PlayerScore", Has<TextUnit>()},
        {"Canvas/scale/score/_dyText_EnemyScore", Has<TextUnit>()},
        {"heart", Has<NumberDisp>()},
        {"StaminaRecDlg/Dialog0/Dialog/button_cases/ButtonOk", Has<ButtonAction>()},
        {"StaminaRecDlg/Dialog0/Dialog/button_cases/NoHeartsButtons", Any()},
        {"StaminaRecDlg/Dialog0/Dialog/ButtonClose", Has<ButtonAction>()},
        {"StaminaRecDlg/Dialog0/Dialog/text_heart", Has<TextUnit>()},
        {"StaminaRecDlg/Dialog0/Dialog/heart_confirm/_dytext_heart_before", Has<TextUnit>()},
        {"StaminaRecDlg/Dialog0/Dialog/heart_confirm/_dytext_heart_after", Has<TextUnit>()},
        {"Canvas_banner_Recovery/mask", Has<ButtonAction2>()},
        {"selected_player", Has<Team::TeamCharaDetail>()},
        {"selected_player/_case_not_empty/btn_detail", Has<ButtonAction>()},
        {"PlayerDetailWindow", Has<Team::CharaDetailWindow>()}}},
      // The half-time slot: the parts a slot finds by path.
      {"League/HalfTimeIconObj",
       {{"select_red", Any()},
        {"select_rental", Any()},
        {"hold", Has<engine::CircleCollider2D>()},
        {"Icon", Has<engine::SpriteRenderer>()},
        {"Position/num", Has<engine::SpriteRenderer>()},
        {"Position/pos_name", Has<engine::SpriteRenderer>()},
        {"PointUp/num/+", Any()},
        {"PointUp/num/100", Has<engine::SpriteRenderer>()},
        {"PointUp/num/%", Any()},
        {"PointUp/type_event", Any()},
        {"PointUp/type_teamBattle", Any()},
        {"Condition/0", Any()},
        {"Condition/5", Any()},
        {"Stamina/_dytext_num1", Has<TextUnit>()},
        {"Stamina/_dytext_num2", Has<TextUnit>()},
        {"Stamina/normal", Has<engine::UIImage>()},
        {"Stamina/pinch", Any()},
        {"field_in", Any()},
        {"field_in_new", Any()}}},
      {LeagueGame2::MemberChangeWindow::TEMPLATE,
       {{"", Has<LeagueGame2::MemberChangeWindow>()},
        {"Dialog Camera", Has<engine::Camera>()},
        {"Dialog/btn_reset", Has<ButtonAction>()},
        {"Dialog/Close", Has<ButtonAction>()},
        {"Dialog/text_left", Has<TextUnit>()},
        {"Dialog/list", Any()},
        {"Dialog/bench/Bench3", Has<LeagueGame2::MemberChangeBenchUnit>()},
        {"Dialog/bench/Bench0/bench/MemberChangeUnit", Has<LeagueGame2::MemberChangeUnit>()},
        {"Dialog/event_point_window/_dytext_amount_eventpoint", Has<TextUnit>()},
        {"Dialog/event_point_window/_dytext_gk_eventpoint", Has<TextUnit>()}}},
      {LeagueGame2::MemberChangeUnit::TEMPLATE,
       {{"", Has<LeagueGame2::MemberChangeUnit>()},
        {"Unit/Staminagauge_pinch", Any()},
        {"Unit/event_pointUp/text", Has<TextUnit>()},
        {"Unit/event_pointUp/+(Used for 3 figures only)", Any()},
        {"Unit/bouns_pointUp", Any()}}},
      {LeagueGame2::MemberChangeBenchUnit::TEMPLATE,
       {{"", Has<LeagueGame2::MemberChangeBenchUnit>()},
        {"back", Has<engine::SpriteRenderer>()},
        {"Arrow", Any()},
        {"field/MemberChangeUnit", Has<LeagueGame2::MemberChangeUnit>()}}},
      {"League/MemberChangeButton", {{"", Has<ButtonAction>()}}},
      {LeagueGame2::PKDialog::TEMPLATE,
       {{"kicker/name", Has<TextUnit>()},
        {"kicker/stamina", Has<TextUnit>()},
        {"kicker/bar", Has<SpriteUtil::BarSpriteRenderer>()},
        {"kicker/GK", Any()},
        {"score_bord/team_name_0", Has<TextUnit>()},
        {"score_bord/team_name_1", Has<TextUnit>()},
        {"pk_result_x_00", Any()},
        {"pk_result_o_00", Any()},
        {"pk_result_x_01", Any()},
        {"pk_result_o_01", Any()},
        {"skip", Has<ButtonAction>()}}},
      {LeagueGame2::GoalScorePanel::TEMPLATE,
       {{"left", Has<TextUnit>()},
        {"left10", Has<TextUnit>()},
        {"right", Has<TextUnit>()},
        {"right10", Has<TextUnit>()}}},
      {LeagueGame2::LeagueCommand::NODE_TEMPLATE,
       {{"", Has<engine::BoxCollider2D>()}, {"text", Has<TextUnit>()}}},
      {LeagueGame2::ACTION_SELECT_HALF_TEMPLATE,
       {{"DrribleAction/ActionButton_nothing_pass/stamina/10/9", Any()},
        {"DrribleAction/CenterPlayerInfo/PlayerStatusUnit/Unit/text_name", Has<TextUnit>()},
        {"Offence/EnemyInfo3/Status/status_3", Any()},
        {"Offence/EnemyInfo3/back_color/enemy", Any()},
        {"Deffense3/PlayerSelectedAction3/SelectedAction/pass", Any()},
        {"PassedAction/ActionButton_shoot", Has<engine::BoxCollider2D>()},
        {"Keeper/ActionButton_punching", Has<engine::BoxCollider2D>()},
        {"CornerKick/ActionButton_nothing_pass", Any()}}},
      {LeagueGame2::ACTION_SELECT_UI_TEMPLATE,
       {{"left", Any()},
        {"right", Any()},
        {"FieldPlayers/btn_back", Has<engine::BoxCollider2D>()},
        {"FieldPlayers/MapBase/players/work", Any()},
        {"FieldPlayers/MapBase/players/FieldPlayerFace_right/StaminaGage/gage", Any()},
        {"FieldPlayers/MapBase/players/FieldPlayerFace_left/PlayerFace/Player_00",
         Has<engine::SpriteRenderer>()},
        {"FieldPlayers/MapBase/players/FieldPlayerFace_right/text_name", Has<TextUnit>()},
        {"SkillSelect/btn_back", Has<engine::BoxCollider2D>()},
        {"SkillSelect/CenterPlayerInfo_right", Any()},
        {"SkillSelect/SkillButton/SkillType/717", Any()},
        {"SkillSelect/SkillButton/_dytext_explain", Has<TextUnit>()},
        {"SkillSelect/work", Any()}}},
      {Team::TeamSelectEdit::kCharaUnitName,
       {{"", Has<Team::TeamCharaUnit>()},
        {"icon_cursor(選択時に表示)", Any()},
        {"team_fw(スタメンの場合該当場所表示)/GK/11", Any()}}},
      {LeagueGame2::MatchScreen::TEMPLATE, MatchViewLookups()},
      {LeagueGame2::MatchScreen::GAME_SPEED_TEMPLATE,
       {{"on", Has<ButtonAction>()},
        {"off", Has<ButtonAction>()},
        {"changing", Any()},
        {"changing_limit", Any()}}},
      {"League/PitchPlayer",
       {{"", Has<engine::SpriteRenderer>()},
        {"holder", Any()},
        {"figure", Any()},
        {"name_stamina/text_name", Has<TextUnit>()},
        {"name_stamina/Staminagauge", Has<engine::SpriteRenderer>()},
        {"name_stamina/side", Has<engine::SpriteRenderer>()}}},
      {"League/CharaInfoMini",
       {{"PlayerStatusUnit/Unit/text_name", Has<TextUnit>()},
        {"PlayerStatusUnit/Unit/Staminagauge", Has<engine::SpriteRenderer>()},
        {"PlayerStatusUnit/Unit/position/posi_gk", Any()},
        {"Status/status_3_use/lv2", Any()},
        {"back_color/player", Any()}}},
      {"League/SspCaptions",
       {{"default", Has<engine::Animator>()},
        {"default/text", Has<engine::TextLabel>()},
        {"bg170/back", Has<engine::SpriteRenderer>()},
        {"display_kmfbk", Has<engine::Animator>()},
        {"call04/text", Has<engine::TextLabel>()},
        {"pk_call02", Has<engine::Animator>()}}},
  };
  for (const SceneTemplate& scene : scenes) {
    // Keeps the messages below about this template; an error left by the one before would name the
    // wrong file.
    h.ClearErrors();
    engine::SceneObject* root = engine::Instantiate(scene.path);
    ASSERT_NE(root, nullptr) << scene.path << ": " << h.errors().front();
    for (const Lookup& lookup : scene.lookups) {
      // An empty path stands for the root, so it is answered here and never handed to Find.
      engine::SceneObject* obj = lookup.path.empty() ? root : root->Find(lookup.path);
      // A missing object ends the test, since the predicate needs one to look at. An object with
      // the wrong component only records a failure, so the remaining paths are still reported.
      ASSERT_NE(obj, nullptr) << scene.path << ": no \"" << lookup.path << "\"";
      EXPECT_TRUE(lookup.carries(*obj)) << scene.path << ": \"" << lookup.path << "\"";
    }
    engine::DestroyImmediate(root);
  }
  // The match screen's own lookup: both templates in the scene's layout, nothing missing.
  h.ClearErrors();
  // The table above loads the match view and the speed buttons separately; this loads the layout
  // that holds both, to check the client's own lookup in its real surroundings.
  engine::SceneObject* scene = engine::Instantiate(LeagueGame2::LeagueGame2Scene::SCENE_TEMPLATE);
  ASSERT_NE(scene, nullptr);
  // Built from the scene's root, it has found its parts by the time the next line asks for them.
  // The scene is destroyed further down while this is still in scope, so it must not be used after
  // that.
  const LeagueGame2::MatchScreen screen(scene);
  EXPECT_TRUE(screen.GetRoot() && screen.GetMainUI() && screen.GetGameSpeed());
  // The speed buttons must be the ones under the scene's own holder; another object of the same
  // name elsewhere would not do.
  EXPECT_EQ(screen.GetGameSpeed()->parent(), scene->Find(LeagueGame2::MatchScreen::UI_ITEM));
  // A lookup that fails can leave an error even if the three parts asked for above were found, so
  // the list must be empty as well.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  engine::DestroyImmediate(scene);

  // The team screen's own lookup finds every part it hands the screen.
  h.ClearErrors();
  // Goes through the client's own function and not a bare Instantiate, so the code that gathers
  // the parts is tested along with the template.
  Team::TeamScreenLayout layout = Team::InstantiateTeamScreen();
  ASSERT_NE(layout.root, nullptr);
  const Team::TeamScreenParts& parts = layout.parts;
  // Runs over pointers to the three lists, so each is examined in place without being copied. All
  // three need a panel, a list and a camera.
  for (const auto* list : {&parts.lists.autoEdit, &parts.lists.formation, &parts.lists.chara}) {
    EXPECT_TRUE(list->panel && list->list && list->camera);
    // Compares the link stored in the template with the camera the lookup found. Each could be
    // present and still belong to a different list, which the check for null above would not
    // notice.
    EXPECT_EQ(list->list->GetCamera(), list->camera.get())
        << "the template points them at each other";
  }
  // The parts that stand alone, outside the three lists. One expectation covers them all, so a
  // failure says that something is missing and the error list below may tell what.
  EXPECT_TRUE(parts.behaviour && parts.removeMemberDialog && parts.lists.button_sort &&
              parts.lists.text_sort && parts.panels.rightSelectCharaDetail &&
              parts.panels.charaDetailWindow && parts.panels.specialNumObj);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
