// The component that bridges purchases to the device plug-in's billing and receives its answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/record/Value.h"

class kst7203Activity;

// The bridge to the device plug-in's billing: it makes every billing call and receives the
// plug-in's answers, which arrive as named messages for the scene object "androidTest".
// PurchasePlugin creates it on its own object and drives the flows.
class PurchaseAndroidBehaviour : public engine::Component {
 public:
  static constexpr std::string_view RECEIVER_NAME = "androidTest";
  static constexpr int STORE_CODE_USER_CANCELED = -1005;

  // Renames its object to the receiver name and starts the billing set-up on the UI thread.
  void SetupInAppBilling();
  bool IsSetupEnd() const;
  void DisposeInAppBilling();
  void ProductRequest(std::string_view item_ids);
  void StartPurchase(std::string store_item_id, std::string developer_payload);
  // Queues every held purchase for consumption and starts it; the held list is emptied.
  void StartConsume();
  // Asks the store for bought and unconsumed purchases (resume mode until they are consumed).
  // Its report, an empty one too, goes to PurchasePlugin::CallBackResumeFromAndroid, which adds
  // the purchases the journal holds open.
  void StartResume();

  bool IsConsumeEnd() const { return _isConsumeEnd; }
  bool IsResumeEnd() const { return _isResumeEnd; }
  bool IsModePurchase() const { return _isModePurchase; }
  // Ends a resume that cannot go on (its request failed), so nobody waits for it.
  void SetResumeEnd() { _isResumeEnd = true; }
  const std::vector<std::string>& PurchaseList() const { return _purchaseList; }

  // The store's own purchase data inside a purchase record ("data": base64 of JSON); none
  // when the record cannot be read.
  static std::optional<Dict> PurchaseStrToDataDictionary(std::string_view record);

  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  void SendPurchaseInfo();

  bool _isConsumeEnd = true;
  bool _isModePurchase = true;
  bool _isResumeEnd = true;
  kst7203Activity* _clsObj = nullptr;
  std::string _storeItemId;
  std::string _developerPayload;
  std::vector<std::string> _purchaseList;
};
