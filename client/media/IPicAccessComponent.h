#pragma once

#include <string>

#include "client/media/LocalResRecords.h"
#include "client/media/PicAccessTypes.h"

namespace GXM {

class CDBHandler;
class IFileSave;
class IPicCapture;
class IRenderComponent;

// Snapshots of play ports: single pictures handed back to the caller, and
// series of pictures saved to files and indexed in the PicCapture table.
// int results: -1 for a null argument or a missing collaborator unless said
// otherwise.
class IPicAccessComponent {
public:
    virtual ~IPicAccessComponent() = default;
    // Registers with the render component and opens the database named (no
    // folder: the default).
    virtual int InitPicAccess(IRenderComponent* render, const char* dbName,
                              const char* dbFolder = nullptr) = 0;
    virtual void SetDBHandler(CDBHandler* db) = 0;
    virtual void SetFileSave(IFileSave* fileSave) = 0;
    virtual int SetSavePath(const char* folder) = 0;
    // The capture adapter between the component and the render; set before
    // InitPicAccess (a bound component keeps its adapter).
    virtual void SetPicCapture(IPicCapture* capture) = 0;
    // Listeners are given per capture: 0 for a listener, -1 for null.
    virtual int AddListener(IPicAccessListener* listener) = 0;
    virtual int SetContinueParam(int intervalMs, int count) = 0;
    // The capture's sequence number, or -1.
    virtual int CaptureSingle(IPicAccessListener* listener, int port, int format) = 0;
    // The series' index (1 to 100), or -1.
    virtual int CaptureMulti(IPicAccessListener* listener, int port, int format, const char* deptId,
                             const char* devId, const char* chnlId, const char* devName,
                             const char* chnlName) = 0;
    virtual int PicSaveAs(const void* data, int length, int format, const char* folder, const char* name) = 0;
    virtual int InsertPicCapture(const PicCaptureInfo* row) = 0;
    virtual int QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set) = 0;
    virtual int GetPicCapture(int id, PicCaptureInfo& row) = 0;
    virtual int UpdatePicCapture(const PicCaptureInfo& row) = 0;
    virtual int DeletePicCapture(int id) = 0;
    virtual int UnInitPicAccess() = 0;
    virtual int GetPicSize(int port, int* width, int* height) = 0;
    // Ends every series; 0.
    virtual int StopMultiCapture() = 0;
    // Copies out the picture information of the last series and clears it.
    virtual int GetMultiPicInfo(MultiPicInfo* info) = 0;
};

}  // namespace GXM
