#pragma once

#include <QString>

namespace GXM {

// One module number of the shell: its class, the object name of its tab
// button, the display name used in the start-up texts and where the start-up
// loader puts it (modules that do not load at start have position 0).
struct ModuleEntry {
    int nNumber;
    const char* pszClass;
    const char* pszTabObjectName;  // empty for modules whose tab the tool bar never names
    const char* pszDisplayName;    // untranslated, context "QKVAClientApp"
    bool bAtStart;
    float fPosition;
};

// The 25 module numbers, 1 to 25 in order.
class QModuleTable {
public:
    static constexpr int kCount = 25;
    // The start-up's steps in all, the base of the shown percentages.
    static constexpr int kSteps = 26;
    // The position of the business initialisation, before module 1.
    static constexpr float kBusinessPosition = 4.0f;

    // The entry of a number from 1 to 25, or null.
    static const ModuleEntry* ByNumber(int nNumber);
    // The entry of a module class ("GXM::QEmapCtrl"), or null.
    static const ModuleEntry* ByClass(const QString& strClass);
    // A position as the shown percentage: times 100 over 26, truncated.
    static int Percent(float fPosition);
};

}  // namespace GXM
