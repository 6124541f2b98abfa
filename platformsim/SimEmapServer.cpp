/*
 * Serves a map page, its SVG floor plan, a JSON list of markers and any added pages over HTTP, and
 * also defines three PlatformSim methods that read or set its users and talk settings. A request
 * enters at Answer, which records it and picks the reply by path; the map page itself is given
 * only when TokenValid accepts the query. In the browser the page then fetches the plan and the
 * marker list and talks to the client through window.kvaClient. m_mutex guards the items,
 * language, pages and request log, and is held only for short steps because the helpers lock it
 * themselves.
 */
#include "platformsim/SimEmapServer.h"

#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDemoNames.h"
#include "platformsim/SimText.h"
#include "wbl/md5/DMD5.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace platformsim {

namespace {

// Turns %XX into one byte and + into a space, so "a%20b+c" becomes "a b c". The bytes are not
// checked as UTF-8.
std::string UrlDecode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A % needs two characters after it. In "5%2" the test is 1 + 2 < 3, which fails, so the %
        // is kept as it stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Passes the two digits; the loop's own step passes the %.
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits on & and on the first = before decoding, so an escaped %26 or %3D stays part of a name or
// value. "a=1&b&a=2" gives only a = "2": a part without = is dropped and a repeated name keeps its
// last value.
std::map<std::string, std::string> QueryPairs(const std::string& query)
{
    std::map<std::string, std::string> pairs;
    std::stringstream in(query);
    std::string pair;
    while (std::getline(in, pair, '&')) {
        const size_t eq = pair.find('=');
        if (eq != std::string::npos)
            pairs[UrlDecode(pair.substr(0, eq))] = UrlDecode(pair.substr(eq + 1));
    }
    return pairs;
}

std::string JsonText(const std::string& text)
{
    std::string out = "\"";
    // Unsigned, so that the bytes of UTF-8 text, 0x80 and up, do not count as negative and fall
    // under the control-character test. They are copied unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const DemoName kTvWall{"TV wall", "TV wall", "电视墙"};

// Accepts lower-case digits only, so a digest in capitals fails. Empty text passes, which is why
// the caller checks the length as well.
bool IsHex(const std::string& text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

}  // namespace

// Copies the password out while the lock is held. For an unknown name it returns false and leaves
// *password untouched; the pointer must not be null. The caller must not already hold this
// object's m_mutex.
bool PlatformSim::UserPassword(const std::string& name, std::string* password)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_users.find(name);
    if (it == m_users.end())
        return false;
    *password = it->second.password;
    return true;
}

void PlatformSim::SetTalkUrl(const std::string& url)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_strTalkUrl = url;
}

// The three values are set under one lock, so a reader that takes the same lock sees them as one
// set and not a mix of old and new.
void PlatformSim::SetTalkAudio(int type, int bits, int rate)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_nTalkAudioType = type;
    m_nTalkAudioBits = bits;
    m_nTalkAudioRate = rate;
}

// The handler captures this, so every request ends up in Answer on this object. The simulator is
// kept by reference and must outlive the server.
SimEmapServer::SimEmapServer(PlatformSim& sim, std::string realm)
    : m_sim(sim),
      m_realm(std::move(realm)),
      m_http([this](const std::string& method, const std::string& target) { return Answer(method, target); })
{
}

SimEmapServer::~SimEmapServer()
{
    Stop();
}

// Replaces the whole list. A page that is already open keeps its old markers, since its script
// asks for the list once, while it is being built.
void SimEmapServer::SetItems(std::vector<Item> items)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_items = std::move(items);
}

// Each name in the list must match the first column of kNames to the letter, or it stays
// untranslated. Positions are pixels on the 960 by 600 plan.
std::vector<SimEmapServer::Item> SimEmapServer::DemoItems(const std::string& language)
{
    std::vector<Item> items = {
        {"DEMO-NVR-01$1$0$0", "Reception", kCamera, 150, 140},
        {"DEMO-NVR-01$1$0$1", "Corridor", kCamera, 330, 300},
        {"DEMO-NVR-01$1$0$2", "Meeting Room", kCamera, 520, 120},
        {"DEMO-NVR-01$1$0$3", "Server Room", kCamera, 760, 130},
        {"DEMO-IPC-01$1$0$0", "Entrance", kCamera, 90, 300},
        {"DEMO-IPC-01$1$0$1", "Lifts", kCamera, 460, 300},
        {"DEMO-IPC-02$1$0$0", "Gate", kCamera, 150, 500},
        {"DEMO-IPC-02$1$0$1", "Level 1", kCamera, 400, 500},
        {"DEMO-PTZ-01$1$0$0", "Dome", kCamera, 640, 500},
        {"DEMO-AH-01$3$0$0", "防区 1", kAlarmHost, 820, 300},
        {"DEMO-AH-01$3$0$1", "防区 2", kAlarmHost, 880, 420},
        {"DEMO-DOOR-01$7$0$0", "Main Door 大门", kDoor, 40, 230},
        {"DEMO-DOOR-01$7$0$1", "Back Door 后门", kDoor, 920, 230},
        {"DEMO-ENT-01$1$0$0", "Car Park Entrance 出入口", kBay, 250, 440},
        {"DEMO-BAY-01$1$0$0", "Gate In 卡口", kBay, 820, 520},
    };
    // The names in one language, as the demo site serves its own.
    static const char* const kNames[][3] = {
        {"防区 1", "Zone 1", "防区 1"},
        {"防区 2", "Zone 2", "防区 2"},
        {"Main Door 大门", "Main Door", "大门"},
        {"Back Door 后门", "Back Door", "后门"},
        {"Car Park Entrance 出入口", "Car Park Entrance", "停车场出入口"},
        {"Gate In 卡口", "Gate In", "卡口入口"},
        {"Reception", "Reception", "前台"},
        {"Corridor", "Corridor", "走廊"},
        {"Meeting Room", "Meeting Room", "会议室"},
        {"Server Room", "Server Room", "服务器机房"},
        {"Entrance", "Entrance", "入口"},
        {"Lifts", "Lifts", "电梯厅"},
        {"Gate", "Gate", "大门口"},
        {"Level 1", "Level 1", "一层"},
        {"Dome", "Dome", "球机"},
    };
    // Column 0 stands for any other language, including an empty one, and leaves the names as
    // listed.
    const int nColumn = language == "en" ? 1 : language == "zh" ? 2 : 0;
    // The inner loop goes on after a match and compares the new name with the later rows, so a
    // translation must not equal the first column of a row below it. Whole strings are compared,
    // so "Gate" does not touch "Gate In 卡口".
    for (Item& item : items)
        for (const auto& names : kNames)
            if (nColumn != 0 && item.name == names[0])
                item.name = names[nColumn];
    return items;
}

// The HTTP server is started first because its port is known only then; if that fails, nothing is
// published. Publishing writes to the GroupState under its own mutex, not under m_mutex.
int SimEmapServer::Start(bool publish)
{
    if (m_http.Start() != 0)
        return -1;
    if (publish) {
        GroupState& state = m_sim.Groups();
        std::lock_guard<std::mutex> guard(state.mutex);
        state.emapIp = "127.0.0.1";
        // Leaves no earlier address standing beside the new IP and port.
        state.emapAddr.clear();
        state.emapPort = m_http.Port();
    }
    return 0;
}

void SimEmapServer::Stop()
{
    m_http.Stop();
}

// Returns a copy, so the caller can go through it while further requests are added. The entries
// are whole targets with their query text, including those that were refused or not found.
std::vector<std::string> SimEmapServer::Requests()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_requests;
}

// The token is the MD5 digest, in 32 lower-case hex digits, of name, realm and password joined by
// colons. With the default realm and the name "guard" the digest is taken over "guard:map:"
// followed by the password.
bool SimEmapServer::TokenValid(const std::string& query)
{
    std::map<std::string, std::string> pairs = QueryPairs(query);
    // A missing name gets an empty entry from [], which the tests below turn down. The two
    // references stay valid while more entries are added, as a std::map does not move its
    // elements.
    const std::string& name = pairs["loginName"];
    const std::string& token = pairs["loginPass"];
    std::string password;
    // The password is looked up last, once the query itself has the right form; that call also
    // fills password for the digest.
    if (name.empty() || token.size() != 32 || !IsHex(token) || pairs["time"].empty() ||
        !m_sim.UserPassword(name, &password))
        return false;
    return wbl::DMD5::HexDigest(name + ":" + m_realm + ":" + password) == token;
}

// A second page at the same path replaces the first. A page added at /emap, /emap/plan.svg or
// /emap/devices.json is not reached, because Answer tests those paths before it looks here.
void SimEmapServer::AddPage(const std::string& path, PageMaker maker)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_pages[path] = std::move(maker);
}

// Hands out a copy, so the maker can run after the lock is released. For an unknown path the
// function is empty, which Answer's condition takes as false and turns into a 404.
SimEmapServer::PageMaker SimEmapServer::PageAt(const std::string& path)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_pages.find(path);
    return it == m_pages.end() ? PageMaker() : it->second;
}

// Splits the target at the first ?, so "/emap?time=1" gives the path "/emap" and the query
// "time=1". Without a ? the path is the whole target and the query is empty.
SimHttpServer::Answer SimEmapServer::Answer(const std::string& method, const std::string& target)
{
    const size_t q = target.find('?');
    const std::string path = target.substr(0, q);
    const std::string query = q == std::string::npos ? std::string() : target.substr(q + 1);
    {
        // Logged before any test, so requests of other methods count too. The block ends the lock
        // here because Language, PageAt and ItemsJson take the same mutex, and a std::mutex cannot
        // be locked twice by one thread.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_requests.push_back(target);
    }
    int status = 200;
    std::string type = "text/html; charset=utf-8";
    std::string body;
    if (method != "GET") {
        status = 405;
        body = "only GET is served";
    } else if (path == "/emap") {
        if (TokenValid(query)) {
            body = PageHtml(Language());
            // Must match the line in the page's script to the letter. If that line is reworded,
            // find returns npos and the page is served without the hold. The line stands before
            // the call of build(), which reads the flag.
            const std::string strFree = "var holdReady = false;";
            const size_t at = body.find(strFree);
            if (m_bHoldReady.load() && at != std::string::npos)
                body.replace(at, strFree.size(), "var holdReady = true;");
        } else {
            // Counts failed log-ins at the map page only; a 404 or 405 leaves it alone.
            ++m_refused;
            status = 403;
            body = "<html><body>" +
                   InLanguage(
                       {"The log-in token is not valid.", "The log-in token is not valid.", "登录令牌无效。"},
                       Language()) +
                   "</body></html>";
        }
    } else if (path == "/emap/plan.svg") {
        type = "image/svg+xml";
        body = PlanSvg(Language());
    } else if (path == "/emap/devices.json") {
        type = "application/json";
        body = ItemsJson();
    } else if (PageMaker maker = PageAt(path)) {
        // The length test keeps the subtraction from running below zero. "/log.csv" is sent as
        // CSV, while other added pages go out as HTML.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".csv") == 0)
            type = "text/csv; charset=utf-8";
        // Runs without m_mutex, so a maker may call this server's methods. It gets the query as
        // sent, not yet decoded.
        body = maker(query);
    } else {
        status = 404;
        body = "not found";
    }
    return {status, type, body};
}

// Writes the keys that the page's build() reads. kind picks the marker's CSS class and its mouse
// handlers, so the numbers of Kind must agree with the script. An empty list gives "[]".
std::string SimEmapServer::ItemsJson()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::string out = "[";
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        out += (i ? "," : "") + std::string("{\"id\":") + JsonText(item.id) +
               ",\"name\":" + JsonText(item.name) + ",\"kind\":" + std::to_string(item.kind) +
               ",\"x\":" + std::to_string(item.x) + ",\"y\":" + std::to_string(item.y) + "}";
    }
    return out + "]";
}

void SimEmapServer::SetLanguage(const std::string& language)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_strLanguage = language;
}

// A copy, so that Answer can build a page from it without holding the lock.
std::string SimEmapServer::Language()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_strLanguage;
}

namespace {

// A word of the page or the plan, as text between tags.
std::string Word(const DemoName& word, const std::string& language)
{
    return XmlEscaped(InLanguage(word, language));
}

}  // namespace

// Drawn at 960 by 600 and shown at that size by the page, so an item's x and y fall on the plan
// without scaling. Moving a room here means moving its markers in DemoItems as well.
std::string SimEmapServer::PlanSvg(const std::string& language)
{
    // Each label sits 16 right of and 26 below its room's corner: the lobby's rectangle starts at
    // 20, 40 and its text at 36, 66.
    const auto room = [&language](const char* x, const char* y, const DemoName& name) {
        return std::string("<text x=\"") + x + "\" y=\"" + y + "\">" + Word(name, language) + "</text>";
    };
    // The XML declaration has to be the very first text of the document, so nothing, not even a
    // line break, may come before it in the string.
    return R"SVG(<?xml version="1.0" encoding="utf-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="960" height="600" viewBox="0 0 960 600">
<rect width="960" height="600" fill="#24262a"/>
<g fill="#2b2d31" stroke="#6b6f76" stroke-width="3">
<rect x="20" y="40" width="260" height="200"/>
<rect x="280" y="40" width="380" height="200"/>
<rect x="660" y="40" width="280" height="200"/>
<rect x="20" y="240" width="920" height="120"/>
<rect x="20" y="400" width="920" height="180" fill="#202124" stroke-dasharray="12 8"/>
</g>
<g fill="#a0a4aa" font-family="DejaVu Sans, sans-serif" font-size="16">
)SVG" + room("36", "66", {"Lobby", "Lobby", "大堂"}) +
           room("296", "66", {"Meeting Room", "Meeting Room", "会议室"}) +
           room("676", "66", {"Server Room", "Server Room", "服务器机房"}) + "\n" +
           room("36", "266", {"Corridor", "Corridor", "走廊"}) +
           room("36", "426", {"Car Park", "Car Park", "停车场"}) +
           R"SVG(
</g>
<g stroke="#3d8bfd" stroke-width="6"><line x1="20" y1="270" x2="20" y2="330"/><line x1="940" y1="270" x2="940" y2="330"/></g>
</svg>
)SVG";
}

// Joins fixed HTML and script with translated words. When the page loads, build() fetches the
// marker list synchronously, so marks is full before ready() sends initComplete and then
// getDeviceState for all markers. The script sets ready to null before it calls build(); the other
// way round, the function that build() stores there would be lost. client() notes each call in
// seen even where window.kvaClient does not exist, so the page also works in an ordinary browser.
std::string SimEmapServer::PageHtml(const std::string& language)
{
    // For words between tags, which need XML escapes. The wall button's prefix goes into the
    // script instead and is therefore written by JsonText as a quoted string.
    const auto word = [&language](const DemoName& name) { return Word(name, language); };
    // Later messages find their markers by id. In setState a device of type 1 also matches its
    // channels: DEMO-NVR-01 covers DEMO-NVR-01$1$0$2, and the added $ keeps it from covering
    // DEMO-NVR-010. Only cameras turn grey, at state 2. An alarm marks its own id and each of the
    // comma-separated linkCameras; an alarmState other than 1 clears them, and ids without a
    // marker are passed over.
    return std::string(language == "zh"   ? "<!DOCTYPE html>\n<html lang=\"zh-CN\">"
                       : language == "en" ? "<!DOCTYPE html>\n<html lang=\"en\">"
                                          : "<!DOCTYPE html>\n<html>") +
           "<head><meta charset=\"utf-8\"><title>" + word({"E-map", "E-map", "电子地图"}) + "</title>" +
           R"HTML(
<style>
body{margin:0;background:#1e1f22;color:#e6e6e6;font:12px "DejaVu Sans",sans-serif;}
#plan{position:relative;width:960px;height:600px;}
#plan img{position:absolute;left:0;top:0;}
.dev{position:absolute;width:28px;height:28px;margin:-14px 0 0 -14px;border-radius:14px;
 background:#30a46c;border:2px solid #e6e6e6;cursor:pointer;}
.dev.k2{border-radius:4px;} .dev.k3{border-radius:0;} .dev.k4{border-radius:2px;background:#3d8bfd;}
.dev.off{background:#6b6f76;} .dev.alarm{background:#e5484d;}
.dev.located{box-shadow:0 0 0 4px #f5a524;}
.lbl{position:absolute;margin:16px 0 0 -40px;width:80px;text-align:center;font-size:11px;}
</style></head>
<body><div id="bar" style="position:absolute;right:8px;top:8px;z-index:1"><button id="lockAll" onclick="client('lockPtz', '')">)HTML" +
           word({"Lock PTZ", "Lock PTZ", "锁定云台"}) + R"HTML(</button>
<button id="unlockAll" onclick="client('unlockPtz', '')">)HTML" +
           word({"Unlock PTZ", "Unlock PTZ", "解锁云台"}) + R"HTML(</button>
<button id="closeRecords" onclick="client('closeAllRecord', '')">)HTML" +
           word({"Close recordings", "Close recordings", "关闭录像"}) + R"HTML(</button>
<button id="tvWall" onclick="toTVWall(0)">)HTML" +
           word(kTvWall) + R"HTML(</button>
<button id="camerasToWall" onclick="toTVWall(1)">)HTML" +
           word({"Cameras to the TV wall", "Cameras to the TV wall", "摄像机上电视墙"}) +
           R"HTML(</button></div><div id="plan"><img src="/emap/plan.svg" width="960" height="600" alt=""></div>
<script>
// The wall button's words before the wall's name.
var wallWord = )HTML" +
           JsonText(InLanguage({"TV wall: ", "TV wall: ", "电视墙："}, language)) + R"HTML(;
var seen = [];
var marks = {};
function client(method, text) {
  seen.push(method);
  if (window.kvaClient) window.kvaClient.OnWebCall(method, text);
}
function pageTime(t) {
  function two(n) { return (n < 10 ? '0' : '') + n; }
  return t.getFullYear() + '-' + two(t.getMonth() + 1) + '-' + two(t.getDate()) + ' ' +
         two(t.getHours()) + ':' + two(t.getMinutes()) + ':' + two(t.getSeconds());
}
// The camera's central recordings of the last hour in a playback popup.
function openRecord(id, x, y) {
  var now = new Date();
  client('openRecord', JSON.stringify({array: [{channelId: id, source: 3, alarmType: 0,
    beginTime: pageTime(new Date(now.getTime() - 3600 * 1000)), endTime: pageTime(now),
    screenX: x, screenY: y}]}));
}
function items(text) {
  try { var o = JSON.parse(text); return o && o.array ? o.array : []; } catch (e) { return []; }
}
function setState(text) {
  var a = items(text);
  for (var i = 0; i < a.length; ++i) {
    // A device's state is shown on each of its channels.
    for (var id in marks) {
      if (id != a[i].devId && !(a[i].type == 1 && id.indexOf(a[i].devId + '$') == 0)) continue;
      var m = marks[id];
      if (m.kind == 1 && a[i].state == 2) { if (m.el.className.indexOf('off') < 0) m.el.className += ' off'; }
      else m.el.className = m.el.className.replace(/ off/g, '');
    }
  }
}
function devStateChange(text) { setState(text); }
function NVRstateChange(text) { setState(text); }
function alarmMessage(text) {
  seen.push('alarmMessage:' + text);
  var a = items(text);
  for (var i = 0; i < a.length; ++i) {
    var ids = [a[i].alarmId].concat((a[i].linkCameras || '').split(','));
    for (var j = 0; j < ids.length; ++j) {
      var m = marks[ids[j]];
      if (!m) continue;
      if (a[i].alarmState == 1) { if (m.el.className.indexOf('alarm') < 0) m.el.className += ' alarm'; }
      else m.el.className = m.el.className.replace(/ alarm/g, '');
    }
  }
}
var walls = [];
// The TV walls the client may use: the wall button names the first.
function tvMatrixNotify(text) {
  seen.push('tvMatrixNotify:' + text);
  walls = items(text);
  if (walls.length) document.getElementById('tvWall').textContent = wallWord + walls[0].name;
}
// Shows the client's TV-wall window; with 1 the map's cameras are bound to it.
function toTVWall(type) {
  var a = [];
  if (type == 1) for (var id in marks) if (marks[id].kind == 1) a.push({channelId: id});
  client('setChannelBindTV', JSON.stringify({operateType: type, array: a}));
}
// The channel the client asks for: scrolled into view and ringed.
function setDevToMapCenter(text) {
  seen.push('setDevToMapCenter:' + text);
  var a = items(text);
  for (var id in marks) marks[id].el.className = marks[id].el.className.replace(/ located/g, '');
  for (var i = 0; i < a.length; ++i) {
    var m = marks[a[i].channelId];
    if (!m) continue;
    m.el.className += ' located';
    if (m.el.scrollIntoView) m.el.scrollIntoView();
  }
}
function logOut(text) { seen.push('logOut:' + text); }
function realGpsInfo(text) { seen.push('realGpsInfo:' + text); }
function devRightChange(text) { seen.push('devRightChange:' + text); }
function devInfoChange(text) { seen.push('devInfoChange:' + text); }
function downKeyHandle(text) { seen.push('downKeyHandle:' + text); }
function markClass(id) { return marks[id] ? marks[id].el.className : ''; }
function build() {
  var r = new XMLHttpRequest();
  r.open('GET', '/emap/devices.json', false);
  r.send(null);
  var list = JSON.parse(r.responseText);
  var plan = document.getElementById('plan');
  var asks = [];
  for (var i = 0; i < list.length; ++i) {
    var d = list[i];
    var el = document.createElement('div');
    el.className = 'dev k' + d.kind;
    el.style.left = d.x + 'px'; el.style.top = d.y + 'px';
    el.title = d.name;
    el.setAttribute('data-id', d.id);
    var lbl = document.createElement('div');
    lbl.className = 'lbl'; lbl.style.left = d.x + 'px'; lbl.style.top = d.y + 'px';
    lbl.appendChild(document.createTextNode(d.name));
    plan.appendChild(el); plan.appendChild(lbl);
    marks[d.id] = {el: el, kind: d.kind};
    asks.push({devId: d.id, type: 2});
    if (d.kind == 2 || d.kind == 3) {
      // An alarm host or door: a double click commands it, the context menu opens its linked cameras.
      el.ondblclick = (function (id, kind) {
        return function () {
          client(kind == 2 ? 'changeAHostState' : 'changeDoorState',
                 JSON.stringify({array: [{devId: id, type: 1, cmdType: 1, start: 0, end: 0}]}));
        };
      })(d.id, d.kind);
      el.oncontextmenu = (function (id) {
        return function (e) {
          client('OnOpenLinkVideo', JSON.stringify({array: [{channelId: id, windowID: 0,
            screenX: e.screenX, screenY: e.screenY, dialogFlag: 0}]}));
          return false;
        };
      })(d.id);
    }
    if (d.kind == 4) {
      // A bay: a double click opens its picture monitor.
      el.ondblclick = (function (id) {
        return function (e) {
          client('openPicture', JSON.stringify({array: [{channelId: id, windowID: 0,
            screenX: e.screenX, screenY: e.screenY, dialogFlag: 0}]}));
        };
      })(d.id);
    }
    if (d.kind == 1) {
      el.ondblclick = (function (id) {
        return function (e) {
          client('openVedio', JSON.stringify({array: [{channelId: id, windowID: 0,
            screenX: e.screenX, screenY: e.screenY, dialogFlag: 0}]}));
        };
      })(d.id);
      el.oncontextmenu = (function (id) {
        return function (e) { openRecord(id, e.screenX, e.screenY); return false; };
      })(d.id);
    }
  }
  ready = function () {
    client('initComplete', '');
    client('getDeviceState', JSON.stringify({array: asks}));
  };
  if (!holdReady) ready();
}
// The page says it is ready once its plan is drawn; a held page waits for ready() to be called.
var ready = null;
var holdReady = false;
build();
</script></body></html>
)HTML";
}

}  // namespace platformsim
