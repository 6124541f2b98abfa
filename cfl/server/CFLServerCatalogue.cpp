#include "cfl/server/CFLServerCatalogue.h"

#include "cfl/server/CFLAlarm.h"
#include "cfl/server/CFLCUConIntelliTracler.h"
#include "cfl/server/CFLDecoderPrint.h"
#include "cfl/server/CFLFUNSystemAlarm.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLMatrixClose.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLMatrixStart.h"
#include "cfl/server/CFLMatrixStop.h"
#include "cfl/server/CFLPtz.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "cfl/server/CFLSnap.h"
#include "cfl/server/CFLStartSnapTask.h"
#include "cfl/server/CFLSyncTime.h"

namespace {

const CFLPacketDescriptor* Table(size_t* count)
{
    // Built on first use: the descriptors live in other files.
    static const CFLPacketDescriptor kTable[] = {
        CFLAlarmDescriptor,         CFLCUConIntelliTraclerDescriptor,
        CFLDecoderPrintDescriptor,  CFLFUNSystemAlarmDescriptor,
        CFLHeartBeatDescriptor,     CFLMatrixCloseDescriptor,
        CFLMatrixControlDescriptor, CFLMatrixStartDescriptor,
        CFLMatrixStopDescriptor,    CFLPtzDescriptor,
        CFLRegisterToBlsDescriptor, CFLSnapDescriptor,
        CFLStartSnapTaskDescriptor, CFLSyncTimeDescriptor,
    };
    *count = sizeof(kTable) / sizeof(kTable[0]);
    return kTable;
}

}  // namespace

const CFLPacketDescriptor* CFLServerCatalogue(size_t* count)
{
    size_t n = 0;
    const CFLPacketDescriptor* table = Table(&n);
    if (count)
        *count = n;
    return table;
}
