// The purchase and resume flows as routines: bridge set-up, journaling, the shop requests,
// consumption and the "purchasing" marker.
#include "net/store/PurchasePlugin.h"

#include <charconv>
#include <limits>
#include <memory>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "net/cipher/TextUtil.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "net/request/HttpRequest2.h"
#include "net/store/PurchaseAndroidBehaviour.h"
#include "net/store/PurchaseData.h"
#include "net/store/PurchaseResumeSet.h"

namespace {

constexpr std::string_view kStartPurchaseUrl = "web/shop/start_purchase.php";
constexpr std::string_view kExeShopUrl = "web/shop/exe_shop.php";
constexpr std::string_view kResumeShopUrl = "web/shop/exe_resume_shop.php";
constexpr int32_t kDurationPassDataType = 17;  // GameLib::UserDataManager::DataType
constexpr float kPollSeconds = 0.5f;

struct State {
  engine::ObjRef<engine::Component> callerObj;
  PurchasePlugin::PaymentProcessCallback paymentCallBack;
  PurchasePlugin::ProductRequestCallback productRequestCallBack;
  bool isWaitingProductRequest = false;
  std::shared_ptr<GameLib::PurchaseData> pd;
  std::optional<Value> productJson;
  engine::ObjRef<engine::SceneObject> androidCallbackObj;
  engine::ObjRef<PurchaseAndroidBehaviour> androidBehaviour;
  engine::ObjRef<engine::Component> resumeCaller;
  bool isNowResume = false;
  std::function<void(int)> avlieAction;
  PurchasePlugin::PayPointSink payPointSink;
};

State& S() {
  static State state;
  return state;
}

void Pay(int result, int error_code) {
  if (S().paymentCallBack) S().paymentCallBack(result, error_code);
}

// An unreadable journal (logged and kept by the journal) leaves the flow an empty one.
std::shared_ptr<GameLib::PurchaseData> LoadJournal() {
  auto pd = std::make_shared<GameLib::PurchaseData>();
  if (!pd->Load()) engine::LogError("PurchasePlugin: going on with an empty purchase journal");
  return pd;
}

// A journal write that failed (logged by the journal) does not stop the flow: the store keeps
// every purchase unconsumed until the server has confirmed it, so nothing bought is lost. The
// line says what the file now lacks.
void SaveJournal(GameLib::PurchaseData& pd, std::string_view lacking) {
  if (!pd.Save())
    engine::LogError("PurchasePlugin: the purchase journal lacks " + std::string(lacking));
}

std::string TextOf(const Value* value) {
  if (!value) return {};
  return value->ToText();
}

std::optional<int64_t> IntegerOf(std::string_view text) {
  int64_t parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return parsed;
}

std::optional<int64_t> IntegerOf(const Value* value) {
  if (!value) return std::nullopt;
  if (auto integer = value->TryGetInteger()) return integer;
  const auto text = value->TryGetText();
  return text ? IntegerOf(*text) : std::nullopt;
}

// Field 1 of a tab-separated record (field 0 is its format version).
std::optional<int64_t> SecondField(std::string_view record) {
  const std::size_t first = record.find('\t');
  if (first == std::string_view::npos) return std::nullopt;
  record.remove_prefix(first + 1);
  return IntegerOf(record.substr(0, record.find('\t')));
}

float FloatOf(const Value* value) {
  if (!value) return 0.0f;
  if (value->IsReal() || value->IsInteger()) return static_cast<float>(value->AsDouble());
  const std::string text = TextOf(value);
  float parsed = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), parsed);
  return parsed;
}

// Sends the purchase event when the product list knows the product.
void SendPurchaseEvent(const std::string& product_id) {
  const Value* list = PurchasePlugin::ProductJson();
  const Value* product = list ? list->Find(product_id) : nullptr;
  if (!product) return;
  AnalyticsHelper::Send_user_purchase(product_id, FloatOf(product->Find("priceValue")),
                                      TextOf(product->Find("currencyCode")));
}

// One game-server request through a fresh queue; the queue is done when the routine returns.
std::shared_ptr<HttpLoader> SendOne(std::string_view url, const Dict& fields,
                                    std::optional<float> time_out) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  if (time_out) loader->SetTimeOutSecond(*time_out);
  loader->AddRequest("php1", Common::GetWebServerURL(url), &fields, HttpRequest2::SIMPLE_MODE::NONE,
                     true);
  return loader;
}

engine::Routine WaitLoader(std::shared_ptr<HttpLoader> loader) {
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::WaitSecondsRealtime{kPollSeconds};
}

// Waits while the bridge is busy; false when the bridge went away meanwhile.
engine::Routine WaitBridge(std::function<bool(PurchaseAndroidBehaviour&)> busy, bool& alive) {
  for (;;) {
    PurchaseAndroidBehaviour* bridge = PurchasePlugin::Bridge();
    alive = bridge != nullptr;
    if (!bridge || !busy(*bridge)) co_return;
    co_await engine::NextFrame{};
  }
}

engine::Routine StartPurchaseRoutine(std::string store_item_id) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  const Dict fields{{"store_item_id", store_item_id}};
  loader->AddRequest("StartPurchaseAndroid", Common::GetWebServerURL(kStartPurchaseUrl), &fields,
                     HttpRequest2::SIMPLE_MODE::NONE, true);
  engine::Routine wait = WaitLoader(loader);
  co_await wait;
  if (loader->IsError()) {
    Pay(0, PurchasePlugin::CONNECTION_APPSERVER_ERROR);
    co_return;
  }
  const Dict* response = loader->GetResponceData("StartPurchaseAndroid");
  const Dict empty;
  if (!response) response = &empty;
  if (IntegerOf(response->Find("isOutPeriod")) == 1) {
    Pay(0, PurchasePlugin::OUT_PERIOD_ERROR);
    co_return;
  }
  PurchaseAndroidBehaviour* bridge = PurchasePlugin::Bridge();
  if (!bridge) {
    engine::LogError("PurchasePlugin: the purchase bridge is gone; the purchase is not started");
    Pay(0, PurchasePlugin::CONNECTION_ERROR);
    co_return;
  }
  // Only a purchase that reaches the store leaves the marker.
  PurchasePlugin::CreateMarkStartPurchase();
  bridge->StartPurchase(store_item_id, TextOf(response->Find("developerPayload")));
}

engine::Routine PaymentRoutine(Dict fields, std::string receipt, std::string product_id,
                               std::shared_ptr<GameLib::PurchaseData> pd) {
  PurchasePlugin::CallbackAlive(100);
  GameLib::DataRequestPool::SetFlag(kDurationPassDataType);
  auto loader = SendOne(kExeShopUrl, fields, 60.0f);
  engine::Routine wait = WaitLoader(loader);
  co_await wait;
  // A failed payment request keeps the journal entry open, the marker and the store purchase
  // unconsumed: the next start-up's resume delivers it. The request layer showed its panel.
  if (loader->IsError()) co_return;
  const Dict* response = loader->GetResponceData("php1");
  const Value* response_str = response ? response->Find("response_str") : nullptr;
  if (response_str) {
    const std::optional<int64_t> pay_point = SecondField(TextOf(response_str));
    if (!pay_point || *pay_point < std::numeric_limits<int32_t>::min() ||
        *pay_point > std::numeric_limits<int32_t>::max()) {
      engine::LogError("PurchasePlugin: the payment answer carries no paid total");
    } else if (S().payPointSink) {
      S().payPointSink(static_cast<int32_t>(*pay_point));
    }
  }
  co_await engine::NextFrame{};
  pd->SetEndFlag(receipt);
  SaveJournal(*pd, "the server's confirmation of a purchase");
  co_await engine::NextFrame{};
  SendPurchaseEvent(product_id);
  if (PurchaseAndroidBehaviour* bridge = PurchasePlugin::Bridge()) bridge->StartConsume();
  bool alive = false;
  engine::Routine consume =
      WaitBridge([](PurchaseAndroidBehaviour& b) { return !b.IsConsumeEnd(); }, alive);
  co_await consume;
  if (!alive) {
    engine::LogError("PurchasePlugin: the bridge went away before the consume was confirmed");
    co_return;
  }
  PurchasePlugin::DeleteMark();
  Pay(1, PurchasePlugin::NONE);
}

void EndResume() {
  S().isNowResume = false;
  S().resumeCaller.reset();
}

engine::Routine ResumeRoutine(std::string data, PurchaseResumeSet set,
                              std::shared_ptr<GameLib::PurchaseData> pd) {
  co_await engine::NextFrame{};
  const Dict fields{{"platform", std::to_string(Common::GetPlatformType())}, {"data", data}};
  auto loader = SendOne(kResumeShopUrl, fields, 9999.0f);
  engine::Routine wait = WaitLoader(loader);
  co_await wait;
  if (loader->IsError()) {
    // Nothing is consumed: the purchases stay in the store for the next start-up. The resume
    // ends here so that the login does not wait for it.
    EndResume();
    if (PurchaseAndroidBehaviour* bridge = PurchasePlugin::Bridge()) bridge->SetResumeEnd();
    co_return;
  }
  co_await engine::NextFrame{};
  set.Confirm(*pd);
  SaveJournal(*pd, "the server's confirmation of resumed purchases");
  // Delivered: no purchase is left half done, whatever becomes of the bridge meanwhile (the
  // login ends it as soon as the store reports the resume over).
  if (!pd->isExistHalfFinished()) PurchasePlugin::DeleteMark();
  const std::vector<std::string>& product_ids = set.product_ids;
  PurchasePlugin::GetProduct(product_ids);
  bool alive = false;
  engine::Routine products = WaitBridge(
      [](PurchaseAndroidBehaviour&) { return PurchasePlugin::IsWaitingProductRequest(); }, alive);
  co_await products;
  for (const std::string& product_id : product_ids) SendPurchaseEvent(product_id);
  if (PurchaseAndroidBehaviour* bridge = PurchasePlugin::Bridge()) bridge->StartConsume();
  engine::Routine consume =
      WaitBridge([](PurchaseAndroidBehaviour& b) { return !b.IsConsumeEnd(); }, alive);
  co_await consume;
  if (alive) PurchasePlugin::DeleteMark();
  EndResume();
}

std::string MarkerPath() {
  return Common::GetLocalFilePath(PurchasePlugin::PURCHASE_START_FILE);
}

}  // namespace

void PurchasePlugin::SetupPaymentPlugin(engine::Component* host, PaymentProcessCallback callback) {
  State& s = S();
  s.callerObj = host;
  s.paymentCallBack = std::move(callback);
  if (engine::SceneObject* old = s.androidCallbackObj.get()) {
    old->SetName({});  // so that no answer reaches it before it goes
    engine::Destroy(old);
  }
  engine::SceneObject* obj = engine::CreateObject(std::string(BRIDGE_OBJECT_NAME));
  s.androidCallbackObj = obj;
  s.androidBehaviour = obj->AddComponent<PurchaseAndroidBehaviour>();
  s.androidBehaviour->SetupInAppBilling();
}

void PurchasePlugin::setProductRequestCallback(ProductRequestCallback callback) {
  S().productRequestCallBack = std::move(callback);
}

void PurchasePlugin::SetAliveCallback(std::function<void(int)> callback) {
  S().avlieAction = std::move(callback);
}

void PurchasePlugin::CallbackAlive(int seconds) {
  if (S().avlieAction) S().avlieAction(seconds);
}

void PurchasePlugin::SetPayPointSink(PayPointSink sink) {
  S().payPointSink = std::move(sink);
}

bool PurchasePlugin::IsSetupEnd() {
  PurchaseAndroidBehaviour* bridge = Bridge();
  return bridge && bridge->IsSetupEnd();
}

void PurchasePlugin::GetProduct(const std::vector<std::string>& store_item_ids) {
  PurchaseAndroidBehaviour* bridge = Bridge();
  if (!bridge) {
    engine::LogError("PurchasePlugin: product request without the purchase bridge");
    return;
  }
  S().isWaitingProductRequest = true;
  bridge->ProductRequest(Common::JoinText(store_item_ids, ","));
}

bool PurchasePlugin::IsWaitingProductRequest() {
  return S().isWaitingProductRequest;
}

const Value* PurchasePlugin::ProductJson() {
  return S().productJson ? &*S().productJson : nullptr;
}

void PurchasePlugin::StartPurchaseForge(std::string store_item_id) {
  State& s = S();
  s.pd = LoadJournal();
  engine::Component* host = s.callerObj.get();
  if (!host) {
    engine::LogError("PurchasePlugin: purchase without a host behaviour");
    Pay(0, CONNECTION_APPSERVER_ERROR);
    return;
  }
  host->StartRoutine(StartPurchaseRoutine(std::move(store_item_id)), "StartPurchaseAndroid");
}

void PurchasePlugin::ResumePurchase(engine::Component* host) {
  State& s = S();
  s.pd = LoadJournal();
  s.resumeCaller = host;
  s.isNowResume = true;
  if (PurchaseAndroidBehaviour* bridge = Bridge()) {
    bridge->StartResume();
  } else {
    engine::LogError("PurchasePlugin: resume without the purchase bridge");
    EndResume();
  }
}

bool PurchasePlugin::isResumeEnd() {
  PurchaseAndroidBehaviour* bridge = Bridge();
  return !bridge || bridge->IsResumeEnd();
}

void PurchasePlugin::SetResumeEnd() {
  S().isNowResume = false;
}

bool PurchasePlugin::IsNowResume() {
  return S().isNowResume;
}

bool PurchasePlugin::CheckSuspendedPuchase() {
  return engine::Files::Exists(MarkerPath());
}

void PurchasePlugin::CreateMarkStartPurchase() {
  std::string error;
  if (!engine::Files::WriteFileAtomic(MarkerPath(), std::string_view(), engine::FileMode::Normal,
                                      &error)) {
    engine::LogError("PurchasePlugin: the purchase marker was not written: " + error);
  }
}

void PurchasePlugin::DeleteMark() {
  std::string error;
  if (!engine::Files::DeleteFile(MarkerPath(), &error)) {
    engine::LogError("PurchasePlugin: the purchase marker was not deleted: " + error);
  }
}

void PurchasePlugin::EndPaymentPlugin() {
  State& s = S();
  s.callerObj.reset();
  s.paymentCallBack = nullptr;
  s.pd.reset();
  s.avlieAction = nullptr;
  if (engine::SceneObject* obj = s.androidCallbackObj.get()) {
    if (PurchaseAndroidBehaviour* bridge = Bridge()) bridge->DisposeInAppBilling();
    s.androidBehaviour.reset();
    obj->SetName({});
    engine::Destroy(obj);
  }
  s.androidCallbackObj.reset();
}

PurchaseAndroidBehaviour* PurchasePlugin::Bridge() {
  return S().androidBehaviour.get();
}

void PurchasePlugin::OnProductList(const std::string& text) {
  State& s = S();
  s.productJson = Json::Parse(text);
  if (!s.productJson) engine::LogError("PurchasePlugin: unreadable product list");
  if (s.productRequestCallBack) s.productRequestCallBack(text);
  s.isWaitingProductRequest = false;
}

void PurchasePlugin::SuccessCallBackB(Dict receipt, std::string product_id) {
  State& s = S();
  const std::string receipt_text = Common::ConvertObjectToJsonStr(Value(std::move(receipt)));
  if (!s.pd) s.pd = LoadJournal();
  // Journaled before the server hears of it.
  s.pd->AddReceipt(receipt_text);
  SaveJournal(*s.pd, "a new receipt; the store keeps its purchase until the server confirms it");
  const std::optional<std::string> enciphered =
      TextUtil::EncryptText(receipt_text, Common::REQUEST_ENCRYPT_STR());
  engine::Component* host = s.callerObj.get();
  if (!enciphered || !host) {
    // The store keeps the purchase unconsumed, so the next start-up's resume delivers it.
    engine::LogError(!host ? "PurchasePlugin: purchase report without a host behaviour"
                           : "PurchasePlugin: no request password for the payment");
    Pay(0, CONNECTION_APPSERVER_ERROR);
    return;
  }
  Dict fields{{"receipt", *enciphered}, {"platform", std::to_string(Common::GetPlatformType())}};
  host->StartRoutine(PaymentRoutine(std::move(fields), receipt_text, std::move(product_id), s.pd),
                     "PaymentProcess");
}

void PurchasePlugin::ErrorCallBackB(int store_code) {
  if (!S().paymentCallBack) return;
  DeleteMark();
  Pay(0, store_code == PurchaseAndroidBehaviour::STORE_CODE_USER_CANCELED ? USER_CANCELED
                                                                          : CONNECTION_ERROR);
}

void PurchasePlugin::CallBackResumeFromAndroid(const Dict& records) {
  State& s = S();
  if (!s.pd) s.pd = LoadJournal();
  PurchaseResumeSet set = PurchaseResumeSet::Collect(records, *s.pd);
  if (set.journaled) {
    SaveJournal(*s.pd,
                "resumed receipts; the store keeps their purchases until they are confirmed");
  }
  if (set.records.empty()) {
    EndResume();
    if (PurchaseAndroidBehaviour* bridge = Bridge()) bridge->SetResumeEnd();
    return;
  }
  const std::optional<std::string> data = TextUtil::EncryptText(
      Common::ConvertObjectToJsonStr(Value(set.records)), Common::REQUEST_ENCRYPT_STR());
  engine::Component* host = s.resumeCaller.get();
  if (!data || !host) {
    engine::LogError(!host ? "PurchasePlugin: resume report without a host behaviour"
                           : "PurchasePlugin: no request password for the resume");
    EndResume();
    if (PurchaseAndroidBehaviour* bridge = Bridge()) bridge->SetResumeEnd();
    return;
  }
  host->StartRoutine(ResumeRoutine(*data, std::move(set), s.pd), "ResumeProcess");
}

void PurchasePlugin::Reset() {
  S() = State{};
}
