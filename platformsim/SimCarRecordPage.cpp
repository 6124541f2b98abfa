#include "platformsim/SimCarRecordPage.h"
#include "platformsim/SimText.h"

#include <algorithm>
#include <ctime>

namespace platformsim {

namespace {

// A text inside a script's single-quoted string, itself inside an HTML attribute.
std::string CarScriptText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '\'')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return XmlEscaped(out);
}

std::string CarTimeText(int32_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    localtime_r(&t, &parts);
    char text[32] = {};
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

const char* CarRecordPagePath()
{
    return "/admin/pbn/pbnRecord_listWithPing.action";
}

std::string CarRecordPageHtml(const std::vector<CarRecord>& records, const std::string& locale,
                              const std::string& pictureHost)
{
    const bool zh = locale == "zh-cn";
    std::vector<CarRecord> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CarRecord& a, const CarRecord& b) { return a.time > b.time; });
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>";
    html += zh ? "过车记录查询" : "Vehicle records";
    html +=
        "</title><style>body{font-family:sans-serif;background:#fff;margin:12px}"
        "table{border-collapse:collapse}td,th{border:1px solid #99a;padding:3px 8px}"
        "th{background:#3d8bfd;color:#fff}#ping{margin:6px 0}</style>"
        "<script>function client(){return window.kvaClient;}"
        "function call(m,p){var c=client();return c?c.OnWebCall(m,p):-1;}"
        "window.onload=function(){var r=call('checkConnection','" +
        CarScriptText(pictureHost) + "');document.getElementById('ping').textContent=r==1?'" +
        (zh ? "图片服务器在线" : "Picture server on line") + "':'" +
        (zh ? "图片服务器不可达" : "Picture server unreachable") + "';};</script></head><body>";
    html += "<h3>" + std::string(zh ? "过车记录" : "Vehicle pass records") + "</h3><div id=\"ping\"></div>";
    html += "<table id=\"records\"><tr><th>" + std::string(zh ? "卡口" : "Bay") + "</th><th>" +
            (zh ? "车牌" : "Plate") + "</th><th>" + (zh ? "时间" : "Time") + "</th><th></th></tr>";
    for (const CarRecord& r : sorted) {
        const std::string when = CarTimeText(r.time);
        html += "<tr class=\"car\"><td>" + XmlEscaped(r.bayName) + "</td><td class=\"plate\">" +
                XmlEscaped(r.plate) + "</td><td>" + when +
                "</td><td><button onclick=\"call('bayLinkRecord','" +
                CarScriptText(r.bayChannelId + "*" + r.plate + "," + when) + "')\">" +
                (zh ? "录像" : "Recordings") + "</button> <button onclick=\"call('openBayPicture','http://" +
                CarScriptText(pictureHost + "/picture?bay=" + r.bayChannelId +
                              "&time=" + std::to_string(r.time)) +
                "')\">" + (zh ? "图片" : "Picture") + "</button></td></tr>";
    }
    html += "</table>";
    if (sorted.empty())
        html += zh ? "<p>该时段没有记录</p>" : "<p>No records in this period</p>";
    html += "</body></html>";
    return html;
}

}  // namespace platformsim
