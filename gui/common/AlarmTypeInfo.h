#pragma once

#include <map>
#include <string>

namespace GXM {

// One alarm type of the shipped list: number, display name, its file.
struct AlarmTypeInfoEntry {
    int nTypeId = 0;
    std::string strName;
    std::string strFile;
};

// 0 every Type read; 1 unreadable file; 2 no root "AlarmTypeInfo"; 4 a Type without one of its attributes.
int LoadAlarmTypeInfoFile(const std::string& strPath);
// Loads the language's file (1 Chinese, 2 English) while the table is empty, then copies it into mapOut.
void GetAlarmTypeInfo(std::map<int, AlarmTypeInfoEntry>& mapOut, int nLanguage);
std::string GetAlarmTypeName(int nAlarmType);
// Empties the process-wide table.
void ClearAlarmTypeInfo();

}  // namespace GXM
