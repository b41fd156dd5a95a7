#pragma once

// Lets go of everything a client start in a test left behind, as a process end would.

#include "core/game/GameMgr.h"
#include "data/flags/FlagManager.h"
#include "data/flags/LocalFlags.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "net/device/CrashReport.h"
#include "net/device/DevicePlugin.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"
#include "tests/support/Harness.h"
#include "ui/scene/FadeManager.h"

namespace apptest {

inline void ReleaseClient(testsupport::Harness& h) {
  GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
  FadeManager::InstanceRelease();
  GameLib::GameMgr::FreeInstance();
  h.Step();
  SingletonDestroyer::RemoveAllInheritancedClass();
  CrashReport::Shutdown();
  HttpRequest2::ResetStatics();
  GameLib::DataRequestPool::Reset();
  LocalFlags::Clear();
  FlagManager::Clear();
  UserData::ResetToDefaults();
  kst7203Activity::GetInstance().Reset();
  engine::Files::SetDataDir("");
  // The looked-up domains too, so the next start looks them up again.
  Common::ResetDomain();
}

}  // namespace apptest
