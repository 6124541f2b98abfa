#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "DGP/ChannelInfo.h"
#include "DGP/DGPUtil.h"
#include "DGP/DepInfo.h"
#include "DGP/DeviceInfo.h"

namespace DGP {

class DGPImp;
class DGPDep;
class DGPDevice;

// One organisation document: departments in a main and a second tree,
// devices with their units and channels, and rights. Every operation takes
// the parser's re-entrant lock and hands out copies, never nodes; Lock and
// Unlock hold it across several operations for one consistent view.
// Results: 0, or -1 for a department, device, unit or channel not found
// (outputs then unchanged unless said otherwise).
class DGroupParser {
public:
    DGroupParser();
    virtual ~DGroupParser();
    DGroupParser(const DGroupParser&) = delete;
    DGroupParser& operator=(const DGroupParser&) = delete;

    // The document.
    void Clear();
    int LoadFile(const char* path);
    // Parses the caller's buffer in place (its bytes are overwritten).
    int LoadBuffer(char* buffer, size_t length, int resetRootCode);
    int SaveFile(const char* path);
    int SaveToString(std::string& text);
    int Lock();
    int Unlock();
    bool HasSecondTree();
    void ClearTrustChnlId() { m_bTrustChnlId = false; }

    // Main tree departments.
    int GetDepInfo(const char* code, DepInfo& info);
    int GetRootDepInfo(DepInfo& info);
    int GetChildDepInfo(const char* code, int index, DepInfo& info);
    int GetChildDepInfoByOrder(const char* code, int index, DepInfo& info);
    int GetDepMemberCount(const char* code, int memberType);
    int GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member);
    int GetParentDepCode(const char* code, std::string& parent);
    int GetDepModifyTime(const char* code, std::string& time);
    int IsPlatformDep(const char* code, int& isPlatform);
    int SetDepName(const char* code, const DepInfo& info);
    int NewChildDepCode(const char* code, std::string& childCode);
    // 1 on success.
    int AddDepMember(const char* code, int memberType, const char* memberCode);
    int RemoveDepMember(const char* code, int memberType, const char* memberCode);
    int GetChannelOptPrePoint(const char* depCode, const char* channelId, int& prePoint);
    int GetChannelSort(const char* depCode, const char* channelId, int* prePointAndSort);
    int GetDepCustomer(const char* code, DepCustomerInfo& customer);
    int GetDepNet(const char* code, DepNetInfo& net);
    int GetDeviceCount();
    int GetDeviceCodes(std::string* codes, int n);

    // Second tree departments.
    int GetDepInfoInSecondTree(const char* code, DepInfo& info);
    int GetSecondRootDepInfo(DepInfo& info);
    int GetChildDepInfoInSecondTree(const char* code, int index, DepInfo& info);
    int GetDepMemberCountInSecondTree(const char* code, int memberType);
    int GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag, std::string& member);
    int GetParentDepCodeInSecondTree(const char* code, std::string& parent);
    int AddDepInSecondTree(const char* childCode, const char* parentCode);
    int RemoveDepInSecondTree(const char* childCode, const char* parentCode);

    // Devices.
    int GetDevIdByChnlId(const char* id, std::string& devCode);
    static int GetUnitTypeByChnlId(const char* channelId);
    bool IsExist(const char* code, bool isDevice);
    int GetDeviceInfo(const char* code, DeviceInfo* info);
    int GetDeviceStatus(const char* code, int* status);
    int GetDeviceStatus(const char* code, int& status) { return GetDeviceStatus(code, &status); }
    int SetDeviceStatus(const char* code, int status);
    int GetDevCodeByAddress(const char* ip, int port, std::string& code);
    int AddDevice(const DeviceInfo* info, std::string& code);
    int DeleteDevice(const char* code);
    int GetUnitCount(const char* code, int unitType, int& count);

    // Units.
    int GetUnitChannelCount(const char* code, int unitType, int unitIndex);
    int GetUnitChannelNum(const char* code, int unitType, int unitIndex);
    int GetUnitStreamType(const char* code, int unitType, int unitIndex);
    int GetBayChannelCount(const char* code, int unitType);
    int GetEncUnitSubType(const char* code, int unitIndex, int& subType);
    int SetEncUnitSubType(const char* code, int unitIndex, int subType);
    int GetUnitSubType(const char* code, int unitIndex, int& subType, int unitType);
    int GetZeroChnEncode(const char* code, int unitIndex, int& zeroChnEncode);
    int GetAssociatedDevCode(const char* code, int unitIndex, std::string& devCode);
    int GetDoorController(const char* code, int unitIndex, int& doorController);
    int GetFingerprintValidate(const char* code, int unitIndex, int& validate);
    int GetVoiceUnitInfo(const char* code, int unitIndex, std::string& voiceIp, int& voicePort,
                         int& statusPort, std::string& voiceClientIp);
    int GetDynUnitInfo(const char* code, int unitIndex, DynUnitInfo& info);

    // Channels.
    int GetChannelInfo(const char* channelId, ChannelInfo& record);
    int GetChannelInfoByOrder(const char* code, int unitType, int unitIndex, int position,
                              ChannelInfo& record);
    int GetChannelInfoByUnit(const char* code, int unitType, int unitIndex, int channelIndex,
                             ChannelInfo& record);
    int AddChannel(const char* code, int unitType, int unitIndex, int channelIndex, ChannelInfo& record,
                   int unused);
    int GetChannelStatus(const char* channelId, int* status);
    int SetChannelStatus(const char* channelId, int status);
    // Checkpoint channels: an encoder record must be a BayChannelInfo (size).
    int GetChannelInfoEx(const char* channelId, ChannelInfo* record, int size);
    int GetChannelInfoExByOrder(const char* code, int unitType, int position, ChannelInfo* record, int size);
    bool IsExistEx(const char* code, bool isDevice);
    int GetBayChannelStatus(const char* channelId, int* status);
    int SetBayChannelStatus(const char* channelId, int status);

    // Shorter forms the SDK core uses.
    // Whether ids of channels the document does not know are still cut.
    void SetAllIds(bool allIds) { m_bTrustChnlId = allIds; }
    bool IsAllIds() const { return m_bTrustChnlId; }
    // Whether the document holds anything.
    bool IsLoaded();
    // A top department under the main root.
    int AddDepartment(const char* depCode);
    // A device filed under its own code with a status.
    int AddDevice(const char* devCode, int status);
    // A channel by its id; the device must exist.
    int AddChannel(const char* channelId, const char* devCode, const ChannelInfo& record);
    // Attribute 1 is the last device taken out of the department: setting it
    // removes that device member.
    int SetDepAttr(const char* depCode, int attrKind, const char* value);
    int GetDepAttr(const char* depCode, int attrKind, std::string& value);

private:
    friend class DGroupParserAccess;  // the tests' way to either load

    DGPDep* FindMain(const char* code);
    DGPDep* FindSecond(const char* code);
    DGPDep* FindEither(const char* code);
    DGPDevice* FindDevice(const char* code);

    std::unique_ptr<DGPImp> m_pImp;
    std::map<std::string, std::map<int, std::string>> m_depAttrs;  // under the lock
    bool m_bTrustChnlId = true;
};

// Loads length bytes of an organisation document into parser from a copy of
// its own (mode 1 files the first department under the root "001"): 0, or
// 154 when the text does not parse or there is no parser.
int LoadDocument(const char* text, DGroupParser* parser, size_t length, int mode);

}  // namespace DGP
