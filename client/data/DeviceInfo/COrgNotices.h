#pragma once

#include <functional>
#include <string>

#include "DGP/DGroupParser.h"
#include "client/data/DeviceInfo/CDeviceStatus.h"
#include "client/data/DeviceInfo/CDeviceStatusCache.h"
#include "client/data/DeviceInfo/IInitCallback.h"

namespace GXM {

// The copy of an organisation-change notice, with what the callback thread
// collected of deleted devices before the SDK dropped them.
struct OrgChangeNotice {
    int32_t m_nChangeKind = 0;
    std::string m_strText;  // comma-separated items
    bool m_bFlag = false;
    std::string m_strDeviceNames;  // comma-separated
    std::string m_strChannelIds;   // comma-separated
};

// The organisation answer and change notices of the device information
// component's worker, and the zone and door queries of devices coming online.
class COrgNotices {
public:
    using Query = std::function<int(const std::string& devId)>;

    COrgNotices(CDeviceStatusCache& cache, CDeviceStatus& status) : m_cache(cache), m_status(status) {}

    void SetInitCallback(IInitCallback* callback) { m_pInit = callback; }
    // Where the organisation answer finds the group parser (the General facade's).
    void SetParserSource(std::function<DGP::DGroupParser*()> source) { m_parserSource = std::move(source); }
    // The Pec facade's zone (556) and door (557) queries.
    void SetQueries(Query zones, Query doors)
    {
        m_zoneQuery = std::move(zones);
        m_doorQuery = std::move(doors);
    }
    DGP::DGroupParser* GroupParser() const { return m_pParser; }
    bool IsOrgLoaded() const { return m_bOrgLoaded; }
    // GetOrgFromSvr clears the flag before asking.
    void ResetOrgLoaded() { m_bOrgLoaded = false; }

    // The organisation answer: result and message kind (1 response).
    void OnGetGroupXmlResult(int result, int kind);
    void OnOrgChange(const OrgChangeNotice& notice);
    int OnDeviceOnlined(const std::string& devId);

    // On the callback thread, before the deletion is applied: the names and
    // channel ids of the devices a deletion notice lists. DeviceInfoResult::kMissing without parser.
    static int CollectDeletedDevices(DGP::DGroupParser* parser, OrgChangeNotice& notice);

private:
    void OnDeviceChange(const OrgChangeNotice& notice);

    CDeviceStatusCache& m_cache;
    CDeviceStatus& m_status;
    IInitCallback* m_pInit = nullptr;
    std::function<DGP::DGroupParser*()> m_parserSource;
    Query m_zoneQuery;
    Query m_doorQuery;
    DGP::DGroupParser* m_pParser = nullptr;
    bool m_bOrgLoaded = false;
};

}  // namespace GXM
