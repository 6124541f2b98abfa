#pragma once

// Every client packet class the operation table binds into its rows.
#include "cfl/client/CFLCUGetAreaInfoRequest.h"
#include "cfl/client/CFLCUPtzRequest.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUGetUsergroup.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/client/CFLCUQueryAlarmRequest.h"
#include "cfl/client/CFLCUQueryCarInfoRequest.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetDomainInfo.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUMessageRequest.h"
#include "cfl/client/CFLCUModifyPathPlanRequest.h"
#include "cfl/client/CFLCUGetRecordStatusRequest.h"
#include "cfl/client/CFLCUMatrixControlRequest.h"
