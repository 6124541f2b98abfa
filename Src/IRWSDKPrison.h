#pragma once

#include <string>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/PrisonDeviceMsg.h"
#include "Src/msg/PrisonMsg.h"

namespace RWSdk {

// Facade of function module 15: interrogation records, notes, templates and
// tags (CMS), note files (FTP), and the burners, encode plans, voice
// prompts, DVD writers and combined screens of interrogation recorders
// (through the server manager to the device's DMS module).
class IRWSDKPrison : public IRWSDKFuncBase {
public:
    virtual int SyncTime(const char* deviceId, int flag) = 0;
    virtual int QueryInterrogationPersonInfo(InterrogationRecord record) = 0;
    virtual int QueryInterrogationCaseInfo(InterrogationRecord record) = 0;
    virtual int SaveInterrogationPersonInfo(InterrogationPersonRecord record) = 0;
    virtual int SaveInterrogationInfo(InterrogationInfoRecord record, const char* note, int length) = 0;
    virtual int SaveInterrogationCaseInfo(InterrogationCaseRecord record) = 0;
    virtual int DownLoadNote(const char* caseId, int trialSeq, int dbOperator) = 0;
    virtual int GeneralMessage(int param1, int param2, const char* msg1, const char* msg2) = 0;
    virtual int GetInterrogateLabelInfo(int param1, int param2, const char* msg1, const char* msg2) = 0;
    virtual int GetInterrogationUserGroups(int role) = 0;
    virtual int GetSingleCaseInfo(int param1, int param2, const char* msg1, const char* msg2) = 0;
    virtual int InterrogationSeq(const char* caseId, int dbOperator) = 0;
    virtual int NoteTemplate(NoteTemplateRecord record, const char* note, int length) = 0;
    virtual int CommonSentence(const char* key, int value) = 0;
    virtual int NotifyAll(NotifyAllRecord record) = 0;
    virtual int LoginInterrogation(const char* userName) = 0;
    virtual int GetTemplateList(int dbOperator) = 0;
    virtual int QueryTag(PrisonTagRecord record) = 0;
    virtual int AddTrialTag(PrisonTagRecord record) = 0;
    virtual int UploadNoteFile(const char* remotePath, const char* localPath) = 0;
    virtual int DownloadNoteFile(const char* remotePath, const char* localPath) = 0;
    virtual int DeleteNoteFile(const char* remotePath) = 0;
    virtual int GetDevBurnerInfo(const std::string& deviceId) = 0;
    virtual int SetDevBurnerHeader(const BurnerHeaderRecord* header, const BurnerLabelRecord* labels) = 0;
    virtual int ControlDevBurner(const std::string& deviceId, int controlType, int channelMask,
                                 int burnerMask, int emMode, int emPack) = 0;
    virtual int ControlDevBurner(const std::string& deviceId, int controlType, int channelMask,
                                 int burnerMask) = 0;
    virtual int GetDevBurnerCDState(const std::string& deviceId, int burnerId) = 0;
    virtual int GetEncodePlan(EncodePlanRecord plan) = 0;
    virtual int SetEncodePlan(EncodePlanRecord plan) = 0;
    virtual int SetBurnRecordFormat(const std::string& deviceId, const char* format) = 0;
    virtual int SaveBurnParam(const BurnParamRecord* record) = 0;
    virtual int QueryBurnParam(BurnParamRecord record) = 0;
    virtual int SetVoiceImpel(const char* deviceId, int operation) = 0;
    virtual int DVDControl(const char* deviceId, int operation, int channel) = 0;
    virtual int SetCombinedScreen(CombinedScreenRecord record) = 0;
    virtual int GetCombinedScreen(const char* deviceId, int channel) = 0;
};

}  // namespace RWSdk
