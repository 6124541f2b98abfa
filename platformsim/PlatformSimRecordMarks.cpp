// The simulator's record tags and record locks, kept per recording (channel and
// time) for as long as it runs, so a new log-in finds what an operator made:
// the tag query and tag operation, and the JSON lock query and lock operation.
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "wbl/doc/Json.h"

namespace platformsim {

namespace {

// Sent as the status of a tag query that matches nothing; the lock query answers an empty list
// instead.
const int kNoRecordStatus = 531;

// One lock on one channel's recording. The times stay as the text the client sent, in the form
// 2024-05-01 08:00:00, where comparing zero-padded strings gives the order in time.
struct StoredLock {
    std::string dbId;
    std::string channel;
    int source = 0;
    std::string begin;
    std::string end;
    std::string operatorTime;
    uint32_t ownerId = 0;
    std::string ownerIp;
    std::string reason;
    std::string ownerName;
};

// The store behind all four handlers, which share it through a shared_ptr, so it lives as long as
// one of them does. The mutex guards the lists and both counters.
struct RecordMarks {
    std::mutex mutex;
    std::vector<CFLRecordTag> tags;
    std::vector<StoredLock> locks;
    // Raised before use, so the first tag gets id 1001, while the first lock gets id 1.
    int32_t nextTagId = 1000;
    int nextLockId = 1;
};

// Takes an id with something before its last dollar sign and nothing but digits after it:
// L100000$1$0$3 passes, while $3, cam$ and cam$1a do not.
bool IsChannelId(const std::string& id)
{
    const size_t dollar = id.rfind('$');
    if (dollar == std::string::npos || dollar == 0 || dollar + 1 == id.size())
        return false;
    for (size_t i = dollar + 1; i < id.size(); ++i)
        if (id[i] < '0' || id[i] > '9')
            return false;
    return true;
}

// The length must be 19 and exactly six numbers must be read. The extra %c would raise the result
// to 7 if text were left over, so a trailing character is refused. Each field has its own range,
// with days up to 31 in any month.
bool IsLockTime(const std::string& text)
{
    int y, mo, d, h, mi, s;
    char tail;
    return text.size() == 19 &&
           sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) == 6 &&
           mo >= 1 && mo <= 12 && d >= 1 && d <= 31 && h < 24 && mi < 60 && s < 60;
}

// Text the tag answer's XML cannot carry as it is.
bool HasMarkup(const char* text)
{
    return strpbrk(text, "<>&\"'") != nullptr;
}

// Gives a stored lock the key names the lock query answers with, DBId among them, which a client
// can send back to remove that very lock.
wbl::Json::Value LockJson(const StoredLock& lock)
{
    wbl::Json::Value o(wbl::Json::objectValue);
    o["ChannelId"] = lock.channel;
    o["RecordSource"] = lock.source;
    o["BeginTime"] = lock.begin;
    o["EndTime"] = lock.end;
    o["OperatorTime"] = lock.operatorTime;
    o["OwnerId"] = lock.ownerId;
    o["OwnerIp"] = lock.ownerIp;
    o["Reason"] = lock.reason;
    o["DBId"] = lock.dbId;
    o["OwnerName"] = lock.ownerName;
    return o;
}

}  // namespace

// Registers the tag query, tag operation, lock query and lock operation on one fresh store, so
// what one handler adds the others find. The handlers keep a plain pointer to the simulator, which
// must therefore outlive them. Calling this again starts from an empty store.
void InstallRecordMarks(PlatformSim& sim, const std::shared_ptr<GroupState>&)
{
    PlatformSim* s = &sim;
    auto marks = std::make_shared<RecordMarks>();

    sim.SetHandler(
        CFLCUQueryRecordTagRequest::kOperation,
        [s, marks](Connection& connection, CFLMessage* request, Received& seen) -> CFLMessageResponse* {
            auto* ask = dynamic_cast<CFLCUQueryRecordTagRequest*>(request);
            if (!ask) {
                s->Fail("queryRecordTag: not decoded");
                return CFLMessage::CreateResponseFor(request, PlatformSim::STATUS_BAD_REQUEST, "Bad Request");
            }
            // The fields are noted before any check, so a refused or odd request can still be
            // inspected.
            seen.fields["cameraid"] = ask->m_szCameraId;
            seen.fields["begintime"] = std::to_string(ask->m_nBeginTime);
            seen.fields["endtime"] = std::to_string(ask->m_nEndTime);
            seen.fields["source"] = std::to_string(ask->m_nSource);
            seen.fields["owner"] = std::to_string(ask->m_nOwner);
            seen.fields["subject"] = ask->m_szSubject;
            // Such a request is reported but still searched; no tag time can satisfy both bounds,
            // so the stored tags yield nothing.
            if (ask->m_nBeginTime > ask->m_nEndTime)
                s->Fail("queryRecordTag: begintime after endtime");
            if (ask->m_nSource > 3)
                s->Fail("queryRecordTag: source " + std::to_string(ask->m_nSource));
            // A body a test set stands for the whole store.
            const std::string preset = s->RecordTagBody();
            // A preset body skips the search, and with it the no-record status.
            if (!preset.empty()) {
                connection.m_strBody = preset;
                return CFLMessage::CreateResponseFor(request, 200, "OK");
            }
            CFLCUQueryRecordTagResponse list;
            {
                std::lock_guard<std::mutex> guard(marks->mutex);
                // The camera must match exactly and both time bounds are inclusive, so a tag at
                // 1000 is found by a search from 1000 to 1000. The subject matches as a
                // case-sensitive part of the tag's own, and an empty one matches every tag.
                for (const CFLRecordTag& tag : marks->tags)
                    if (strcmp(tag.cameraId, ask->m_szCameraId) == 0 &&
                        uint64_t(tag.tagtime) >= ask->m_nBeginTime &&
                        uint64_t(tag.tagtime) <= ask->m_nEndTime &&
                        (ask->m_szSubject[0] == '\0' || strstr(tag.subject, ask->m_szSubject) != nullptr))
                        list.m_list.push_back(tag);
            }
            // The platform's database answers a search that finds nothing with its no-record status.
            if (list.m_list.empty())
                return CFLMessage::CreateResponseFor(request, kNoRecordStatus, "No Record");
            // A result of 0 means the XML was built. The body is copied into the connection
            // because the list is local to this handler.
            if (list.BuildRecordTagXml() == 0 && list.GetBody())
                connection.m_strBody.assign(list.GetBody(), size_t(list.GetBodyLen()));
            return CFLMessage::CreateResponseFor(request, 200, "OK");
        });

    sim.SetHandler(
        CFLCUOperateRecordTagRequest::kOperation,
        [s, marks](Connection&, CFLMessage* request, Received& seen) -> CFLMessageResponse* {
            auto* ask = dynamic_cast<CFLCUOperateRecordTagRequest*>(request);
            if (!ask) {
                s->Fail("operateRecordTag: not decoded");
                return CFLMessage::CreateResponseFor(request, PlatformSim::STATUS_BAD_REQUEST, "Bad Request");
            }
            seen.fields["operationType"] = std::to_string(ask->m_nOperationType);
            seen.fields["id"] = std::to_string(ask->m_nId);
            seen.fields["cameraid"] = ask->m_szCameraId;
            seen.fields["source"] = std::to_string(ask->m_nSource);
            seen.fields["time"] = std::to_string(ask->m_nTime);
            seen.fields["subject"] = ask->m_szSubject;
            seen.fields["content"] = ask->m_szContent;
            seen.fields["owner"] = std::to_string(ask->m_nOwner);
            seen.fields["endtime"] = std::to_string(ask->m_nEndTime);
            seen.fields["ownerTime"] = std::to_string(ask->m_nOwnerTime);
            seen.fields["url"] = ask->m_szUrl;
            if (ask->m_nSource > 2)
                s->Fail("operateRecordTag: source " + std::to_string(ask->m_nSource));
            // Held to the end of the handler: found points into the tag vector, and an insertion
            // or removal by another request in between would leave it dangling.
            std::lock_guard<std::mutex> guard(marks->mutex);
            // Stays at end() when no tag has the id, which the edit and delete cases below must
            // test before using it. Adding a tag does not look at it.
            auto found = marks->tags.end();
            for (auto it = marks->tags.begin(); it != marks->tags.end(); ++it)
                if (uint32_t(it->tagid) == ask->m_nId)
                    found = it;
            // Set as the last step of a case that succeeded, so a break out of a failed check ends
            // in the bad request answer.
            bool ok = false;
            switch (ask->m_nOperationType) {
                case 1: {
                    // The platform keeps only what its own answers can carry.
                    if (!IsChannelId(ask->m_szCameraId) || !ask->m_szSubject[0] ||
                        HasMarkup(ask->m_szSubject) || HasMarkup(ask->m_szContent))
                        break;
                    CFLRecordTag tag;
                    tag.tagid = ++marks->nextTagId;
                    // Here and below, snprintf cuts text that is longer than the tag's field and
                    // still ends it with a null.
                    snprintf(tag.cameraId, sizeof tag.cameraId, "%s", ask->m_szCameraId);
                    tag.source = int32_t(ask->m_nSource);
                    tag.tagtime = ask->m_nTime;
                    tag.endtime = ask->m_nEndTime;
                    snprintf(tag.subject, sizeof tag.subject, "%s", ask->m_szSubject);
                    snprintf(tag.content, sizeof tag.content, "%s", ask->m_szContent);
                    tag.ownerid = int32_t(ask->m_nOwner);
                    tag.ownertime = ask->m_nOwnerTime;
                    snprintf(tag.picURL, sizeof tag.picURL, "%s", ask->m_szUrl);
                    marks->tags.push_back(tag);
                    // The new id is written into the request because the answer below copies its
                    // id from there; without this the client would not learn which id to edit or
                    // delete.
                    ask->m_nId = uint32_t(tag.tagid);
                    ok = true;
                    break;
                }
                // An edit replaces the subject and content; the channel, times, owner and picture
                // stay as they were. Empty content is accepted, an empty subject is not.
                case 2:
                    if (found == marks->tags.end() || !ask->m_szSubject[0] || HasMarkup(ask->m_szSubject) ||
                        HasMarkup(ask->m_szContent))
                        break;
                    snprintf(found->subject, sizeof found->subject, "%s", ask->m_szSubject);
                    snprintf(found->content, sizeof found->content, "%s", ask->m_szContent);
                    ok = true;
                    break;
                // A deleted id does not come back, as the tag counter only goes up.
                case 3:
                    if (found == marks->tags.end())
                        break;
                    marks->tags.erase(found);
                    ok = true;
                    break;
                default:
                    s->Fail("operateRecordTag: operationType " + std::to_string(ask->m_nOperationType));
                    break;
            }
            if (!ok)
                return CFLMessage::CreateResponseFor(request, PlatformSim::STATUS_BAD_REQUEST, "Bad Request");
            CFLMessageResponse* answer = CFLMessage::CreateResponseFor(request, 200, "OK");
            if (auto* reply = dynamic_cast<CFLCUOperateRecordTagResponse*>(answer)) {
                reply->m_nId = ask->m_nId;
                reply->m_nOperationType = ask->m_nOperationType;
            }
            return answer;
        });

    // Lists the locks of one channel that touch a time span. A malformed channel or time is
    // reported through Fail, yet the search still runs and the result is 1, with whatever locks
    // matched.
    sim.SetJsonMethod(
        "record.queryLockInfo",
        [s, marks](Connection& connection, CFLMessage* request, Received& seen) -> CFLMessageResponse* {
            auto* ask = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
            const wbl::Json::Value& params = ask->m_jsonValue["params"];
            const std::string channel = params["ChannelId"].asString();
            const std::string begin = params["BeginTime"].asString();
            const std::string end = params["EndTime"].asString();
            seen.fields["ChannelId"] = channel;
            seen.fields["BeginTime"] = begin;
            seen.fields["EndTime"] = end;
            if (!IsChannelId(channel))
                s->Fail("record.queryLockInfo: ChannelId " + channel);
            if (!IsLockTime(begin) || !IsLockTime(end) || begin > end)
                s->Fail("record.queryLockInfo: times " + begin + " " + end);
            wbl::Json::Value answer(wbl::Json::objectValue);
            answer["result"] = 1;
            // Assigning an empty array first makes the key appear as a list even when no lock
            // matches. The reference points into answer, so locks appended below land in the
            // reply.
            wbl::Json::Value& list = answer["params"]["RecordLockList"] =
                wbl::Json::Value(wbl::Json::arrayValue);
            std::lock_guard<std::mutex> guard(marks->mutex);
            // A reason, when given, narrows the search to the locks whose reason holds it.
            const std::string reason = params["Reason"].asString();
            seen.fields["Reason"] = reason;
            // Two spans match when each begins no later than the other ends, bounds included: a
            // lock from 10:00:00 to 11:00:00 is found by a query from 11:00:00 to 12:00:00 on the
            // same day. A missing reason reads as empty text, which every reason contains.
            for (const StoredLock& lock : marks->locks)
                if (lock.channel == channel && lock.end >= begin && lock.begin <= end &&
                    lock.reason.find(reason) != std::string::npos)
                    list.append(LockJson(lock));
            return JsonReply(connection, request, answer);
        });

    // Works through ChannelList in order: type 1 adds a lock for each entry, type 2 removes one
    // lock for each entry, and type 3 removes all locks of the entry's channel. The first entry
    // that fails ends the loop and makes the result 0, while the entries handled before it keep
    // their effect.
    sim.SetJsonMethod(
        "record.lockOperation",
        [s, marks](Connection& connection, CFLMessage* request, Received& seen) -> CFLMessageResponse* {
            auto* ask = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
            const wbl::Json::Value& params = ask->m_jsonValue["params"];
            const wbl::Json::Value& channels = params["ChannelList"];
            const int type = params["OperatingType"].asInt();
            seen.fields["OperatingType"] = std::to_string(type);
            seen.fields["Reason"] = params["Reason"].asString();
            if (!channels.isArray() || channels.empty())
                s->Fail("record.lockOperation: no ChannelList");
            if (type < 1 || type > 3)
                s->Fail("record.lockOperation: OperatingType " + std::to_string(type));
            if (!IsLockTime(params["OperatorTime"].asString()))
                s->Fail("record.lockOperation: OperatorTime " + params["OperatorTime"].asString());
            // A missing or empty list starts as failed, so the loop is not entered and the result
            // is 0.
            bool ok = channels.isArray() && !channels.empty();
            // Held over the whole list, so a lock query running at the same time sees the store
            // before or after the operation, not halfway through it.
            std::lock_guard<std::mutex> guard(marks->mutex);
            for (wbl::Json::ArrayIndex i = 0; ok && i < channels.size(); ++i) {
                const wbl::Json::Value& c = channels[i];
                const std::string channel = c["ChannelId"].asString();
                const std::string begin = c["BeginTime"].asString();
                const std::string end = c["EndTime"].asString();
                // Appended for each entry, so a request for two channels leaves two parts, each
                // closed by a semicolon. An entry that fails its checks is noted too.
                seen.fields["channels"] += channel + "|" + begin + "|" + end + ";";
                if (!IsChannelId(channel)) {
                    s->Fail("record.lockOperation: ChannelId " + channel);
                    ok = false;
                } else if (type == 1) {
                    // A span that ends before it begins is refused, as an empty one is.
                    if (!IsLockTime(begin) || !IsLockTime(end) || begin >= end) {
                        ok = false;
                        break;
                    }
                    StoredLock lock;
                    // Ids are handed out as text, "1" then "2", and are not reused after a lock is
                    // removed.
                    lock.dbId = std::to_string(marks->nextLockId++);
                    lock.channel = channel;
                    lock.source = params["RecordSource"].asInt();
                    lock.begin = begin;
                    lock.end = end;
                    lock.operatorTime = params["OperatorTime"].asString();
                    lock.ownerId = params["OwnerId"].asUInt();
                    lock.ownerIp = params["OwnerIp"].asString();
                    lock.reason = params["Reason"].asString();
                    // The name comes from the connection's user, unlike the owner id and address,
                    // which are taken from the request.
                    lock.ownerName = connection.m_strUser;
                    marks->locks.push_back(lock);
                } else if (type == 2) {
                    // A DBId, when given, decides alone; otherwise channel, begin and end must all
                    // equal the stored text. With two identical locks and no DBId, one entry
                    // removes the earlier of them and leaves the other.
                    const std::string dbId = c["DBId"].asString();
                    size_t before = marks->locks.size();
                    for (auto it = marks->locks.begin(); it != marks->locks.end(); ++it)
                        if (dbId.empty() ? (it->channel == channel && it->begin == begin && it->end == end)
                                         : it->dbId == dbId) {
                            // Erasing invalidates the iterator, so the loop has to stop right
                            // here.
                            marks->locks.erase(it);
                            break;
                        }
                    // Success is read from the list having shrunk; naming a lock that is not there
                    // fails and stops the remaining entries.
                    ok = marks->locks.size() < before;
                } else {
                    // erase returns the position after the removed lock, so the iterator steps
                    // forward itself just when nothing was erased; stepping in both cases would
                    // skip a neighbour. A channel without locks still counts as success.
                    for (auto it = marks->locks.begin(); it != marks->locks.end();)
                        it = it->channel == channel ? marks->locks.erase(it) : it + 1;
                }
            }
            wbl::Json::Value answer(wbl::Json::objectValue);
            // A refused operation is told through result 0 in the JSON body, where the tag
            // operation uses the response status.
            answer["result"] = ok ? 1 : 0;
            return JsonReply(connection, request, answer);
        });
}

}  // namespace platformsim
