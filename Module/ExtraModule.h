#pragma once

#include <memory>
#include <string>

#include "Module/ExtraAreaStore.h"
#include "Module/RWSDKModule.h"
#include "Src/RWSDKFacadeServices.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

// The module of the map areas and the device requests of the Extra_M
// facade (kind 10): area requests go to the CMS and their answers keep the
// area store up to date; device requests go to the server manager with the
// documents they need; the pictures of remote snapshots are saved. The
// facade reads the store directly, under the module's mutex.
class ExtraModule : public RWSDKModule, public IRWSDKAreaCache {
public:
    explicit ExtraModule(IRWSDKHost* host);
    ~ExtraModule() override;

    // Creates the store and starts the queue.
    int Start() override;
    // Stops the queue and drops the store.
    int Stop() override;

    void CopyAreas(ExtraMAreaMap& out) override;
    void CopyRelations(ExtraMRelationMap& out) override;
    bool HasAreaRight(int right) override;
    int GetArea(const char* areaId, ExtraMRecord& out) override;
    int GetAreaCountByType(int areaType) override;
    int GetDevAreaCount(const char* deviceId) override;
    bool IsAreaNameExist(const char* areaName) override;

    // The snapshot file of a name, index and time: the name kept to one
    // file-name part; empty without a folder.
    static std::string SnapshotPath(const std::string& folder, const std::string& name, int index,
                                    int64_t now);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;

private:
    int Forward(RWSDKMessage* msg, int kind);
    int PrepareDeviceRequest(RWSDKMessage* msg);
    void OnAreaAnswer(RWSDKMessage* msg);
    // The relations saved on the CMS after an add or a delete.
    void UploadRelations();
    void OnSnapshot(RWSDKMessage* msg);

    wbl::DMutex m_mutex;
    std::unique_ptr<ExtraAreaStore> m_pStore;
    std::string m_strSnapFolder;
};

}  // namespace RWSdk
