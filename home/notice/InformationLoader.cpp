/*
 * Fetches a tab's notices over HTTP, hands the answer or a failure to the shared response object,
 * then loads the banner pictures into the resource manager. LoadCoroutine drives the work: it
 * waits for WebRequestCoroutine, stops on an error, and runs LoadResourceCoroutine if the picture
 * state is still NONE. Init has to supply the data manager before StartLoad, since the routines
 * use it without a check. Progress is held as one state per tab plus one for the pictures, which
 * the tabs share.
 */
#include "home/notice/InformationLoader.h"

#include <any>
#include <memory>
#include <optional>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "home/notice/InformationDataManager.h"
#include "net/cipher/TextUtil.h"
#include "net/request/HttpSimple.h"

namespace {

GameLib::GameMgrSceneBehaviour* SystemBehaviour() {
  return GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
}

// A failure takes the form of a server answer, so InformationResponse::Setup handles both through
// the same "error_msg" entry.
Dict Failure(const char* message) {
  Dict answer;
  answer.Set("error_msg", Value(std::string(message)));
  return answer;
}

}  // namespace

InformationLoader::~InformationLoader() {
  Close();
}

bool InformationLoader::IsLoaded(int32_t tab) const {
  // find is used because [] would add an entry for a tab that was merely asked about; an unknown
  // tab counts as not loaded.
  const auto it = _loadStateTabDic.find(tab);
  return it != _loadStateTabDic.end() && it->second == LOAD_STATE::LOADED;
}

bool InformationLoader::IsLoading(int32_t tab) const {
  const auto it = _loadStateTabDic.find(tab);
  return it != _loadStateTabDic.end() && it->second == LOAD_STATE::LOADING;
}

std::string InformationLoader::RequestUrl(int32_t tab, const DateTime& now) {
  std::string path = kRequestPath;
  path = Common::AddURLGetQuery(path, "tab_type=" + std::to_string(tab));
  path = Common::AddURLGetQuery(path,
                                "app_time=" + TimeManager::DateTime2String(now, "yyyyMMddHHmmss"));
  path = Common::AddURLGetQuery(path, "platformType=" + std::to_string(Common::GetPlatformType()));
  return Common::GetInformationServerURL(path);
}

Dict InformationLoader::ReadAnswer(const engine::HttpResponse* done, bool timed_out) {
  // The time-out is tested first because it also arrives without a response and would otherwise be
  // reported as a failed connection.
  if (timed_out) return Failure(InformationResponse::kConnectionTimedOut);
  if (!done) return Failure(InformationResponse::kConnectionFailed);
  if (done->body.size() > kMaxAnswerBytes) {
    engine::LogError("InformationLoader: an answer of " + std::to_string(done->body.size()) +
                     " bytes is past the " + std::to_string(kMaxAnswerBytes) +
                     " a notice list takes");
    return Failure(InformationResponse::kConnectionFailed);
  }
  int error = 0;
  const std::string text =
      TextUtil::DecryptText(done->text(), Common::RESPONSE_ENCRYPT_STR(), error);
  // The text is parsed if deciphering reported no error; a cipher error and unreadable JSON end in
  // the same failure.
  const std::optional<Dict> answer =
      error == 0 ? Common::JsonData2DictionaryEx(text) : std::optional<Dict>();
  if (!answer) return Failure(InformationResponse::kConnectionFailed);
  return *answer;
}

engine::RoutineHandle InformationLoader::StartLoad(int32_t tab) {
  GameLib::GameMgrSceneBehaviour* behaviour = SystemBehaviour();
  if (!behaviour) {
    engine::LogError("InformationLoader: no system behaviour to load on");
    return {};
  }
  _loadCoroutine = behaviour->StartRoutine(LoadCoroutine(tab), "InformationLoad");
  return _loadCoroutine;
}

engine::Routine InformationLoader::LoadCoroutine(int32_t tab) {
  _loadStateTabDic[tab] = LOAD_STATE::LOADING;
  GameLib::GameMgrSceneBehaviour* behaviour = SystemBehaviour();
  if (!behaviour) {
    engine::LogError("InformationLoader: no system behaviour to load on");
    co_return;
  }
  _webRequestCoroutine = behaviour->StartRoutine(WebRequestCoroutine(tab), "InformationWeb");
  // The request has to end first, as both the error tested next and the banner list come from its
  // answer. An error ends the load before the pictures and before the tab counts as LOADED.
  co_await engine::WaitWhile{[this] { return _webRequestCoroutine.IsRunning(); }};
  if (_informationDataManager->GetInformationResponse().IsError()) co_return;
  // The picture state belongs to the loader, not to the tab: once one tab has made it LOADED,
  // later tabs skip this step.
  if (_loadStateResource == LOAD_STATE::NONE) {
    _loadResourceCoroutine = behaviour->StartRoutine(LoadResourceCoroutine(), "InformationPics");
    co_await engine::WaitWhile{[this] { return _loadResourceCoroutine.IsRunning(); }};
  }
  _loadStateTabDic[tab] = LOAD_STATE::LOADED;
}

engine::Routine InformationLoader::WebRequestCoroutine(int32_t tab) {
  // The callbacks share ownership of this slot, so one that is called after Close has ended the
  // routine still writes to live memory. An empty optional means no answer yet.
  auto answer = std::make_shared<std::optional<Dict>>();
  const std::shared_ptr<HttpSimple> exchange =
      HttpSimple::Create(SystemBehaviour(), RequestUrl(tab, TimeManager::GetNowDateTime()));
  exchange->SetTimeout(kTimeoutSeconds);
  exchange->SetLoadingPanel(false);
  exchange->SetOnDone(
      [answer](const engine::HttpResponse& www) { *answer = ReadAnswer(&www, false); });
  exchange->SetOnFail(
      [answer](const engine::HttpResponse&) { *answer = ReadAnswer(nullptr, false); });
  exchange->SetOnTimeOut([answer] { *answer = ReadAnswer(nullptr, true); });
  exchange->Request();
  co_await engine::WaitUntil{
      [&answer, &exchange] { return answer->has_value() || exchange->IsCmp(); }};
  // The exchange can be complete without a callback having filled the slot; a failure stored here
  // keeps the double dereference below from reading an empty optional.
  if (!answer->has_value()) *answer = ReadAnswer(nullptr, false);
  _informationDataManager->GetInformationResponse().Setup(**answer);
}

engine::Routine InformationLoader::LoadResourceCoroutine() {
  _loadStateResource = LOAD_STATE::LOADING;
  // A weak pointer, so that a picture arriving after the list has closed neither keeps the data
  // manager alive nor reaches a destroyed one.
  const std::weak_ptr<InformationDataManager> data = _informationDataManager;
  const auto loader = DataLoaderMgr::GetInstance();
  for (const InfoListBannerDataM& banner :
       _informationDataManager->GetInformationResponse().GetInfoListBannerDataMList()) {
    const std::string path = banner._imgPath;
    loader->requestLoad(
        DataLoaderMgr::IMG, Common::GetInformationServerURL(std::string(kPicturePath) + path),
        std::any(path),
        [data](bool ok, int32_t, const std::string&, const std::any& loaded,
               const std::any& param) {
          const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
          const auto* picture_path = std::any_cast<std::string>(&param);
          const auto held = data.lock();
          // The pointer form of any_cast gives null on a type mismatch, so a wrong payload is
          // dropped like a failed load, and GetSprite returns null for that path.
          if (!ok || !texture || !*texture || !picture_path || !held) return;
          held->GetInformationResourceManager().AddSprite(*picture_path,
                                                          engine::Sprite::FromTexture(*texture));
        },
        false, kNoImage);
  }
  co_await engine::WaitUntil{[&loader] { return loader->isLoadingEnd(); }};
  // LOADED means that the waiting is over, not that each picture arrived: this loader does not
  // request a failed one again.
  _loadStateResource = LOAD_STATE::LOADED;
}

void InformationLoader::Close() {
  // The request and the pictures run as routines of their own, so each handle has to be stopped,
  // not just the outer one.
  _loadCoroutine.Stop();
  _loadResourceCoroutine.Stop();
  _webRequestCoroutine.Stop();
  // A load stopped half-way is asked for again at the next opening, not taken as under way.
  if (_loadStateResource == LOAD_STATE::LOADING) _loadStateResource = LOAD_STATE::NONE;
  for (auto& [tab, state] : _loadStateTabDic)
    if (state == LOAD_STATE::LOADING) state = LOAD_STATE::NONE;
}
