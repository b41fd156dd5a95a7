// The sound pack writers: the pack split into single ogg files under the out folder, heroine
// voices named with the four-digit heroine id, the mark file last, and a damaged pack reported
// to the caller instead of a wait without end.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/write/SoundFileWriter.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/assets/SoundPackBytes.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"

namespace {

using GameLib::CharaSoundFileWriter;
using GameLib::SoundFileWriter;

class Host : public engine::Component {};

class SoundFileWriterTest : public ::testing::Test {
 protected:
  template <class Writer>
  std::shared_ptr<Writer> Make(const std::string& out_folder, const std::string& mark) {
    auto writer = std::make_shared<Writer>();
    writer->_rootDicrectory = dir.path() + "/";
    writer->_outFolder = out_folder;
    writer->_fileName = mark;
    return writer;
  }
  // -1 until the callback ran, then whether it reported success.
  int Run(const std::shared_ptr<SoundFileWriter>& writer, engine::Bytes pack) {
    int result = -1;
    writer->Write(host, std::move(pack), [&](bool ok) { result = ok ? 1 : 0; });
    h.StepUntilRealtime([&] { return result != -1; });
    return result;
  }
  std::string Text(const std::string& rel) const {
    return engine::Files::ReadText(dir.path() + "/" + rel).value_or("<missing>");
  }
  testsupport::Harness h;
  testsupport::TempFolder dir;
  Host* host = engine::CreateObject("host")->AddComponent<Host>();
};

TEST_F(SoundFileWriterTest, APackIsSplitUnderTheOutFolderAndMarkedLast) {
  const auto writer = Make<SoundFileWriter>("se/pre_", "se/se_mark");
  EXPECT_FALSE(writer->Exist());
  ASSERT_EQ(Run(writer, assettest::SoundPack({{"a", "AAA"}, {"b", "B"}})), 1);
  EXPECT_EQ(Text("se/pre_a.ogg"), "AAA");
  EXPECT_EQ(Text("se/pre_b.ogg"), "B");
  EXPECT_TRUE(writer->Exist());
}

TEST_F(SoundFileWriterTest, HeroineVoicesCarryTheFourDigitId) {
  const auto writer = Make<CharaSoundFileWriter>("voice/0007/", "voice/0007/mark");
  writer->_charaId = 7;
  ASSERT_EQ(Run(writer, assettest::SoundPack({{"v_01", "hello"}})), 1);
  EXPECT_EQ(Text("voice/0007/v_01_0007.ogg"), "hello");
}

TEST_F(SoundFileWriterTest, AnEmptyPackWritesOnlyTheMarkAndADamagedOneFails) {
  const auto empty = Make<SoundFileWriter>("bgm/", "bgm/mark");
  ASSERT_EQ(Run(empty, assettest::SoundPack({})), 1);
  EXPECT_TRUE(empty->Exist());

  auto damaged = assettest::SoundPack({{"a", "12345"}});
  // Two bytes short (erase rather than resize: GCC at -O3 misreads the shrinking resize).
  damaged.erase(damaged.end() - 2, damaged.end());
  const auto writer = Make<SoundFileWriter>("bgm2/", "bgm2/mark");
  EXPECT_EQ(Run(writer, damaged), 0);
  EXPECT_FALSE(writer->Exist());
  EXPECT_FALSE(h.errors().empty());
}

}  // namespace
