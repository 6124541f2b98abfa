#include "cfl/client/CFLCUModifyPathPlan.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "wbl/str/DStr.h"

namespace {

using Plan = CFLCUModifyPathPlanRequest;

#define POINT_FIELD(key, point, member)                                                               \
    CFLUrlField                                                                                       \
    {                                                                                                 \
        key, cfl_url_detail::TypeOf<decltype(CFLPathPoint::member)>::kType, 0u,                       \
            static_cast<uint32_t>(sizeof(CFLPathPoint::member)),                                      \
            [](void* object) -> void* { return &static_cast<Plan*>(object)->point.member; }, nullptr, \
            nullptr                                                                                   \
    }
#define POINT_GROUP(prefix, point)                                                          \
    POINT_FIELD(prefix "Logi", point, m_nLogi), POINT_FIELD(prefix "Lati", point, m_nLati), \
        POINT_FIELD(prefix "Longitude", point, m_dLongitude),                               \
        POINT_FIELD(prefix "Latitude", point, m_dLatitude)

#define PLAN_HEAD_FIELDS                                                                                 \
    CFL_URL_FIELD(Plan, "id", m_szId), CFL_URL_FIELD(Plan, "phoneNum", m_szPhoneNum),                    \
        CFL_URL_FIELD(Plan, "msgTime", m_nMsgTime), CFL_URL_FIELD(Plan, "msgType", m_szMsgType),         \
        CFL_URL_FIELD(Plan, "smsContext", m_szSmsContext), POINT_GROUP("st", m_start),                   \
        CFL_URL_FIELD(Plan, "flag", m_nFlag), CFL_URL_FIELD(Plan, "navigationType", m_szNavigationType), \
        CFL_URL_FIELD(Plan, "address", m_szAddress),                                                     \
        CFL_URL_FIELD(Plan, "navigationMode", m_szNavigationMode)

const CFLUrlField kWriteFields[] = {
    PLAN_HEAD_FIELDS,
    POINT_GROUP("pass", m_pass[0]),
    POINT_GROUP("pass", m_pass[1]),
    POINT_GROUP("pass", m_pass[2]),
    POINT_GROUP("pass", m_pass[3]),
    POINT_GROUP("pass", m_pass[4]),
    POINT_GROUP("nopass", m_noPass[0]),
    POINT_GROUP("nopass", m_noPass[1]),
    POINT_GROUP("nopass", m_noPass[2]),
    POINT_GROUP("nopass", m_noPass[3]),
    POINT_GROUP("nopass", m_noPass[4]),
};

// The repeated point keys are read by the cursors below.
const CFLUrlField kReadFields[] = {
    PLAN_HEAD_FIELDS,
};

#undef PLAN_HEAD_FIELDS
#undef POINT_GROUP
#undef POINT_FIELD

const CFLUrlForm kWriteForm = CFLMakeUrlForm(kWriteFields, 4224, 4224);
const CFLUrlForm kReadForm = CFLMakeUrlForm(kReadFields, 4224, 4224);

struct Cursors {
    Plan* plan;
    int pass = 0;
    int noPass = 0;
};

bool Is(const char* key, size_t length, const char* prefix, const char* member)
{
    size_t p = strlen(prefix);
    size_t m = strlen(member);
    return length == p + m && memcmp(key, prefix, p) == 0 && memcmp(key + p, member, m) == 0;
}

void ReadPoint(void* context, const char* key, size_t keyLength, const char* value, size_t valueLength)
{
    Cursors* cursors = static_cast<Cursors*>(context);
    struct Kind {
        const char* prefix;
        CFLPathPoint* points;
        int* cursor;
    } kinds[] = {
        {"pass", cursors->plan->m_pass, &cursors->pass},
        {"nopass", cursors->plan->m_noPass, &cursors->noPass},
    };
    std::string number(value, valueLength);
    for (const Kind& kind : kinds) {
        // Groups beyond the fifth find no point left.
        if (*kind.cursor >= Plan::kPoints) {
            if (Is(key, keyLength, kind.prefix, "Logi") || Is(key, keyLength, kind.prefix, "Lati") ||
                Is(key, keyLength, kind.prefix, "Longitude") || Is(key, keyLength, kind.prefix, "Latitude"))
                return;
            continue;
        }
        CFLPathPoint& point = kind.points[*kind.cursor];
        if (Is(key, keyLength, kind.prefix, "Logi")) {
            point.m_nLogi = static_cast<int8_t>(static_cast<uint8_t>(wbl::DStr::atoul(number.c_str())));
            return;
        }
        if (Is(key, keyLength, kind.prefix, "Lati")) {
            point.m_nLati = static_cast<int8_t>(static_cast<uint8_t>(wbl::DStr::atoul(number.c_str())));
            return;
        }
        if (Is(key, keyLength, kind.prefix, "Longitude")) {
            point.m_dLongitude = strtod(number.c_str(), nullptr);
            return;
        }
        if (Is(key, keyLength, kind.prefix, "Latitude")) {
            point.m_dLatitude = strtod(number.c_str(), nullptr);
            ++*kind.cursor;
            return;
        }
    }
}

}  // namespace

int32_t CFLCUModifyPathPlanRequest::Encode()
{
    return EncodeUrlForm(kWriteForm, this);
}

int32_t CFLCUModifyPathPlanRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeUrlForm(kReadForm, this, bytes, length);
    if (result < 0)
        return result;
    Cursors cursors{this};
    CFLForEachPair(m_body, static_cast<size_t>(m_nBodyLength), kReadForm.decodeBuffer, ReadPoint, &cursors);
    return result;
}

const CFLPacketDescriptor CFLCUModifyPathPlanDescriptor =
    CFLDescribe<CFLCUModifyPathPlanRequest, CFLCUModifyPathPlanResponse>();
