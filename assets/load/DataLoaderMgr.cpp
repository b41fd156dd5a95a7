// The runtime data loader: its queue of single-file loads, the HTTP exchange of each, the
// stand-by picture or "no picture" for a missing one, and the retry panel after a failure.

#include "assets/load/DataLoaderMgr.h"

#include <algorithm>
#include <span>
#include <utility>

#include "assets/cache/DataCache.h"
#include "assets/load/MissingAssets.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/common/CommonLog.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpSimple.h"

namespace {

// A status line ("HTTP/1.1 404 Not Found") names 404 after its first character.
bool IsNotFound(const engine::HttpResponse& www) {
  const auto status = www.Header("STATUS");
  return status && status->size() > 1 && status->find("404", 1) != std::string::npos;
}

std::shared_ptr<engine::Texture> StandByPicture(const std::string& resource_path) {
  for (const std::string& candidate : {resource_path, resource_path + ".png"}) {
    if (!engine::Resources::Exists(candidate)) continue;
    return engine::Texture::Load(engine::Resources::PathOf(candidate));
  }
  engine::LogError("DataLoaderMgr: no stand-by picture at " + resource_path);
  return nullptr;
}

constexpr std::string_view kRefused =
    "refused the picture (not a PNG or JPEG of at most 4096 a side)";

}  // namespace

// One load: its request, its HTTP exchange and its ending.
class DataLoaderMgr::DataLoaderOne : public std::enable_shared_from_this<DataLoaderOne> {
 public:
  int32_t _dataType = 0;
  std::string _url;
  std::any _data;
  onEndCb _onEndCb;
  std::weak_ptr<DataLoaderMgr> _holder;
  int32_t _retryNum = 0;
  bool _loadingPanel = true;
  std::string _noImageResourcePath;

  void Start(engine::Component* belong) {
    auto http = HttpSimple::Create(belong, _url);
    http->SetTimeout(static_cast<float>(CommonConfig::DataDownloadTimeOut()));
    http->SetLoadingPanel(_loadingPanel);
    std::weak_ptr<DataLoaderOne> weak = weak_from_this();
    http->SetOnDone([weak](const engine::HttpResponse& www) {
      if (auto self = weak.lock()) self->OnDone(www);
    });
    http->SetOnFail([weak](const engine::HttpResponse& www) {
      if (auto self = weak.lock()) self->OnFail(www);
    });
    http->SetOnTimeOut([weak] {
      if (auto self = weak.lock()) self->OnError("timed out");
    });
    http->Request();
  }

  // A picture whose body was refused earlier this run ends on the next frame without a
  // request, as it ended then.
  void StartRefused(engine::Component* belong) {
    std::weak_ptr<DataLoaderOne> weak = weak_from_this();
    belong->StartRoutine([](std::weak_ptr<DataLoaderOne> weak) -> engine::Routine {
      co_await engine::NextFrame{};
      if (auto self = weak.lock()) self->EndWithoutPicture("");
    }(std::move(weak)));
  }

 private:
  void OnDone(const engine::HttpResponse& www) {
    std::any result;
    switch (_dataType) {
      case IMG: {
        auto texture = engine::Texture::LoadFromMemory(
            std::span<const std::uint8_t>(www.body.data(), www.body.size()), _url);
        // A body that is no picture the client takes is a final answer for the run: asking
        // again brings the same bytes. A new asset version is another address.
        if (!texture) {
          GameLib::MissingAssets::Remember(_url);
          return EndWithoutPicture(kRefused);
        }
        result = std::move(texture);
        break;
      }
      case TEXT:
        result = www.text();
        break;
      default:
        result = www.body;
        break;
    }
    Succeed(result);
  }

  void OnFail(const engine::HttpResponse& www) {
    if (_dataType == IMG && IsNotFound(www)) return EndWithoutPicture("the server has nothing");
    if (_dataType == BINARY && IsNotFound(www)) return EndNotFound("the server has nothing");
    OnError(www.error);
  }

  // A picture that will not come: the stand-by picture when there is one, else "no picture".
  // An empty reason logs nothing (the first end of the address told it).
  void EndWithoutPicture(std::string_view reason) {
    if (!_noImageResourcePath.empty()) {
      if (auto picture = StandByPicture(_noImageResourcePath)) {
        if (!reason.empty())
          engine::LogWarning("DataLoaderMgr: " + std::string(reason) + " at " + _url +
                             "; the stand-by picture shows");
        return Succeed(std::any(std::move(picture)));
      }
    }
    EndNotFound(reason);
  }

  // A retry would get the same answer, so the caller hears of it unsuccessful (a NotFound)
  // and the load gives up its slot (nothing is cached; a later request asks again, unless the
  // body was refused).
  void EndNotFound(std::string_view reason) {
    auto self = shared_from_this();
    if (!reason.empty())
      engine::LogWarning("DataLoaderMgr: " + std::string(reason) + " at " + _url);
    if (_onEndCb) _onEndCb(false, _dataType, _url, std::any(NotFound{}), _data);
    if (auto holder = _holder.lock()) holder->Release(self);
  }

  void Succeed(const std::any& result) {
    auto self = shared_from_this();
    if (_onEndCb) _onEndCb(true, _dataType, _url, result, _data);
    if (auto holder = _holder.lock()) holder->Finish(self, result);
  }

  // The load keeps its slot until the user retries it from the panel.
  void OnError(const std::string& reason) {
    if (_onEndCb) _onEndCb(false, _dataType, _url, std::any(), _data);
    CommonLog::Log("DataLoader Failed:" + _url);
    engine::LogError("DataLoaderMgr: " + _url + ": " + reason);
    std::weak_ptr<DataLoaderOne> weak = weak_from_this();
    GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel(
        [weak] {
          if (auto self = weak.lock()) self->_onClickRetryBtn();
        },
        nullptr);
  }

  void _onClickRetryBtn() {
    CommonLog::Log("DataLoadMgr.DataLoaderOne._onClickRetryBtn");
    _retryNum = 0;
    auto holder = _holder.lock();
    engine::Component* belong = holder ? holder->_belong.get() : nullptr;
    if (!belong) {
      engine::LogError("DataLoaderMgr: nothing runs the retry of " + _url);
      return;
    }
    Start(belong);
  }
};

DataLoaderMgr::DataLoaderMgr() = default;
DataLoaderMgr::~DataLoaderMgr() = default;

void DataLoaderMgr::setup(engine::Component* belong) {
  _belong = belong;
  loadNext();
}

void DataLoaderMgr::requestLoad(int32_t dataType, std::string path, std::any data,
                                onEndCb onEndCbFunc, bool loadingPanel,
                                std::string noImageResourcePath) {
  if (!onEndCbFunc) {
    engine::LogError("DataLoaderMgr.requestLoad: no callback for " + path);
    return;
  }
  auto one = std::make_shared<DataLoaderOne>();
  one->_dataType = dataType;
  one->_url = std::move(path);
  one->_data = std::move(data);
  one->_onEndCb = std::move(onEndCbFunc);
  one->_holder = weak_from_this();
  one->_loadingPanel = loadingPanel;
  one->_noImageResourcePath = std::move(noImageResourcePath);
  _reqList.push_back(std::move(one));
  loadNext();
}

bool DataLoaderMgr::isLoadingEnd() const {
  return _reqList.empty() && _nowLoadingList.empty();
}

bool DataLoaderMgr::isNowLoading() const {
  return _nowLoadingList.empty();
}

std::optional<std::any> DataLoaderMgr::GetHoldData(const std::string& url) {
  return DataCache::GetInstance()->getData(url);
}

void DataLoaderMgr::loadNext() {
  while (!_reqList.empty() && static_cast<int32_t>(_nowLoadingList.size()) < MAX_LOAD_NUM) {
    engine::Component* belong = _belong.get();
    if (!belong) {
      engine::LogWarning("DataLoaderMgr: loads wait until setup gives them a runner");
      return;
    }
    std::shared_ptr<DataLoaderOne> one = std::move(_reqList.front());
    _reqList.pop_front();
    if (auto cached = DataCache::GetInstance()->getData(one->_url)) {
      one->_onEndCb(true, one->_dataType, one->_url, *cached, one->_data);
      CommonLog::Log("DataLoader Success:" + one->_url);
      continue;
    }
    _nowLoadingList.push_back(one);
    if (one->_dataType == IMG && GameLib::MissingAssets::IsMissing(one->_url)) {
      one->StartRefused(belong);
    } else {
      one->Start(belong);
    }
  }
}

void DataLoaderMgr::Finish(const std::shared_ptr<DataLoaderOne>& one, const std::any& result) {
  CommonLog::Log("DataLoader Success:" + one->_url);
  if (one->_dataType != BINARY) DataCache::GetInstance()->addData(one->_url, result);
  Release(one);
}

void DataLoaderMgr::Release(const std::shared_ptr<DataLoaderOne>& one) {
  _nowLoadingList.remove(one);
  loadNext();
}
