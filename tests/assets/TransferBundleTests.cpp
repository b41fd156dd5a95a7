// An exchange whose body is an asset bundle: read once the transfer has ended, and disposed of
// with every object loaded from it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/bundle/TransferAssetBundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "net/request/HttpSimple.h"
#include "tests/support/Harness.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

class TransferBundleTest : public ::testing::Test {
 protected:
  // The reader is a static hook shared by all requests, so the destructor takes it out again for
  // the tests that follow.
  TransferBundleTest() { GameLib::TransferAssetBundle::InstallReader(); }
  ~TransferBundleTest() override { HttpSimple::SetBundleReader(nullptr); }

  // Returns once the exchange has ended, whatever its outcome. The check is an EXPECT because
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  std::shared_ptr<HttpSimple> Fetch(const std::string& path) {
    auto simple = HttpSimple::Create(host, server.Url(path));
    simple->SetLoadingPanel(false);
    simple->Request();
    EXPECT_TRUE(h.StepUntilRealtime([&] { return simple->IsCmp(); }));
    return simple;
  }

  testsupport::LoopbackServer server;
  testsupport::Harness h;
  // Declared last, so the server and the harness are both constructed before the object that owns
  // the requests.
  engine::Component* host = engine::CreateObject("host")->AddComponent<engine::Component>();
};

TEST_F(TransferBundleTest, BodyIsReadAsABundleAndDisposedWithItsObjects) {
  const auto png =
      engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png")).value_or("");
  // One picture and one text: only the picture counts as a sprite, hence the 1 expected below.
  const auto packed = GameLib::AssetBundle::Pack({{"sky.png", png}, {"note.txt", "hi"}});
  server.Serve("GET", "/b.dat",
               testsupport::LoopbackResponse(std::string(packed.begin(), packed.end())));
  server.Serve("GET", "/plain", testsupport::LoopbackResponse("not a bundle"));

  auto simple = Fetch("/b.dat");
  // The request hands out a base pointer; the cast reaches bundle(). Holding this reference keeps
  // the object alive past the disposal, so that its emptied lists can be examined.
  auto held = std::dynamic_pointer_cast<GameLib::TransferAssetBundle>(simple->GetAssetBundle());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->bundle().sprites().size(), 1u);
  EXPECT_EQ(simple->GetAssetBundle(), held);  // read once
  simple->AssetBundleDispose();
  EXPECT_TRUE(held->bundle().sprites().empty());
  EXPECT_TRUE(held->bundle().assets().empty());
  EXPECT_FALSE(simple->GetAssetBundle());
  simple->AssetBundleDispose();  // nothing left: no effect

  // Errors from the first exchange are cleared, so the final check can only be met by the plain
  // body.
  h.ClearErrors();
  EXPECT_FALSE(Fetch("/plain")->GetAssetBundle());
  EXPECT_FALSE(h.errors().empty());  // the body's refusal is reported
}

}  // namespace
