#pragma once

// The asset bundle an HTTP exchange (HttpSimple) gives when its body is one: the request
// layer holds it through its own small interface, and disposes of it with its objects.

#include "assets/bundle/AssetBundle.h"
#include "net/request/HttpSimple.h"

namespace GameLib {

class TransferAssetBundle : public HttpSimple::TransferBundle {
 public:
  explicit TransferAssetBundle(AssetBundle bundle) : _bundle(std::move(bundle)) {}
  AssetBundle& bundle() { return _bundle; }
  void Unload() override { _bundle.Unload(); }

  // Makes finished exchanges read their bodies as bundles (installed at start-up).
  static void InstallReader();

 private:
  AssetBundle _bundle;
};

}  // namespace GameLib
