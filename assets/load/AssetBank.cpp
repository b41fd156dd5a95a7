/*
 * Loads asset bundles from local files or the server and shares each one among its requesters. A
 * request either joins the entry of the same type and name or creates one and queues an element,
 * which tries until the bundle arrives, the server has none, or nobody waits any more. Complete
 * and EndNotFound close the entry and tell its callbacks. Failed attempts share one retry panel
 * and wait for its button. Categories hold the references: an entry counts once per category, and
 * category deletion drops it when the count falls below 1.
 */
#include "assets/load/AssetBank.h"

#include <algorithm>

#include "assets/bundle/AssetBundle.h"
#include "assets/bundle/BundleRead.h"
#include "assets/load/LoadingQueue.h"
#include "assets/load/MissingAssets.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "foundation/common/CommonConfig.h"
#include "net/device/CrashReport.h"
#include "net/panel/ErrorPanelCtrl.h"

namespace GameLib {

namespace {

constexpr std::string_view kFileScheme = "file://";

// substr shortens itself to the text, so a url shorter than the scheme simply compares unequal.
bool IsFileUrl(std::string_view url) {
  return url.substr(0, kFileScheme.size()) == kFileScheme;
}

// A request of a bundle known to be missing hears of it in the next frame, as any other end:
// also when its requester is inactive (it runs no routines); one destroyed meanwhile hears
// nothing, as it would of a load.
void TellNotFoundNextFrame(engine::Component* requester, AssetBank::CallbackPtr callback) {
  // With no engine running there is no next frame to post to, so the callback is told within the
  // call.
  if (!engine::Engine::Current()) {
    callback->NotFound();
    return;
  }
  // The reference alone cannot tell "never had a requester" from "requester destroyed".
  // had_requester keeps them apart: the first is told, the second is not.
  engine::Engine::Post([alive = engine::ObjRef<engine::Component>(requester),
                        had_requester = requester != nullptr, callback = std::move(callback)] {
    if (!had_requester || alive) callback->NotFound();
  });
}

}  // namespace

// The queue element of one entry: loads the bundle attempt by attempt until it arrives, the
// entry completes elsewhere, or the requester goes away (the entry is then left for a later
// live request to start again).
class AssetBankLoadingQueueElement : public LoadingQueue::QueueElement {
 public:
  AssetBankLoadingQueueElement(std::shared_ptr<AssetBank> bank, engine::Component* requester,
                               std::string url, AssetBank::NodePtr node)
      : _assetBank(std::move(bank)),
        _scene_behaviour(requester),
        _url(std::move(url)),
        _node(std::move(node)) {}

  // Dropped unfinished (its runner went away): a later live request may start it again.
  ~AssetBankLoadingQueueElement() override {
    if (_node->status != AssetBank::NODE_STATUS::CMP) _node->_isRunning = false;
  }

  bool IsLoadingEnd() const override { return _isEnd; }
  engine::Routine OnAction() override { return Run(this); }

 private:
  enum class Attempt { Ok, Empty, Failed, Abandoned };

  // Asked again after each wait, since the requester can be destroyed or the entry completed while
  // the routine is suspended.
  bool Gone() const { return !_scene_behaviour || _node->status == AssetBank::NODE_STATUS::CMP; }

  // Download leaves by many co_returns; setting _isEnd here covers them all, so the queue sees the
  // element end whatever the outcome.
  static engine::Routine Run(AssetBankLoadingQueueElement* self) {
    engine::Routine download = self->Download();
    co_await download;
    self->_isEnd = true;
  }

  // Waits a frame at a time for the worker's bundle; leaves `out` empty when the entry is
  // given up meanwhile (the read is stopped).
  engine::Routine Read(std::unique_ptr<BundleRead> read, std::optional<AssetBundle>& out) {
    while (!read->IsDone()) {
      if (Gone()) co_return;
      co_await engine::NextFrame{};
    }
    out = read->Take();
  }

  // One pass of the loop is one attempt. The local url may change from the file to the server
  // during the run, while _url and the entry's own url stay as requested.
  engine::Routine Download() {
    int32_t errors = 0;
    // Counts over the whole run and is not reset by a failure of another kind in between.
    int32_t empties = 0;
    std::string url = _url;
    // A load never ends inside the call that asked for it, so callers see a consistent
    // state and callbacks run from the frame loop.
    co_await engine::NextFrame{};
    while (!Gone()) {
      std::shared_ptr<AssetBundle> bundle;
      std::shared_ptr<const engine::Bytes> body;  // a download's, told to the callbacks
      std::string reason;
      Attempt result = Attempt::Failed;
      if (IsFileUrl(url)) {
        std::optional<AssetBundle> loaded;
        co_await Read(BundleRead::FromFile(url.substr(kFileScheme.size()), _node->name), loaded);
        // An empty result means either "given up" or "not loadable"; asking Gone() first leaves
        // just the second for the code below.
        if (Gone()) co_return;
        if (loaded) {
          bundle = std::make_shared<AssetBundle>(std::move(*loaded));
          result = Attempt::Ok;
        } else {
          const auto& callbacks = _node->_callbackObjects;
          std::string server_url;
          // The oldest callback alone is asked for a server address. If it declines or gives none,
          // or there is no callback, the attempt fails and the same file is tried again after the
          // panel.
          const bool go_on = callbacks.empty() || callbacks.front()->LocalLoadError(server_url);
          if (go_on && !server_url.empty()) {
            // Goes straight to the download without counting an error or raising the panel; later
            // attempts stay with the server.
            url = server_url;
            continue;
          }
          reason = "cannot load the local file of " + _node->name;
        }
      } else if (MissingAssets::IsMissing(url)) {
        // A damaged local file whose server copy is known to be missing.
        _assetBank->EndNotFound(_node, url);
        co_return;
      } else {
        engine::HttpRequest request = engine::HttpRequest::Get(url);
        request.Timeout(static_cast<float>(CommonConfig::DataDownloadTimeOut()));
        engine::HttpTransfer transfer = _assetBank->Http().Send(request);
        const double start = engine::Time::unscaledTimeAsDouble();
        bool timed_out = false;
        while (!transfer.isDone()) {
          if (Gone()) co_return;
          if (AssetBank::IsTimeOut(start)) {
            // The transfer is cancelled so that it does not run on beside the next attempt's
            // request.
            transfer.Cancel();
            timed_out = true;
            break;
          }
          co_await engine::NextFrame{};
          _assetBank->Http().Poll();
        }
        const engine::HttpResponse& response = transfer.response();
        // Either clock may end the wait, the loop's own or the transfer's. Time-outs are sorted
        // out first, before the status of an unfinished response is looked at.
        if (timed_out || response.timed_out) {
          reason = "time-out";
        } else if (response.status == 404) {
          // A retry would get the same answer: the screen goes on without it.
          _assetBank->EndNotFound(_node, url);
          co_return;
        } else if (!response.ok()) {
          reason = response.error;
        } else {
          // The bytes are shared because the bundle read uses them now and the callbacks get them
          // when the entry completes.
          body = std::make_shared<const engine::Bytes>(response.body);
          std::optional<AssetBundle> loaded;
          co_await Read(BundleRead::FromBytes(body, _node->name), loaded);
          if (Gone()) co_return;
          if (loaded) {
            bundle = std::make_shared<AssetBundle>(std::move(*loaded));
            result = Attempt::Ok;
          } else if (++empties >= AssetBank::kEmptyResultsBeforeEnd) {
            result = Attempt::Empty;
          } else {
            reason = "not a bundle";
          }
        }
      }
      // The transfer loop can end right after a frame's wait, with no check since. Without this
      // one, a failed download could raise a panel for a requester that is gone.
      if (Gone()) co_return;
      if (result == Attempt::Ok) {
        // For a local file body is null, so the callbacks receive no bytes.
        _assetBank->Complete(_node, std::move(bundle), body.get());
        co_return;
      }
      if (result == Attempt::Empty) {
        engine::LogError("AssetBundle多重ロード " + _node->name);
        // Ends the entry without a bundle, so that a category waiting on it can finish; Complete
        // drops the callbacks uncalled.
        _assetBank->Complete(_node, nullptr, nullptr);
        co_return;
      }
      ++errors;
      _assetBank->RaiseRetryPanel(_node->name + ": " + reason + " (attempt " +
                                  std::to_string(errors) + ")");
      AssetBank* bank = _assetBank.get();
      // All waiting elements of this bank watch the same flag, so one press of the button lets
      // them all try again. The raw pointer holds because the element's _assetBank keeps the bank
      // alive.
      co_await engine::WaitWhile{[bank] { return bank->IsErrorWait(); }};
    }
  }

  std::shared_ptr<AssetBank> _assetBank;
  engine::ObjRef<engine::Component> _scene_behaviour;
  std::string _url;
  AssetBank::NodePtr _node;
  bool _isEnd = false;
};

void AssetBank::StartReq_DL(int32_t assetType, engine::Component* requester, const std::string& url,
                            const std::string& asset_name, const std::string& category_name,
                            CallbackPtr callbackObj, int32_t prio) {
  StartReq(assetType, requester, url, asset_name, category_name, std::move(callbackObj), prio);
}

void AssetBank::StartReq_Local(int32_t assetType, engine::Component* requester,
                               const std::string& path, const std::string& asset_name,
                               const std::string& category_name, CallbackPtr callbackObj,
                               int32_t prio) {
  StartReq(assetType, requester, std::string(kFileScheme) + path,
           asset_name.empty() ? path : asset_name, category_name, std::move(callbackObj), prio);
}

void AssetBank::StartReq(int32_t assetType, engine::Component* requester, const std::string& url,
                         const std::string& asset_name, const std::string& category_name,
                         CallbackPtr callbackObj, int32_t prio) {
  const std::string name = asset_name.empty() ? url : asset_name;
  // An entry that already exists is still served or joined below. The test comes before the maps
  // are touched, so a request turned away here leaves no empty category behind.
  if (!IsFileUrl(url) && MissingAssets::IsMissing(url) && !GetNode(assetType, name)) {
    // Asked for once this run already: the key ends with nothing held, and no request goes.
    if (callbackObj) TellNotFoundNextFrame(requester, std::move(callbackObj));
    return;
  }
  auto& list = _categoryAssetDict[category_name];
  auto& sub = _assetTypeDict[assetType];
  if (auto it = sub.find(name); it != sub.end()) {
    const NodePtr& node = it->second;
    // The reference belongs to the category, not the request: two requests from one category count
    // 1, from two categories 2.
    if (std::find(list.begin(), list.end(), node) == list.end()) {
      ++node->_refCnt;
      list.push_back(node);
    }
    if (node->status == NODE_STATUS::CMP) {
      // Called within the request itself, unlike a load's end. The downloaded bytes are not kept
      // in the entry, hence the null.
      if (callbackObj) callbackObj->Success(nullptr);
      return;
    }
    // The request joins the load under way; the entry keeps the url of its first request, and this
    // one's is not used.
    if (callbackObj) node->_callbackObjects.push_back(std::move(callbackObj));
    // An entry whose first requester went away is started again by a live one.
    if (!node->_isRunning && requester) Queue(requester, node, prio);
    return;
  }
  auto node = std::make_shared<Node>();
  node->name = name;
  node->url = url;
  node->_assetType = assetType;
  if (callbackObj) node->_callbackObjects.push_back(std::move(callbackObj));
  // No count is raised here as it is for a joining category: the first category's reference rests
  // on the initial _refCnt of Node.
  list.push_back(node);
  sub.emplace(name, node);
  Queue(requester, node, prio);
}

// _isRunning is set before the element is queued, so a second request joins instead of loading
// twice. Complete or the element's destructor clears it. shared_from_this needs the bank to be
// owned by a shared_ptr; the element then keeps the bank alive.
void AssetBank::Queue(engine::Component* requester, const NodePtr& node, int32_t prio) {
  node->_isRunning = true;
  LoadingQueue::GetInstance()->AddLoadQueue(std::make_shared<AssetBankLoadingQueueElement>(
                                                shared_from_this(), requester, node->url, node),
                                            prio, requester);
}

// Closes the entry, with or without a bundle. Status and asset are set before any callback runs,
// so a callback can already fetch the bundle through GetAsset if the entry is still held.
void AssetBank::Complete(const NodePtr& node, std::shared_ptr<AssetBundle> bundle,
                         const engine::Bytes* data) {
  node->status = NODE_STATUS::CMP;
  node->_isRunning = false;
  const bool has_bundle = static_cast<bool>(bundle);
  node->asset = std::move(bundle);
  // All categories may have let go during the load. DeleteNode then removed just the name, as
  // there was no bundle yet; this call unloads the one that has now arrived.
  if (node->_refCnt < 1) DeleteNode(node);
  if (!has_bundle) {
    node->_callbackObjects.clear();
    return;
  }
  // Moved out first, because a callback may make new requests and must not alter the list being
  // walked.
  auto callbacks = std::move(node->_callbackObjects);
  node->_callbackObjects.clear();
  for (const auto& callback : callbacks) callback->Success(data);
}

// Ends the entry for an address the server does not have. The entry leaves the type map but stays
// in its category lists as finished, so IsCmp_forCategory does not wait for it.
void AssetBank::EndNotFound(const NodePtr& node, const std::string& url) {
  if (!MissingAssets::IsMissing(url)) {
    engine::LogWarning("AssetBank: the server has no " + node->name + "; none held");
    MissingAssets::Remember(url);
  }
  // Taken before Complete, which would otherwise throw the callbacks away, as there is no bundle.
  auto callbacks = std::move(node->_callbackObjects);
  Complete(node, nullptr, nullptr);
  // No bundle is kept; the address is remembered, so later requests end at once.
  DeleteNode(node);
  // Told last, so a callback that asks for the same address again meets the remembered miss and
  // not a half-closed entry.
  for (const auto& callback : callbacks) callback->NotFound();
}

// Each failure is logged, but while the panel is up further ones add no second panel; their
// elements wait for the same button.
void AssetBank::RaiseRetryPanel(const std::string& reason) {
  engine::LogError("AssetBank: load failed: " + reason);
  if (_isErrorDisp) return;
  _isErrorDisp = true;
  _isErrorWait = true;
  // The panel may outlast the bank; a press then finds nothing to lock and does nothing.
  std::weak_ptr<AssetBank> weak = weak_from_this();
  ErrorPanelCtrl::GetInstance()->StartErrorPanel(
      [weak] {
        if (auto bank = weak.lock()) bank->_onClickRetryBtn();
      },
      nullptr);
}

void AssetBank::_onClickRetryBtn() {
  _isErrorDisp = false;
  _isErrorWait = false;
}

// A limit of 0 or less means no limit. The comparison is strict: with a limit of 30, exactly 30
// seconds still pass and 30.1 do not. Unscaled time keeps a paused or slowed game from stretching
// it.
bool AssetBank::IsTimeOut(double baseTime) {
  const int32_t limit = CommonConfig::DataDownloadTimeOut();
  return limit > 0 && engine::Time::unscaledTimeAsDouble() - baseTime > limit;
}

// Uses find, not operator[], so a question about an unknown type or name adds nothing to the maps.
AssetBank::NodePtr AssetBank::GetNode(int32_t assetType, std::string_view asset_name) const {
  auto sub = _assetTypeDict.find(assetType);
  if (sub == _assetTypeDict.end()) return nullptr;
  auto it = sub->second.find(asset_name);
  return it == sub->second.end() ? nullptr : it->second;
}

// emplace leaves an existing entry of the same name in place. No category list or count changes.
void AssetBank::Adopt(const NodePtr& node) {
  if (node) _assetTypeDict[node->_assetType].emplace(node->name, node);
}

int32_t AssetBank::RefCount(int32_t assetType, std::string_view asset_name) const {
  auto node = GetNode(assetType, asset_name);
  return node ? node->_refCnt : 0;
}

// An unknown category counts as complete, since there is nothing to wait for. Entries that ended
// without a bundle count as complete too.
bool AssetBank::IsCmp_forCategory(const std::string& category_name) const {
  auto it = _categoryAssetDict.find(category_name);
  if (it == _categoryAssetDict.end()) return true;
  return std::all_of(it->second.begin(), it->second.end(),
                     [](const NodePtr& node) { return node->status == NODE_STATUS::CMP; });
}

std::shared_ptr<AssetBundle> AssetBank::tmp_GetAsset(const Node* node) {
  // A reader that finds nothing leaves a note for the next crash report.
  if (!node) {
    CrashReport::AddTyousaMsg(" AssetBank node is null");
    return nullptr;
  }
  if (node->status != NODE_STATUS::CMP) {
    CrashReport::AddTyousaMsg(" AssetBank node is not end ");
    return nullptr;
  }
  // Can still be null, without a note, when the entry ended with no bundle.
  return node->asset;
}

std::shared_ptr<AssetBundle> AssetBank::GetAsset(int32_t assetType,
                                                 std::string_view asset_name) const {
  return tmp_GetAsset(GetNode(assetType, asset_name).get());
}

// An unfinished entry just loses its place in the map; its element still holds it, and Complete
// deals with the bundle on arrival.
void AssetBank::DeleteNode(const NodePtr& node) {
  if (!node) return;
  if (node->status == NODE_STATUS::CMP && node->asset) {
    // Other holders may share the bundle, so dropping this pointer alone need not end it; Unload
    // is therefore called explicitly.
    node->asset->Unload();
    node->asset.reset();
  }
  auto sub = _assetTypeDict.find(node->_assetType);
  if (sub == _assetTypeDict.end()) return;
  // A newer entry of the same name may have taken its place.
  if (auto it = sub->second.find(node->name); it != sub->second.end() && it->second == node)
    sub->second.erase(it);
  if (sub->second.empty()) _assetTypeDict.erase(sub);
}

void AssetBank::DeleteAsset_forCategory(const std::string& category_name, bool /*is_force*/) {
  auto it = _categoryAssetDict.find(category_name);
  if (it == _categoryAssetDict.end()) return;
  // The list is moved out and the category erased before any entry is dropped. An entry held by
  // two categories goes from 2 to 1 and stays; the second deletion brings it to 0 and removes it.
  const auto nodes = std::move(it->second);
  _categoryAssetDict.erase(it);
  for (const auto& node : nodes)
    if (--node->_refCnt < 1) DeleteNode(node);
}

void AssetBank::DeleteAsset_forCategoryLeftHandMatch(std::string_view keyword) {
  // The keys are collected first because DeleteAsset_forCategory erases from the map being walked.
  // "menu" matches "menu" and "menu_top"; an empty keyword matches every category.
  std::vector<std::string> keys;
  for (const auto& [key, nodes] : _categoryAssetDict)
    if (std::string_view(key).substr(0, keyword.size()) == keyword) keys.push_back(key);
  for (const auto& key : keys) DeleteAsset_forCategory(key);
}

// Takes the first entry of that name in the category, whatever its asset type.
void AssetBank::DeleteOneAssetBelongCategory(const std::string& category_name,
                                             std::string_view asset_name) {
  auto it = _categoryAssetDict.find(category_name);
  if (it == _categoryAssetDict.end()) return;
  auto& list = it->second;
  auto pos = std::find_if(list.begin(), list.end(),
                          [&](const NodePtr& node) { return node->name == asset_name; });
  if (pos != list.end()) {
    // Copied before the erase, which destroys the list's own pointer; the entry must survive until
    // its count is lowered.
    NodePtr node = *pos;
    list.erase(pos);
    if (--node->_refCnt < 1) DeleteNode(node);
  }
  if (list.empty()) _categoryAssetDict.erase(it);
}

// Sweeps finished entries that hold a bundle but no category reference. Here the pointer is just
// released, without Unload, so a bundle someone else still holds lives on.
void AssetBank::DeleteNoCategoryAsset() {
  for (auto sub = _assetTypeDict.begin(); sub != _assetTypeDict.end();) {
    auto& dict = sub->second;
    for (auto it = dict.begin(); it != dict.end();) {
      const NodePtr& node = it->second;
      if (node->_refCnt < 1 && node->status == NODE_STATUS::CMP && node->asset) {
        node->asset.reset();
        it = dict.erase(it);
      } else {
        ++it;
      }
    }
    // Both branches give the next valid position, since erasing a type invalidates its own
    // iterator.
    sub = dict.empty() ? _assetTypeDict.erase(sub) : std::next(sub);
  }
}

// Forgets everything whatever the counts. Loads in progress keep their entries through their queue
// elements and finish outside the maps.
void AssetBank::DeleteAll() {
  _categoryAssetDict.clear();
  for (auto& [type, dict] : _assetTypeDict)
    for (auto& [name, node] : dict)
      if (node->status == NODE_STATUS::CMP) node->asset.reset();
  _assetTypeDict.clear();
}

}  // namespace GameLib
