#pragma once

// Common: the client's static helper class. Its members are grouped by concern in base
// structs (one header and .cpp each); this class only joins them, so `Common::X` reaches every
// member. To add a group, write its struct in its own header and list it here.

#include "foundation/CommonConfig.h"
#include "foundation/CommonCounters.h"
#include "foundation/CommonDraws.h"
#include "foundation/CommonHitTests.h"
#include "foundation/CommonJson.h"
#include "foundation/CommonLog.h"
#include "foundation/CommonScene.h"
#include "foundation/CommonScreen.h"
#include "foundation/CommonText.h"

class Common : public CommonConfig,
               public CommonLog,
               public CommonScene,
               public CommonJson,
               public CommonText,
               public CommonCounters,
               public CommonDraws,
               public CommonHitTests,
               public CommonScreen {
 public:
  Common() = delete;
};
