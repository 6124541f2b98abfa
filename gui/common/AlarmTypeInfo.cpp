/*
 * Keeps a process-wide table of alarm types, read from an XML file beside the program. Both
 * getters fill the table on first use and answer from it afterwards. The first load therefore
 * fixes the language for later callers, until the table is cleared.
 */
#include "gui/common/AlarmTypeInfo.h"

#include "gui/common/QAppPaths.h"

#include "wbl/doc/pugi.h"

#include <QFile>

#include <cstdlib>

namespace GXM {

namespace {
std::map<int, AlarmTypeInfoEntry>& Table()
{
    static std::map<int, AlarmTypeInfoEntry> s_table;
    return s_table;
}

std::string ShippedFile(const char* pszName)
{
    // encodeName gives the path in the file system's 8-bit encoding, which load_file takes as a
    // plain C string.
    return QFile::encodeName(QAppPaths::ProgramFile(QLatin1String(pszName))).toStdString();
}
}  // namespace

int LoadAlarmTypeInfoFile(const std::string& strPath)
{
    wbl::pugi::xml_document doc;
    if (!doc.load_file(strPath.c_str()))
        return 1;
    wbl::pugi::xml_node root = doc.child("AlarmTypeInfo");
    if (!root)
        return 2;
    for (wbl::pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() != wbl::pugi::node_element || std::string(node.name()) != "Type")
            continue;
        wbl::pugi::xml_attribute id = node.attribute("id");
        wbl::pugi::xml_attribute name = node.attribute("name");
        wbl::pugi::xml_attribute file = node.attribute("file");
        // Entries read before the incomplete one stay in the table.
        if (!id || !name || !file)
            return 4;
        AlarmTypeInfoEntry entry;
        entry.nTypeId = std::atoi(id.value());
        entry.strName = name.value();
        entry.strFile = file.value();
        // A repeated id replaces the earlier entry, so the last one in the file counts.
        Table()[entry.nTypeId] = entry;
    }
    return 0;
}

void GetAlarmTypeInfo(std::map<int, AlarmTypeInfoEntry>& mapOut, int nLanguage)
{
    // nLanguage matters only while the table is empty; to change language, call ClearAlarmTypeInfo
    // first. A language other than 1 or 2 loads nothing.
    if (Table().empty()) {
        if (nLanguage == 1)
            LoadAlarmTypeInfoFile(ShippedFile("AlarmTypeInfo_zh.xml"));
        else if (nLanguage == 2)
            LoadAlarmTypeInfoFile(ShippedFile("AlarmTypeInfo_en.xml"));
    }
    // Entries are merged into mapOut: the same id is overwritten, other ids already there remain.
    for (const auto& item : Table())
        mapOut[item.first] = item.second;
}

std::string GetAlarmTypeName(int nAlarmType)
{
    if (Table().empty())
        LoadAlarmTypeInfoFile(ShippedFile("AlarmTypeInfo_zh.xml"));
    auto it = Table().find(nAlarmType);
    return it == Table().end() ? std::string() : it->second.strName;
}

void ClearAlarmTypeInfo()
{
    Table().clear();
}

}  // namespace GXM
