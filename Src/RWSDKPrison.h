#pragma once

#include "Src/IRWSDKPrison.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKPrison : public RWSDKFuncBaseImp<IRWSDKPrison> {
public:
    explicit RWSDKPrison(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_PRISON; }

    int SyncTime(const char* deviceId, int flag) override;
    int QueryInterrogationPersonInfo(InterrogationRecord record) override;
    int QueryInterrogationCaseInfo(InterrogationRecord record) override;
    int SaveInterrogationPersonInfo(InterrogationPersonRecord record) override;
    int SaveInterrogationInfo(InterrogationInfoRecord record, const char* note, int length) override;
    int SaveInterrogationCaseInfo(InterrogationCaseRecord record) override;
    int DownLoadNote(const char* caseId, int trialSeq, int dbOperator) override;
    int GeneralMessage(int param1, int param2, const char* msg1, const char* msg2) override;
    int GetInterrogateLabelInfo(int param1, int param2, const char* msg1, const char* msg2) override;
    int GetInterrogationUserGroups(int role) override;
    int GetSingleCaseInfo(int param1, int param2, const char* msg1, const char* msg2) override;
    int InterrogationSeq(const char* caseId, int dbOperator) override;
    int NoteTemplate(NoteTemplateRecord record, const char* note, int length) override;
    int CommonSentence(const char* key, int value) override;
    int NotifyAll(NotifyAllRecord record) override;
    int LoginInterrogation(const char* userName) override;
    int GetTemplateList(int dbOperator) override;
    int QueryTag(PrisonTagRecord record) override;
    int AddTrialTag(PrisonTagRecord record) override;
    int UploadNoteFile(const char* remotePath, const char* localPath) override;
    int DownloadNoteFile(const char* remotePath, const char* localPath) override;
    int DeleteNoteFile(const char* remotePath) override;
    int GetDevBurnerInfo(const std::string& deviceId) override;
    int SetDevBurnerHeader(const BurnerHeaderRecord* header, const BurnerLabelRecord* labels) override;
    int ControlDevBurner(const std::string& deviceId, int controlType, int channelMask, int burnerMask,
                         int emMode, int emPack) override;
    int ControlDevBurner(const std::string& deviceId, int controlType, int channelMask,
                         int burnerMask) override;
    int GetDevBurnerCDState(const std::string& deviceId, int burnerId) override;
    int GetEncodePlan(EncodePlanRecord plan) override;
    int SetEncodePlan(EncodePlanRecord plan) override;
    int SetBurnRecordFormat(const std::string& deviceId, const char* format) override;
    int SaveBurnParam(const BurnParamRecord* record) override;
    int QueryBurnParam(BurnParamRecord record) override;
    int SetVoiceImpel(const char* deviceId, int operation) override;
    int DVDControl(const char* deviceId, int operation, int channel) override;
    int SetCombinedScreen(CombinedScreenRecord record) override;
    int GetCombinedScreen(const char* deviceId, int channel) override;

private:
    // A request of the central server.
    template <class T, class Fill>
    int PostCms(int typeId, Fill&& fill);
    // A request of a recorder, routed by its device id.
    template <class T, class Fill>
    int PostDevice(int typeId, const char* deviceId, Fill&& fill);
    template <class T>
    int PostGeneral(int typeId, int param1, int param2, const char* msg1, const char* msg2);
    int PostNoteFile(int operation, const char* remotePath, const char* localPath);
};

}  // namespace RWSdk
