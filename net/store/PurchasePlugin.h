// The game's side of store purchases: product list, purchase and resume flows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "foundation/record/Value.h"

class PurchaseAndroidBehaviour;

// The game's side of store purchases. The shop screen sets the bridge up, fetches the product
// list, starts purchases and ends the bridge; the login step sets it up, resumes purchases
// left unfinished and ends it. The flows run as step routines on the host behaviour the
// caller hands in:
//   purchase: "web/shop/start_purchase.php", the store purchase, the receipt journaled, then
//             "web/shop/exe_shop.php", then consumed;
//   resume:   unconsumed store purchases journaled, then with every purchase the journal
//             holds open "web/shop/exe_resume_shop.php", confirmed in the journal, consumed.
// The marker file "purchasing" exists while a store purchase that was really started has not
// been seen through.
class PurchasePlugin {
 public:
  enum PurchaseErrorCode {
    NONE = 0,
    INVALID_ITEM_ID = 1,
    USER_CANCELED = 2,
    CONNECTION_ERROR = 3,
    CONNECTION_APPSERVER_ERROR = 4,
    OUT_PERIOD_ERROR = 5,
    PURCHASE_FAILED = 6,
  };
  // (1 success / 0 failure, PurchaseErrorCode)
  using PaymentProcessCallback = std::function<void(int result, int error_code)>;
  using ProductRequestCallback = std::function<void(const std::string& product_list)>;
  // The player's paid total from the payment answer (the shop stores it in its VIP record).
  using PayPointSink = std::function<void(int32_t pay_point)>;

  static constexpr std::string_view PURCHASE_START_FILE = "purchasing";
  static constexpr std::string_view BRIDGE_OBJECT_NAME = "PurchaseSceneObject";

  PurchasePlugin() = delete;

  static void SetupAfterBoot() {}
  // Replaces any bridge object with a new one and starts the billing set-up.
  static void SetupPaymentPlugin(engine::Component* host, PaymentProcessCallback callback);
  static void setProductRequestCallback(ProductRequestCallback callback);
  static void SetAliveCallback(std::function<void(int)> callback);
  static void CallbackAlive(int seconds);
  static void SetPayPointSink(PayPointSink sink);
  static bool IsSetupEnd();
  static bool IsSetupError() { return false; }
  static void GetProduct(const std::vector<std::string>& store_item_ids);
  static bool IsWaitingProductRequest();
  // The last product list (an object keyed by store item id); null before one arrived.
  static const Value* ProductJson();
  static void StartPurchaseForge(std::string store_item_id);
  static void ResumePurchase(engine::Component* host);
  static bool isResumeEnd();
  static void SetResumeEnd();
  static bool IsNowResume();
  static bool CheckSuspendedPuchase();
  static void CreateMarkStartPurchase();
  static void DeleteMark();
  static void EndPaymentPlugin();
  static PurchaseAndroidBehaviour* Bridge();

  // ---- Answers of the bridge ----
  static void OnProductList(const std::string& text);
  // A finished store purchase: the receipt is journaled, then the payment request runs.
  static void SuccessCallBackB(Dict receipt, std::string product_id);
  static void ErrorCallBackB(int store_code);
  // The store's unconsumed purchases keyed "0", "1", ... (none when it has none): journaled,
  // then, with the journal's other open purchases, the resume request runs; with nothing to
  // send the resume ends at once.
  static void CallBackResumeFromAndroid(const Dict& records);

  // Back to the state of a new process (tests, a restart).
  static void Reset();
};
