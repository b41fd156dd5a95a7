// Common, the one static helper class the client calls: it gathers every helper group
// of foundation/common/ under a single name.

#pragma once

// Common: the client's static helper class. Its members are grouped by concern in base
// structs (one header and .cpp each); this class only joins them, so `Common::X` reaches every
// member. To add a group, write its struct in its own header and list it here.

#include "foundation/common/CommonAnim.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/common/CommonCounters.h"
#include "foundation/common/CommonDraws.h"
#include "foundation/common/CommonHitTests.h"
#include "foundation/common/CommonJson.h"
#include "foundation/common/CommonLog.h"
#include "foundation/common/CommonScene.h"
#include "foundation/common/CommonScreen.h"
#include "foundation/common/CommonText.h"

class Common : public CommonConfig,
               public CommonLog,
               public CommonScene,
               public CommonJson,
               public CommonText,
               public CommonCounters,
               public CommonDraws,
               public CommonHitTests,
               public CommonScreen,
               public CommonAnim {
 public:
  Common() = delete;
};
