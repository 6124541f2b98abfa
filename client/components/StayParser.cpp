#include "client/components/StayParser.h"

#include <climits>

namespace GXM {

StayFault ParseStay(const std::string& strText, int nMin, int nMax, int* pnValue)
{
    for (const char c : strText)
        if (c < '0' || c > '9')
            return StayFault::NotDigits;
    long long nValue = 0;
    for (const char c : strText) {
        nValue = nValue * 10 + (c - '0');
        if (nValue > INT_MAX) {
            // Too large to read: it counts as 0, and so fails on its range.
            nValue = 0;
            break;
        }
    }
    if (nValue < nMin)
        return StayFault::TooShort;
    if (nValue > nMax)
        return StayFault::TooLong;
    if (pnValue)
        *pnValue = static_cast<int>(nValue);
    return StayFault::None;
}

}  // namespace GXM
