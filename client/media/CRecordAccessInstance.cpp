#include "client/media/CRecordAccessInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CDBHandler.h"
#include "client/media/CRecordAccess.h"

namespace GXM {

namespace {

std::mutex g_mutex;
std::unique_ptr<CDBHandler> g_db;
std::unique_ptr<CRecordAccess> g_component;

}  // namespace

IRecordAccessComponent* CRecordAccessInstance::CreateRecordAccessInstance()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component) {
        if (!g_db)
            g_db.reset(new CDBHandler);
        g_component.reset(new CRecordAccess);
        g_component->SetDBHandler(g_db.get());
    }
    return g_component.get();
}

void CRecordAccessInstance::DestroyRecordAccessInstance()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_component.reset();
    g_db.reset();
}

}  // namespace GXM
