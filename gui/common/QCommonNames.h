#pragma once

namespace GXM {

// One row of a fixed name table: a number and its translation key (context "QObject").
struct NameRow {
    int nCode;
    const char* pszKey;
};

extern const NameRow kAlarmNameRows[];
extern const int kAlarmNameRowCount;
extern const NameRow kErrorNameRows[];
extern const int kErrorNameRowCount;

}  // namespace GXM
