#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platformsim/SimHttpServer.h"

namespace platformsim {

class PlatformSim;

// The platform's e-map server: an HTTP server on the loopback that serves a
// map page of its own (a drawn floor plan with the site's cameras, alarm
// hosts and doors placed on it) to a client that logs in with the token the
// CMS's users make, and that the CMS names as its e-map server.
class SimEmapServer {
public:
    // What a marker on the plan stands for.
    enum Kind { kCamera = 1, kAlarmHost = 2, kDoor = 3, kBay = 4 };
    struct Item {
        std::string id;  // a channel id
        std::string name;
        int kind = kCamera;
        int x = 0;  // on the 960 by 600 plan
        int y = 0;
    };

    // realm: the word the token is made with, the same as the client's.
    explicit SimEmapServer(PlatformSim& sim, std::string realm = "map");
    ~SimEmapServer();
    SimEmapServer(const SimEmapServer&) = delete;
    SimEmapServer& operator=(const SimEmapServer&) = delete;

    void SetItems(std::vector<Item> items);
    // A further page of the platform's web server, answered without a token: its
    // HTML made from the query text each time it is asked for.
    using PageMaker = std::function<std::string(const std::string& query)>;
    void AddPage(const std::string& path, PageMaker maker);
    // The demo site's cameras, alarm-host zones and doors, placed on the plan.
    // The demo plan's markers, their names in "en" or "zh" or as the demo site has them.
    static std::vector<Item> DemoItems(const std::string& language = std::string());
    // Listens on 127.0.0.1 at a free port (0) and, when publish is set, is named
    // by the CMS as its e-map server; 0, or -1.
    int Start(bool publish = true);
    void Stop();
    int Port() const { return m_http.Port(); }
    // The paths asked for so far, and how many asks were refused (no or a wrong token).
    std::vector<std::string> Requests();
    int Refused() const { return m_refused.load(); }

    // Pages served from now on say they are ready only when their script calls ready().
    void SetHoldReady(bool bHold) { m_bHoldReady = bHold; }
    // The page's and the plan's own words in "en" or "zh"; as they stand (English) otherwise.
    void SetLanguage(const std::string& language);
    // The page and the plan, as served in the language.
    static std::string PageHtml(const std::string& language = std::string());
    static std::string PlanSvg(const std::string& language = std::string());
    std::string ItemsJson();

private:
    SimHttpServer::Answer Answer(const std::string& method, const std::string& target);
    bool TokenValid(const std::string& query);
    std::string Language();
    PageMaker PageAt(const std::string& path);

    PlatformSim& m_sim;
    std::string m_realm;
    std::mutex m_mutex;
    std::vector<Item> m_items;
    std::string m_strLanguage;
    std::map<std::string, PageMaker> m_pages;
    std::vector<std::string> m_requests;
    std::atomic<int> m_refused{0};
    std::atomic<bool> m_bHoldReady{false};
    // Last, so it stops before what it serves goes.
    SimHttpServer m_http;
};

}  // namespace platformsim
