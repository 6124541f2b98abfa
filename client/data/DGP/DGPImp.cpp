#include "client/data/DGP/DGPImp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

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

int DGPImp::LoadBuffer(char* buffer, size_t length, int resetRootCode)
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
    wbl::pugi::xml_document doc;
    if (!doc.load_file(path))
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
    std::string temp = std::string(path) + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        wbl::DStr::wipe(text.data(), text.size());
        return -102;
    }
    fchmod(fd, 0600);
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    wbl::DStr::wipe(text.data(), text.size());
    if (!ok || rename(temp.c_str(), path) != 0) {
        unlink(temp.c_str());
        return -102;
    }
    return 0;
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
