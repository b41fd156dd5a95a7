/*
 * Sets up and takes down the surroundings of a core test. The fixture's constructor points the
 * engine at the temp folder and registers the key provider and the UI maker, so both are in place
 * before a test first asks for the manager. UI parts built by that maker share one call log with
 * the test, which reads it to see what was requested. The destructor frees the manager first and
 * then resets the static state, so nothing set here reaches the next test.
 */
#pragma once

// Shared fixture of the core tests: a headless engine on a temp data folder, and stand-ins
// for the UI kit's parts and the display/start-up hooks that record what core asked of them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DisplayHooks.h"
#include "core/GameMgrUI.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "data/master/MasterTables.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "tests/support/Harness.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/TempFolder.h"
#include "ui/scene/OnlyOneObjManager.h"

namespace coretest {

// What the stand-ins were asked, in order ("SetLoadStart", "LoadLevel(ownerroom)"...).
struct CallLog {
  std::vector<std::string> calls;
  std::function<void(const std::string&)> on_call;  // sees each call as it happens
  // Compares the full text with its arguments, so "LoadLevel" does not count
  // "LoadLevel(ownerroom)".
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// The UI parts with real counted panels and a record of the other calls.
class RecordingUI : public GameLib::GameMgrUI {
 public:
  explicit RecordingUI(std::shared_ptr<CallLog> log) : _log(std::move(log)) {}

  // Panel calls go to a real OnlyOneObjManager and stay out of the log, so tests check panels by
  // their state.
  void AddOriginalObject(const std::string& key, const std::string& path) override {
    _panels.AddOriginalObject(key, path);
  }
  engine::SceneObject* CreateObj(const std::string& key) override { return _panels.CreateObj(key); }
  void ReleaseObj_fromKey(const std::string& key) override { _panels.ReleaseObj_fromKey(key); }
  void ReleaseObj_fromKeyForce(const std::string& key) override {
    _panels.ReleaseObj_fromKeyForce(key);
  }
  bool IsExistObj(const std::string& key) const override { return _panels.IsExistObj(key); }
  engine::SceneObject* GetInstanceObject(const std::string& key) const override {
    return _panels.GetInstanceObject(key);
  }
  void SetPaddingSpaceForce(bool enable) override {
    Record(std::string("SetPaddingSpaceForce(") + (enable ? "1" : "0") + ")");
  }
  void FitCamera(engine::Camera&) override { Record("FitCamera"); }
  void AddBackButtonTarget(BackButtonInterface&) override { Record("AddBackButtonTarget"); }
  void OnPressBackButton() override { Record("OnPressBackButton"); }
  void Touch() override { Record("Touch"); }
  void SetLoadStart() override { Record("SetLoadStart"); }
  void SetLoadEnd() override { Record("SetLoadEnd"); }
  // Only the scene name is logged; the two floats and the flag are dropped.
  void LoadLevel(const std::string& scene, float, float, bool) override {
    Record("LoadLevel(" + scene + ")");
  }

 private:
  void Record(std::string call) {
    // The listener runs before the call is stored, and it must, because the next statement moves
    // the text away.
    if (_log->on_call) _log->on_call(call);
    _log->calls.push_back(std::move(call));
  }
  std::shared_ptr<CallLog> _log;
  OnlyOneObjManager _panels;
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : log(std::make_shared<CallLog>()) {
    engine::Files::SetDataDir(data.path());
    Common::SetSecretKeyProvider(
        [](std::string_view entry) { return "core-" + std::string(entry); });
    // The maker holds its own reference to the log, so a manager created after FreeInstance writes
    // to the same one.
    GameLib::GameMgr::SetUIMaker([log = log] { return std::make_unique<RecordingUI>(log); });
  }
  ~CoreTest() override {
    GameLib::GameMgr::FreeInstance();
    GameLib::MasterTables::Instance().Clear();
    SingletonDestroyer::RemoveAllInheritancedClass();
    GameLib::GameMgr::SetUIMaker({});
    GameLib::DisplayHooks::Install(nullptr);
    GameLib::StartupSceneHooks::Install(nullptr);
    engine::Files::SetDataDir("");
  }

  // Creates the manager on the first call, so a test can also call it just for that effect.
  std::shared_ptr<GameLib::GameMgr> Mgr() { return GameLib::GameMgr::GetInstance(); }

  // Members are destroyed in reverse order, so the harness goes before the folder it may still
  // use.
  testsupport::TempFolder data;
  std::shared_ptr<CallLog> log;
  testsupport::Harness h;
};

}  // namespace coretest
