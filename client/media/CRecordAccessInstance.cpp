#include "client/media/CRecordAccessInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CDBHandler.h"
#include "client/media/CRecordAccess.h"

namespace GXM {

namespace {

std::mutex g_recordAccessInstanceMutex;
std::unique_ptr<CDBHandler> g_db;
std::unique_ptr<CRecordAccess> g_recordAccessInstanceComponent;

}  // namespace

IRecordAccessComponent* CRecordAccessInstance::CreateRecordAccessInstance()
{
    std::lock_guard<std::mutex> lock(g_recordAccessInstanceMutex);
    if (!g_recordAccessInstanceComponent) {
        if (!g_db)
            g_db.reset(new CDBHandler);
        g_recordAccessInstanceComponent.reset(new CRecordAccess);
        g_recordAccessInstanceComponent->SetDBHandler(g_db.get());
    }
    return g_recordAccessInstanceComponent.get();
}

void CRecordAccessInstance::DestroyRecordAccessInstance()
{
    std::lock_guard<std::mutex> lock(g_recordAccessInstanceMutex);
    g_recordAccessInstanceComponent.reset();
    g_db.reset();
}

}  // namespace GXM
