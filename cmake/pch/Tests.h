#pragma once
// Precompiled in the test build (PITCH_PCH) for the test programs: the client's common headers,
// the test library and the paths every test source gets ahead of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmake/pch/Client.h"
#include "tests/support/BuildPaths.h"
