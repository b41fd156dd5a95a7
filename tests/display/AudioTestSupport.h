// A fixture with a set-up audio manager over the recording sound output, on the headless
// harness.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "display/sound/AudioManager.h"
#include "engine/sound/AudioBackend.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/Harness.h"

// Tests reach the manager through its static calls and check it in two places: its record list and
// what the backend recorded.
class AudioFixture : public ::testing::Test {
 public:
  // The backend is installed before the manager is initialised. Volumes and mutes are given fixed
  // values, and tests calculate from them, such as 0.5 for effects.
  void SetUp() override {
    backend = std::make_shared<testsupport::RecordingAudioBackend>();
    engine::AudioDevice::Install(backend);
    AudioManager::Initialize();
    AudioManager::SetBGM_Mute(false);
    AudioManager::SetSE_Mute(false);
    AudioManager::SetVOICE_Mute(false);
    AudioManager::SetBGM_Volume(1.0f);
    AudioManager::SetSE_Volume(0.5f);
    AudioManager::SetVOICE_Volume(0.5f);
    manager = AudioManager::GetInstance();
    ASSERT_TRUE(manager->setupEmbeddedAudio());
    for (int i = 1; i <= 12; ++i) AudioManager::LoadSe(Se(i));
  }

  // The reset comes while the backend is still installed and the members still exist, since it may
  // run finish actions; the backend is removed last.
  void TearDown() override {
    manager->Reset();
    AudioManager::ResumeLoopSe();
    GameLib::GameMgr::FreeInstance();
    engine::AudioDevice::Install(nullptr);
  }

  // Pads the number to two digits: 1 gives "se_0101" and 11 gives "se_0111".
  static std::string Se(int i) {
    return "se_01" + std::string(i < 10 ? "0" : "") + std::to_string(i);
  }

  // Effects and voices share one list, so counting means filtering by type.
  int Records(AudioManager::AudioSourceEx::TYPE type) const {
    int n = 0;
    for (const auto& r : manager->audioSources()) n += r->_type == type ? 1 : 0;
    return n;
  }
  int SeRecords() const { return Records(AudioManager::AudioSourceEx::TYPE::SE); }
  int VoiceRecords() const { return Records(AudioManager::AudioSourceEx::TYPE::VOICE); }

  testsupport::Harness harness;
  // Finish actions write here: they may still run in TearDown's reset.
  std::vector<std::string> finished;
  std::shared_ptr<testsupport::RecordingAudioBackend> backend;
  AudioManager* manager = nullptr;
};
