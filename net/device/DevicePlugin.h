// The desktop stand-in of the device plug-in: billing, push, analytics and launch-link calls,
// recorded and answered from a test script.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Threads.h"
#include "net/device/DesktopTestStore.h"

// The application's device plug-in, desktop stand-in. Callers use the calls named as on the
// device; what a phone does behind them (store billing, push service, analytics) is recorded
// here and answered from a script that tests set. Bought and unconsumed purchases are kept on
// disk by the desktop test store (DesktopTestStore.h), as a phone's store keeps them. Answers
// travel as messages addressed by scene-object name and arrive on the game thread between frames.
//
// Calls that the device runs on its UI thread are posted with runOnUiThread, which runs them
// on a thread of the stand-in's own. Every call is safe from any thread.
class kst7203Activity {
 public:
  // One recorded call: its name and its arguments as texts.
  struct Call {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
  };

  // One product of the test store, as "queryInventory" reports it.
  struct Product {
    std::string price;       // display text
    std::string priceValue;  // decimal number text
    std::string currencyCode;
  };

  // The answer to the next "StartPurchase": success (a purchase record follows) or a store
  // failure code (-1005 is the user's cancel).
  struct PurchaseOutcome {
    bool success = true;
    int store_code = 0;
  };

  // What the push service answers after "validateGCM".
  struct PushScript {
    bool regist_done = false;
    bool regist_success = false;
    std::string token;
  };

  static kst7203Activity& GetInstance();

  kst7203Activity();
  ~kst7203Activity();
  kst7203Activity(const kst7203Activity&) = delete;
  kst7203Activity& operator=(const kst7203Activity&) = delete;

  // --- the device's UI thread ---------------------------------------------------------------
  void runOnUiThread(std::function<void()> work);
  // Blocks until everything posted before the call has run (tests).
  void WaitUiThreadIdle();

  // --- billing ---------------------------------------------------------------------------------
  void SetupInAppBilling(std::string_view receiver_object);
  bool IsEnabledPurchase();
  // Store item ids joined by ","; answers ProductRequestCallBack with the known ones.
  void queryInventory(std::string_view item_ids);
  void StartPurchase(std::string_view store_item_id, std::string_view developer_payload);
  void AddConsumeTokenAndProductId(std::string_view purchase_token, std::string_view product_id);
  void StartConsume();
  // Bought and unconsumed purchases: AddPurchaseInfo per purchase and SendPurchaseInfo, or
  // FailedResume when there is none.
  void StartResume();
  void DisposeInAppBilling();

  // --- push --------------------------------------------------------------------------------------
  void validateGCM(std::string_view unused);
  bool IsGCMRegistDone();
  bool IsGCMRegistSuccess();
  std::string getGCMToken();

  // --- analytics, device, launch link --------------------------------------------------------
  // Records "Analytics_send_" + event with its arguments; nothing is sent.
  void Analytics_send(std::string_view event, std::vector<std::string> args);
  std::string GetSystemInfoStr();
  // A random id made on first use and kept owner-only in the data folder as "advertising_id".
  std::string GetAdvertisingId();
  // The kernel's major version (0 when unknown) and "<system> <machine>", e.g. "Linux x86_64".
  int32_t GetOSVersion();
  std::string GetDevice();
  bool existURLSchemeData();
  std::optional<std::string> getURLSchemeParam(std::string_view key);
  void deleteURLSchemeData();

  // The link the application was opened with (the command line passes it): its query
  // parameters are kept until deleteURLSchemeData. A link without parameters keeps nothing.
  void SetLaunchLink(std::string_view url);

  // --- script and record (tests, desktop test store) ------------------------------------------
  void SetBillingAvailable(bool available);
  void SetProduct(const std::string& store_item_id, Product product);
  void QueuePurchaseOutcome(PurchaseOutcome outcome);
  void SetPushScript(PushScript script);
  std::vector<Call> Calls() const;
  void ClearCalls();
  // Purchases bought and not consumed (their tokens), as the store file keeps them.
  std::vector<std::string> UnconsumedTokens();
  // Back to the state of a new process: script, records, link and pending messages; the store
  // is read again from the data folder.
  void Reset();

 private:
  using Purchase = DesktopTestStore::Purchase;

  void Record(std::string name, std::vector<std::string> args);
  // Queues a message for the scene object; delivered on the game thread at the next frame.
  void SendToGame(std::string object, std::string method, std::string arg);
  std::string PurchaseRecord(const Purchase& purchase) const;
  void UiThreadLoop();

  mutable std::mutex _mutex;
  std::vector<Call> _calls;
  std::string _receiver;
  bool _billing_available = true;
  bool _billing_set_up = false;
  std::map<std::string, Product> _products;
  std::deque<PurchaseOutcome> _purchase_outcomes;
  DesktopTestStore _store;
  std::vector<std::pair<std::string, std::string>> _consume_queue;
  PushScript _push_script;
  bool _push_validated = false;
  std::vector<std::pair<std::string, std::string>> _launch_params;

  std::mutex _ui_mutex;
  std::condition_variable _ui_wake;
  std::condition_variable _ui_idle;
  std::deque<std::function<void()>> _ui_queue;
  bool _ui_busy = false;
  bool _ui_stop = false;
  engine::WorkerThread _ui_thread;
};
