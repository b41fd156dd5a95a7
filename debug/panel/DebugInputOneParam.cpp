#include "debug/panel/DebugInputOneParam.h"

#include <cstdio>

#include "data/user/UserData.h"
#include "debug/panel/DebugSend.h"
#include "debug/scene/DebugCommandManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"

PITCH_REGISTER_COMPONENT(DebugInputOneParam)
PITCH_REGISTER_COMPONENT(DebugInputOneParam2)
PITCH_REGISTER_COMPONENT(DebugUpdateRanking)
PITCH_REGISTER_COMPONENT(DebugInputOneParam_JumpScene)
PITCH_REGISTER_COMPONENT(DebugInputSETest)
PITCH_REGISTER_COMPONENT(DebugInputDummy)

void DebugInputOneParam::Go() {
  Common::Log2("btn press", 1);
  Dict fields;
  for (const DebugConstParam& pair : _constParam) fields[pair.key] = Value(pair.param);
  fields[_inputParamKey] = Value(_inputText);
  DebugSend::Queued(_url, fields);
}

void DebugInputOneParam2::Go() {
  DebugSend::QueryPairs pairs{{"user_id", std::to_string(UserData::GetUserId())}};
  for (const DebugConstParam& pair : _constParam) pairs.emplace_back(pair.key, pair.param);
  pairs.emplace_back(_inputParamKey, _inputText);
  DebugSend::PlainGet(this, DebugSend::ShapeS(_url, pairs));
}

std::string DebugUpdateRanking::InitialText() const {
  return TimeManager::GetNowTime("yyyyMMdd");
}

void DebugUpdateRanking::Update() {
  const std::string today = TimeManager::GetNowTime("yyyyMMdd");
  if (today == _oldTimeText) return;
  _oldTimeText = today;
  _inputText = today;
}

void DebugInputOneParam_JumpScene::Go() {
  DebugCom::LoadScene(_inputText);
}

void DebugInputOneParam_JumpScene::OnEmptyText() {
  engine::LogInfo("input text is null");
}

std::string DebugInputSETest::EffectName(int32_t number) {
  char name[24];
  std::snprintf(name, sizeof name, "se_%04d", number);
  return name;
}

void DebugInputSETest::Go() {
  if (auto number = NumberText::ParseInt32(_inputText))
    StartRoutine(PlaySE(EffectName(*number)), "PlaySE");
}

engine::Routine DebugInputSETest::PlaySE(std::string name) {
  co_await engine::NextFrame{};
  AudioManager::LoadSe(name);
  co_await engine::WaitUntil{[] { return AudioManager::GetInstance()->IsLoadingEnd(); }};
  AudioManager::PlaySe(name);
  co_await engine::WaitUntil{[&name] { return !AudioManager::IsPlaySe(name); }};
  // The two common effects stay loaded for the rest of the game.
  if (name != "se_0001" && name != "se_0002") AudioManager::UnloadSe(name);
}
