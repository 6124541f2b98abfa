// The hand-written readers of tree downloads and of the list documents the
// later packets carry (TV walls, tasks, schemes, servers, burners, disks,
// record tags, shared videos, record status, device states, organisation
// answers, device modifications).
#include "FuzzCommon.h"
#include "cfl/further/CFLCUAddSign.h"
#include "cfl/further/CFLCUControlDevBurner.h"
#include "cfl/further/CFLCUControlDevState.h"
#include "cfl/further/CFLCUControlDisk.h"
#include "cfl/further/CFLCUDeviceModifyMessage.h"
#include "cfl/further/CFLCUGetDevBurnerCDState.h"
#include "cfl/further/CFLCUGetDevBurnerInfo.h"
#include "cfl/further/CFLCUGetDeviceByChannelID.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDiskInfo.h"
#include "cfl/further/CFLCUGetManuFacByID.h"
#include "cfl/further/CFLCUGetOrgByID.h"
#include "cfl/further/CFLCUGetRecordStatusPlus.h"
#include "cfl/further/CFLCUOperationReport.h"
#include "cfl/further/CFLCUOrgMessage.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLCUQueryTVWallTaskList.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLCUUserStat.h"
#include "cfl/further/CFLCuGetSchemeList.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLFunGetRecordStatusPlus.h"
#include "cfl/further/CFLFunGetServerList.h"
#include "cfl/further/CFLFunShareVideo.h"

// The results of the readers are ignored, since refusing a malformed document is an acceptable
// outcome. A run fails on a crash or a sanitizer report, or on a trap inside ThroughFactory. Each
// reader works on a fresh object, so nothing parsed by one is seen by the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace furtherfuzz;
    std::string text = Text(data, size);
    // Points into text, so text must stay unmodified while the readers run; wire below is built as
    // a separate string.
    const char* t = text.c_str();
    int32_t n = static_cast<int32_t>(size);
    CFLCuGetTVWallListResponse walls;
    walls.ParseBody(t, n);
    CFLCUQueryTVWallTaskListResponse tasks;
    tasks.ParseBody(t, n);
    CFLCuGetSchemeListResponse schemes;
    schemes.ParseBody(t, n);
    CFLFunGetServerListResponse servers;
    servers.ParseServerList(t, n, 4);
    CFLCUGetDevBurnerInfoResponse burners;
    burners.ParseBody(t, n);
    CFLCUSetDevBurnerInfoRequest header;
    header.ParseBody(t, n);
    CFLCUGetDiskInfoResponse disks;
    disks.ParseBody(t, n);
    CFLCUQueryRecordTagResponse tags;
    tags.ParseRecordTagXml(t, size);
    CFLCUShareVideoRequest videos;
    videos.ParseBody(t, n);
    CFLCUGetRecordStatusPlusRequest status;
    // This reader gets no length, so the zero byte that ends text is the only end it can go by.
    // For the input "ab", zero, "cd" the readers above are told 5 bytes, while strlen would give
    // 2.
    status.ParseBody(t);
    CFLCUGetDeviceByChannelIDResponse states;
    states.ReadDevStatus(t, n, false);
    CFLCUGetOrgByIDResponse org;
    org.ReadOrgAnswer(t);
    CFLCUDeviceModifyMessageRequest modify;
    modify.ParseBody(t, n);
    // The device list of a tree request, as a received body.
    std::string wire =
        "POST / HTTP/1.1\r\nContent-Length: " + std::to_string(size) +
        "\r\nCFL_Asynch:operation=cuGetDevTree&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n" + text;
    // The fixed head names a tree request, which lets arbitrary bytes reach the body handling of
    // that packet. The second call passes the bytes bare, so there the input has to form a head
    // itself.
    ThroughFactory(wire);
    ThroughFactory(text);
    return 0;
}
