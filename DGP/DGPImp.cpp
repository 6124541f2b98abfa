#include "DGP/DGPImp.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "DGP/DGPXmlReader.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/str/DStr.h"

namespace DGP {

DGPImp::DGPImp() : m_mainRoot(new DGPDep(&m_mainDevCodes)), m_secondRoot(new DGPDep(&m_secondDevCodes))
{
    m_mainRoot->m_strName = "root";
}

DGPImp::~DGPImp()
{
    // The roots go before the sets they point to.
    m_mainRoot.reset();
    m_secondRoot.reset();
}

void DGPImp::Read(wbl::pugi::xml_node org, int resetRootCode, bool fromBuffer)
{
    wbl::pugi::xml_node first = org.child("Department");
    wbl::pugi::xml_node second = first ? first.next_sibling("Department") : wbl::pugi::xml_node();
    if (!fromBuffer)
        second = wbl::pugi::xml_node();
    if (first && fromBuffer) {
        if (resetRootCode == 1) {
            if (wbl::pugi::xml_attribute coding = first.attribute("coding"))
                coding.set_value("001");
        } else if (m_bHasSecondTree && !second) {
            m_secondRoot->ReadXmlInSecondTree(first);
        }
    }
    if (first)
        m_mainRoot->ReadXml(first);
    if (second) {
        m_bHasSecondTree = true;
        m_secondRoot->ReadXmlInSecondTree(second);
    }
    if (wbl::pugi::xml_node devices = org.child("Devices"))
        m_devMgr.ReadXml(devices);
    if (wbl::pugi::xml_node rights = org.child("ChannelRight"))
        m_devMgr.ReadRights(rights);
}

bool DGPImp::IsEmpty() const
{
    auto bare = [](const DGPDep& d) {
        return d.m_children.empty() && d.m_deviceMembers.empty() && d.m_channelMembers.empty() &&
               d.m_prePoints.empty() && d.m_options.empty();
    };
    return !m_bHasSecondTree && m_devMgr.Devices().empty() && m_mainDevCodes.empty() &&
           m_secondDevCodes.empty() && bare(*m_mainRoot) && bare(*m_secondRoot);
}

void DGPImp::ReadOrganization(DGPElementSource& source, int resetRootCode)
{
    struct Right {
        std::string id;
        bool has;
        std::string right;
    };
    const int level = source.Level();
    int departments = 0;
    bool devices = false, rightsSeen = false;
    std::vector<Right> rights;
    while (source.NextChild(level)) {
        if (source.NameIs("Department")) {
            ++departments;
            if (departments == 1) {
                if (resetRootCode == 1)
                    source.Attrs().Override("coding", "001");
                m_mainRoot->Read(source);
            } else if (departments == 2) {
                m_bHasSecondTree = true;
                m_secondRoot->ReadInSecondTree(source);
            }
        } else if (source.NameIs("Devices")) {
            if (!devices)
                m_devMgr.Read(source);
            devices = true;
        } else if (source.NameIs("ChannelRight") && !rightsSeen) {
            // Applied once the devices are in, wherever they stand.
            rightsSeen = true;
            const int at = source.Level();
            while (source.NextChild(at)) {
                const DGPAttrList& attrs = source.Attrs();
                const DGPAttr* right = attrs.Find("right");
                rights.push_back(Right{attrs.Value("id"), right != nullptr, right ? right->value : ""});
            }
        }
    }
    for (const Right& r : rights)
        m_devMgr.ApplyRight(r.id, r.has ? r.right.c_str() : nullptr);
}

// Into an empty document: read as the text goes, and the roots' own fields
// put back if the text turns out not to be well formed.
int DGPImp::ReadText(char* buffer, size_t length, int resetRootCode)
{
    auto save = [](const DGPDep& from, DGPDep& to) {
        to.Copy(from);
        to.m_nIsPlatform = from.m_nIsPlatform;
        to.m_customer = from.m_customer;
        to.m_net = from.m_net;
    };
    DGPDep mainSaved(nullptr), secondSaved(nullptr);
    save(*m_mainRoot, mainSaved);
    save(*m_secondRoot, secondSaved);
    const int32_t maxDevId = m_devMgr.m_nMaxDevID;

    DGPXmlReader reader(buffer, length);
    bool seen = false;
    while (reader.NextChild(0)) {
        if (seen || !reader.NameIs("Organization"))
            continue;
        seen = true;
        ReadOrganization(reader, resetRootCode);
    }
    if (reader.Ok())
        return 0;
    m_secondRoot->ClearContent();
    m_mainRoot->ClearContent();
    m_devMgr.Clear();
    m_mainDevCodes.clear();
    m_secondDevCodes.clear();
    m_bHasSecondTree = false;
    save(mainSaved, *m_mainRoot);
    save(secondSaved, *m_secondRoot);
    m_devMgr.m_nMaxDevID = maxDevId;
    return -102;
}

int DGPImp::LoadBuffer(char* buffer, size_t length, int resetRootCode)
{
    wbl::DMutexGuard guard(m_mutex);
    if (!buffer)
        return -102;
    if (IsEmpty() && !DGPXmlReader::WantsLibrary(buffer, length))
        return ReadText(buffer, length, resetRootCode);
    return LoadBufferThroughTree(buffer, length, resetRootCode);
}

int DGPImp::LoadBufferThroughTree(char* buffer, size_t length, int resetRootCode)
{
    wbl::DMutexGuard guard(m_mutex);
    if (!buffer)
        return -102;
    wbl::pugi::xml_document doc;
    if (!doc.load_buffer_inplace(buffer, length))
        return -102;
    Read(doc.child("Organization"), resetRootCode, true);
    return 0;
}

int DGPImp::LoadFile(const char* path)
{
    wbl::DMutexGuard guard(m_mutex);
    if (!path)
        return -102;
    std::string text;
    if (!wbl::DWholeFile::Read(path, text))
        return -102;
    wbl::pugi::xml_document doc;
    const bool loaded = doc.load_buffer(text.data(), text.size());
    wbl::DStr::wipe(text.data(), text.size());
    if (!loaded)
        return -102;
    Read(doc.child("Organization"), 0, false);
    return 0;
}

int DGPImp::Build(std::string& text)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    wbl::pugi::xml_node org = doc.append_child("Organization");
    m_mainRoot->WriteXml(org);
    int result = m_devMgr.WriteXml(org);
    if (result < 0)
        return result;
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    text = out.str();
    return 0;
}

int DGPImp::SaveToString(std::string& text)
{
    wbl::DMutexGuard guard(m_mutex);
    std::string built;
    int result = Build(built);
    if (result < 0)
        return result;
    text.swap(built);
    wbl::DStr::wipe(built.data(), built.size());
    return 0;
}

int DGPImp::SaveFile(const char* path)
{
    wbl::DMutexGuard guard(m_mutex);
    if (!path)
        return -101;
    std::string text;
    int result = Build(text);
    if (result < 0)
        return result;
    // Device passwords are in the text: written owner-only, whole or not at all.
    const int written = wbl::DWholeFile::Write(path, text, 0600);
    wbl::DStr::wipe(text.data(), text.size());
    return written == 0 ? 0 : -102;
}

void DGPImp::Clear()
{
    wbl::DMutexGuard guard(m_mutex);
    m_secondRoot->ClearContent();
    m_mainRoot->ClearContent();
    m_devMgr.Clear();
    m_mainDevCodes.clear();
    m_secondDevCodes.clear();
    m_bHasSecondTree = false;
}

bool DGPImp::HasSecondTree()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_bHasSecondTree;
}

}  // namespace DGP
