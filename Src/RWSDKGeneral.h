#pragma once

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class LoginMsg;

class RWSDKGeneral : public RWSDKFuncBaseImp<IRWSDKGeneral> {
public:
    explicit RWSDKGeneral(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_GENERAL; }

    int PreLogin(const char* serverIp, int port, const char* userName) override;
    int Login(const char* serverIp, int port, const char* userName, const char* password,
              int loginType) override;
    int LoginEx(const char* serverIp, int port, const char* userName, const char* password,
                int* sequence) override;
    int LoginWithEncryption(const char* serverIp, int port, const char* userName,
                            const char* password) override;
    int Logout() override;
    int SetSyncTime(bool enable) override;
    int GeneralReserved(int value1, int value2) override;
    int AskForUserAuthority() override;
    int AskForSystemTime() override;
    int ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword) override;
    int UserClientChangePsw(const char* oldPassword, const char* newPassword) override;
    int ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword) override;
    int GetSequence() override;
    void GetLocalIp(char* buffer, int size) override;
    int GetServerInfo(int serverType) override;
    int TakeServerAddrs(std::list<std::string>& addrs) override;
    int GetServerSPMConfig() override;
    int SyncTimeToCms() override;

    // JSON transport, organisation, files and rights (RWSDKGeneralData.cpp)
    int GeneralJsonTransport(wbl::Json::Value& value, int moduleType, int transportType) override;
    int GetGroup(const char* orgCode, int spare, int value) override;
    DGP::DGroupParser* GetGroupParser() override;
    DGP::DGroupParser* GetGroupParser2() override;
    DGP::DGroupParser* GetGroupParser3() override;
    int GetOwnerFile(const char* fileName, int ownerId) override;
    int SaveOwnerFile(const char* fileName, const char* data, int length, int type, int tvWallId, int taskId,
                      const char* desc, int ownerId) override;
    int SaveRoutingFile(int userId, int64_t startTime, int64_t endTime, int total, int finished, int offline,
                        const char* data, int length) override;
    int GetConfigInfo(int configType) override;
    int SaveOptLog(const char* channelId, int64_t time, int type, const char* message) override;
    int GetMenuRight() override;
    int GetFunRight(const char* userName, const char* password, int right) override;
    int LoadMCaliInfo(const char* fileName) override;
    int SaveMCaliInfo(const char* fileName, const char* data, int length) override;
    int GetUserOrgInfo() override;
    int DirSearch(const char* dirCode) override;
    int GetGroupByType(const char* orgCode, int type, int subType) override;
    int GetDeviceList(const char* orgCode, int spare, int value) override;
    int GetDevicesInfo(const char* const* deviceCodes, int count) override;

    // Pictures, sharing and the other requests (RWSDKGeneralService.cpp)
    int OperatorFtpFile(const char* localFile, const char* remoteUrl, const char* ftpUser,
                        const char* ftpPassword, int operation) override;
    int ShareVideo(const ShareVideoInfo* videos, int videoCount, const int* receivers, int receiverCount,
                   const char* message) override;
    int SaveUploadPictureInfo(const UploadPictureInfo* info) override;
    int GetSleepAlarm() override;
    int SaveSleepAlarm(int param1, int spare, const char* msg1, const char* msg2) override;
    int GetMemberBelogToLeader() override;
    int QueryHDDeviceInfo(const char* deviceId) override;
    int QueryHDDeviceStatus(const char* deviceId) override;
    int QueryHDPlatformFlow(const char* orgCode) override;
    int QueryRequFtpPic(const char (*channelIds)[64], int count, int64_t beginTime, int64_t endTime) override;
    int DeleteFtpPic(const char (*picPaths)[256], int count) override;
    int SetPoliceStatus(const std::string& alarmId, int status) override;
    int SaveUploadFileInfo(const char* jsonText, int spare) override;
    int OperatorRemoteFile(const char* path1, const char* path2) override;
    int GetFtpAccount(char* user, int userSize, char* password, int passwordSize) override;
    int ReportPeopleNum(const char* channelId, const char* beginText, const char* endText, int count1,
                        int count2) override;
    int GetEmapCarIconType() override;

private:
    // The server and account of a log-in request; a null password (the first
    // step) leaves the field empty.
    static void FillLogin(LoginMsg& p, const char* serverIp, int port, const char* userName,
                          const char* password);
    // The organisation tree of a code (GetGroup, GetDeviceList).
    template <class T>
    int PostGroupRequest(int typeId, unsigned gates, const char* orgCode, int spare, int value);
    template <class T>
    int PostHDRequest(int typeId, const char* deviceId);
    template <class T>
    int PostPasswordChange(int typeId, unsigned gates, int unitId, const char* oldPassword,
                           const char* newPassword);
};

}  // namespace RWSdk
