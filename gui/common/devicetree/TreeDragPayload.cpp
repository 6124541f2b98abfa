/*
 * Writes and reads the text of a tree drag. Parsing is strict and sets the outputs only when both
 * numbers are good; whether they name living objects is left to the caller.
 */
#include "gui/common/devicetree/TreeDragPayload.h"

#include <QMimeData>

#include <limits>

namespace GXM {

namespace TreeDragPayload {

namespace {

bool ParseNumber(const QByteArray& text, quintptr& nValue)
{
    if (text.isEmpty())
        return false;
    // Digits only, since toULongLong alone would also take a sign or leading blanks such as "+5".
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    bool bOk = false;
    const qulonglong n = text.toULongLong(&bOk, 10);
    // The range test matters where pointers have 32 bits: 4294967296 converts well but does not
    // fit.
    if (!bOk || n > qulonglong(std::numeric_limits<quintptr>::max()))
        return false;
    nValue = quintptr(n);
    return true;
}

}  // namespace

QByteArray Build(quintptr nWnd, quintptr nItem)
{
    return QByteArray::number(qulonglong(nWnd)) + ',' + QByteArray::number(qulonglong(nItem));
}

bool Parse(const QByteArray& payload, quintptr& nWnd, quintptr& nItem)
{
    const int nComma = payload.indexOf(',');
    // Exactly one comma: "12,34" passes, "12" and "1,2,3" do not.
    if (nComma < 0 || payload.indexOf(',', nComma + 1) >= 0)
        return false;
    quintptr nFirst = 0;
    quintptr nSecond = 0;
    if (!ParseNumber(payload.left(nComma), nFirst) || !ParseNumber(payload.mid(nComma + 1), nSecond))
        return false;
    nWnd = nFirst;
    nItem = nSecond;
    return true;
}

bool FromMime(const QMimeData* pMime, quintptr& nWnd, quintptr& nItem)
{
    if (!pMime || !pMime->hasFormat(QLatin1String(kMimeFormat)))
        return false;
    return Parse(pMime->data(QLatin1String(kMimeFormat)), nWnd, nItem);
}

}  // namespace TreeDragPayload

}  // namespace GXM
