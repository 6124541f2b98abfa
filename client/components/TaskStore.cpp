// Where the tour task component keeps its documents: the platform's user
// files "task.xml" and "wndscheme.xml", a local file, or files the user picks.
#include <cstring>
#include <vector>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralFileMsg.h"
#include "client/components/ITaskListener.h"
#include "client/components/Task.h"
#include "client/data/FileStore.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/IClientInitComponent.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kTaskStoreMod[] = "";
const char kTaskFile[] = "task.xml";
const char kWndSchemeFile[] = "wndscheme.xml";
const size_t kFirstBuffer = 1048576;
// The documents never grow past this; a bigger one is not sent.
const size_t kMaxBuffer = 64u * 1024u * 1024u;
}  // namespace

#define TASK_LOG(level, ...) WBL_LOG(kTaskStoreMod, level, __VA_ARGS__)

int Task::Init(IClientInitComponent* clientInit, IPtzComponent* ptz, IRWSDKEntity* entity)
{
    if (!clientInit || !ptz) {
        TASK_LOG(wbl::DPrintLog::LEVEL_ERROR,
                 "Init failed,reason: pClientInitComponent = NULL || pPTZ = NULL");
        return TaskResult::kMissing;
    }
    m_pClientInit = clientInit;
    m_pPtz = ptz;
    if (entity) {
        m_pIRWSDKGeneral = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        if (!m_pIRWSDKGeneral) {
            TASK_LOG(wbl::DPrintLog::LEVEL_ERROR, "Init failed,reason: m_pIRWSDKGeneral = NULL ");
            return TaskResult::kMissing;
        }
        m_pIRWSDKGeneral->AddCallbackInfo(&Task::GeneralCallback, this);
        m_pIRWSDKGeneral->GetOwnerFile(kTaskFile, -1);
        m_pIRWSDKGeneral->GetOwnerFile(kWndSchemeFile, -1);
        wbl::DMutexGuard doc(m_docLock);
        m_strTaskFile.clear();
    } else {
        wbl::DMutexGuard doc(m_docLock);
        BuildLocalFileName();
        if (!m_strTaskFile.empty()) {
            if (!m_pMonitorScheme) {
                TASK_LOG(wbl::DPrintLog::LEVEL_ERROR, "Init failed,reason: m_pMonitorScheme = NULL");
                return TaskResult::kMissing;
            }
            m_pMonitorScheme->loadFromFile(m_strTaskFile.c_str());
        }
    }
    TASK_LOG(wbl::DPrintLog::LEVEL_INFO, "Leave Init : m_strTaskFile = %s", LocalTaskFile().c_str());
    return 0;
}

void Task::BuildLocalFileName()
{
    m_strTaskFile.clear();
    if (!m_pClientInit)
        return;
    ClientInfo info;
    InitClientInfo(info);
    if (m_pClientInit->GetClientInfo(&info) != 0)
        return;
    std::string server(info.m_szServerIp, strnlen(info.m_szServerIp, sizeof(info.m_szServerIp)));
    std::string user(info.m_szUserName, strnlen(info.m_szUserName, sizeof(info.m_szUserName)));
    wbl::DStr::wipe(info.m_szPassword, sizeof(info.m_szPassword));
    m_strTaskFile = FileStore::DataFolder() + FileStore::SanitizeNamePart(server) + "-" +
                    FileStore::SanitizeNamePart(user) + "-Task.record";
}

std::string Task::LocalTaskFile()
{
    wbl::DMutexGuard doc(m_docLock);
    return m_strTaskFile;
}

int Task::UnInit()
{
    m_bStop = true;
    m_wake.Set();
    if (!m_worker.IsCurrent())
        m_worker.Join();
    {
        wbl::DMutexGuard guard(m_listenerLock);
        m_listeners.clear();
        m_currentItems.clear();
        m_pClientInit = nullptr;
    }
    if (m_pIRWSDKGeneral) {
        m_pIRWSDKGeneral->DelCallbackInfo(&Task::GeneralCallback, this);
        m_pIRWSDKGeneral = nullptr;
    } else {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_strTaskFile.empty() && m_pMonitorScheme)
            m_pMonitorScheme->saveToFile(m_strTaskFile.c_str());
    }
    m_pPtz = nullptr;
    return 0;
}

int Task::ImportTask(const char* file)
{
    int rc;
    {
        wbl::DMutexGuard doc(m_docLock);
        if (!m_pMonitorScheme) {
            TASK_LOG(wbl::DPrintLog::LEVEL_ERROR, "ImportTask failed,reason: m_pMonitorScheme = NULL");
            return TaskResult::kMissing;
        }
        rc = m_pMonitorScheme->loadFromFile(file);
    }
    NotifyTask(rc, 3, nullptr, nullptr);
    return rc;
}

int Task::ExportTask(const char* file)
{
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme) {
        TASK_LOG(wbl::DPrintLog::LEVEL_ERROR, "ExportTask failed,reason: m_pMonitorScheme = NULL");
        return TaskResult::kMissing;
    }
    return m_pMonitorScheme->saveToFile(file);
}

int Task::SendDocument(const char* fileName, const std::string& text)
{
    return m_pIRWSDKGeneral->SaveOwnerFile(fileName, text.c_str(), static_cast<int>(text.size()), 0, 0, 0,
                                           nullptr, -1);
}

int Task::SaveTaskToServer()
{
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme || !m_pIRWSDKGeneral)
        return 0;
    size_t size = kFirstBuffer;
    std::vector<char> buffer;
    int length = 0;
    for (;;) {
        buffer.assign(size, '\0');
        m_pMonitorScheme->toStream(buffer.data(), static_cast<int>(size), &length);
        if (static_cast<size_t>(length) != size - 1)
            break;
        if (size * 10 > kMaxBuffer) {
            TASK_LOG(wbl::DPrintLog::LEVEL_ERROR,
                     "SaveTaskToServer failed,reason: the document passes %zu bytes", kMaxBuffer);
            return 0;
        }
        size *= 10;
    }
    SendDocument(kTaskFile, std::string(buffer.data(), static_cast<size_t>(length)));
    return 0;
}

int Task::SaveWndSchemeToServer()
{
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pWndSchemeStore || !m_pIRWSDKGeneral)
        return 0;
    size_t size = kFirstBuffer;
    std::vector<char> buffer;
    int length = 0;
    for (;;) {
        buffer.assign(size, '\0');
        if (WndSchemeStore::WriteToBuffer(*m_pWndSchemeStore, buffer.data(), static_cast<int>(size),
                                          &length) == WndSchemeStore::WRITE_OK)
            break;
        if (size * 10 > kMaxBuffer)
            return 0;
        size *= 10;
    }
    SendDocument(kWndSchemeFile, std::string(buffer.data(), static_cast<size_t>(length)));
    return 0;
}

int Task::ReloadTask()
{
    if (m_pIRWSDKGeneral) {
        m_pIRWSDKGeneral->GetOwnerFile(kTaskFile, -1);
        return 0;
    }
    wbl::DMutexGuard doc(m_docLock);
    if (!m_pMonitorScheme)
        return -1;
    if (!m_strTaskFile.empty())
        m_pMonitorScheme->loadFromFile(m_strTaskFile.c_str());
    return 0;
}

int Task::GeneralCallback(int, RWSDKCBMessage* msg, void* user)
{
    if (msg && user)
        static_cast<Task*>(user)->OnGeneralMessage(msg);
    return 0;
}

void Task::OnGeneralMessage(RWSDKCBMessage* msg)
{
    if (msg->m_nTypeId == RWSDK_CMD_GET_OWNER_FILE) {
        auto* answer = dynamic_cast<GetOwnerFileMsg*>(msg);
        if (!answer || answer->m_nResult != 0 || answer->m_strData.empty())
            return;
        if (strcmp(answer->m_szFileName, kTaskFile) == 0) {
            {
                wbl::DMutexGuard doc(m_docLock);
                if (!m_pMonitorScheme)
                    return;
                m_pMonitorScheme->ClearProjects();
                m_pMonitorScheme->ClearTasks();
                m_pMonitorScheme->fromStream(answer->m_strData.c_str());
                m_bGotTaskFile = true;
            }
            NotifyTask(answer->m_nResult, 7, nullptr, nullptr);
        } else if (strcmp(answer->m_szFileName, kWndSchemeFile) == 0) {
            wbl::DMutexGuard doc(m_docLock);
            if (m_pWndSchemeStore)
                WndSchemeStore::ReadFromBuffer(answer->m_strData.c_str(), *m_pWndSchemeStore,
                                               static_cast<int>(answer->m_strData.size()));
        }
    } else if (msg->m_nTypeId == RWSDK_CMD_SAVE_OWNER_FILE) {
        auto* answer = dynamic_cast<SaveOwnerFileMsg*>(msg);
        if (!answer)
            return;
        if (strcmp(answer->m_szFileName, kTaskFile) == 0)
            NotifyTask(answer->m_nResult, 6, nullptr, nullptr);
        else if (strcmp(answer->m_szFileName, kWndSchemeFile) == 0)
            NotifyTask(answer->m_nResult, 13, nullptr, nullptr);
    }
}

}  // namespace GXM

// This file's own log macro ends with it: files may share one compile.
#undef TASK_LOG
