#pragma once

#include <QString>

namespace GXM {

// What the application shell asks of every top-level module window.
class IModuleComponent {
public:
    IModuleComponent() = default;
    virtual ~IModuleComponent() = default;

    virtual int Release() = 0;
    // The central management server was lost / is back.
    virtual int Disable() = 0;
    virtual int Enable() = 0;
    virtual int OnGrantChange() = 0;
    // pszId: device or channel id, UTF-8.
    virtual int OnDeviceChange(const char* pszId, int nValue) = 0;
    virtual int OnStatusChange(const char* pszId, int nValue1, int nValue2) = 0;
    // A department change: its kind and department code. A module without a
    // use for the kind takes the code as text.
    virtual int OnGroupChange(int /*nType*/, const QString& strText) { return HandleText(strText); }
    virtual int HandleText(const QString& strText) = 0;
};

}  // namespace GXM
