#pragma once

#include "client/components/PtzRecords.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace GXM {

// Preset and cruise names: what the edit dialogs refuse, and the records'
// fixed name fields.
namespace PtzNames {

// A backslash, "%", a double quote, "&", "<", ">" or an apostrophe: the
// platform's lists and documents carry a name as it stands.
bool HasForbiddenChar(const QString& strName);

template <size_t N>
QString FromField(const char (&field)[N])
{
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

// The name's UTF-8 cut to the field on a character boundary, NUL-ended.
template <size_t N>
void ToField(char (&field)[N], const QString& strName)
{
    const QByteArray name = strName.toUtf8();
    int nLength = qMin(name.size(), int(N) - 1);
    while (nLength > 0 && nLength < name.size() && (uint8_t(name[nLength]) & 0xC0) == 0x80)
        --nLength;
    memset(field, 0, N);
    memcpy(field, name.constData(), size_t(nLength));
}

}  // namespace PtzNames
}  // namespace GXM
