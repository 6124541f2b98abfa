/*
 * Collects device ids by a depth-first walk of the department tree, each department's own devices
 * before those of its children. One set of seen ids serves the whole walk, so a device found under
 * two departments keeps its first place.
 */
#include "gui/common/OrgDevices.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"

#include <set>

namespace GXM {

namespace {

// Departments nest at most this deep; deeper ones are not walked.
constexpr int kMaxDepth = 64;

void Walk(IDeviceInfoComponent* pInfo, const std::string& strCode, int nDepth, std::set<std::string>& seen,
          std::vector<std::string>& out)
{
    // The root has depth 0. The limit also ends a loop such as A to B to A, which the check
    // against a department's own code does not catch.
    if (nDepth > kMaxDepth)
        return;
    const int nDevices = pInfo->GetDepMemberCount(strCode.c_str(), 1);
    for (int i = 0; i < nDevices; ++i) {
        std::string strDevice;
        if (pInfo->GetDepMemberCode(strCode.c_str(), i, 0, strDevice) == 0 && !strDevice.empty() &&
            seen.insert(strDevice).second)
            out.push_back(strDevice);
    }
    const int nDeps = pInfo->GetDepMemberCount(strCode.c_str(), 0);
    for (int i = 0; i < nDeps; ++i) {
        DepInfo child;
        if (pInfo->GetChildDepInfo(strCode.c_str(), i, child) == 0 && child.m_strCoding != strCode)
            Walk(pInfo, child.m_strCoding, nDepth + 1, seen, out);
    }
}

}  // namespace

std::vector<std::string> OrgDeviceIds(IDeviceInfoComponent* pInfo)
{
    std::vector<std::string> out;
    DepInfo root;
    if (!pInfo || pInfo->GetRootDepInfo(root) != 0)
        return out;
    std::set<std::string> seen;
    Walk(pInfo, root.m_strCoding, 0, seen, out);
    return out;
}

}  // namespace GXM
