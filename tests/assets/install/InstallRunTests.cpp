// The whole install against the loopback servers: a first install, an up-to-date one, a
// changed list, a lost file, and failed fetches and writes that are never recorded as
// installed and go round again after the error panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/bundle/TransferAssetBundle.h"
#include "net/request/HttpSimple.h"
#include "tests/assets/install/InstallRunFixture.h"

namespace {

using GameLib::InstallMgr;
using installtest::InstallRunTest;

// The fixture serves each body as its own hash too, so a changed body is a changed hash. The
// bodies are 5, 5 and 7 bytes long.
const std::map<std::string, std::string> kFiles = {
    {"db/a.dat", "alpha"}, {"img/b.png", "bravo"}, {"ssp/c.ssp", "charlie"}};

TEST_F(InstallRunTest, FirstInstallFetchesEveryFileAndStoresTheList) {
  ServeFiles(kFiles);
  InstallMgr* install = InstallMgr::GetInstance();
  install->StartInstall();
  // Stepping stops at the question without answering it, to look at the state in between: the list
  // has been compared and the downloads counted, but none has begun.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return install->IsWaitForConfirm(); }));
  EXPECT_TRUE(install->IsInstallFirstStepEnd());
  EXPECT_FALSE(install->IsInstallSecondStepEnd());
  EXPECT_EQ(install->GetDownloadFileNum(), 3);
  EXPECT_EQ(install->GetTotalSize(), 5 + 5 + 7);
  EXPECT_EQ(Fetches("db/a.dat"), 0u) << "nothing is fetched before the player agrees";
  // This calls StartInstall a second time on a manager that is already waiting. It must carry on
  // from there, which the single information request checked below confirms.
  ASSERT_TRUE(RunInstall(install));

  EXPECT_TRUE(install->IsInstallSecondStepEnd());
  EXPECT_EQ(install->GetEndDownLoadFileNum(), 3);
  for (const auto& [path, body] : kFiles) EXPECT_EQ(Installed(path), body) << path;
  // Once everything is in, the stored list is the server's text byte for byte, sizes included.
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), list_text);
  // The check file stands while an install is under way, so its absence marks a completed one.
  EXPECT_FALSE(
      engine::Files::Exists(Common::GetLocalFilePath(InstallMgr::INSTALL_CHECK_FILE_NAME)));
  EXPECT_EQ(install->GetDataVer(), 5);
  EXPECT_EQ(install->GetTeamsOfServiceVer(), 4);
  EXPECT_EQ(GameLib::FileListNoFile::GetInstance()->GetFileListNo(), 3);

  const auto info = server.Calls(installtest::kInfoPath);
  ASSERT_EQ(info.size(), 1u);
  EXPECT_TRUE(info[0].Field("ui").has_value());
  EXPECT_TRUE(info[0].Field("uu").has_value());
  for (const auto& request : server.loopback().Requests()) {
    if (request.path == installtest::kListPath) {
      // The 2 is "cache_val" from the information answer and the 3 is the first number of
      // "cache_val_str". The files themselves carry the second number, 7, as "insv".
      EXPECT_EQ(request.query, "t=2&cache=3");
    }
    if (request.path == "/android/db/a.dat") {
      EXPECT_EQ(request.query, "t=2&insv=7");
    }
  }
}

TEST_F(InstallRunTest, UpToDateInstallFetchesNothingAndKeepsTheList) {
  ServeFiles(kFiles);
  ASSERT_TRUE(RunInstall(InstallMgr::GetInstance()));
  // Read raw, in its stored form, so the comparison at the end covers the file's bytes and not
  // only the decoded list.
  const auto stored_before =
      engine::Files::ReadText(Common::GetLocalFilePath(InstallMgr::INSTALL_FILE_NAME));
  // The first install fetched every file, so its requests must go before the counts below can mean
  // anything.
  server.loopback().ClearRequests();

  // The old manager and record are dropped, so what is already installed has to be learned from
  // disk.
  InstallMgr* again = NewManager();
  // RunInstall is not used, as it would accept a download unseen. If this start did ask, nobody
  // would answer and the wait would fail.
  again->StartInstall();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return again->IsEndInstall(); }));
  EXPECT_TRUE(again->IsInstallFirstStepEnd());
  EXPECT_TRUE(again->IsInstallSecondStepEnd());
  EXPECT_EQ(again->GetDownloadFileNum(), 0);
  EXPECT_FALSE(again->IsWaitForConfirm());
  for (const auto& [path, body] : kFiles) EXPECT_EQ(Fetches(path), 0u) << path;
  EXPECT_EQ(engine::Files::ReadText(Common::GetLocalFilePath(InstallMgr::INSTALL_FILE_NAME)),
            stored_before);
}

TEST_F(InstallRunTest, ChangedAndLostFilesAreTheOnlyOnesFetchedAgain) {
  ServeFiles(kFiles);
  ASSERT_TRUE(RunInstall(InstallMgr::GetInstance()));
  server.loopback().ClearRequests();
  // Each of the three fetches has its own cause: "db/a.dat" has a new hash, "db/new.dat" is not in
  // the installed list, and "ssp/c.ssp" is listed with the right hash but gone from disk.
  // "img/b.png" has none of these and must be left alone.
  auto changed = kFiles;
  changed["db/a.dat"] = "alpha-2";
  changed["db/new.dat"] = "delta";
  ServeFiles(changed);
  // Only the file goes; its line in the stored list stays, so comparing the two lists alone would
  // miss the loss.
  ASSERT_TRUE(engine::Files::DeleteFile(Common::GetLocalInstallFilePath("ssp/c.ssp")));

  InstallMgr* again = NewManager();
  ASSERT_TRUE(RunInstall(again));
  EXPECT_EQ(again->GetDownloadFileNum(), 3);
  EXPECT_EQ(Fetches("db/a.dat"), 1u);
  EXPECT_EQ(Fetches("db/new.dat"), 1u);
  EXPECT_EQ(Fetches("ssp/c.ssp"), 1u) << "a lost file is fetched again";
  EXPECT_EQ(Fetches("img/b.png"), 0u);
  for (const auto& [path, body] : changed) EXPECT_EQ(Installed(path), body) << path;
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), list_text);
}

TEST_F(InstallRunTest, FailedFetchesAndWritesAreNotRecordedAndGoRoundAgain) {
  ServeFiles(kFiles);
  // Takes the place of the good answer that ServeFiles just set for this path.
  server.loopback().Serve("GET", "/android/img/b.png", testsupport::LoopbackResponse("", 500));
  // A folder where the file should go: the write fails.
  ASSERT_TRUE(engine::Files::MakeDirs(Common::GetLocalInstallFilePath("db/a.dat")));
  InstallMgr* install = InstallMgr::GetInstance();
  install->StartInstall();
  ASSERT_TRUE(h.StepUntilRealtime([&] {
    if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
    return PanelShown();
  }));
  EXPECT_FALSE(install->IsEndInstall());
  // The one good file is already in the stored list although the install has not ended, so
  // stopping here would not lose it.
  const std::string stored = InstallMgr::ReadLocalInstallFile().value_or("");
  EXPECT_NE(stored.find("ssp/c.ssp,charlie"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("db/a.dat"), std::string::npos) << "a failed write is not installed";
  EXPECT_EQ(stored.find("img/b.png"), std::string::npos) << "a failed fetch is not installed";
  // The order in which failures are put back is not part of what is tested, hence the sort.
  auto again = install->GetDownloadList();
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, (std::vector<std::string>{"db/a.dat", "img/b.png"}));

  // Both causes are removed before the retry; otherwise the second round would end at the panel
  // again.
  ASSERT_TRUE(engine::Files::DeleteRecursive(Common::GetLocalInstallFilePath("db/a.dat")));
  server.loopback().Serve("GET", "/android/img/b.png", testsupport::LoopbackResponse("bravo"));
  PressRetry();
  ASSERT_TRUE(h.StepUntilRealtime([&] { return install->IsEndInstall(); }));
  EXPECT_EQ(Fetches("ssp/c.ssp"), 1u) << "the retry fetches only what failed";
  // The first fetch of this file succeeded and only its write failed, yet it is fetched anew: the
  // body is not kept for the retry.
  EXPECT_EQ(Fetches("db/a.dat"), 2u);
  for (const auto& [path, body] : kFiles) EXPECT_EQ(Installed(path), body) << path;
  EXPECT_EQ(InstallMgr::ReadLocalInstallFile(), list_text);
}

TEST_F(InstallRunTest, AFailedListFetchWaitsOnThePanelAndIsFetchedAgain) {
  // There is no list to compare yet, so the failure comes before the first step can end and before
  // the player is asked anything.
  server.loopback().Serve("GET", installtest::kListPath, testsupport::LoopbackResponse("", 404));
  InstallMgr* install = InstallMgr::GetInstance();
  install->StartInstall();
  ASSERT_TRUE(h.StepUntilRealtime([] { return PanelShown(); }));
  EXPECT_FALSE(install->IsInstallFirstStepEnd());
  // The list has to be in place before the retry is pressed, since the retry is what fetches it
  // again.
  ServeFiles(kFiles);
  PressRetry();
  ASSERT_TRUE(RunInstall(install));
  for (const auto& [path, body] : kFiles) EXPECT_EQ(Installed(path), body) << path;
}

TEST_F(InstallRunTest, MoreThanFiveFilesAreFetchedFiveAtATime) {
  std::map<std::string, std::string> many;
  for (int i = 0; i < 7; ++i)
    many["db/f" + std::to_string(i) + ".dat"] = "body" + std::to_string(i);
  ServeFiles(many);
  // These answers replace the complete ones and never finish, so no place comes free and the count
  // can only rise to the limit and stay there.
  for (int i = 0; i < 7; ++i)
    server.loopback().Serve("GET", "/android/db/f" + std::to_string(i) + ".dat",
                            testsupport::LoopbackResponse("body" + std::to_string(i)).Stall());
  InstallMgr* install = InstallMgr::GetInstance();
  install->StartInstall();
  ASSERT_TRUE(h.StepUntilRealtime([&] {
    if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
    return install->GetWorkingFileCount() == InstallMgr::WORK_FILE_LIMIT;
  }));
  // Time goes on after the limit is reached, to show that waiting alone does not let a sixth file
  // in.
  h.StepSeconds(3.0);
  EXPECT_EQ(install->GetWorkingFileCount(), InstallMgr::WORK_FILE_LIMIT);
  EXPECT_EQ(Fetches("db/f5.dat"), 0u) << "the sixth waits for a free place";
}

// The wait for a free place wakes on the frame one frees, not at a second-long test: once a
// file of the first five is written, every place is taken again within two frames.
TEST_F(InstallRunTest, AFreedPlaceStartsTheNextFileAtOnce) {
  // Hides the map of the same name above for the length of this test.
  constexpr int kFiles = 7;
  std::map<std::string, std::string> many;
  for (int i = 0; i < kFiles; ++i)
    many["db/f" + std::to_string(i) + ".dat"] = "body" + std::to_string(i);
  ServeFiles(many);
  // The first five answer late, so all five are in work before any is written.
  for (int i = 0; i < InstallMgr::WORK_FILE_LIMIT; ++i)
    server.loopback().Serve("GET", "/android/db/f" + std::to_string(i) + ".dat",
                            testsupport::LoopbackResponse("body" + std::to_string(i)).Delay(300));
  InstallMgr* install = InstallMgr::GetInstance();
  install->StartInstall();
  ASSERT_TRUE(h.StepUntilRealtime([&] {
    if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
    return install->GetWorkingFileCount() == InstallMgr::WORK_FILE_LIMIT;
  }));
  // Stops on the first frame on which a file is seen written, so the frames counted next start
  // from there.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return install->GetEndDownLoadFileNum() > 0; }));
  const auto places_taken = [&] {
    // Near the end fewer files remain than there are places, and several may be written in one
    // frame, so the target is worked out anew each time: 1 written leaves 6, so 5 in work; 3
    // written leave 4, so 4 in work.
    const int left = kFiles - install->GetEndDownLoadFileNum();
    return install->GetWorkingFileCount() == std::min(left, InstallMgr::WORK_FILE_LIMIT);
  };
  for (int frame = 0; frame < 2 && !places_taken(); ++frame) h.Step();
  EXPECT_TRUE(places_taken()) << "written " << install->GetEndDownLoadFileNum() << ", in work "
                              << install->GetWorkingFileCount();
  // Lets the rest finish, which shows that refilling the places lost or mixed up no file.
  ASSERT_TRUE(RunInstall(install));
  for (const auto& [path, body] : many) EXPECT_EQ(Installed(path), body) << path;
}

// The install's own time on the manual clock: frames in which it waits on no transfer (the
// install information, the list, a file in work or being written, the installed list's write).
// A first install of as many files as the sample world lists takes well under 2 s of it beside
// its transfers, and an installed start under 1 s.
TEST_F(InstallRunTest, AnInstallTakesFewFramesBesideItsTransfers) {
  std::map<std::string, std::string> files;
  for (int i = 0; i < 26; ++i)
    files["db/m" + std::to_string(i) + ".dat"] = "rows" + std::to_string(i);
  ServeFiles(files);
  // Runs one install to its end and returns the seconds in which it waited on nothing outside
  // itself. It uses EXPECT because an ASSERT cannot return from a function that gives back a
  // value.
  const auto own_seconds = [&](InstallMgr* install) {
    int own_frames = 0;
    install->StartInstall();
    const bool ended = h.StepUntilRealtime([&] {
      if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
      if (install->IsEndInstall()) return true;
      // One running transfer or write is enough to leave the frame out. What is counted is the
      // manager's own waiting between its steps.
      const bool on_network = !install->IsFinishLoadPHP() || HttpSimple::GetNowDownloadCnt() > 0 ||
                              install->GetWorkingFileCount() > 0 ||
                              install->IsFileListWritePending();
      if (!on_network) ++own_frames;  // the frame stepped next
      return false;
    });
    EXPECT_TRUE(ended);
    // The frames are taken at 30 a second, so 15 of them make 0.5 s; the 30.0 keeps the division
    // from dropping the fraction.
    return own_frames / 30.0;
  };
  const double first = own_seconds(InstallMgr::GetInstance());
  for (const auto& [path, body] : files) ASSERT_EQ(Installed(path), body) << path;
  EXPECT_EQ(Fetches("db/m0.dat"), 1u);
  // Fewer than 30 frames for the first install, and fewer than 15 for the installed start below.
  EXPECT_LT(first, 1.0) << "first install: " << first << " s of its own";
  const double installed = own_seconds(NewManager());
  // The requests were not cleared in between, so a count still at 1 means the second start fetched
  // nothing.
  EXPECT_EQ(Fetches("db/m0.dat"), 1u);
  EXPECT_LT(installed, 0.5) << "installed start: " << installed << " s of its own";
  RecordProperty("first_install_own_seconds", std::to_string(first));
  RecordProperty("installed_start_own_seconds", std::to_string(installed));
}

// The program reads finished transfers as bundles on demand; an install of plain files must
// not ask for that, or every master file logs itself as a broken bundle.
TEST_F(InstallRunTest, PlainFilesAreWrittenAsTheyCameWithoutBeingReadAsBundles) {
  // The reader is set for the whole process, so it has to be taken off again for the tests that
  // follow.
  GameLib::TransferAssetBundle::InstallReader();
  // A destructor does this even when an ASSERT below leaves the test early.
  struct ReaderOff {
    ~ReaderOff() { HttpSimple::SetBundleReader(nullptr); }
  } reader_off;
  ServeFiles(kFiles);
  ASSERT_TRUE(RunInstall(InstallMgr::GetInstance()));
  for (const auto& [path, body] : kFiles) EXPECT_EQ(Installed(path), body) << path;
  // The message is only built when the check fails, and then there is at least one error, so
  // front() is not called on an empty list.
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
