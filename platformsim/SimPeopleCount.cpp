/*
 * Makes up people counts by hashing device, channel and time, and serves them through three
 * handlers on a ServerRoleSim. The start handler computes a query's rows at once and keeps them
 * under a new session number; the page handler copies slices of them into a response body; the
 * stop handler erases them. The handlers share one State, whose mutex guards the session map and
 * the counter. A client has to start first and then name the session number it was given.
 */
#include "platformsim/SimPeopleCount.h"

#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "platformsim/ServerRoleSim.h"

namespace platformsim {

namespace {

// A day of minutes at most a page walk the server keeps for one query.
constexpr size_t kMaxRows = 60000;

// The first second of the period after the one holding t, in local time.
time_t NextPeriod(time_t t, uint32_t granularity)
{
    struct tm parts {};
    localtime_r(&t, &parts);
    // Minus one makes mktime work out whether daylight saving applies at the new time; the flag
    // taken from t may not hold a day or a month later.
    parts.tm_isdst = -1;
    switch (granularity) {
        case 0:
            parts.tm_sec = 0;
            parts.tm_min += 1;
            break;
        case 1:
            parts.tm_sec = 0;
            parts.tm_min = 0;
            parts.tm_hour += 1;
            break;
        case 2:
            parts.tm_sec = parts.tm_min = parts.tm_hour = 0;
            parts.tm_mday += 1;
            break;
        case 4:
            parts.tm_sec = parts.tm_min = parts.tm_hour = 0;
            parts.tm_mday = 1;
            parts.tm_mon += 1;
            break;
        // DemoPeopleCounts lets only 6, the year, come this far; a new granularity needs its own
        // case here, or it would step by years.
        default:
            parts.tm_sec = parts.tm_min = parts.tm_hour = 0;
            parts.tm_mday = 1;
            parts.tm_mon = 0;
            parts.tm_year += 1;
            break;
    }
    // mktime also carries fields that ran over: minute 60 becomes the next hour and month 12 the
    // next January. It gives -1 on failure, which the caller catches as a time that did not
    // advance.
    return mktime(&parts);
}

// An FNV-1a hash, so a device gets the same seed on every run, which std::hash does not promise.
// The bytes are taken as unsigned, which keeps the result equal where char is signed.
uint32_t Seed(const std::string& device)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : device)
        h = (h ^ c) * 16777619u;
    return h;
}

// Spreads neighbouring periods over unrelated counts.
uint32_t Mix(uint32_t x)
{
    // Each step can be undone, as the multipliers are odd, so two different inputs never give the
    // same result.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

struct Session {
    std::string device;
    std::vector<PeopleCountRow> rows;
};

struct State {
    std::mutex mutex;
    std::map<uint32_t, Session> sessions;
    // Guarded by mutex, like the map.
    uint32_t next = 1;
};

// Reads a fixed-size field up to its terminator, or up to size when the field is full and has
// none.
std::string Text(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

}  // namespace

// Steps from start through the calendar periods. The first row begins at start itself and the last
// one runs to its period's end, even past the asked end: by the hour, 10:20 to 11:30 gives
// 10:20:00-10:59:59 and 11:00:00-11:59:59, unless a row is missing.
std::vector<PeopleCountRow> DemoPeopleCounts(const std::string& device, uint32_t channel, uint32_t start,
                                             uint32_t end, uint32_t granularity)
{
    std::vector<PeopleCountRow> rows;
    if (start > end ||
        (granularity != 0 && granularity != 1 && granularity != 2 && granularity != 4 && granularity != 6))
        return rows;
    // Busier periods count more people: a minute a few, a year many thousands.
    static const std::map<uint32_t, int32_t> kScale = {{0, 1}, {1, 25}, {2, 400}, {4, 12000}, {6, 150000}};
    // at() throws for a key it lacks, so this table and the check above have to list the same
    // granularities.
    const int32_t scale = kScale.at(granularity);
    const uint32_t seed = Seed(device) + channel * 7919u;
    time_t from = static_cast<time_t>(start);
    // Compared in 64 bits, because the time may step past the 32-bit range when end lies near its
    // top. The row limit counts kept rows, not missing periods.
    while (static_cast<uint64_t>(from) <= end && rows.size() < kMaxRows) {
        const time_t next = NextPeriod(from, granularity);
        // Ends the walk when the time fails to advance, which would otherwise repeat the same
        // period.
        if (next <= from)
            break;
        // Only the minute of the row's start counts here, so queries that begin at different
        // seconds of one minute get the same figures.
        const uint32_t mix = Mix(static_cast<uint32_t>(from / 60) ^ seed);
        const bool missing = channel == 1 && (mix >> 7) % 9 == 4;
        if (!missing) {
            PeopleCountRow row;
            row.start = static_cast<uint32_t>(from);
            row.end = static_cast<uint32_t>(next - 1);
            // The factor runs from 2 to 41 and at most twice the scale is taken off for out, so
            // out never falls below 0. By the hour, a factor of 10 gives 250 in; a remainder of 3
            // takes off 3 * 25 / 2 = 37, leaving 213 out.
            row.in = static_cast<int32_t>((mix >> 3) % 40 + 2) * scale;
            row.out = row.in - static_cast<int32_t>((mix >> 11) % 5) * scale / 2;
            row.rule = channel == 0 ? "door" : "line";
            rows.push_back(row);
        }
        from = next;
    }
    return rows;
}

void InstallPeopleCounting(ServerRoleSim& dms)
{
    // Each handler holds a copy of this pointer, so the sessions live as long as any of the
    // handlers does.
    auto state = std::make_shared<State>();
    dms.SetHandler(
        CFLCUStartQueryPersonCountRequest::kOperation, [state](CFLMessage* request) -> CFLMessageResponse* {
            auto* query = dynamic_cast<CFLCUStartQueryPersonCountRequest*>(request);
            // A request of another type leaves the device empty, and the next check then returns
            // before query is used.
            const std::string device = query ? Text(query->m_szId, sizeof query->m_szId) : std::string();
            if (device.empty() || query->m_nStartTime > query->m_nEndTime)
                return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
            // Checked here as well, because DemoPeopleCounts answers a bad granularity with an
            // empty list, which would look like a query without rows.
            const uint32_t g = query->m_nGranularity;
            if (g != 0 && g != 1 && g != 2 && g != 4 && g != 6)
                return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
            Session session;
            session.device = device;
            session.rows =
                DemoPeopleCounts(device, query->m_nChannelNo, query->m_nStartTime, query->m_nEndTime, g);
            CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
            auto* reply = dynamic_cast<CFLCUStartQueryPersonCountResponse*>(answer);
            if (!reply)
                return answer;
            std::lock_guard<std::mutex> guard(state->mutex);
            reply->m_nQuerySession = state->next++;
            // The count has to be taken before the session is moved into the map.
            reply->m_nCount = static_cast<uint32_t>(session.rows.size());
            state->sessions[reply->m_nQuerySession] = std::move(session);
            return answer;
        });
    dms.SetBodyHandler(CFLCUQueryPersonCountRequest::kOperation,
                       [state](CFLMessage* request, std::string& body) -> CFLMessageResponse* {
                           auto* page = dynamic_cast<CFLCUQueryPersonCountRequest*>(request);
                           if (!page)
                               return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
                           CFLCUQueryPersonCountResponse rows;
                           {
                               // Held while the rows are copied, since a stop on another thread
                               // could erase the session that kept refers to.
                               std::lock_guard<std::mutex> guard(state->mutex);
                               auto it = state->sessions.find(page->m_nQuerySession);
                               if (it == state->sessions.end() ||
                                   it->second.device != Text(page->m_szId, sizeof page->m_szId))
                                   return CFLMessage::CreateResponseFor(request, 404, "Not Found");
                               const std::vector<PeopleCountRow>& kept = it->second.rows;
                               // m_nBeginNum is an index from 0. With 120 rows, a begin of 100 and
                               // a count of 50 give the last 20; a begin past the end gives an
                               // empty page, still with 200.
                               for (size_t i = page->m_nBeginNum;
                                    i < kept.size() && rows.m_records.size() < page->m_nCount; ++i) {
                                   CFLPersonRecord record;
                                   record.m_nChannel = 0;
                                   strncpy(record.m_szRuleName, kept[i].rule.c_str(),
                                           sizeof record.m_szRuleName - 1);
                                   record.m_nStartTime = kept[i].start;
                                   record.m_nEndTime = kept[i].end;
                                   record.m_nEnteredSubTotal = kept[i].in;
                                   record.m_nExitedSubtotal = kept[i].out;
                                   record.m_nAvgInside = (kept[i].in - kept[i].out) / 2;
                                   record.m_nMaxInside = kept[i].in - kept[i].out;
                                   rows.m_records.push_back(record);
                               }
                           }
                           // The body is built from the copied records, so the mutex is free by
                           // now.
                           if (rows.BuildBody() != 0)
                               return CFLMessage::CreateResponseFor(request, 500, "Internal Server Error");
                           body.assign(rows.GetBody(), static_cast<size_t>(rows.GetBodyLen()));
                           return CFLMessage::CreateResponseFor(request, 200, "OK");
                       });
    dms.SetHandler(CFLCUStopQueryPersonCountRequest::kOperation,
                   [state](CFLMessage* request) -> CFLMessageResponse* {
                       auto* stop = dynamic_cast<CFLCUStopQueryPersonCountRequest*>(request);
                       if (!stop)
                           return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
                       std::lock_guard<std::mutex> guard(state->mutex);
                       // erase gives the number of sessions removed, 1 or 0, so a second stop of
                       // the same session gets 404.
                       return CFLMessage::CreateResponseFor(
                           request, state->sessions.erase(stop->m_nQuerySession) ? 200 : 404, "OK");
                   });
}

}  // namespace platformsim
