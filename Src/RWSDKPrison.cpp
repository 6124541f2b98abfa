#include "Src/RWSDKPrison.h"

#include "Src/msg/GeneralTransferMsg.h"

namespace RWSdk {

namespace {
// Case ids are sent with at most 31 characters.
const int kCaseIdChars = 31;
}  // namespace

template <class T, class Fill>
int RWSDKPrison::PostCms(int typeId, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN, fill);
}

template <class T, class Fill>
int RWSDKPrison::PostDevice(int typeId, const char* deviceId, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN, [&](T& p) {
        CopyText(p.m_szDeviceId, deviceId);
        fill(p);
    });
}

int RWSDKPrison::SyncTime(const char* deviceId, int flag)
{
    if (!deviceId)
        return -1;
    return PostCms<SyncTimeMsg>(RWSDK_CMD_SYNC_TIME, [&](SyncTimeMsg& p) {
        CopyText(p.m_szDeviceId, deviceId);
        p.m_nFlag = flag;
    });
}

int RWSDKPrison::QueryInterrogationPersonInfo(InterrogationRecord record)
{
    return PostCms<InterrogationPersonInfoMsg>(RWSDK_CMD_INTERROGATION_PERSON_INFO,
                                               [&](InterrogationPersonInfoMsg& p) { p.m_record = record; });
}

int RWSDKPrison::QueryInterrogationCaseInfo(InterrogationRecord record)
{
    return PostCms<InterrogationCaseInfoMsg>(RWSDK_CMD_INTERROGATION_CASE_INFO,
                                             [&](InterrogationCaseInfoMsg& p) { p.m_record = record; });
}

int RWSDKPrison::SaveInterrogationPersonInfo(InterrogationPersonRecord record)
{
    return PostCms<SaveInterrogationPersonInfoMsg>(
        RWSDK_CMD_SAVE_INTERROGATION_PERSON_INFO,
        [&](SaveInterrogationPersonInfoMsg& p) { p.m_record = record; });
}

int RWSDKPrison::SaveInterrogationInfo(InterrogationInfoRecord record, const char* note, int length)
{
    return PostCms<SaveInterrogationInfoMsg>(RWSDK_CMD_SAVE_INTERROGATION_INFO,
                                             [&](SaveInterrogationInfoMsg& p) {
                                                 p.m_record = record;
                                                 p.m_strNote = CopyBytes(note, length);
                                                 p.m_nNoteLength = static_cast<int32_t>(p.m_strNote.size());
                                             });
}

int RWSDKPrison::SaveInterrogationCaseInfo(InterrogationCaseRecord record)
{
    return PostCms<SaveInterrogationCaseInfoMsg>(
        RWSDK_CMD_SAVE_INTERROGATION_CASE_INFO,
        [&](SaveInterrogationCaseInfoMsg& p) { p.m_record = record; });
}

int RWSDKPrison::DownLoadNote(const char* caseId, int trialSeq, int dbOperator)
{
    if (!caseId)
        return -1;
    return PostCms<DownLoadNoteMsg>(RWSDK_CMD_DOWN_LOAD_NOTE, [&](DownLoadNoteMsg& p) {
        wbl::DStr::strcpy_x(p.m_szCaseId, kCaseIdChars + 1, caseId);
        p.m_nTrialSeq = trialSeq;
        p.m_nDbOperator = dbOperator;
    });
}

template <class T>
int RWSDKPrison::PostGeneral(int typeId, int param1, int param2, const char* msg1, const char* msg2)
{
    if (!msg1 || !msg2)
        return -1;
    return PostCms<T>(typeId, [&](T& p) {
        p.m_nParam1 = param1;
        p.m_nParam2 = param2;
        CopyText(p.m_szMsg1, msg1);
        CopyText(p.m_szMsg2, msg2);
    });
}

int RWSDKPrison::GeneralMessage(int param1, int param2, const char* msg1, const char* msg2)
{
    return PostGeneral<GeneralMessageMsg>(RWSDK_CMD_GENERAL_MESSAGE, param1, param2, msg1, msg2);
}

int RWSDKPrison::GetInterrogateLabelInfo(int param1, int param2, const char* msg1, const char* msg2)
{
    return PostGeneral<GetInterrogateLabelInfoMsg>(RWSDK_CMD_GET_INTERROGATE_LABEL_INFO, param1, param2, msg1,
                                                   msg2);
}

int RWSDKPrison::GetInterrogationUserGroups(int role)
{
    return PostCms<GetInterrogationUserGroupsMsg>(
        RWSDK_CMD_GET_INTERROGATION_USER_GROUPS, [&](GetInterrogationUserGroupsMsg& p) { p.m_nRole = role; });
}

int RWSDKPrison::GetSingleCaseInfo(int param1, int param2, const char* msg1, const char* msg2)
{
    return PostGeneral<GetSingleCaseInfoMsg>(RWSDK_CMD_GET_SINGLE_CASE_INFO, param1, param2, msg1, msg2);
}

int RWSDKPrison::InterrogationSeq(const char* caseId, int dbOperator)
{
    if (!caseId)
        return -1;
    return PostCms<InterrogationSeqMsg>(RWSDK_CMD_INTERROGATION_SEQ, [&](InterrogationSeqMsg& p) {
        wbl::DStr::strcpy_x(p.m_szCaseId, kCaseIdChars + 1, caseId);
        p.m_nDbOperator = dbOperator;
    });
}

int RWSDKPrison::NoteTemplate(NoteTemplateRecord record, const char* note, int length)
{
    return PostCms<NoteTemplateMsg>(RWSDK_CMD_NOTE_TEMPLATE, [&](NoteTemplateMsg& p) {
        p.m_record = record;
        p.m_strNote = CopyBytes(note, length);
        p.m_nNoteLength = static_cast<int32_t>(p.m_strNote.size());
    });
}

int RWSDKPrison::CommonSentence(const char* key, int value)
{
    return PostCms<CommonSentenceMsg>(RWSDK_CMD_COMMON_SENTENCE, [&](CommonSentenceMsg& p) {
        CopyText(p.m_szKey, key);
        p.m_nValue = value;
    });
}

int RWSDKPrison::NotifyAll(NotifyAllRecord record)
{
    return PostCms<NotifyAllMsg>(RWSDK_CMD_NOTIFY_ALL, [&](NotifyAllMsg& p) { p.m_record = record; });
}

int RWSDKPrison::LoginInterrogation(const char* userName)
{
    return PostCms<LoginInterrogationMsg>(
        RWSDK_CMD_LOGIN_INTERROGATION, [&](LoginInterrogationMsg& p) { CopyText(p.m_szUserName, userName); });
}

int RWSDKPrison::GetTemplateList(int dbOperator)
{
    return PostCms<GetTemplateListMsg>(RWSDK_CMD_GET_TEMPLATE_LIST,
                                       [&](GetTemplateListMsg& p) { p.m_nDbOperator = dbOperator; });
}

int RWSDKPrison::QueryTag(PrisonTagRecord record)
{
    return PostCms<QueryTagMsg>(RWSDK_CMD_QUERY_TAG, [&](QueryTagMsg& p) {
        p.m_strCaseId = record.strCaseId;
        p.m_nTrialSeq = record.nTrialSeq;
        p.m_strDepCode = record.strDepCode;
    });
}

int RWSDKPrison::AddTrialTag(PrisonTagRecord record)
{
    return PostCms<AddTrialTagMsg>(RWSDK_CMD_ADD_TRIAL_TAG, [&](AddTrialTagMsg& p) {
        p.m_strCaseId = record.strCaseId;
        p.m_nTrialSeq = record.nTrialSeq;
        p.m_nTagTime = record.nTagTime;
        p.m_strContent = record.strContent;
        p.m_strDepCode = record.strDepCode;
    });
}

int RWSDKPrison::PostNoteFile(int operation, const char* remotePath, const char* localPath)
{
    return SendRequest<FtpSxMsg>(RWSDK_CMD_FTP_SX, Module(RWSDK_MDL_FTP), GATE_LOGGED_IN, [&](FtpSxMsg& p) {
        p.m_nOperation = operation;
        CopyText(p.m_szRemotePath, remotePath);
        CopyText(p.m_szLocalPath, localPath);
    });
}

int RWSDKPrison::UploadNoteFile(const char* remotePath, const char* localPath)
{
    return PostNoteFile(RWSDK_FTP_UPLOAD, remotePath, localPath);
}

int RWSDKPrison::DownloadNoteFile(const char* remotePath, const char* localPath)
{
    return PostNoteFile(RWSDK_FTP_DOWNLOAD, remotePath, localPath);
}

int RWSDKPrison::DeleteNoteFile(const char* remotePath)
{
    return PostNoteFile(RWSDK_FTP_DELETE, remotePath, nullptr);
}

int RWSDKPrison::GetDevBurnerInfo(const std::string& deviceId)
{
    return PostDevice<GetDevBurnerInfoMsg>(RWSDK_CMD_GET_DEV_BURNER_INFO, deviceId.c_str(),
                                           [](GetDevBurnerInfoMsg&) {});
}

int RWSDKPrison::SetDevBurnerHeader(const BurnerHeaderRecord* header, const BurnerLabelRecord* labels)
{
    if (!header || !labels)
        return -1;
    std::string deviceId(header->szDeviceId, strnlen(header->szDeviceId, sizeof header->szDeviceId));
    return PostDevice<SetDevBurnerHeaderMsg>(RWSDK_CMD_SET_DEV_BURNER_HEADER, deviceId.c_str(),
                                             [&](SetDevBurnerHeaderMsg& p) {
                                                 p.m_header = *header;
                                                 p.m_labels = *labels;
                                             });
}

int RWSDKPrison::ControlDevBurner(const std::string& deviceId, int controlType, int channelMask,
                                  int burnerMask, int emMode, int emPack)
{
    return PostDevice<ControlDevBurnerMsg>(RWSDK_CMD_CONTROL_DEV_BURNER, deviceId.c_str(),
                                           [&](ControlDevBurnerMsg& p) {
                                               p.m_nControlType = controlType;
                                               p.m_nChannelMask = channelMask;
                                               p.m_nBurnerMask = burnerMask;
                                               p.m_nEmMode = emMode;
                                               p.m_nEmPack = emPack;
                                           });
}

int RWSDKPrison::ControlDevBurner(const std::string& deviceId, int controlType, int channelMask,
                                  int burnerMask)
{
    return PostDevice<ControlDevBurnerMsg>(RWSDK_CMD_CONTROL_DEV_BURNER, deviceId.c_str(),
                                           [&](ControlDevBurnerMsg& p) {
                                               p.m_nControlType = controlType;
                                               p.m_nChannelMask = channelMask;
                                               p.m_nBurnerMask = burnerMask;
                                           });
}

int RWSDKPrison::GetDevBurnerCDState(const std::string& deviceId, int burnerId)
{
    return PostDevice<GetDevBurnerCDStateMsg>(RWSDK_CMD_GET_DEV_BURNER_CD_STATE, deviceId.c_str(),
                                              [&](GetDevBurnerCDStateMsg& p) { p.m_nBurnerId = burnerId; });
}

int RWSDKPrison::GetEncodePlan(EncodePlanRecord plan)
{
    std::string deviceId(plan.szDeviceId, strnlen(plan.szDeviceId, sizeof plan.szDeviceId));
    return PostDevice<GetEncodePlanMsg>(RWSDK_CMD_GET_ENCODE_PLAN, deviceId.c_str(),
                                        [&](GetEncodePlanMsg& p) { p.m_plan = plan; });
}

int RWSDKPrison::SetEncodePlan(EncodePlanRecord plan)
{
    std::string deviceId(plan.szDeviceId, strnlen(plan.szDeviceId, sizeof plan.szDeviceId));
    return PostDevice<SetEncodePlanMsg>(RWSDK_CMD_SET_ENCODE_PLAN, deviceId.c_str(),
                                        [&](SetEncodePlanMsg& p) { p.m_plan = plan; });
}

int RWSDKPrison::SetBurnRecordFormat(const std::string& deviceId, const char* format)
{
    return PostDevice<SetBurnRecordFormatMsg>(
        RWSDK_CMD_SET_BURN_RECORD_FORMAT, deviceId.c_str(),
        [&](SetBurnRecordFormatMsg& p) { CopyText(p.m_szFormat, format); });
}

int RWSDKPrison::SaveBurnParam(const BurnParamRecord* record)
{
    if (!record)
        return -1;
    return PostCms<SaveBurnParamMsg>(RWSDK_CMD_SAVE_BURN_PARAM,
                                     [&](SaveBurnParamMsg& p) { p.m_record = *record; });
}

int RWSDKPrison::QueryBurnParam(BurnParamRecord record)
{
    return PostCms<QueryBurnParamMsg>(RWSDK_CMD_QUERY_BURN_PARAM,
                                      [&](QueryBurnParamMsg& p) { p.m_record = record; });
}

int RWSDKPrison::SetVoiceImpel(const char* deviceId, int operation)
{
    return PostDevice<VoiceImpelMsg>(RWSDK_CMD_VOICE_IMPEL, deviceId,
                                     [&](VoiceImpelMsg& p) { p.m_nOperation = operation; });
}

int RWSDKPrison::DVDControl(const char* deviceId, int operation, int channel)
{
    return PostDevice<DVDControlMsg>(RWSDK_CMD_DVD_CONTROL, deviceId, [&](DVDControlMsg& p) {
        p.m_nOperation = operation;
        p.m_nChannel = channel;
    });
}

int RWSDKPrison::SetCombinedScreen(CombinedScreenRecord record)
{
    return PostDevice<SetCombinedScreenMsg>(RWSDK_CMD_SET_COMBINED_SCREEN, record.strDeviceId.c_str(),
                                            [&](SetCombinedScreenMsg& p) {
                                                p.m_nChannel = record.nChannel;
                                                p.m_nCombineMode = record.nCombineMode;
                                                p.m_details = std::move(record.details);
                                            });
}

int RWSDKPrison::GetCombinedScreen(const char* deviceId, int channel)
{
    return PostDevice<GetCombinedScreenMsg>(RWSDK_CMD_GET_COMBINED_SCREEN, deviceId,
                                            [&](GetCombinedScreenMsg& p) { p.m_nChannel = channel; });
}

}  // namespace RWSdk
