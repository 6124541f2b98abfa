#include "Module/CFtpClientCommMdl.h"

#include <cstring>
#include <vector>

#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/FtpServerInfoMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "Src/msg/PrisonMsg.h"
#include "Src/msg/TalkMsg.h"
#include "wbl/net/DNetUtil.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

std::string Bounded(const char* text, size_t size)
{
    return text ? std::string(text, strnlen(text, size)) : std::string();
}

template <size_t N>
std::string Bounded(const char (&text)[N])
{
    return Bounded(text, N);
}

void Wipe(std::string& s)
{
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

void CopyOut(char* dst, int size, const std::string& src)
{
    if (!dst || size <= 0)
        return;
    const size_t n = std::min(src.size(), static_cast<size_t>(size - 1));
    memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

}  // namespace

CFtpClientCommMdl::Record::~Record()
{
    Wipe(password);
}

CFtpClientCommMdl::CFtpClientCommMdl(IRWSDKHost* host)
    : ServerSession(kUnit), RWSDKModule(RWSDK_MDL_FTP, host)
{
    // libcurl is opened with the first transfer.
}

CFtpClientCommMdl::~CFtpClientCommMdl()
{
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_servers.clear();
    Wipe(m_strPlatformPassword);
}

void CFtpClientCommMdl::SetCmsAddress(const char* address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strCmsIp = Bounded(address, 45);
}

void CFtpClientCommMdl::SetPlatformAccount(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_strPlatformUser = user;
    Wipe(m_strPlatformPassword);
    m_strPlatformPassword = password;
}

void CFtpClientCommMdl::GetFtpAccount(int kind, char* user, int userSize, char* password, int passwordSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_servers.find(kind);
    CopyOut(user, userSize, it == m_servers.end() ? std::string() : it->second->user);
    CopyOut(password, passwordSize, it == m_servers.end() ? std::string() : it->second->password);
}

std::string CFtpClientCommMdl::GetServerUrl(int kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_servers.find(kind);
    return it == m_servers.end() ? std::string() : it->second->url;
}

int CFtpClientCommMdl::MapResult(int transferResult)
{
    switch (transferResult) {
        case CFTPCurlOpt::FTP_OK:
            return 0;
        case CFTPCurlOpt::FTP_ERR_LOCAL_FILE:
            return RWSDK_RET_FTPCURL_LOCALFILE_NOT_OPEN;
        case -102:
            return RWSDK_RET_FTPCURL_LOCALFILE_NOT_READ;
        case CFTPCurlOpt::FTP_ERR_PREPARE:
            return RWSDK_RET_FTPCURL_FTPFILE_ERROR;
        default:
            return RWSDK_RET_FTPCURL_FREE_ERROR;
    }
}

bool CFtpClientCommMdl::EscapeRemoteName(const std::string& name, std::string& escaped)
{
    escaped.clear();
    if (name.empty())
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\')
            return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string segment = name.substr(start, end - start);
        if (segment == ".." || segment == ".")
            return false;
        if (!segment.empty()) {
            std::string e;
            if (!CFTPCurlOpt::Escape(segment, &e))
                return false;
            if (!escaped.empty())
                escaped += "/";
            escaped += e;
        }
        start = end + 1;
    }
    return !escaped.empty();
}

int CFtpClientCommMdl::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* p = msg ? msg->GetPayload() : nullptr;
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    switch (p->m_nTypeId) {
        case RWSDK_CMD_OPERATOR_FTP_FILE:
            return HandleLocalFtpOperator(msg);
        case RWSDK_CMD_OPERATOR_REMOTE_FILE:
            return UploadToServer(msg);
        case RWSDK_CMD_OPERATOR_TAG_IMAGE:
            if (auto* m = msg->Payload<OperatorTagImageMsg>())
                return HandleFtpOperator(msg, 2, m->m_nOperation, m->m_szRemoteName, m->m_szLocalPath);
            break;
        case RWSDK_CMD_OPER_TALK_FILE:
            if (auto* m = msg->Payload<OperTalkFileMsg>())
                return HandleFtpOperator(msg, 6, m->m_nOperation, m->m_szRemotePath, m->m_szLocalPath);
            break;
        case RWSDK_CMD_QUERY_IVSB_ALARM_PIC:
            if (auto* m = msg->Payload<QueryIvsbAlarmPicMsg>())
                return HandleFtpOperator(msg, 1, m->m_nOperation, m->m_szRemotePath, m->m_szLocalPath);
            break;
        case RWSDK_CMD_SAVE_PIC_URL:
            if (auto* m = msg->Payload<SavePicUrlMsg>())
                return HandleFtpOperator(msg, 3, m->m_nOperation, m->m_szRemoteName, m->m_szLocalPath);
            break;
        case RWSDK_CMD_FTP_SX:
            if (auto* m = msg->Payload<FtpSxMsg>())
                return HandleFtpOperator(msg, 47, m->m_nOperation, m->m_szRemotePath, m->m_szLocalPath);
            break;
        case RWSDK_CMD_QUERY_PE_PIC:
            if (auto* m = msg->Payload<QueryPEPicMsg>())
                return HandleFtpOperator(msg, 1, m->m_nValue, m->m_szPath1, m->m_szPath2);
            break;
        default:
            break;
    }
    RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CFtpClientCommMdl::DealWithOneRequest@unknow msgcmd[%d]",
              p->m_nTypeId);
    return RWSDK_RET_MSG_INVALID_CMD;
}

int CFtpClientCommMdl::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* p = msg ? msg->GetPayload() : nullptr;
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    if (p->m_nTypeId != RWSDK_CMD_FTP_SERVER_INFO)
        return RWSDK_RET_MSG_INVALID_CMD;
    RegisterServer(msg);
    return 0;
}

void CFtpClientCommMdl::RegisterServer(RWSDKMessage* msg)
{
    auto* info = msg->Payload<FtpServerInfoMsg>();
    if (!info)
        return;
    const std::string list = Bounded(info->m_szUrls, 1023);
    if (list.empty())
        return;
    struct Entry {
        std::string url;
        std::string host;
        std::string path;  // from the "/" after the host on
    };
    std::vector<Entry> entries;
    size_t start = 0;
    while (start < list.size() && entries.size() < static_cast<size_t>(kMaxEntries)) {
        size_t end = list.find('|', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string url = list.substr(start, std::min<size_t>(end - start, 255));
        start = end + 1;
        if (url.empty())
            continue;
        const size_t scheme = url.find("ftp://");
        const size_t slash = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 6);
        if (scheme == std::string::npos || slash == std::string::npos)
            break;
        entries.push_back(
            {url, url.substr(scheme + 6, std::min<size_t>(slash - scheme - 6, 63)), url.substr(slash)});
    }
    if (entries.empty())
        return;
    std::vector<wbl::RemoteAddrStat> probes(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string host = entries[i].host;
        int port = kFtpPort;
        // A host may name its port.
        const size_t colon = host.rfind(':');
        if (colon != std::string::npos) {
            port = std::atoi(host.c_str() + colon + 1);
            host = host.substr(0, colon);
        }
        snprintf(probes[i].szIp, sizeof probes[i].szIp, "%s", host.c_str());
        probes[i].nPort = port;
    }
    wbl::DNetUtil::CheckTcpConnect(probes, kProbeMs);
    std::string chosen;
    for (size_t i = 0; i < entries.size() && chosen.empty(); ++i)
        if (probes[i].bReachable)
            chosen = entries[i].url;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (chosen.empty())
        chosen = "ftp://" + m_strCmsIp + entries[0].path.substr(0, 127);
    std::unique_ptr<Record> record(new Record);
    record->kind = info->m_nFtpKind;
    record->url = chosen;
    record->user = Bounded(info->m_szUserName);
    record->password = Bounded(info->m_szPassword);
    record->transfer.reset(new CFTPCurlOpt);
    record->transfer->SetLogin(record->user, record->password);
    m_servers[info->m_nFtpKind] = std::move(record);
    // Only the host: a URL may carry a login.
    const size_t scheme = chosen.find("ftp://");
    std::string host = scheme == std::string::npos ? std::string() : chosen.substr(scheme + 6);
    host = host.substr(0, host.find('/'));
    if (host.find('@') != std::string::npos)
        host = host.substr(host.rfind('@') + 1);
    RWSDK_LOG(RWSDK_LOG_INFO, "FTP server of kind %d on %s", info->m_nFtpKind, host.c_str());
}

int CFtpClientCommMdl::Run(CFTPCurlOpt& transfer, int operation, const std::string& local,
                           const std::string& url, bool resume)
{
    switch (operation) {
        case RWSDK_FTP_UPLOAD:
            return MapResult(transfer.Upload(local, url, resume, 0));
        case RWSDK_FTP_DOWNLOAD:
            return MapResult(transfer.Download(local, url));
        case RWSDK_FTP_DELETE:
            return MapResult(transfer.Delete(url));
        default:
            // An operation this module does not know is not done, and says so.
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] CFtpClientCommMdl::HandleFtpOperator@unknow optype[%d]",
                      operation);
            return RWSDK_RET_FTPSERVER_NOT_FIND;
    }
}

int CFtpClientCommMdl::HandleFtpOperator(RWSDKMessage* msg, int kind, int operation, const char* remote,
                                         const char* local)
{
    std::string base;
    CFTPCurlOpt* transfer = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_servers.find(kind);
        if (it == m_servers.end())
            return RWSDK_RET_FTPSERVER_NOT_FIND;
        base = it->second->url;
        transfer = it->second->transfer.get();
    }
    std::string name;
    if (!EscapeRemoteName(Bounded(remote, 1024), name))
        return RWSDK_RET_FTPCURL_FTPFILE_ERROR;
    if (!base.empty() && base.back() == '/')
        base.pop_back();
    const std::string url = (base + "/" + name).substr(0, 2047);
    // Records are replaced only on this thread, so the transfer object stays.
    const int result = Run(*transfer, operation, Bounded(local, 1024), url, false);
    if (result == 0)
        ReturnMsg(msg, 0);
    return result;
}

int CFtpClientCommMdl::HandleLocalFtpOperator(RWSDKMessage* msg)
{
    auto* m = msg->Payload<OperatorFtpFileMsg>();
    if (!m)
        return RWSDK_RET_MSG_EMPTY;
    CFTPCurlOpt transfer;
    std::string password = Bounded(m->m_szFtpPassword);
    transfer.SetLogin(Bounded(m->m_szFtpUser), password);
    Wipe(password);
    const int result =
        Run(transfer, m->m_nOperation, Bounded(m->m_szLocalFile), Bounded(m->m_szRemoteUrl), false);
    if (result == 0)
        ReturnMsg(msg, 0);
    return result;
}

int CFtpClientCommMdl::UploadToServer(RWSDKMessage* msg)
{
    auto* m = msg->Payload<OperatorRemoteFileMsg>();
    if (!m)
        return RWSDK_RET_MSG_EMPTY;
    std::string name;
    if (!EscapeRemoteName(Bounded(m->m_szPath1), name))
        return RWSDK_RET_FTPCURL_FTPFILE_ERROR;
    CFTPCurlOpt transfer;
    std::string url;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        transfer.SetLogin(m_strPlatformUser, m_strPlatformPassword);
        url = "ftp://" + m_strCmsIp + "/pbn/" + name;
    }
    const int result = Run(transfer, RWSDK_FTP_UPLOAD, Bounded(m->m_szPath2), url, true);
    if (result == 0)
        ReturnMsg(msg, 0);
    return result;
}

}  // namespace RWSdk
