// Reading a finished exchange's body as an asset bundle, named by the address it came from.

#include "assets/bundle/TransferAssetBundle.h"

namespace GameLib {

void TransferAssetBundle::InstallReader() {
  HttpSimple::SetBundleReader(
      [](const engine::HttpResponse& www) -> std::shared_ptr<HttpSimple::TransferBundle> {
        auto bundle = AssetBundle::LoadFromMemory(www.body, www.final_url);
        if (!bundle) return nullptr;
        return std::make_shared<TransferAssetBundle>(std::move(*bundle));
      });
}

}  // namespace GameLib
