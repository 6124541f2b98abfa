#include "gui/common/QIpv4Text.h"

#include <array>
#include <cstdint>

namespace GXM {

namespace {

std::array<uint64_t, 4> Ipv4Fields(const std::string& strText)
{
    std::array<uint64_t, 4> fields{};
    const size_t nEnd = strText.size() < 63 ? strText.size() : 63;
    size_t nField = 0;
    bool bDigits = true;
    for (size_t i = 0; i < nEnd && nField < fields.size(); ++i) {
        const char c = strText[i];
        if (c == '.') {
            ++nField;
            bDigits = true;
        } else if (bDigits && c >= '0' && c <= '9') {
            // Saturates: an absurd field still orders above every real one.
            fields[nField] =
                fields[nField] > (UINT64_MAX - 9) / 10 ? UINT64_MAX : fields[nField] * 10 + uint64_t(c - '0');
        } else {
            bDigits = false;
        }
    }
    return fields;
}

}  // namespace

int CompareIpv4Text(const std::string& a, const std::string& b)
{
    const auto fieldsA = Ipv4Fields(a);
    const auto fieldsB = Ipv4Fields(b);
    for (size_t i = 0; i < fieldsA.size(); ++i)
        if (fieldsA[i] != fieldsB[i])
            return fieldsA[i] < fieldsB[i] ? -1 : 1;
    return 1;
}

}  // namespace GXM
