#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "wbl/doc/Json.h"

namespace DGP {
class DGroupParser;
}

namespace RWSdk {

// Facade of function module 1: log-in to the central server and the services
// of the logged-in user. Requests return their sequence number or -1; the
// answer reaches the General callbacks with that number.
class IRWSDKGeneral : public IRWSDKFuncBase {
public:
    // A JSON request to the module of moduleType (0 to 12) as transportType
    // (rwsdk_json_transport_e). The caller's object gets the "id" the
    // request travels with.
    virtual int GeneralJsonTransport(wbl::Json::Value& value, int moduleType, int transportType) = 0;
    virtual int PreLogin(const char* serverIp, int port, const char* userName) = 0;
    virtual int Login(const char* serverIp, int port, const char* userName, const char* password,
                      int loginType) = 0;
    // 0 with the sequence number in *sequence; 4 when logged in already.
    virtual int LoginEx(const char* serverIp, int port, const char* userName, const char* password,
                        int* sequence) = 0;
    virtual int LoginWithEncryption(const char* serverIp, int port, const char* userName,
                                    const char* password) = 0;
    virtual int Logout() = 0;
    virtual int GetGroup(const char* orgCode, int spare, int value) = 0;
    // The entity's parsers, owned by it: the organisation parser the CMS
    // module fills, and the two after it.
    virtual DGP::DGroupParser* GetGroupParser() = 0;
    virtual DGP::DGroupParser* GetGroupParser2() = 0;
    virtual DGP::DGroupParser* GetGroupParser3() = 0;
    // An owner id below 0 is the logged-in user.
    virtual int GetOwnerFile(const char* fileName, int ownerId) = 0;
    virtual int SaveOwnerFile(const char* fileName, const char* data, int length, int type, int tvWallId,
                              int taskId, const char* desc, int ownerId) = 0;
    virtual int SaveRoutingFile(int userId, int64_t startTime, int64_t endTime, int total, int finished,
                                int offline, const char* data, int length) = 0;
    virtual int GetConfigInfo(int configType) = 0;
    virtual int SetSyncTime(bool enable) = 0;
    virtual int SaveOptLog(const char* channelId, int64_t time, int type, const char* message) = 0;
    virtual int GeneralReserved(int value1, int value2) = 0;
    virtual int GetMenuRight() = 0;
    virtual int GetFunRight(const char* userName, const char* password, int right) = 0;
    virtual int LoadMCaliInfo(const char* fileName) = 0;
    virtual int SaveMCaliInfo(const char* fileName, const char* data, int length) = 0;
    // operation: rwsdk_ftp_op_e.
    virtual int OperatorFtpFile(const char* localFile, const char* remoteUrl, const char* ftpUser,
                                const char* ftpPassword, int operation) = 0;
    virtual int GetUserOrgInfo() = 0;
    virtual int ShareVideo(const ShareVideoInfo* videos, int videoCount, const int* receivers,
                           int receiverCount, const char* message) = 0;
    virtual int SaveUploadPictureInfo(const UploadPictureInfo* info) = 0;
    virtual int AskForUserAuthority() = 0;
    virtual int AskForSystemTime() = 0;
    virtual int ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword) = 0;
    virtual int UserClientChangePsw(const char* oldPassword, const char* newPassword) = 0;
    virtual int ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword) = 0;
    // A new sequence number for a request of the caller's own.
    virtual int GetSequence() = 0;
    virtual int GetSleepAlarm() = 0;
    virtual int SaveSleepAlarm(int param1, int spare, const char* msg1, const char* msg2) = 0;
    virtual int GetMemberBelogToLeader() = 0;
    virtual int DirSearch(const char* dirCode) = 0;
    virtual void GetLocalIp(char* buffer, int size) = 0;
    virtual int GetGroupByType(const char* orgCode, int type, int subType) = 0;
    virtual int GetServerInfo(int serverType) = 0;
    virtual int QueryHDDeviceInfo(const char* deviceId) = 0;
    virtual int QueryHDDeviceStatus(const char* deviceId) = 0;
    virtual int QueryHDPlatformFlow(const char* orgCode) = 0;
    // At most 32 channels.
    virtual int QueryRequFtpPic(const char (*channelIds)[64], int count, int64_t beginTime,
                                int64_t endTime) = 0;
    // At most 256 paths are taken.
    virtual int DeleteFtpPic(const char (*picPaths)[256], int count) = 0;
    virtual int GetDeviceList(const char* orgCode, int spare, int value) = 0;
    virtual int GetDevicesInfo(const char* const* deviceCodes, int count) = 0;
    virtual int TakeServerAddrs(std::list<std::string>& addrs) = 0;
    virtual int SetPoliceStatus(const std::string& alarmId, int status) = 0;
    virtual int GetServerSPMConfig() = 0;
    // -1 when the text is not JSON.
    virtual int SaveUploadFileInfo(const char* jsonText, int spare) = 0;
    virtual int OperatorRemoteFile(const char* path1, const char* path2) = 0;
    virtual int SyncTimeToCms() = 0;
    // The picture server's account of the FTP module, cut to the buffers; 0.
    virtual int GetFtpAccount(char* user, int userSize, char* password, int passwordSize) = 0;
    virtual int ReportPeopleNum(const char* channelId, const char* beginText, const char* endText, int count1,
                                int count2) = 0;
    virtual int GetEmapCarIconType() = 0;
};

}  // namespace RWSdk
