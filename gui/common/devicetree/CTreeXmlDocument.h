#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "wbl/doc/pugi.h"

namespace GXM {

// The tracked state of organisation ids the document writers fold into the
// status attribute (the tree message worker).
class ITreeStatusSource {
public:
    virtual ~ITreeStatusSource() = default;
    // base -1: no base status; nDevType -1: no device type.
    virtual int GetItemStatus(const char* pszId, int nBase, int nDevType) = 0;
};

// A tree document: the XML text that carries organisation, change, status,
// favourites and history data from the worker to the tree controls. Used by
// one thread at a time; the writers run under the parser's lock. No element
// ever carries a device password.
class CTreeXmlDocument {
public:
    enum NodeKind { kNotNode = -1, kDepartment = 0, kDevice = 1, kChannel = 2 };
    // Printed and parsed texts above this size are refused.
    static constexpr size_t kMaxText = 64u * 1024 * 1024;

    explicit CTreeXmlDocument(ITreeStatusSource* pOwner = nullptr);

    // Replaces the document with the text; false (and empty) when it does not parse.
    bool LoadXml(const std::string& strText);
    void ToString(std::string& strText) const;
    std::string ToString() const;
    // Without indentation: for documents that stay in the program (the trees
    // handed from the worker to the controls), which nobody reads by eye.
    std::string ToCompactString() const;
    wbl::pugi::xml_node FirstChild() const { return m_doc.first_child(); }
    wbl::pugi::xml_document& Document() { return m_doc; }
    // Empties the document and writes the declaration (version 1.0, utf-8).
    void Reset();

    // Element kinds and attribute readers (missing text "", missing number 0).
    static int GetNodeKind(const wbl::pugi::xml_node& node);
    static std::string Text(const wbl::pugi::xml_node& node, const char* pszName);
    static int Int(const wbl::pugi::xml_node& node, const char* pszName);
    static uint64_t Right(const wbl::pugi::xml_node& node);
    // Reads one node's attributes by name, each search starting after the
    // attribute found last: read in the order they were written, a read is
    // one comparison instead of a scan of the whole list.
    class AttrReader {
    public:
        explicit AttrReader(const wbl::pugi::xml_node& node) : m_node(node) {}
        std::string Text(const char* pszName);
        int Int(const char* pszName);
        uint64_t Right();

    private:
        wbl::pugi::xml_attribute Find(const char* pszName);
        wbl::pugi::xml_node m_node;
        wbl::pugi::xml_attribute m_hint;
    };
    // The first element below node whose id is the text: its children first,
    // then each child's subtree in turn.
    static wbl::pugi::xml_node FindNodeById(const wbl::pugi::xml_node& node, const std::string& strId);

    // Elements. A null parent is the top level.
    wbl::pugi::xml_node AppendDepartment(wbl::pugi::xml_node parent, const DGP::DepInfo& dep);
    // The device's status as the trees show it, by the document's rule.
    int DeviceStatus(DGP::DGroupParser* pParser, const DGP::DeviceInfo& device);
    int ChannelStatus(const std::string& strChannelId, int nDeviceStatus, int nDevType);
    wbl::pugi::xml_node AppendDevice(wbl::pugi::xml_node parent, const DGP::DeviceInfo& device, int nStatus);
    // The channel of the device record: unit type as listed, camera type for
    // encoder and bay records, the channel's own address when bIp.
    wbl::pugi::xml_node AppendChannel(wbl::pugi::xml_node parent, const DGP::ChannelInfo& channel,
                                      const DGP::DeviceInfo& device, int nUnitType, bool bIp);

    // The organisation, change and status documents.
    void WriteGroup(DGP::DGroupParser* pParser, bool bSecond);
    void WriteDepartment(DGP::DGroupParser* pParser, const DGP::DepInfo& dep, wbl::pugi::xml_node parent);
    void WriteDevice(DGP::DGroupParser* pParser, DGP::DeviceInfo device, wbl::pugi::xml_node parent);
    void WriteDeviceChannels(DGP::DGroupParser* pParser, const DGP::DeviceInfo& device,
                             wbl::pugi::xml_node deviceNode);
    void WriteLogicDepartment(DGP::DGroupParser* pParser, const DGP::DepInfo& dep,
                              wbl::pugi::xml_node parent);
    void WriteDepartmentChannels(DGP::DGroupParser* pParser, const DGP::DepInfo& dep,
                                 wbl::pugi::xml_node depNode);
    void WriteTrafficDevices(DGP::DGroupParser* pParser);
    void WriteDevicesAdded(const std::string& strItems, DGP::DGroupParser* pParser);
    void WriteDevicesChanged(const std::string& strItems, DGP::DGroupParser* pParser);
    void WriteDevicesDeleted(const std::string& strItems, DGP::DGroupParser* pParser);
    void WriteDepartmentsAdded(const std::string& strItems, DGP::DGroupParser* pParser);
    void WriteDepartmentsChanged(const std::string& strItems, DGP::DGroupParser* pParser);
    void WriteDepartmentsDeleted(const std::string& strItems);
    // A null parser only with status 4 (a talk that started).
    void WriteDeviceStatus(const std::string& strDevCode, int nStatus, DGP::DGroupParser* pParser);
    void WriteChannelStatus(const std::string& strChannelId, DGP::DGroupParser* pParser);

    // Favourites and history documents.
    static constexpr int kCurrentVersion = 311;
    // The version of the first top-level element of type 4 (0 without a
    // version), 310 when there is none.
    static int GetRootVersion(const wbl::pugi::xml_node& node);
    static int GetFavouriteVersion(const std::string& strText);
    static void AppendFavouriteRoot(wbl::pugi::xml_document& doc, DGP::DGroupParser* pParser);
    static void AppendHistoryRoot(wbl::pugi::xml_document& doc, DGP::DGroupParser* pParser);
    static std::string UpgradeFavouriteText(const std::string& strText, DGP::DGroupParser* pParser);
    // Gives device and channel entries the type of the current version.
    static void RetypeNodes(wbl::pugi::xml_node node, DGP::DGroupParser* pParser);
    // The text with the status the trees show on every device and channel.
    void LoadWithStatus(const std::string& strText, DGP::DGroupParser* pParser);
    void AddStatus(wbl::pugi::xml_node node, DGP::DGroupParser* pParser);
    // The kind codes of the older version.
    static int GetOldDeviceKind(int nDevType);
    static int GetOldChannelKind(int nUnitType, int nDevType, int nCameraType, int nChnlType);

    // The items of a change list: split at ","; an empty item ends the list
    // and takes the rest, comma included; items are cut to 199 characters.
    static std::vector<std::string> SplitItems(const std::string& strItems);

private:
    int ItemStatus(const std::string& strId, int nBase, int nDevType);
    void WriteDevicesUnder(const std::string& strItems, DGP::DGroupParser* pParser, bool bChanged);
    wbl::pugi::xml_node TopDepartment(const std::string& strId);

    wbl::pugi::xml_document m_doc;
    ITreeStatusSource* m_pOwner;
};

}  // namespace GXM
