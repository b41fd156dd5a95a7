// The billing bridge's calls into the device plug-in and its handling of the plug-in's answers.
#include "net/store/PurchaseAndroidBehaviour.h"

#include <charconv>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "net/cipher/Base64.h"
#include "net/device/DevicePlugin.h"
#include "net/store/PurchasePlugin.h"

void PurchaseAndroidBehaviour::SetupInAppBilling() {
  gameObject()->SetName(std::string(RECEIVER_NAME));
  _clsObj = &kst7203Activity::GetInstance();
  kst7203Activity* plugin = _clsObj;
  plugin->runOnUiThread([plugin] { plugin->SetupInAppBilling(RECEIVER_NAME); });
}

bool PurchaseAndroidBehaviour::IsSetupEnd() const {
  return _clsObj && _clsObj->IsEnabledPurchase();
}

void PurchaseAndroidBehaviour::DisposeInAppBilling() {
  if (_clsObj) _clsObj->DisposeInAppBilling();
  _clsObj = nullptr;
}

void PurchaseAndroidBehaviour::ProductRequest(std::string_view item_ids) {
  if (!_clsObj) {
    engine::LogError("PurchaseAndroidBehaviour: product request before the billing set-up");
    return;
  }
  _clsObj->queryInventory(item_ids);
}

void PurchaseAndroidBehaviour::StartPurchase(std::string store_item_id,
                                             std::string developer_payload) {
  _storeItemId = std::move(store_item_id);
  _developerPayload = std::move(developer_payload);
  if (!_clsObj) {
    engine::LogError("PurchaseAndroidBehaviour: purchase before the billing set-up");
    return;
  }
  kst7203Activity* plugin = _clsObj;
  plugin->runOnUiThread([plugin, id = _storeItemId, payload = _developerPayload] {
    plugin->StartPurchase(id, payload);
  });
}

std::optional<Dict> PurchaseAndroidBehaviour::PurchaseStrToDataDictionary(std::string_view record) {
  const std::optional<Dict> parsed = Common::JsonData2DictionaryEx(record);
  const Value* data = parsed ? parsed->Find("data") : nullptr;
  const auto text = data ? data->TryGetText() : std::nullopt;
  const auto bytes = text ? Base64::Decode(*text) : std::nullopt;
  if (!bytes) return std::nullopt;
  return Common::JsonData2DictionaryEx(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

void PurchaseAndroidBehaviour::StartConsume() {
  _isConsumeEnd = false;
  if (!_clsObj) {
    engine::LogError("PurchaseAndroidBehaviour: consume before the billing set-up");
    return;
  }
  for (const std::string& record : _purchaseList) {
    const std::optional<Dict> data = PurchaseStrToDataDictionary(record);
    const Value* token = data ? data->Find("purchaseToken") : nullptr;
    const Value* product = data ? data->Find("productId") : nullptr;
    if (!token || !product) {
      engine::LogError(
          "PurchaseAndroidBehaviour: a purchase record without readable data was "
          "not consumed");
      continue;
    }
    _clsObj->AddConsumeTokenAndProductId(token->ToText(), product->ToText());
  }
  _purchaseList.clear();
  _clsObj->StartConsume();
}

void PurchaseAndroidBehaviour::StartResume() {
  _isModePurchase = false;
  _isResumeEnd = false;
  _purchaseList.clear();
  if (!_clsObj) {
    engine::LogError("PurchaseAndroidBehaviour: resume before the billing set-up");
    _isResumeEnd = true;
    return;
  }
  _clsObj->StartResume();
}

bool PurchaseAndroidBehaviour::OnMessage(std::string_view method, const engine::MessageArg& arg) {
  if (method == "ProductRequestCallBack") {
    PurchasePlugin::OnProductList(arg.text);
  } else if (method == "AddPurchaseInfo") {
    // A purchase reports one record, and a newer report replaces an older one; a resume
    // reports every unconsumed purchase, and all of them go to the server together.
    if (_isModePurchase) _purchaseList.clear();
    _purchaseList.push_back(arg.text);
  } else if (method == "SendPurchaseInfo") {
    SendPurchaseInfo();
  } else if (method == "FailedPurchaseProcess") {
    int code = 0;
    const char* end = arg.text.data() + arg.text.size();
    if (std::from_chars(arg.text.data(), end, code).ptr != end) {
      engine::LogError("PurchaseAndroidBehaviour: unreadable store code \"" + arg.text + "\"");
    }
    PurchasePlugin::ErrorCallBackB(code);
    _purchaseList.clear();
  } else if (method == "EndConsumeFromAndroid") {
    _isConsumeEnd = true;
    _isModePurchase = true;
    _isResumeEnd = true;
  } else if (method == "FailedResume") {
    // The store holds nothing; purchases the journal left open still go to the server.
    if (_isModePurchase || _isResumeEnd) return true;
    _purchaseList.clear();
    PurchasePlugin::CallBackResumeFromAndroid(Dict());
  } else {
    return false;
  }
  return true;
}

void PurchaseAndroidBehaviour::SendPurchaseInfo() {
  if (_isModePurchase) {
    if (_purchaseList.size() != 1) return;
    std::optional<Dict> receipt = Common::JsonData2DictionaryEx(_purchaseList.front());
    const Value* product = receipt ? receipt->Find("productId") : nullptr;
    if (!product) {
      engine::LogError("PurchaseAndroidBehaviour: unreadable purchase record");
      return;
    }
    std::string product_id = product->ToText();
    receipt->Erase("productId");
    PurchasePlugin::SuccessCallBackB(std::move(*receipt), std::move(product_id));
    return;
  }
  Dict records;
  for (const std::string& text : _purchaseList) {
    if (std::optional<Dict> record = Common::JsonData2DictionaryEx(text)) {
      records.Set(std::to_string(records.size()), std::move(*record));
    } else {
      engine::LogError("PurchaseAndroidBehaviour: unreadable resumed purchase record");
    }
  }
  PurchasePlugin::CallBackResumeFromAndroid(records);
}
