#pragma once
// Precompiled in the test build (PITCH_PCH) for the game core and every library above it: the
// record type and the game manager come with nearly every screen's file.
#include "cmake/pch/Engine.h"
#include "core/game/GameMgr.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
