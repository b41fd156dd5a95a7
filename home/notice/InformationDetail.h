// The notice dialog's detail pane: a notice's or banner's page in the web view.
#pragma once

// Shown with a back-key entry of its own, so the device back key and "btnBack" both close
// only the pane; closing hides the web view and the pane.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class BackButtonInterfaceClass;
class ButtonAction2;
class InformationDataManager;
class WebView;

class InformationDetail {
 public:
  ~InformationDetail();

  // Finds "WebView" and "btnBack" below the pane and hides it.
  void Init(engine::SceneObject* pane, InformationDataManager* data);
  // The page address gets the platform query added.
  void Open(const std::string& address);
  bool IsOpen() const;
  void Close();

  WebView* GetWebView() const { return _webView.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<WebView> _webView;
  engine::ObjRef<ButtonAction2> _btnBack;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  InformationDataManager* _informationDataManager = nullptr;
};
