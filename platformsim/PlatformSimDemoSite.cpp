// The demo site's extras: files kept for an account, device status pushes
// and the generated large site.
#include <cstdio>
#include <sstream>
#include <string>

#include "cfl/client/CFLCUMessage.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "wbl/doc/pugi.h"

namespace platformsim {

// A language other than en or zh is stored as empty, which LocalisedNames takes as "leave the
// names alone". The two mutexes are taken one after the other and not nested, so no lock order
// arises between them.
void PlatformSim::SetNameLanguage(const std::string& language)
{
    const std::string known = language == "en" || language == "zh" ? language : std::string();
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_strNameLanguage = known;
    }
    std::lock_guard<std::mutex> guard(m_groups->mutex);
    m_groups->nameLanguage = known;
}

// Puts the chosen language's name in place of the plain one: with en, name="A" name_en="B" becomes
// name="B". Text that does not parse comes back as it was.
std::string PlatformSim::LocalisedNames(const std::string& xml)
{
    // A plain text search spares the parse for documents without language variants, and they come
    // back byte for byte.
    if (xml.find(" name_en=") == std::string::npos && xml.find(" name_zh=") == std::string::npos)
        return xml;
    std::string language;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Copied under the lock so that parsing and saving run without holding it.
        language = m_strNameLanguage;
    }
    wbl::pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size()))
        return xml;
    struct Walker : wbl::pugi::xml_tree_walker {
        std::string attribute;
        bool for_each(wbl::pugi::xml_node& node) override
        {
            // A node without a variant in this language keeps its name. The variants are removed
            // below even when no language is set, so they do not reach the reader.
            if (!attribute.empty())
                if (wbl::pugi::xml_attribute named = node.attribute(attribute.c_str()))
                    node.attribute("name").set_value(named.value());
            node.remove_attribute("name_en");
            node.remove_attribute("name_zh");
            return true;
        }
    } walker;
    if (!language.empty())
        walker.attribute = "name_" + language;
    doc.traverse(walker);
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    return out.str();
}

// Files are keyed by the user's numeric id and the file name, so storing the same pair again
// replaces the data. An unknown user gives false and stores nothing.
bool PlatformSim::SetOwnerFile(const std::string& user, const std::string& name, const std::string& data)
{
    uint32_t id = 0;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_users.find(user);
        if (it == m_users.end())
            return false;
        id = it->second.id;
    }
    std::lock_guard<std::mutex> guard(m_groups->mutex);
    m_groups->ownerFiles[{id, name}] = data;
    return true;
}

int PlatformSim::PushDeviceStatus(const std::string& deviceId, int status)
{
    if (!SetDeviceStatus(deviceId, status))
        Fail("device status pushed for unknown device " + deviceId);
    // The CMS's device status message: the device in msg1, the status in param2.
    auto* push = new CFLCUMessageRequest;
    // This reference keeps the message alive until the Release after Push.
    push->AddRef();
    // The counter is shared with the login and logout notices, which number from 95000.
    push->m_nSequence = 96000 + m_nUserNotices.fetch_add(1);
    push->m_nCode = 76;
    push->m_nParam2 = static_cast<uint32_t>(status);
    snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", deviceId.c_str());
    const int sent = Push(push);
    push->Release();
    return sent;
}

// Works as PushDeviceStatus does but sends code 90 with 6 in param1. An unknown device is reported
// through Fail and the push still goes out.
int PlatformSim::PushRegisteredDeviceStatus(const std::string& deviceId, int status)
{
    if (!SetDeviceStatus(deviceId, status))
        Fail("device status pushed for unknown device " + deviceId);
    auto* push = new CFLCUMessageRequest;
    push->AddRef();
    push->m_nSequence = 96000 + m_nUserNotices.fetch_add(1);
    push->m_nCode = 90;
    push->m_nParam1 = 6;
    push->m_nParam2 = static_cast<uint32_t>(status);
    snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", deviceId.c_str());
    const int sent = Push(push);
    push->Release();
    return sent;
}

// Builds two texts in one pass, the department tree that refers to devices by id and the device
// records themselves, and joins them at the end. With 120 devices the tree has departments 001001,
// 001002 and 001003, the last holding 20.
std::string PlatformSim::LargeSiteXml(int devices, int channels)
{
    const int kPerDepartment = 50;
    std::string departments;
    std::string records;
    departments.reserve(static_cast<size_t>(devices) * 40);
    // Rough sizes to save regrowth: 10 devices with 4 channels reserve 10 * (200 + 600) = 8000
    // bytes.
    records.reserve(static_cast<size_t>(devices) * (200 + static_cast<size_t>(channels) * 150));
    char code[32];
    auto device = [&](const std::string& id, int type, const std::string& name, int count) {
        records += "<Device id=\"" + id + "\" type=\"" + std::to_string(type) + "\" name=\"" + name +
                   "\" manufacturer=\"1\" ip=\"127.0.0.1\" port=\"37777\" user=\"admin\" status=\"1\" "
                   "rights=\"111\"><UnitNodes type=\"1\" index=\"0\" channelnum=\"" +
                   std::to_string(count) + "\" subType=\"0\">";
        // Channel ids count from 0 and the names from 1: the first channel of L100000 is
        // L100000$1$0$0, named "Site 1 1".
        for (int c = 0; c < count; ++c)
            records += "<Channel id=\"" + id + "$1$0$" + std::to_string(c) + "\" name=\"" + name + " " +
                       std::to_string(c + 1) +
                       "\" channelType=\"1\" status=\"1\" rights=\"1111\" cameraType=\"1\" CtrlId=\"" +
                       std::to_string(c) + "\"/>";
        records += "</UnitNodes></Device>";
    };
    for (int d = 0; d < devices; ++d) {
        // Each fiftieth device closes the department before it and opens the next; the last one is
        // closed after the loop, and with no devices none was opened.
        if (d % kPerDepartment == 0) {
            if (d)
                departments += "</Department>";
            snprintf(code, sizeof code, "001%03d", d / kPerDepartment + 1);
            departments += std::string("<Department coding=\"") + code + "\" name=\"Area " +
                           std::to_string(d / kPerDepartment + 1) + "\">";
        }
        const std::string id = "L" + std::to_string(100000 + d);
        departments += "<Device id=\"" + id + "\"/>";
        device(id, 65537, "Site " + std::to_string(d + 1), channels);
    }
    if (devices)
        departments += "</Department>";
    // The recorder hangs directly under the root department, outside the areas, and accounts for
    // the extra one in MaxDevID.
    departments += "<Device id=\"LNVR-256\"/>";
    device("LNVR-256", 65537, "Central Recorder", 256);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization><Department coding=\"001\" "
           "name=\"Large Site\">" +
           departments + "</Department><Devices MaxDevID=\"" + std::to_string(devices + 1) + "\">" + records +
           "</Devices></Organization>";
}

}  // namespace platformsim
