#include "client/data/ToolKit/XMLWinding.h"

#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdkToolKit {

namespace {

int ReadRecords(wbl::pugi::xml_document& doc, std::list<WindingRecord>& records)
{
    wbl::pugi::xml_node root = doc.child("WindingInfo");
    if (!root)
        return 2;
    for (wbl::pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        WindingRecord r;
        wbl::DStr::strcpy_x(r.m_szChnlId, sizeof r.m_szChnlId, child.attribute("ChnlId").value());
        r.m_nDriveWayId = wbl::DStr::atoi(child.attribute("DriveWayId").value());
        r.m_nWindingId = wbl::DStr::atoi(child.attribute("WindingId").value());
        wbl::DStr::strcpy_x(r.m_szAlarmTime, sizeof r.m_szAlarmTime, child.attribute("AlarmTime").value());
        r.m_nStatus = wbl::DStr::atoi(child.attribute("Status").value());
        records.push_back(r);
    }
    return 0;
}

}  // namespace

int XMLWinding::LoadWindingFile(const char* path)
{
    wbl::pugi::xml_document doc;
    if (!path || !doc.load_file(path))
        return 8;
    return ReadRecords(doc, m_records);
}

int XMLWinding::LoadWindingBuffer(char* buffer, size_t length)
{
    m_records.clear();
    wbl::pugi::xml_document doc;
    if (!buffer || !doc.load_buffer_inplace(buffer, length))
        return 3;
    return ReadRecords(doc, m_records);
}

}  // namespace RWSdkToolKit
