// The desktop stand-in of the device plug-in: its UI thread, the test store, push script,
// launch link, advertising id and the call record.
#include "net/device/DevicePlugin.h"

#include <sys/utsname.h>

#include <cctype>
#include <random>

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "foundation/record/Json.h"
#include "foundation/record/Value.h"
#include "net/cipher/Base64.h"

namespace {

// Stands in for a phone's device plug-in on the desktop. The calls named as on the device log
// themselves through Record and then work on state guarded by _mutex; billing answers go back
// through SendToGame, which posts them to the engine so that Deliver finds the scene object later.
// SetupInAppBilling has to come first for those answers to have a receiver name. A separate worker
// thread with its own mutex runs the work given to runOnUiThread, and that work may itself call
// the plug-in. Scripted outcomes decide how purchases end, while the test store keeps the bought
// ones.
constexpr std::string_view kAdvertisingIdFile = "advertising_id";

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views into the text, so it must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool IsAdvertisingId(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast matters because std::isxdigit is undefined for negative values, which a plain char
    // can hold when the file has bytes above 127.
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

std::string NewAdvertisingId() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string id;
  for (int i = 0; i < 36; ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    id += dash ? '-' : "0123456789abcdef"[digit(device)];
  }
  // Index 14 is the first digit after the dash at 13, so this overwrites a random digit and not a
  // separator.
  id[14] = '4';  // version 4 (random)
  return id;
}

// The receiver: the active object at that root path, else the first of that name at any depth.
void Deliver(const std::string& object, const std::string& method, const std::string& arg) {
  engine::SceneObject* target = engine::FindObject(object);
  for (engine::SceneObject* root : engine::RootObjects()) {
    if (target) break;
    if (root->activeInHierarchy()) target = root->FindDeep(object);
  }
  engine::MessageArg message;
  message.text = arg;
  if (!target || !target->SendMessage(method, message)) {
    engine::LogError("device plug-in: no receiver for " + method + " on \"" + object + "\"");
  }
}

}  // namespace

// The instance, and with it the worker thread, is made on the first call; C++ makes that first
// construction happen once even when several threads race for it.
kst7203Activity& kst7203Activity::GetInstance() {
  static kst7203Activity instance;
  return instance;
}

kst7203Activity::kst7203Activity() {
  _ui_thread.Start([this] { UiThreadLoop(); }, "plugin-ui");
}

// The stop flag is set under _ui_mutex so the loop cannot miss it between testing its condition
// and going to sleep. Join then waits for work still queued, because the loop returns only once
// the queue is empty.
kst7203Activity::~kst7203Activity() {
  {
    std::lock_guard lock(_ui_mutex);
    _ui_stop = true;
  }
  _ui_wake.notify_all();
  _ui_thread.Join();
}

void kst7203Activity::runOnUiThread(std::function<void()> work) {
  {
    std::lock_guard lock(_ui_mutex);
    _ui_queue.push_back(std::move(work));
  }
  _ui_wake.notify_one();
}

// Must not be called from work running on the UI thread: _ui_busy stays true until that work
// returns, so the wait would never end.
void kst7203Activity::WaitUiThreadIdle() {
  std::unique_lock lock(_ui_mutex);
  _ui_idle.wait(lock, [this] { return _ui_queue.empty() && !_ui_busy; });
}

void kst7203Activity::UiThreadLoop() {
  std::unique_lock lock(_ui_mutex);
  while (true) {
    _ui_wake.wait(lock, [this] { return _ui_stop || !_ui_queue.empty(); });
    if (_ui_queue.empty()) return;  // stopping, nothing left
    std::function<void()> work = std::move(_ui_queue.front());
    _ui_queue.pop_front();
    // Set before the lock is released, so WaitUiThreadIdle cannot take an empty queue for idleness
    // while the last piece of work is still running.
    _ui_busy = true;
    // Work runs unlocked so that it can post more work, and other threads can too, without
    // blocking on _ui_mutex.
    lock.unlock();
    work();
    lock.lock();
    _ui_busy = false;
    if (_ui_queue.empty()) _ui_idle.notify_all();
  }
}

// Takes _mutex itself, and std::mutex is not recursive, so callers record before they lock.
void kst7203Activity::Record(std::string name, std::vector<std::string> args) {
  std::lock_guard lock(_mutex);
  _calls.push_back({std::move(name), std::move(args)});
}

void kst7203Activity::SendToGame(std::string object, std::string method, std::string arg) {
  engine::Engine::Post([object = std::move(object), method = std::move(method),
                        arg = std::move(arg)] { Deliver(object, method, arg); });
}

// --- billing -----------------------------------------------------------------------------------

void kst7203Activity::SetupInAppBilling(std::string_view receiver_object) {
  Record("SetupInAppBilling", {std::string(receiver_object)});
  std::lock_guard lock(_mutex);
  _receiver = receiver_object;
  // Availability is copied at this moment; a later SetBillingAvailable shows in IsEnabledPurchase
  // only after another setup.
  _billing_set_up = _billing_available;
}

bool kst7203Activity::IsEnabledPurchase() {
  Record("IsEnabledPurchase", {});
  std::lock_guard lock(_mutex);
  return _billing_set_up;
}

void kst7203Activity::queryInventory(std::string_view item_ids) {
  Record("queryInventory", {std::string(item_ids)});
  Dict list;
  std::string receiver;
  {
    std::lock_guard lock(_mutex);
    receiver = _receiver;
    for (std::string_view id : Split(item_ids, ',')) {
      auto it = _products.find(std::string(id));
      // Unknown ids are left out of the answer. With only "a" known, "a,b" reports just "a", and a
      // query with no known id still gets its callback, with an empty list.
      if (it == _products.end()) continue;
      list.Set(id, Dict{{"price", it->second.price},
                        {"priceValue", it->second.priceValue},
                        {"currencyCode", it->second.currencyCode}});
    }
  }
  SendToGame(receiver, "ProductRequestCallBack", Json::Write(Value(std::move(list))));
}

// Builds JSON inside JSON: the inner purchase text is Base64 encoded and becomes the "data" field
// of the outer one. It takes no lock, so StartResume can call it while holding _mutex.
std::string kst7203Activity::PurchaseRecord(const Purchase& purchase) const {
  const std::string data = Json::Write(Value(Dict{{"orderId", "desktop." + purchase.token},
                                                  {"productId", purchase.product_id},
                                                  {"purchaseToken", purchase.token},
                                                  {"developerPayload", purchase.payload}}));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
  return Json::Write(Value(
      Dict{{"productId", purchase.product_id}, {"data", Base64::Encode({bytes, data.size()})}}));
}

void kst7203Activity::StartPurchase(std::string_view store_item_id,
                                    std::string_view developer_payload) {
  Record("StartPurchase", {std::string(store_item_id), std::string(developer_payload)});
  std::string receiver;
  PurchaseOutcome outcome;
  Purchase purchase;
  {
    std::lock_guard lock(_mutex);
    receiver = _receiver;
    // With nothing queued the default outcome stands, which is success, so a purchase fails only
    // when a script asked for it. Each queued outcome answers one purchase.
    if (!_purchase_outcomes.empty()) {
      outcome = _purchase_outcomes.front();
      _purchase_outcomes.pop_front();
    }
    // The store has no lock of its own, so _mutex must be held here.
    if (outcome.success) purchase = _store.Buy(store_item_id, developer_payload);
  }
  if (!outcome.success) {
    SendToGame(receiver, "FailedPurchaseProcess", std::to_string(outcome.store_code));
    return;
  }
  // The record goes first and SendPurchaseInfo follows it, the same order StartResume uses for its
  // several records.
  SendToGame(receiver, "AddPurchaseInfo", PurchaseRecord(purchase));
  SendToGame(receiver, "SendPurchaseInfo", "");
}

// Only notes the pair; the purchase stays in the store until StartConsume.
void kst7203Activity::AddConsumeTokenAndProductId(std::string_view purchase_token,
                                                  std::string_view product_id) {
  Record("AddConsumeTokenAndProductId", {std::string(purchase_token), std::string(product_id)});
  std::lock_guard lock(_mutex);
  _consume_queue.emplace_back(purchase_token, product_id);
}

void kst7203Activity::StartConsume() {
  Record("StartConsume", {});
  std::string receiver;
  {
    std::lock_guard lock(_mutex);
    receiver = _receiver;
    std::vector<std::string> tokens;
    for (const auto& entry : _consume_queue) tokens.push_back(entry.first);
    _store.Consume(tokens);
    // Emptied so that the next StartConsume does not repeat these tokens. The end message is sent
    // even if nothing was queued.
    _consume_queue.clear();
  }
  SendToGame(receiver, "EndConsumeFromAndroid", "");
}

void kst7203Activity::StartResume() {
  Record("StartResume", {});
  std::string receiver;
  std::vector<std::string> records;
  {
    std::lock_guard lock(_mutex);
    receiver = _receiver;
    for (const Purchase& p : _store.Unconsumed()) records.push_back(PurchaseRecord(p));
  }
  if (records.empty()) {
    SendToGame(receiver, "FailedResume", "");
    return;
  }
  for (std::string& record : records) SendToGame(receiver, "AddPurchaseInfo", std::move(record));
  SendToGame(receiver, "SendPurchaseInfo", "");
}

// Drops consumes that were noted but not started. Their purchases remain in the store, so a later
// StartResume reports them again.
void kst7203Activity::DisposeInAppBilling() {
  Record("DisposeInAppBilling", {});
  std::lock_guard lock(_mutex);
  _billing_set_up = false;
  _consume_queue.clear();
}

// --- push ----------------------------------------------------------------------------------------

void kst7203Activity::validateGCM(std::string_view unused) {
  Record("validateGCM", {std::string(unused)});
  std::lock_guard lock(_mutex);
  _push_validated = true;
}

// The scripted answer counts only after validateGCM; before that the result is false whatever the
// script says.
bool kst7203Activity::IsGCMRegistDone() {
  Record("IsGCMRegistDone", {});
  std::lock_guard lock(_mutex);
  return _push_validated && _push_script.regist_done;
}

bool kst7203Activity::IsGCMRegistSuccess() {
  Record("IsGCMRegistSuccess", {});
  std::lock_guard lock(_mutex);
  return _push_validated && _push_script.regist_success;
}

std::string kst7203Activity::getGCMToken() {
  Record("getGCMToken", {});
  std::lock_guard lock(_mutex);
  return _push_validated ? _push_script.token : std::string();
}

// --- analytics, device, launch link --------------------------------------------------------------

void kst7203Activity::Analytics_send(std::string_view event, std::vector<std::string> args) {
  Record("Analytics_send_" + std::string(event), std::move(args));
}

std::string kst7203Activity::GetSystemInfoStr() {
  Record("GetSystemInfoStr", {});
  utsname name{};
  if (uname(&name) != 0) return "desktop";
  return std::string("desktop ") + name.sysname + " " + name.release + " " + name.machine;
}

int32_t kst7203Activity::GetOSVersion() {
  Record("GetOSVersion", {});
  utsname name{};
  if (uname(&name) != 0) return 0;
  int32_t major = 0;
  // Reads the leading digits only, so "6.8.0" gives 6. The bound stops a long digit run from
  // overflowing: the largest value that can still grow is 99999, which becomes at most 999999.
  for (const char* c = name.release; std::isdigit(static_cast<unsigned char>(*c)) && major < 100000;
       ++c)
    major = major * 10 + (*c - '0');
  return major;
}

std::string kst7203Activity::GetDevice() {
  Record("GetDevice", {});
  utsname name{};
  if (uname(&name) != 0) return "desktop";
  return std::string(name.sysname) + " " + name.machine;
}

std::string kst7203Activity::GetAdvertisingId() {
  Record("GetAdvertisingId", {});
  // Held across both the read and the write, so two first calls at once cannot each make an id.
  std::lock_guard lock(_mutex);
  const std::string path = engine::Files::Join(engine::Files::DataDir(), kAdvertisingIdFile);
  if (std::optional<std::string> kept = engine::Files::ReadText(path);
      kept && IsAdvertisingId(*kept)) {
    return *kept;
  }
  // Reached when the file is absent or its text fails the check; the new id then replaces it. If
  // writing fails the id is still returned, but a later call makes another.
  std::string id = NewAdvertisingId();
  std::string error;
  if (!engine::Files::WriteFileAtomic(path, id, engine::FileMode::OwnerOnly, &error)) {
    engine::LogError("device plug-in: advertising id not kept: " + error);
  }
  return id;
}

void kst7203Activity::SetLaunchLink(std::string_view url) {
  std::vector<std::pair<std::string, std::string>> params;
  const std::size_t query = url.find('?');
  if (query != std::string_view::npos) {
    std::string_view text = url.substr(query + 1);
    text = text.substr(0, text.find('#'));
    for (std::string_view piece : Split(text, '&')) {
      if (piece.empty()) continue;
      const std::size_t eq = piece.find('=');
      // Decoding comes after splitting, so an escaped "%26" or "%3D" inside a value does not act
      // as a separator.
      std::string key = engine::UrlDecode(piece.substr(0, eq), true);
      std::string value =
          eq == std::string_view::npos ? "" : engine::UrlDecode(piece.substr(eq + 1), true);
      params.emplace_back(std::move(key), std::move(value));
    }
  }
  std::lock_guard lock(_mutex);
  _launch_params = std::move(params);
}

bool kst7203Activity::existURLSchemeData() {
  Record("existURLSchemeData", {});
  std::lock_guard lock(_mutex);
  return !_launch_params.empty();
}

std::optional<std::string> kst7203Activity::getURLSchemeParam(std::string_view key) {
  Record("getURLSchemeParam", {std::string(key)});
  std::lock_guard lock(_mutex);
  // The first match wins: with "a=1&a=2" the key a gives "1".
  for (const auto& [name, value] : _launch_params) {
    if (name == key) return value;
  }
  return std::nullopt;
}

void kst7203Activity::deleteURLSchemeData() {
  Record("deleteURLSchemeData", {});
  std::lock_guard lock(_mutex);
  _launch_params.clear();
}

// --- script and record ---------------------------------------------------------------------------

void kst7203Activity::SetBillingAvailable(bool available) {
  std::lock_guard lock(_mutex);
  _billing_available = available;
}

void kst7203Activity::SetProduct(const std::string& store_item_id, Product product) {
  std::lock_guard lock(_mutex);
  _products[store_item_id] = std::move(product);
}

void kst7203Activity::QueuePurchaseOutcome(PurchaseOutcome outcome) {
  std::lock_guard lock(_mutex);
  _purchase_outcomes.push_back(outcome);
}

void kst7203Activity::SetPushScript(PushScript script) {
  std::lock_guard lock(_mutex);
  _push_script = std::move(script);
}

std::vector<kst7203Activity::Call> kst7203Activity::Calls() const {
  std::lock_guard lock(_mutex);
  return _calls;
}

void kst7203Activity::ClearCalls() {
  std::lock_guard lock(_mutex);
  _calls.clear();
}

std::vector<std::string> kst7203Activity::UnconsumedTokens() {
  std::lock_guard lock(_mutex);
  std::vector<std::string> tokens;
  for (const Purchase& p : _store.Unconsumed()) tokens.push_back(p.token);
  return tokens;
}

void kst7203Activity::Reset() {
  // Waits before taking _mutex, because queued work may call methods that lock it and could then
  // never finish.
  WaitUiThreadIdle();
  std::lock_guard lock(_mutex);
  _calls.clear();
  _receiver.clear();
  _billing_available = true;
  _billing_set_up = false;
  _products.clear();
  _purchase_outcomes.clear();
  _store.Forget();
  _consume_queue.clear();
  _push_script = {};
  _push_validated = false;
  _launch_params.clear();
}
