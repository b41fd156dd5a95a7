// The install information answer: defaults for missing keys, typed or text numbers, and the
// packed cache numbers.

#include <gtest/gtest.h>

#include <string>

#include "assets/install/InstallMgr.h"
#include "data/deck/Deck2.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "net/request/HttpRequest2.h"

namespace {

using GameLib::InstallMgr;

// The answer writes process-wide settings: keep the test's changes to itself.
class InstallInfoTest : public ::testing::Test {
 protected:
  // This body runs before any member is destroyed, so the copies kept in the fields below are
  // still there to write back.
  ~InstallInfoTest() override {
    // An answer without keys turns the default shaders back on; the deck count goes back too.
    InstallMgr().ApplyInstallInfo(Dict{});
    Deck2::ResetMaxDeckNum();
    // These come after the empty answer on purpose: applying it writes its own defaults, such as
    // "1" for DATA_CACHE_NO and 30 for the download time-out, and restoring first would leave
    // those behind for the next test.
    Common::DATA_CACHE_NO = data_cache_no;
    Common::ADV_FILE_CACHE_NO = adv_cache_no;
    Common::IS_PRE_PRODUCTION = pre_production;
    Common::SetDataDownloadTimeOut(timeout);
    Common::CHARA_CACHE_NO = chara_cache_no;
    Common::UNIFORM_CACHE_NO = uniform_cache_no;
    HttpRequest2::SetServerVersion(server_ver);
  }
  // The initialisers run when the fixture is built, ahead of the test body, so they hold the
  // settings as they were before any answer was applied. A further process-wide setting written by
  // the answer needs a copy here and a line in the destructor.
  std::string data_cache_no = Common::DATA_CACHE_NO;
  std::string adv_cache_no = Common::ADV_FILE_CACHE_NO;
  bool pre_production = Common::IS_PRE_PRODUCTION;
  int32_t timeout = Common::DataDownloadTimeOut();
  int32_t chara_cache_no = Common::CHARA_CACHE_NO;
  int32_t uniform_cache_no = Common::UNIFORM_CACHE_NO;
  std::string server_ver = HttpRequest2::ServerVersion();
};

TEST_F(InstallInfoTest, MissingKeysTakeDefaults) {
  InstallMgr mgr;
  // Set by hand so that the check further down does not depend on what the process started with.
  Common::IS_PRE_PRODUCTION = false;
  mgr.ApplyInstallInfo(Dict{});
  EXPECT_EQ(mgr.GetDataVer(), 1);
  EXPECT_EQ(mgr.GetCacheVal(), "1");
  EXPECT_EQ(Common::DATA_CACHE_NO, "1");
  EXPECT_EQ(Common::ADV_FILE_CACHE_NO, "0");
  // The manager keeps -1 for a number that was not given; only the time-out handed on to Common is
  // turned into a usable one.
  EXPECT_EQ(mgr.GetInstallTimeout(), -1);
  EXPECT_EQ(mgr.GetDataTimeout(), -1);
  EXPECT_EQ(Common::DataDownloadTimeOut(), 30);  // no time-out given: the default
  EXPECT_EQ(mgr.GetInstallCtrlNo(), -1);
  EXPECT_EQ(mgr.GetTeamsOfServiceVer(), 1);
  EXPECT_TRUE(mgr.IsUseSspDefaultShader());
  EXPECT_FALSE(Common::IS_PRE_PRODUCTION);
  EXPECT_EQ(HttpRequest2::ServerVersion(), "1");
  EXPECT_FALSE(mgr.ApplyCacheValStr());  // the default "1" addresses nothing
}

TEST_F(InstallInfoTest, TypedAndTextNumbersAndTheCacheNumbers) {
  InstallMgr mgr;
  // Numbers may come typed (7) or as text ("90"). cache_val stays text, so the leading zero of
  // "0321" survives. Any non-zero number turns pre-production on, as the 2 shows, while "yes" does
  // not count as a yes for the shader flag.
  mgr.ApplyInstallInfo(Dict{{"data_ver", Value(7)},
                            {"cache_val", Value("0321")},
                            {"inst_dl_timeout", Value("90")},
                            {"install_ctrl_no", Value(4)},
                            {"is_pre_production", Value(2)},
                            {"is_ssp_use_default_shader", Value("yes")},
                            {"teams_of_service_ver", Value("x")},  // bad: keeps the default
                            {"cache_val_str", Value("12,34,5,6,7,8,9,10,11,99")}});
  EXPECT_EQ(mgr.GetDataVer(), 7);
  EXPECT_EQ(Common::DATA_CACHE_NO, "0321");
  EXPECT_EQ(mgr.GetInstallTimeout(), 90);
  EXPECT_EQ(mgr.GetInstallCtrlNo(), 4);
  EXPECT_TRUE(Common::IS_PRE_PRODUCTION);
  EXPECT_FALSE(mgr.IsUseSspDefaultShader());
  EXPECT_EQ(mgr.GetTeamsOfServiceVer(), 1);
  // The numbers go by position: the first (12) is the file list's, the second (34) the install's,
  // the third (5) the character's and the ninth (11) the uniform's. The tenth, 99, is more than is
  // needed and is ignored.
  ASSERT_TRUE(mgr.ApplyCacheValStr());
  EXPECT_EQ(mgr.GetFileListCacheVal(), "12");
  EXPECT_EQ(mgr.GetInstallVal(), "34");
  EXPECT_EQ(Common::CHARA_CACHE_NO, 5);
  EXPECT_EQ(Common::UNIFORM_CACHE_NO, 11);
}

TEST_F(InstallInfoTest, ShortOrBadCacheNumbersAreRefused) {
  // In turn: eight numbers where nine are needed, a ninth that is no number, an empty second
  // place, and no text.
  for (const char* text : {"1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8,x", "1,,3,4,5,6,7,8,9", ""}) {
    SCOPED_TRACE(text);
    InstallMgr mgr;
    mgr.ApplyInstallInfo(Dict{{"cache_val_str", Value(text)}});
    // A marker no answer here would give. The uniform number is the ninth, so the text ending in
    // "x" fails at the very end, and the first eight must not have been stored by then.
    Common::UNIFORM_CACHE_NO = -7;
    EXPECT_FALSE(mgr.ApplyCacheValStr());
    EXPECT_EQ(Common::UNIFORM_CACHE_NO, -7);  // nothing half-applied
    EXPECT_EQ(mgr.GetInstallVal(), "");
  }
}

}  // namespace
