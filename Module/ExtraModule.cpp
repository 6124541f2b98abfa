/*
 * Turns map-area and device requests into messages for two other modules and keeps a local area
 * store in step with the answers. A request is checked, completed with any document it needs and
 * forwarded to the CMS or the server manager; a successful area answer updates the store, and an
 * add or delete then queues an upload of the device relations. Snapshot notices take a third path:
 * the picture is decoded, saved and announced to the callback queue. The store and the snapshot
 * folder are shared by these paths and the facade's reads, so they are used under m_mutex, which
 * is released before a message is posted or returned. The store exists between Start and Stop, so
 * its users test it for null.
 */
#include "Module/ExtraModule.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <new>

#include "Src/IRWSDKHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/ExtraMAreaMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "wbl/base64/DBase64.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {

// The OSD document's room, as the devices size it from the text.
size_t OsdRoom(int type, size_t textLength)
{
    // Multiplying before dividing keeps the fraction: 34 bytes of text get 8192 bytes of room, 17
    // get 4096. A single byte would get 240, so the plain OSD request raises that case to 512.
    const size_t room = textLength * 8192 / 34;
    if (type == RWSDK_CMD_SET_DEVICE_OSD_INFO)
        return textLength == 1 ? 512 : room;
    return type == RWSDK_CMD_SET_DEVICE_OSD_INFO_EX ? room + 160 : room;
}

// A file-name part from outside text: separators, "..", control characters
// and NUL replaced, cut to 63 bytes.
std::string FileNamePart(const std::string& text)
{
    // "a/../b" first becomes "a_.._b" and then "a____b". The cast to unsigned matters where char
    // is signed: bytes from 0x80 up would otherwise be negative, count as control characters and
    // be lost from UTF-8 names.
    std::string part;
    for (char c : text.substr(0, 63))
        part += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    // Searching again from the start is enough to end the loop, since each replacement takes two
    // dots out. "..." ends as "__.", with one harmless dot left.
    for (size_t dots = part.find(".."); dots != std::string::npos; dots = part.find(".."))
        part.replace(dots, 2, "__");
    return part;
}

}  // namespace

ExtraModule::ExtraModule(IRWSDKHost* host) : RWSDKModule(RWSDK_MDL_EXTRA, host) {}

ExtraModule::~ExtraModule()
{
    // The handlers use the store and the mutex, so the queue has to stop before these members are
    // destroyed. After an earlier Stop the store pointer is already empty and resetting it does
    // nothing.
    Stop();
}

int ExtraModule::Start()
{
    {
        // The store is made before the queue starts, so the first message finds it. If the
        // allocation fails the pointer stays null and the module still starts; reads then give
        // their empty results.
        wbl::DMutexGuard guard(m_mutex);
        m_pStore.reset(new (std::nothrow) ExtraAreaStore);
    }
    return RWSDKModule::Start();
}

int ExtraModule::Stop()
{
    // The queue is stopped without holding m_mutex, because a handler still running may be waiting
    // for that mutex. The store goes afterwards, under the mutex, since the facade may be reading
    // it from another thread.
    RWSDKModule::Stop();
    wbl::DMutexGuard guard(m_mutex);
    m_pStore.reset();
    return 0;
}

// ---- the facade's direct reads ----

void ExtraModule::CopyAreas(ExtraMAreaMap& out)
{
    // The copy is made under the mutex, so the caller can walk it later without one. Without a
    // store, out keeps what it held.
    wbl::DMutexGuard guard(m_mutex);
    if (m_pStore)
        out = m_pStore->Areas();
}

void ExtraModule::CopyRelations(ExtraMRelationMap& out)
{
    wbl::DMutexGuard guard(m_mutex);
    if (m_pStore)
        out = m_pStore->Relations();
}

bool ExtraModule::HasAreaRight(int right)
{
    wbl::DMutexGuard guard(m_mutex);
    return m_pStore && m_pStore->IsRightEnabled(right);
}

int ExtraModule::GetArea(const char* areaId, ExtraMRecord& out)
{
    wbl::DMutexGuard guard(m_mutex);
    // A null id and a missing store both give -1; otherwise the store's own result is passed on.
    return m_pStore && areaId ? m_pStore->GetArea(areaId, out) : -1;
}

int ExtraModule::GetAreaCountByType(int areaType)
{
    wbl::DMutexGuard guard(m_mutex);
    // Zero can mean that no area has this type or that the module is not running.
    return m_pStore ? m_pStore->CountAreasOfType(areaType) : 0;
}

int ExtraModule::GetDevAreaCount(const char* deviceId)
{
    wbl::DMutexGuard guard(m_mutex);
    return m_pStore && deviceId ? m_pStore->RelationCount(deviceId) : 0;
}

bool ExtraModule::IsAreaNameExist(const char* areaName)
{
    wbl::DMutexGuard guard(m_mutex);
    return m_pStore && areaName && m_pStore->HasAreaNamed(areaName);
}

// ---- requests ----

int ExtraModule::Forward(RWSDKMessage* msg, int kind)
{
    // The error tells which target was missing: the CMS has its own code, and any other kind
    // reports that no DMS session was found. The module posts the message under its own name, so
    // that the answer returns to DealWithOneResponse.
    IRWSDKModule* target = GetHost() ? GetHost()->GetModule(kind) : nullptr;
    if (!target)
        return kind == RWSDK_MDL_CMS ? RWSDK_RET_CMS_RET_ERROR : RWSDK_RET_DMSSESSION_NOT_FOUND;
    return PostMsg(this, msg, target, false) == 0 ? 0 : RWSDK_RET_SENDDATA_FAILED;
}

// Returns 0 once the request is forwarded, answered or applied here, and an error code when it
// could not be. Commands outside the switch are refused with RWSDK_RET_MSG_INVALID_CMD.
int ExtraModule::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    const int type = payload->m_nTypeId;
    switch (type) {
        // These requests go out unchanged. The store is touched when their answer reaches
        // OnAreaAnswer, so a failed delete leaves the local area in place.
        case RWSDK_CMD_ASK_FOR_AREA_INFO:
        case RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION:
        case RWSDK_CMD_ASK_FOR_AREA_POINTS:
        case RWSDK_CMD_ASK_FOR_AREA_RIGHTS:
        case RWSDK_CMD_DEL_AREA:
            return Forward(msg, RWSDK_MDL_CMS);
        case RWSDK_CMD_ADD_AREA:
        case RWSDK_CMD_MOD_AREA: {
            // The single fields and the points document are filled from m_area for the request.
            // m_area itself stays in the message, because OnAreaAnswer files it in the store once
            // the CMS agrees.
            auto* save = msg->Payload<SaveAreaMsg>();
            const ExtraMRecord& area = save->m_area;
            save->m_nAreaType = area.nAreaType;
            wbl::DStr::strcpy_x(save->m_szAreaAttr, sizeof save->m_szAreaAttr, area.szAreaAttr);
            wbl::DStr::strcpy_x(save->m_szAreaName, sizeof save->m_szAreaName, area.szAreaName);
            save->m_nMaxSpeed = area.nMaxSpeed;
            save->m_nCarLimit = area.nCarLimit;
            {
                // The area comes from the message, yet the mutex is still needed: Stop could
                // otherwise drop the store while WritePoints runs.
                wbl::DMutexGuard guard(m_mutex);
                // A document cut at its room would reach the server broken.
                if (!m_pStore ||
                    m_pStore->WritePoints(area, save->m_strPoints, SaveAreaMsg::POINTS_DOCUMENT_SIZE) != 0)
                    return RWSDK_RET_SERIALIZE_PDU_FAILED;
            }
            save->m_nPointsLength = static_cast<int32_t>(save->m_strPoints.size());
            return Forward(msg, RWSDK_MDL_CMS);
        }
        case RWSDK_CMD_UPLOAD_RELATION: {
            auto* upload = msg->Payload<UploadRelationMsg>();
            int devices = 0;
            {
                // Counting, writing and clearing share one hold of the mutex. A relation changed
                // between the write and the clear would otherwise lose its pending mark without
                // having been sent. The document gets 1024 bytes per device, so three devices
                // allow 3072.
                wbl::DMutexGuard guard(m_mutex);
                // Removed relations go out too, as devices named without areas.
                devices = m_pStore ? m_pStore->DevicesToSave() : 0;
                if (devices > 0) {
                    if (m_pStore->WriteRelations(upload->m_strDocument,
                                                 static_cast<size_t>(devices) * 1024) != 0)
                        return RWSDK_RET_SERIALIZE_PDU_FAILED;  // cut: the changes wait for the next upload
                    m_pStore->ClearChanges();
                }
            }
            // With nothing to save the caller gets success at once and the CMS is not asked.
            if (devices == 0) {
                ReturnMsg(msg, 0);
                return 0;
            }
            upload->m_nLength = static_cast<int32_t>(upload->m_strDocument.size());
            return Forward(msg, RWSDK_MDL_CMS);
        }
        case RWSDK_CMD_ADD_AREA_IN_DEV:
        case RWSDK_CMD_DEL_AREA_IN_DEV: {
            wbl::DMutexGuard guard(m_mutex);
            // The payload's type, not the command id, selects add or remove. Without a store both
            // conditions fail and the request has no effect. A later RWSDK_CMD_UPLOAD_RELATION
            // carries the change to the CMS.
            if (auto* add = msg->Payload<AddAreaInDevMsg>(); add && m_pStore)
                m_pStore->AddRelation(add->m_strDeviceId.str(), add->m_strAreaId.str(), add->m_nAreaType);
            else if (auto* del = msg->Payload<DelAreaInDevMsg>(); del && m_pStore)
                m_pStore->RemoveRelation(del->m_strDeviceId.str(), del->m_strAreaId.str());
            return 0;  // kept here only: no answer follows
        }
        case RWSDK_CMD_SET_DEVICE_OSD_INFO:
        case RWSDK_CMD_SET_DEVICE_CFG_INFO:
        case RWSDK_CMD_REMOTE_DEVICE_SNAP:
        case RWSDK_CMD_SET_DEVICE_OSD_INFO_EX:
        case RWSDK_CMD_DEV_CONFIG_INFO:
        case RWSDK_CMD_SAVE_DEV_ALL_CONFIG_INFO:
        case RWSDK_CMD_CLEAR_DEV_ALARM:
        case RWSDK_CMD_DEV_RECORD_TIME_RANGE:
            return PrepareDeviceRequest(msg);
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

// Puts the device id where the server manager looks for it, builds the OSD document for the three
// message types that carry one, and forwards the message. The branch follows the payload's type; a
// payload that matches none is forwarded as it came.
int ExtraModule::PrepareDeviceRequest(RWSDKMessage* msg)
{
    const int type = msg->GetPayload()->m_nTypeId;
    auto* base = msg->Payload<MServerBaseMsg>();
    // The server manager finds the device's DMS by the base's device id.
    auto name = [&](const wbl::DStr& deviceId) {
        wbl::DStr::strcpy_x(base->m_szDeviceId, sizeof base->m_szDeviceId, deviceId.c_str());
    };
    // The room depends on the command and the text's byte length. The returned length is read from
    // the document after writing, so it agrees with what is sent.
    auto osd = [&](const wbl::DStr& deviceId, const wbl::DStr& text, int channel, std::string& document) {
        wbl::DMutexGuard guard(m_mutex);
        if (m_pStore)
            m_pStore->WriteOsd(deviceId.str(), text.str(), channel, document,
                               OsdRoom(type, text.str().size()));
        return static_cast<int32_t>(document.size());
    };
    if (auto* set = msg->Payload<SetDeviceOsdInfoMsg>()) {
        name(set->m_strDeviceId);
        // The -1 numbers the channel groups from 1. The Ex message passes its own m_nValue1
        // instead, so its caller can name one channel.
        set->m_nDocumentLength = osd(set->m_strDeviceId, set->m_strOsd, -1, set->m_strDocument);
    } else if (auto* ex = msg->Payload<SetDeviceOsdInfoMsgEx>()) {
        name(ex->m_strDeviceId);
        ex->m_nDocumentLength = osd(ex->m_strDeviceId, ex->m_strOsd, ex->m_nValue1, ex->m_strDocument);
    } else if (auto* cfg = msg->Payload<SetDeviceCfgInfoMsg>()) {
        name(cfg->m_strDeviceId);
        cfg->m_nDocumentLength = osd(cfg->m_strDeviceId, cfg->m_strConfig, -1, cfg->m_strDocument);
        // A copy for the CMS, whose answer ends here.
        wbl::DRefPtr<RWSDKMessage> copy(new (std::nothrow) RWSDKMessage(RWSDK_CMD_SET_DEVICE_CFG_INFO));
        // The copy carries the id and the raw configuration text under a sequence number of its
        // own. If it cannot be made or forwarded, the original still goes to the server manager,
        // and the caller's result depends on that one alone.
        if (auto* c = copy ? copy->Payload<SetDeviceCfgInfoMsg>() : nullptr) {
            c->m_strDeviceId = cfg->m_strDeviceId;
            c->m_strConfig = cfg->m_strConfig;
            c->m_nSequence = GetHost() ? GetHost()->NewSequence() : 0;
            // Its answer comes back here with no caller left on its route.
            Forward(copy.get(), RWSDK_MDL_CMS);
        }
    } else if (auto* snap = msg->Payload<RemoteDeviceSnapMsg>()) {
        name(snap->m_strDeviceId);
        wbl::DMutexGuard guard(m_mutex);
        // The first folder that is not empty stays in use: later requests do not replace it, and
        // Stop does not clear it. OnSnapshot reads it when the pictures arrive.
        if (m_strSnapFolder.empty())
            m_strSnapFolder = snap->m_strPicFolder.str();
    } else if (auto* config = msg->Payload<DevConfigInfoMsg>()) {
        name(config->m_strDeviceId);
    } else if (auto* all = msg->Payload<SaveDevAllConfigInfoMsg>()) {
        name(all->m_strDeviceId);
    } else if (auto* clear = msg->Payload<ClearDevAlarmMsg>()) {
        name(clear->m_strDeviceId);
    }
    return Forward(msg, RWSDK_MDL_SERVER_MGR);
}

// ---- answers ----

int ExtraModule::DealWithOneResponse(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    // A failed answer goes straight to the caller and the store keeps its last good state.
    if (payload->m_nResult != 0) {
        ReturnMsg(msg, payload->m_nResult);
        return 0;
    }
    OnAreaAnswer(msg);
    return 0;
}

void ExtraModule::OnAreaAnswer(RWSDKMessage* msg)
{
    const int type = msg->GetPayload()->m_nTypeId;
    // Runs one loader under the mutex and returns the message after releasing it. A missing store
    // and a document that does not load both give RWSDK_RET_LOAD_XML.
    auto load = [&](auto&& read) {
        int result = 0;
        {
            wbl::DMutexGuard guard(m_mutex);
            result = m_pStore && read(*m_pStore) == 0 ? 0 : RWSDK_RET_LOAD_XML;
        }
        ReturnMsg(msg, result);
    };
    switch (type) {
        case RWSDK_CMD_ASK_FOR_AREA_INFO:
        case RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION:
        case RWSDK_CMD_ASK_FOR_AREA_RIGHTS: {
            auto* text = msg->Payload<ExtraMTextAnswerMsg>();
            // The reported length decides how much of the text is the document. A negative length
            // gives an empty string, and one beyond the end takes what is there.
            const std::string xml =
                text->m_strAnswer.substr(0, static_cast<size_t>(std::max(0, text->m_nAnswerLength)));
            load([&](ExtraAreaStore& s) {
                return type == RWSDK_CMD_ASK_FOR_AREA_INFO           ? s.LoadAreas(xml)
                       : type == RWSDK_CMD_ASK_FOR_DEV_AREA_RELATION ? s.LoadRelations(xml)
                                                                     : s.LoadRights(xml);
            });
            return;
        }
        case RWSDK_CMD_ASK_FOR_AREA_POINTS: {
            auto* points = msg->Payload<AskForAreaPointsMsg>();
            const std::string xml =
                points->m_strAnswer.substr(0, static_cast<size_t>(std::max(0, points->m_nAnswerLength)));
            load([&](ExtraAreaStore& s) { return s.LoadAreaPoints(points->m_strAreaId.str(), xml); });
            return;
        }
        case RWSDK_CMD_ADD_AREA: {
            auto* add = msg->Payload<AddAreaMsg>();
            if (add->m_strAreaId.str().empty()) {
                // No id came back: nothing to file the area under. Filed under
                // an empty id, it would be an area no later request could name.
                RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ExtraModule add area: the answer names no area id");
                ReturnMsg(msg, RWSDK_RET_DECODE_PDU_FAILED);
                return;
            }
            ReturnMsg(msg, 0);
            {
                wbl::DMutexGuard guard(m_mutex);
                if (m_pStore) {
                    // The id is cut to 31 bytes here and again for a modified area, so both use
                    // the same key. The relations are added under the cut id too, to match the
                    // area.
                    const std::string id = add->m_strAreaId.str().substr(0, 31);
                    m_pStore->PutArea(id, add->m_area);
                    for (const wbl::DStr& device : add->m_deviceIds)
                        m_pStore->AddRelation(device.str(), id, add->m_area.nAreaType);
                }
            }
            UploadRelations();
            return;
        }
        case RWSDK_CMD_DEL_AREA: {
            auto* del = msg->Payload<DelAreaMsg>();
            ReturnMsg(msg, 0);
            {
                wbl::DMutexGuard guard(m_mutex);
                if (m_pStore)
                    m_pStore->RemoveArea(del->m_strAreaId.str());
            }
            // Called with the mutex released. The relations that went with the area are pending
            // changes now, and the upload tells the CMS about them.
            UploadRelations();
            return;
        }
        case RWSDK_CMD_MOD_AREA: {
            auto* mod = msg->Payload<ModAreaMsg>();
            {
                wbl::DMutexGuard guard(m_mutex);
                if (m_pStore)
                    m_pStore->PutArea(mod->m_strAreaId.str().substr(0, 31), mod->m_area);
            }
            ReturnMsg(msg, 0);
            return;
        }
        // Answers that change nothing in the store end here; their result is known to be 0, as
        // failures were returned earlier.
        default:
            ReturnMsg(msg, 0);
            return;
    }
}

// Posts an upload request to this module in the callback queue's name, so it takes the same path
// through DealWithOneRequest as a caller's upload. If a part is missing nothing is sent, and the
// changes stay pending in the store for a later upload.
void ExtraModule::UploadRelations()
{
    IRWSDKHost* host = GetHost();
    wbl::DRefPtr<RWSDKMessage> upload(new (std::nothrow) RWSDKMessage(RWSDK_CMD_UPLOAD_RELATION));
    RWSDKCBMessage* payload = upload ? upload->GetPayload() : nullptr;
    IRWSDKModule* callback = host ? host->GetCallbackQueue() : nullptr;
    if (!payload || !callback)
        return;
    payload->m_nSequence = host->NewSequence();
    PostMsg(callback, upload.get(), this, true);
}

// ---- notifications ----

int ExtraModule::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    if (payload->m_nTypeId != RWSDK_CMD_DEVICE_SNAP_NOTIFY)
        return -1;
    OnSnapshot(msg);
    return 0;
}

// No separator is put between folder and name, so the folder has to end with one. Folder "/p/",
// name "cam" and index 0 give "/p/cam01_", then fourteen digits of local time and ".jpg". The
// result is cut to 259 bytes.
std::string ExtraModule::SnapshotPath(const std::string& folder, const std::string& name, int index,
                                      int64_t now)
{
    if (folder.empty())
        return std::string();
    const time_t t = static_cast<time_t>(now);
    struct tm local = {};
    localtime_r(&t, &local);
    char path[260] = {};
    snprintf(path, sizeof path, "%s%s%02d_%04d%02d%02d%02d%02d%02d%s", folder.c_str(),
             FileNamePart(name).c_str(), index + 1, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
             local.tm_hour, local.tm_min, local.tm_sec, ".jpg");
    return path;
}

void ExtraModule::OnSnapshot(RWSDKMessage* msg)
{
    auto* snap = msg->Payload<DeviceSnapNotifyMsg>();
    const std::string text = snap->m_strData.substr(0, static_cast<size_t>(std::max(0, snap->m_nDataLength)));
    // "name&index&picture": anything else carries no picture.
    const size_t first = text.find('&');
    // "cam&2&QUJD" has its separators at 3 and 5: the name is "cam", the index 2 and the picture
    // "QUJD", which decodes to "ABC". The file name then counts from one and shows 03.
    const size_t second = first == std::string::npos ? std::string::npos : text.find('&', first + 1);
    if (second == std::string::npos)
        return;
    const std::string name = text.substr(0, std::min<size_t>(first, 63));
    const int index = atoi(text.substr(first + 1, std::min<size_t>(second - first - 1, 31)).c_str());
    std::string folder;
    {
        // The folder is copied out so that decoding and writing to disk do not hold up the users
        // of the store.
        wbl::DMutexGuard guard(m_mutex);
        folder = m_strSnapFolder;
    }
    const std::string path = SnapshotPath(folder, name, index, static_cast<int64_t>(time(nullptr)));
    std::string picture;
    if (!path.empty() && wbl::DBase64::Decode(text.substr(second + 1), picture) > 0) {
        // A new file only, written whole; an existing one or a link in its place is left alone.
        struct stat existing {};
        // lstat looks at a link itself, so even a dangling one counts as existing. Errors other
        // than ENOENT also prevent the write. Two pictures with the same name, index and second
        // share a path, and the first one stays.
        if (::lstat(path.c_str(), &existing) != 0 && errno == ENOENT &&
            wbl::DWholeFile::Write(path, picture) != 0)
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] ExtraModule snapshot %s not written", path.c_str());
    }
    // The notice goes on whether or not a file was written, so a filled path alone does not prove
    // that the file exists.
    snap->m_strName = name;
    snap->m_nIndex = index;
    snap->m_strPath = path;
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (callback)
        PostMsg(nullptr, msg, callback, true);
}

}  // namespace RWSdk
