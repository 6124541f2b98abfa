// The platform's users as the other clients see them: the user-organisation
// document with each user's online state, the login and logout notices the
// other logged-in users get, and pushes meant for some users only.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cfl/client/CFLCUMessage.h"
#include "platformsim/PlatformSim.h"

namespace platformsim {

namespace {

// The notice codes of another user's login and logout.
const int kUserLogin = 400;
const int kUserLogout = 401;

}  // namespace

std::string PlatformSim::UserOrgDocument()
{
    std::vector<std::pair<uint32_t, std::string>> users;
    std::vector<uint32_t> online;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const auto& user : m_users)
            users.emplace_back(user.second.id, user.first);
        for (const auto& c : m_connections)
            if (c->m_bLoggedIn && !c->Finished())
                online.push_back(c->m_nUserId);
    }
    std::sort(users.begin(), users.end());
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><UserOrgTree>"
        "<Organization Name=\"Site\" Coding=\"001\">";
    for (const auto& user : users) {
        const bool on = std::find(online.begin(), online.end(), user.first) != online.end();
        xml += "<User loginName=\"" + XmlAttr(user.second) + "\" id=\"" + std::to_string(user.first) +
               "\" status=\"" + (on ? "1" : "0") + "\"/>";
    }
    return xml + "</Organization></UserOrgTree>";
}

int PlatformSim::PushUserPresence(uint32_t userId, bool online, const Connection* except)
{
    std::vector<std::shared_ptr<Connection>> others;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto& c : m_connections) {
            if (c.get() == except || !c->m_bLoggedIn || c->Finished())
                continue;
            // A user still logged in elsewhere has not gone.
            if (!online && c->m_nUserId == userId)
                return 0;
            others.push_back(c);
        }
    }
    auto* push = new CFLCUMessageRequest;
    push->AddRef();
    push->m_nSequence = 95000 + m_nUserNotices.fetch_add(1);
    push->m_nCode = static_cast<int16_t>(online ? kUserLogin : kUserLogout);
    push->m_nParam1 = userId;
    int sent = 0;
    for (auto& c : others)
        if (c->m_nUserId != userId && c->Send(push))
            ++sent;
    push->Release();
    return sent;
}

int PlatformSim::PushToUsers(CFLMessage* packet, const std::vector<uint32_t>& userIds)
{
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (auto& c : m_connections)
            if (c->m_bLoggedIn && !c->Finished() &&
                std::find(userIds.begin(), userIds.end(), c->m_nUserId) != userIds.end())
                connections.push_back(c);
    }
    int sent = 0;
    for (auto& c : connections)
        if (c->Send(packet))
            ++sent;
    return sent;
}

}  // namespace platformsim
