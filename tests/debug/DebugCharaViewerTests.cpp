// The character viewer: its number fields, pages, zoom view, cut-in, its file-by-file load and
// its two rows of small figures.

#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/install/InstallMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charamaster/CharaMasters.h"
#include "data/debug/DebugConnectionFolder.h"
#include "data/user/UserData.h"
#include "debug/viewer/DebugCharaDownload.h"
#include "debug/viewer/DebugCharaManager.h"
#include "display/anim/SSPUnit.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ObjRef.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "navi/league/LeagueCharaSd.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "tests/assets/SoundPackBytes.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace {

using debugtest::DebugTest;

TEST(DebugCharaFields, StepperAndGettersTreatEmptyAndBadFields) {
  struct Step {
    const char* before;
    int delta;
    const char* after;
  };
  // Empty and unreadable text both count as 0 before the step, so "abc" plus 1 gives "1". The
  // result stops at 0, which is why stepping "0" down leaves "0".
  const Step steps[] = {{"", -1, "0"},   {"0", -1, "0"}, {"", 1, "1"},
                        {"41", 1, "42"}, {"7", -1, "6"}, {"abc", 1, "1"}};
  for (const Step& s : steps) {
    std::string field = s.before;
    DebugCharaManager::StepField(field, s.delta);
    EXPECT_EQ(field, s.after) << '"' << s.before << "\" " << s.delta;
  }
  DebugCharaManager manager;
  // A new manager has empty fields. An empty heroine field means 3001, but text that is not a
  // number gives 0, as "x12" shows below.
  EXPECT_EQ(manager.GetCharaId(), 3001);
  EXPECT_EQ(manager.GetPoseId(), 0);
  EXPECT_EQ(manager.GetCostumeId(), 0);
  manager._input_chara_num = "x12";
  manager._input_pose_num = "2";
  EXPECT_EQ(manager.GetCharaId(), 0);
  EXPECT_EQ(manager.GetPoseId(), 2);
  EXPECT_EQ(manager.GetAppearanceId(), 1);

  // The pairs sit on both sides of each boundary: numbers up to 5999 use set 1, the 6000s set 3,
  // the 7000s set 4, and 8000 set 5.
  const std::pair<int, int> sets[] = {{0, 1},    {5999, 1}, {6000, 3}, {6999, 3},
                                      {7000, 4}, {7999, 4}, {8000, 5}};
  for (const auto& [voice, set] : sets)
    EXPECT_EQ(DebugCharaManager::VoiceSetOf(voice), set) << voice;
}

TEST(DebugCharaFields, TownPicturePathIsPaddedBelowTheAssetAddress) {
  const std::string base = Common::RequestDomainAsset();
  struct Case {
    int id, pose, costume;
    const char* tail;
  };
  // The heroine id is padded to four digits, and the file name joins pose and costume at two
  // digits each: pose 1 with costume 12 gives 0112.
  const Case cases[] = {{3001, 0, 0, "web/lumentown/chara/3001/0000.png"},
                        {7, 1, 12, "web/lumentown/chara/0007/0112.png"}};
  for (const Case& c : cases) {
    const std::string url = DebugCharaManager::GetLumentownWebDataPath(c.id, c.pose, c.costume);
    EXPECT_EQ(url, base + c.tail);
    EXPECT_TRUE(DebugCharaManager::IsLumentownWebDataPath(url));
  }
  // Sharing the asset address is not enough: the part after it must be the town picture folder.
  EXPECT_FALSE(DebugCharaManager::IsLumentownWebDataPath(base + "chara/3001/chara_3001_0000"));
}

class DebugCharaViewerTest : public DebugTest {
 protected:
  // Returns the manager once its preparation has ended. If the wait runs out, the expectation
  // fails but the function still returns, possibly with null, so callers assert on the result
  // before using it.
  DebugCharaManager* Open() {
    // The scene shown before goes first: a new manager may take the old one's address.
    const engine::ObjRef<CommonManager> before(CommonManager::Instance());
    engine::LoadSceneAsync(DebugCharaManager::kSceneName);
    DebugCharaManager* manager = nullptr;
    // The old manager must be gone, the current one must be of the viewer's type, and its
    // preparation must be over. Checking the type alone could accept the manager of the previous
    // scene when a test opens the viewer twice.
    EXPECT_TRUE(StepUntil([&manager, &before] {
      manager = dynamic_cast<DebugCharaManager*>(CommonManager::Instance());
      return !before && manager && manager->IsPreparationEnd();
    }));
    return manager;
  }
  // Visibility includes the parents, so a part that is switched on under a hidden page counts as
  // hidden. Null counts as hidden too.
  static bool Shown(const engine::SceneObject* obj) { return obj && obj->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::ObjRef<T>& part) {
    return part && part->gameObject()->activeInHierarchy();
  }
  // "L" / "R" for the arrows shown.
  std::string Arrows(DebugCharaManager& m) {
    // A frame runs first, so the answer reflects the state after the latest button press or page
    // change.
    h.Step();
    return std::string(Shown(m._csr_left) ? "L" : "") + (Shown(m._csr_right) ? "R" : "");
  }
};

TEST_F(DebugCharaViewerTest, PagesArrowsAndFieldsFollowThePageShown) {
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  struct Case {
    int page;
    const char* arrows;
    size_t fields;
  };
  // The first page has no left arrow and the last no right one. Number fields exist on pages 1 and
  // 2 alone, so the later pages must report none.
  const Case cases[] = {{1, "R", 3}, {2, "LR", 1}, {3, "LR", 0}, {4, "LR", 0}, {5, "L", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    m->pageMove(c.page);
    EXPECT_EQ(m->_now_page_number, c.page);
    // Pages are numbered from 1 while the array starts at 0. Checking all five shows that the
    // previous page was also switched off.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Shown(m->_page_obj[p - 1].get()), p == c.page) << p;
    EXPECT_EQ(Shown(m->_zoom_obj.get()), c.page == 1);
    EXPECT_EQ(Arrows(*m), c.arrows);
    EXPECT_EQ(m->ShownFieldRects().size(), c.fields);
  }
  // The arrow buttons step the pages and stop at the ends; other numbers change nothing.
  m->_csr_right->Action();
  // The loop ended on page 5, so this press asks for a page past the end and must leave the number
  // as it was.
  EXPECT_EQ(m->_now_page_number, 5);
  m->_csr_left->Action();
  EXPECT_EQ(m->_now_page_number, 4);
  m->pageMove(0);
  EXPECT_EQ(m->_now_page_number, 4);

  // The cut-in and the zoom view hide the arrows and the fields.
  m->pageMove(1);
  // The same call opens and closes the cut-in, so the second one below has to bring the right
  // arrow back.
  m->showCutin();
  EXPECT_EQ(Arrows(*m), "");
  EXPECT_TRUE(m->ShownFieldRects().empty());
  EXPECT_TRUE(Shown(m->_cutin_obj.get()));
  m->showCutin();
  EXPECT_EQ(Arrows(*m), "R");
  m->btn_rotation->Action();
  EXPECT_EQ(Arrows(*m), "");
  EXPECT_TRUE(m->ShownFieldRects().empty());
}

TEST_F(DebugCharaViewerTest, LeavingTheZoomViewShowsThePortraitOnlyFromItsOwnButton) {
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  // Both ways out are tried in one scene. The first round leaves with the button that also
  // entered, the second with the zoom view's own button, so the portrait hidden by the first must
  // come back in the second.
  for (bool zoom_button : {false, true}) {
    SCOPED_TRACE(zoom_button);
    m->btn_rotation->Action();
    EXPECT_TRUE(m->chara_stand_flg);
    EXPECT_TRUE(Shown(m->_navi_chara_zoom));
    EXPECT_FALSE(Shown(m->_navichara));
    EXPECT_FALSE(Shown(m->_page_obj[0].get()));
    // The empty fields were filled and heroine 3001 is shown.
    EXPECT_EQ(m->_input_pose_num, "0");
    EXPECT_EQ(m->_navi_chara_zoom->GetChara(), 3001);
    (zoom_button ? m->btn_rotation_zoom : m->btn_rotation)->Action();
    EXPECT_FALSE(m->chara_stand_flg);
    EXPECT_FALSE(Shown(m->_navi_chara_zoom));
    // This is the one result that differs between the two exits. The page, the flag and the
    // background angle are restored either way.
    EXPECT_EQ(Shown(m->_navichara), zoom_button);
    EXPECT_TRUE(Shown(m->_page_obj[0].get()));
    EXPECT_FLOAT_EQ(m->_obj_back->localEulerZ(), 0.0f);
  }
  // The voice button fills the empty fields before it queues the voice set.
  m->_voice_btn->Action();
  h.Step();
  EXPECT_EQ(m->_input_voice_num, "0");
  EXPECT_EQ(m->_input_cos_num, "0");
  // A face button sets the face on both portraits.
  m->_sabun[4]->Action();
  // Face numbers start at 1 and the buttons at 0, so button 4 selects face 5.
  EXPECT_EQ(m->_chara_face, 5);

  // The lip, eye and blush buttons each flip their switch, and a second press flips it back.
  NaviChara& navi = *m->_navichara;
  ASSERT_NE(navi.GetCharaBase(), nullptr);
  // The starting states of lips and eyes are remembered instead of assumed, so the checks hold
  // whichever way they begin. The blush flag, in contrast, is expected to start off.
  const bool lips = navi._mouse_anim;
  const bool eyes = navi.GetCharaBase()->GetEyeAnim();
  for (bool flipped : {true, false}) {
    m->_sabun_lipSync->Action();
    m->_sabun_eyeSync->Action();
    m->_sabun_dere->Action();
    EXPECT_EQ(navi._mouse_anim, flipped ? !lips : lips);
    EXPECT_EQ(navi.GetCharaBase()->GetEyeAnim(), flipped ? !eyes : eyes);
    EXPECT_EQ(m->_dere_flg, flipped);
  }
}

TEST_F(DebugCharaViewerTest, FirstPageScreenshotShowsTheFieldsAndTheBackground) {
  testsupport::Screenshot shot(h.engine());
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  // Filling the heroine field gives the picture a number to show. The frames stepped next let the
  // text reach the screen before the capture.
  m->_input_chara_num = "3001";
  h.Step(3);
  EXPECT_FALSE(shot.Save("debug_chara_page1").empty());
  // Away from the buttons the screen shows the background of connection 1, "back2".
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(560, 40),
                                     engine::Color{0.118f, 0.165f, 0.141f, 1.0f}, 0.05f));
}

TEST_F(DebugCharaViewerTest, BackgroundFollowsTheConnectionNumber) {
  // The connection number lives in a shared instance and outlasts this test. Ending on 1 leaves
  // the value that the screenshot test above counts on for its background colour.
  for (int connection : {2, 1}) {
    SCOPED_TRACE(connection);
    // The number is set before the scene opens, and the viewer is opened anew in each round, so a
    // change to an already open viewer is not covered here.
    DebugConnectionFolder::GetInstance().SetConnectionNo(connection);
    DebugCharaManager* m = Open();
    ASSERT_NE(m, nullptr);
    // Exactly one of the two backgrounds may show: the first for connection 2, the second
    // otherwise.
    EXPECT_EQ(Shown(m->_obj_back.get()), connection == 2);
    EXPECT_EQ(Shown(m->_obj_back2.get()), connection != 2);
  }
}

// The asset server is the fixture's information server; heroine 3001 has a master row, so
// her uniform can be named.
class DebugCharaLoadTest : public DebugCharaViewerTest {
 protected:
  using Assets = GameLib::GameAssetMgr;

  // The base set-up runs first because the address of the information server is needed here. With
  // an empty asset folder, requested paths start directly with the platform name, which is the
  // form Serve registers.
  void SetUp() override {
    DebugCharaViewerTest::SetUp();
    Common::set_asset_domain(info.Url("/"));
    Common::SetAssetFolder("");
    ASSERT_TRUE(
        CharaMasters::SetCharaDataM(charatest::Table({charatest::HeroineRow(3001, 100, 800, 900)}))
            .ok());
  }
  // The master tables are shared between tests, so the heroine row added in SetUp is removed
  // again.
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    DebugCharaViewerTest::TearDown();
  }

  static std::string Text(const engine::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
  // One real picture stands in for every image. Its width of 640 is what the town picture check
  // reads back later.
  static std::string Picture() {
    return Text(engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                        "/Texture/Common/noimage_640x200.png")
                    .value());
  }
  // The picture is packed with its extension but looked up without it: "cutin_0000_00.png" is
  // found as "cutin_0000_00".
  static std::string Bundle(const std::string& picture_name) {
    return Text(GameLib::AssetBundle::Pack({{picture_name + ".png", Picture()}}));
  }
  // Takes a path below the platform folder. The town picture lies outside that folder, so ServeAll
  // registers it directly.
  void Serve(const std::string& file, std::string bytes) {
    info.Serve("*", "/" + Common::PLATFORM_NAME + "/" + file,
               testsupport::LoopbackResponse(std::move(bytes)));
  }
  // The path follows from the uniform id in the master row and the league colour selected at that
  // moment. It reads the row without a null check, so it may be called only for a heroine that has
  // one, here 3001.
  static std::string UniformFile(int32_t chara) {
    const auto row = GameLib::GameMgr::GetCharaDataM(chara);
    return Assets::GetPath_chara_uniform3(
               row->GetUniformId3(static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()),
                                  false),
               false) +
           ".dat";
  }
  // Every file of heroine 3001 in costume 0000.
  void ServeAll() {
    Serve(Assets::GetPath_chara(3001, 0, 0) + ".dat", Bundle("chara_3001_0000"));
    Serve(Assets::GetPath_chara_icon(3001, 0, 0) + ".dat", Bundle("icon_0000"));
    Serve(Assets::GetPath_chara_cutin(3001, 0, 0) + ".dat", Bundle("cutin_0000_00"));
    Serve(Assets::GetPath_chara_league(3001, false) + ".dat", Bundle("sd_face_00"));
    Serve(UniformFile(3001), Bundle("uniform_00"));
    // Voices are sound packs, not picture bundles, and their paths take no ".dat" ending.
    Serve(Assets::GetPath_chara_voice(3001, 1), Text(assettest::SoundPack({{"0001", "v"}})));
    Serve(Assets::GetPath_chara_voice3(3001, 0), Text(assettest::SoundPack({{"6001", "w"}})));
    info.Serve("*", "/web/lumentown/chara/3001/0000.png", testsupport::LoopbackResponse(Picture()));
  }
  // Presses the button that starts a load and waits for the routine to end. The routine is found
  // by name, so this text must match the one the manager uses. The result says only that the load
  // finished, not that every file arrived.
  bool Load(DebugCharaManager& m) {
    m._chara_num_btn_p1->Action();
    return StepUntil([&m] { return !m.IsRoutineRunning("loadCharaPosCos"); });
  }
  // The report as drawn (a text is applied on the next frame).
  std::string Report(DebugCharaManager& m) {
    h.Step();
    return m._page5ErrorText->textMesh()->text();
  }
  static bool Cached(const std::string& file) {
    return engine::Files::Exists(Common::GetDataCacheDirPath() + file);
  }
};

TEST_F(DebugCharaLoadTest, EveryFileArrivingDressesTheViewerAndCachesWhatTheGameReadsLater) {
  ServeAll();
  testsupport::Screenshot shot(h.engine());
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  m->_input_chara_num = "3001";
  ASSERT_TRUE(Load(*m));
  // With nothing to report the error text is empty, yet the report page shows "N/A" in its place.
  EXPECT_EQ(m->LoadErrorText(), "");
  EXPECT_EQ(Report(*m), "N/A");
  EXPECT_FALSE(Shown(m->_ErrorText.get()));
  EXPECT_TRUE(Shown(m->_navichara));
  EXPECT_TRUE(m->_icons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator());
  ASSERT_NE(m->_lumenTownSp->sprite(), nullptr);
  // The width matches the served picture, so the sprite really holds what was downloaded.
  EXPECT_EQ(m->_lumenTownSp->sprite()->texture()->width(), 640);
  for (int page : {3, 4}) {
    m->pageMove(page);
    h.Step(3);
    EXPECT_FALSE(shot.Save("debug_chara_page" + std::to_string(page)).empty());
  }
  m->pageMove(1);

  // A heroine outside the install is cached as the game caches her: bundles under their own
  // names, voices split under their folder with the mark last.
  EXPECT_TRUE(Cached(Assets::GetPath_chara(3001, 0, 0) + ".dat"));
  EXPECT_TRUE(Cached(Assets::GetPath_chara_cutin(3001, 0, 0) + ".dat"));
  EXPECT_TRUE(Cached(Assets::GetLocalVoice1ExistFilePath(3001)));
  EXPECT_TRUE(Cached(Assets::GetLocalVoice3ExistFilePath(3001, 0)));

  // The cut-in picture comes from the viewer's own download.
  m->showCutin();
  // The sprite is identified by name, because every served image has the same content and could
  // not be told apart by its pixels.
  auto* cutin = m->_cutin_obj->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(cutin->sprite(), nullptr);
  EXPECT_EQ(cutin->sprite()->name(), "cutin_0000_00");
  m->showCutin();

  // A second load lets go of the first one's bundles before it fetches again.
  const auto first_cutin = m->_charaCutinImgDLC;
  // Finding the picture before the second load gives the null afterwards its meaning: the old
  // bundle was released, rather than empty from the start.
  ASSERT_NE(first_cutin->GetResource("cutin_0000_00"), nullptr);
  ASSERT_TRUE(Load(*m));
  EXPECT_EQ(first_cutin->GetResource("cutin_0000_00"), nullptr);
  // The second load makes a new download object instead of refilling the first.
  EXPECT_NE(m->_charaCutinImgDLC, first_cutin);
  EXPECT_EQ(m->LoadErrorText(), "");
}

TEST_F(DebugCharaLoadTest, EachMissingFileAddsItsLineInOrderAndTheIndicatorGoes) {
  testsupport::Screenshot shot(h.engine());
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(Load(*m));  // an empty heroine field means 3001
  // No file is served in this test, so each fetch fails and adds one line. The order is part of
  // the check, as the whole text is compared.
  const std::string expected =
      "Load Error:Standing Sprite\nLoad Error:Character Icon\nLoad Error:Cut-In Image\n"
      "Load Error:Voice1\nLoad Error:Voice3\nLoad Error:face\nLoad Error:Body\n"
      "Load Error:lumentown\n";
  EXPECT_EQ(m->LoadErrorText(), expected);
  EXPECT_EQ(Report(*m), expected);
  EXPECT_TRUE(Shown(m->_ErrorText.get()));
  m->pageMove(5);
  h.Step(3);
  EXPECT_FALSE(shot.Save("debug_chara_page5").empty());
  EXPECT_FALSE(Shown(m->_navichara));
  // This asks for the icon's own switch, since page 5 is the one showing at this point.
  EXPECT_FALSE(m->_icons[0]->gameObject()->activeSelf());
  // The indicator has to go after a failed load as well as after a good one.
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator());

  // A heroine without a master row has no uniform to fetch; that is reported, not waited on.
  m->_input_chara_num = "3999";
  ASSERT_TRUE(Load(*m));
  // Other files fail too, so the text is searched for this one line. Its ending separates a
  // missing master row from a uniform file that did not arrive.
  EXPECT_NE(m->LoadErrorText().find("Load Error:Body (no heroine master row)\n"),
            std::string::npos);
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator());
}

TEST_F(DebugCharaLoadTest, AnInstalledHeroineReadsTheInstallFetchesHerIconAndNoVoices) {
  const std::string standing = Assets::GetPath_chara(7, 0, 0) + ".dat";
  const std::string installed = Common::GetLocalInstallFilePath(standing);
  // Everything before the last slash is the folder, which has to exist before the bundle can be
  // written into it.
  ASSERT_TRUE(engine::Files::MakeDirs(installed.substr(0, installed.rfind('/'))));
  ASSERT_TRUE(engine::Files::WriteFile(
      installed, GameLib::AssetBundle::Pack({{"chara_0007_0000.png", Picture()}})));
  // The icon is the one file served, because it is fetched even when the heroine herself is
  // installed.
  Serve(Assets::GetPath_chara_icon(7, 0, 0) + ".dat", Bundle("icon_0000"));
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  m->_input_chara_num = "7";
  // Requests made while the viewer opened are dropped, so the loop below judges those of the load
  // alone.
  info.ClearRequests();
  ASSERT_TRUE(Load(*m));
  const std::string& error = m->LoadErrorText();
  EXPECT_EQ(error.find("Standing Sprite"), std::string::npos) << error;
  EXPECT_EQ(error.find("Character Icon"), std::string::npos) << error;
  // Both voice lines appear although no voice was requested, so they must come from the load's own
  // decision and not from a failed download.
  EXPECT_NE(error.find("Load Error:Voice1\nLoad Error:Voice3\n"), std::string::npos) << error;
  for (const auto& request : info.Requests()) {
    EXPECT_EQ(request.path.find("voice"), std::string::npos) << request.path;
    EXPECT_NE(request.path, "/" + Common::PLATFORM_NAME + "/" + standing);
  }
  // Nothing of an installed heroine is written to the cache.
  EXPECT_FALSE(Cached(standing));
}

class DebugCharaFigureTest : public DebugCharaLoadTest {
 protected:
  // The figures' four bundles in the install, each animation with a face slot.
  void InstallFigureBundles() {
    GameLib::InstallMgr::GetInstance()->EndInstall();
    // Part 1 is the face and shows the cell cut from player_00_00, the texture that a load later
    // replaces. Six frames at 30 per second last 0.2 seconds, short enough for a test to run past
    // the end.
    const std::string animation =
        R"({"fps": 30, "textures": ["player_00_00"],
            "cells": [{"name": "c", "texture": 0, "x": 0, "y": 0, "w": 8, "h": 8}],
            "parts": [{"name": "root", "parent": -1}, {"name": "face", "parent": 0}],
            "animations": [{"name": "a", "frames": 6, "keys": [{"part": 1, "frame": 0, "cell": 0}]}]})";
    // Four bundles carry five animations, since the first one holds two.
    const std::pair<const char*, std::vector<const char*>> bundles[] = {
        {"ssp_player_kakunin1", {"player_kakunin1", "player_kakunin2"}},
        {"ssp_player_run1", {"player_run1"}},
        {"ssp_player_jump1", {"player_jump1"}},
        {"ssp_player_jump2", {"player_jump2"}}};
    for (const auto& [bundle, names] : bundles) {
      std::vector<std::pair<std::string, std::string>> files;
      for (const char* name : names)
        files.emplace_back(std::string("prefab/") + name + ".json", animation);
      // The name has to match the texture listed in the animation text, and FaceOf looks for the
      // same name.
      files.emplace_back("player_00_00.png", Picture());
      const std::string path = Common::GetLocalInstallFilePath(std::string("ssp5/") + bundle);
      ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(engine::Files::WriteFile(path, GameLib::AssetBundle::Pack(files)));
    }
  }
  // Preparation can end before the figures are built, so their own flag is awaited as well. A null
  // manager is passed on for the caller's assertion.
  DebugCharaManager* OpenBuilt() {
    DebugCharaManager* m = Open();
    if (m) {
      EXPECT_TRUE(StepUntil([m] { return m->_isInitEnd; }));
    }
    return m;
  }
  // Gives the texture of the first material whose name begins with the face texture's name, or
  // null when the figure is not set up or has no such material.
  static std::shared_ptr<engine::Texture> FaceOf(const DebugCharaManager::SSPObjectData& data) {
    if (!data._ssp || !data._ssp->_ssspr) return nullptr;
    for (const auto& material : data._ssp->_ssspr->materials())
      if (material && material->name.starts_with("player_00_00")) return material->mainTexture;
    return nullptr;
  }
};

TEST_F(DebugCharaFigureTest, BothRowsGetFiveMovingFiguresOnceTheirBundlesAreIn) {
  using Type = League::LeagueCharaSd::ANIMATION_TYPE;
  InstallFigureBundles();
  DebugCharaManager* m = OpenBuilt();
  ASSERT_NE(m, nullptr);
  for (const auto* list : {&m->_sspObjDataList1, &m->_sspObjDataList2}) {
    ASSERT_EQ(list->size(), 5u);
    for (size_t i = 0; i < list->size(); ++i) {
      const auto& data = (*list)[i];
      // The animation types repeat in threes along a row: 0, 1, 2, 0, 1.
      EXPECT_EQ(data._animeType, static_cast<int32_t>(i % 3)) << i;
      ASSERT_TRUE(data._ssp && data._ssp->_ssspr) << i;
      League::LeagueCharaSd* figure = data._leagueCharaSd.get();
      EXPECT_TRUE(figure->_is_set);
      // The view must hang under the parent that belongs to its own animation type, as that parent
      // carries the mirrored scale checked next.
      EXPECT_EQ(data._parent->parent(), figure->GetCharaParent(static_cast<Type>(i % 3)));
      EXPECT_FLOAT_EQ(figure->GetCharaParent(static_cast<Type>(i % 3))->localScale().x, -1.0f)
          << "the viewer's figures face the other way";
      engine::SceneObject* obj = figure->gameObject();
      EXPECT_TRUE(obj->activeSelf());
      // The mark is searched for by name among the direct children, and it must be switched off
      // wherever it is found.
      for (int c = 0; c < obj->childCount(); ++c)
        if (obj->GetChild(c)->name() == "captain_mark") {
          EXPECT_FALSE(obj->GetChild(c)->activeSelf()) << "no captain here";
        }
    }
  }
  // Paused at set-up, then kept moving: an animation that ends starts again.
  h.Step();
  for (const auto& data : m->_sspObjDataList2)
    EXPECT_TRUE(data._ssp->AnimationCheckPlay() && !data._ssp->AnimationCheckPause());
  // These steps are meant to carry the short animation past its end, so still playing afterwards
  // means it was started again.
  h.Step(12);
  for (const auto& data : m->_sspObjDataList2) EXPECT_TRUE(data._ssp->AnimationCheckPlay());

  // A second set-up builds them afresh rather than adding to the rows.
  m->_btn_e_close->Action();
  // Pressing the button sets the figures up again, and the row sizes are read only after that has
  // finished. Figures added to the old ones would make ten per row.
  ASSERT_TRUE(StepUntil([m] { return m->_isInitEnd; }));
  EXPECT_EQ(m->_sspObjDataList1.size(), 5u);
  EXPECT_EQ(m->_sspObjDataList2.size(), 5u);
  const auto* figure = m->_sspObjDataList2[0]._leagueCharaSd.get();
  // A view left over from the first set-up would raise this count to two.
  EXPECT_EQ(figure->GetCharaParent(Type::RUN)->childCount(), 1) << "one view per figure";
}

TEST_F(DebugCharaFigureTest, ALoadDressesTheNormalRowInTheHeroinesFace) {
  InstallFigureBundles();
  ServeAll();
  // The figures are awaited before the load starts, so that the arriving face has a row to be put
  // on.
  DebugCharaManager* m = OpenBuilt();
  ASSERT_NE(m, nullptr);
  m->_input_chara_num = "3001";
  ASSERT_TRUE(Load(*m));
  ASSERT_NE(m->_faceDLC, nullptr);
  const auto face = m->_faceDLC->GetResource("sd_face_00");
  ASSERT_NE(face, nullptr);
  for (const auto& data : m->_sspObjDataList2) {
    // The textures are compared as objects, not by content. The figure's own face and the
    // downloaded one come from the same picture, so equal pixels would prove nothing.
    EXPECT_EQ(FaceOf(data), face->texture());
    EXPECT_TRUE(data._ssp->_obj->activeSelf()) << "shown again after the dressing";
  }
  // The light row's face is not fetched while light drawing is off: it keeps its own.
  for (const auto& data : m->_sspObjDataList1) EXPECT_NE(FaceOf(data), face->texture());
}

}  // namespace
