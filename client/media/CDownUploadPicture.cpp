#include "client/media/CDownUploadPicture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kDownUploadPictureLogModule = "media";

}  // namespace

CDownUploadPicture::~CDownUploadPicture()
{
    DetachComponent();
}

int CDownUploadPicture::Init(RWSdk::IRWSDKEntity* entity)
{
    if (!entity) {
        WBL_LOG(kDownUploadPictureLogModule, wbl::DPrintLog::LEVEL_ERROR, "Init:: pRWSDKInterface is NULL");
        return DownUploadPicResult::kMissing;
    }
    auto* playback = dynamic_cast<RWSdk::IRWSDKPlayback*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PLAYBACK));
    if (!playback)
        return DownUploadPicResult::kNoFacade;
    playback->DelCallbackInfo(&CDownUploadPicture::RWSDKCallback, this);
    playback->AddCallbackInfo(&CDownUploadPicture::RWSDKCallback, this);
    m_pPlayback = playback;
    return 0;
}

int CDownUploadPicture::DetachComponent()
{
    if (RWSdk::IRWSDKPlayback* playback = m_pPlayback.exchange(nullptr))
        playback->DelCallbackInfo(&CDownUploadPicture::RWSDKCallback, this);
    return 0;
}

int CDownUploadPicture::OperatorSinglePicture(int operation, const char* url, const char* path)
{
    RWSdk::IRWSDKPlayback* playback = m_pPlayback;
    if (!playback)
        return DownUploadPicResult::kMissing;
    if (!url) {
        WBL_LOG(kDownUploadPictureLogModule, wbl::DPrintLog::LEVEL_ERROR, "OperatorTagImages:: url is NULL");
        return DownUploadPicResult::kMissing;
    }
    if (!path) {
        WBL_LOG(kDownUploadPictureLogModule, wbl::DPrintLog::LEVEL_ERROR, "OperatorTagImages:: path is NULL");
        return DownUploadPicResult::kMissing;
    }
    return playback->OperatorTagImage(operation, url, path);
}

int CDownUploadPicture::OperateMultiPicture(int operation, const std::vector<PicOperateEntry>* entries)
{
    if (!m_pPlayback || !entries)
        return DownUploadPicResult::kMissing;
    for (const PicOperateEntry& e : *entries)
        OperatorSinglePicture(operation, e.strUrl.c_str(), e.strPath.c_str());
    return 0;
}

int CDownUploadPicture::AddListener(IDownUploadPicListener* listener)
{
    if (!listener)
        return DownUploadPicResult::kMissing;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return DownUploadPicResult::kAlreadyListening;
    m_listeners.push_back(listener);
    return 0;
}

int CDownUploadPicture::DelListener(IDownUploadPicListener* listener)
{
    if (!listener)
        return DownUploadPicResult::kMissing;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);  // waits for a walk in progress
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end())
        return DownUploadPicResult::kNotFound;
    m_listeners.erase(it);
    return 0;
}

int CDownUploadPicture::RWSDKCallback(int, RWSdk::RWSDKCBMessage* message, void* user)
{
    auto* self = static_cast<CDownUploadPicture*>(user);
    if (!message || !self) {
        WBL_LOG(kDownUploadPictureLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "RWSDKCallback:: message or user is NULL");
        return DownUploadPicResult::kMissing;
    }
    auto* answer = dynamic_cast<RWSdk::OperatorTagImageMsg*>(message);
    if (!answer || answer->m_nTypeId != RWSdk::RWSDK_CMD_OPERATOR_TAG_IMAGE ||
        answer->m_nOperation != RWSdk::RWSDK_FTP_DOWNLOAD)
        return 0;
    const std::string url(answer->m_szRemoteName,
                          strnlen(answer->m_szRemoteName, sizeof answer->m_szRemoteName));
    std::lock_guard<std::recursive_mutex> lock(self->m_mutex);
    const std::vector<IDownUploadPicListener*> listeners = self->m_listeners;
    for (IDownUploadPicListener* l : listeners)
        if (std::find(self->m_listeners.begin(), self->m_listeners.end(), l) != self->m_listeners.end())
            l->OnDownLoadPicNotify(answer->m_nResult, url.c_str());
    return 0;
}

}  // namespace GXM
