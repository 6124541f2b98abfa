/*
 * Turns a list of vehicle passes into a search page or a CSV text, both filtered by one CarQuery.
 * ParseCarQuery reads that query from the page address, SelectCarRecords filters and sorts with
 * it, and CarRecordPageHtml then cuts one page from the result while CarRecordCsv takes it whole.
 * The form and the pager links lead back to the same path with the same values, so whatever
 * QueryOf writes must stay readable by ParseCarQuery. Nothing is kept between calls, and the row
 * buttons work by calling the hosting client through window.kvaClient.
 */
#include "platformsim/SimCarRecordPage.h"
#include "platformsim/SimText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace platformsim {

namespace {

// A text inside a script's single-quoted string, itself inside an HTML attribute.
std::string CarScriptText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // The plate A'1 leaves this loop as A\'1, so its quote no longer ends the script string.
        if (c == '\\' || c == '\'')
            out += '\\';
        // Control characters are dropped, since a raw line break inside the quotes would break the
        // script.
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    // The browser decodes the attribute before it runs the script, so the escapes nest the other
    // way round: backslashes first, XmlEscaped last.
    return XmlEscaped(out);
}

// Formats in local time, as ParseTime reads it, so a time copied from a row into both form fields
// selects that very pass.
std::string CarTimeText(int64_t seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm parts {};
    localtime_r(&t, &parts);
    char text[32] = {};
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Gives -1 for anything but a hex digit, which lets UrlDecoded check both digits before it
// combines them.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A percent sign without two hex digits after it stays as it is: "%41" gives "A", but "5%" remains
// "5%".
std::string UrlDecoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string UrlEncoded(const std::string& text)
{
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned: a UTF-8 byte from 0x80 up would be negative as a signed
    // char, which isalnum does not accept and which would make c >> 4 a negative index into kHex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// "yyyy-MM-dd hh:mm" or "yyyy-MM-dd hh:mm:ss" in local time; -1 when it is neither.
int64_t ParseTime(const std::string& text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The last %c catches text after the seconds: a time ending in 10:20:30x fills seven fields
    // and is refused. With five fields the seconds were left out and s stays 0.
    const int n = sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
    if ((n != 5 && n != 6) || y < 1970 || y > 2100 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 ||
        mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return -1;
    struct tm parts {};
    parts.tm_year = y - 1900;
    parts.tm_mon = mo - 1;
    parts.tm_mday = d;
    parts.tm_hour = h;
    parts.tm_min = mi;
    parts.tm_sec = s;
    // With -1 mktime works out itself whether daylight saving time applies; a fixed 0 would put
    // summer times an hour off in zones that have it.
    parts.tm_isdst = -1;
    const time_t t = mktime(&parts);
    // A day the month does not have comes back moved.
    if (t == static_cast<time_t>(-1) || parts.tm_mday != d)
        return -1;
    return static_cast<int64_t>(t);
}

// Both texts are lowered first, so "b12" finds "AB123"; an empty part matches every plate.
bool PlateHas(const std::string& plate, const std::string& part)
{
    auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return part.empty() || lower(plate).find(lower(part)) != std::string::npos;
}

// The query of the page with the form's values and another page number.
std::string QueryOf(const CarQuery& q, const std::string& locale, int page)
{
    // The times go out as the texts kept in the query, not as the parsed bounds, so a refused time
    // and its message show again on the next page.
    return "includeCssJs=true&locale=" + UrlEncoded(locale) + "&start=" + UrlEncoded(q.startText) +
           "&end=" + UrlEncoded(q.endText) + "&plate=" + UrlEncoded(q.plate) +
           "&page=" + std::to_string(page);
}

}  // namespace

const char* CarRecordPagePath()
{
    return "/admin/pbn/pbnRecord_listWithPing.action";
}

const char* CarRecordExportPath()
{
    return "/admin/pbn/pbnRecord_export.csv";
}

CarQuery ParseCarQuery(const std::string& query)
{
    CarQuery q;
    size_t from = 0;
    // With <= an empty query or a trailing & still yields one empty pair, which has no = and is
    // skipped; from then lies past the end and the loop stops.
    while (from <= query.size()) {
        size_t to = query.find('&', from);
        if (to == std::string::npos)
            to = query.size();
        const std::string pair = query.substr(from, to - from);
        from = to + 1;
        const size_t eq = pair.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = pair.substr(0, eq);
        // Decoding comes after the split, so an & or = sent inside a value as %26 or %3D stays
        // part of that value.
        const std::string value = UrlDecoded(pair.substr(eq + 1));
        if (key == "start" || key == "end") {
            // A form submitted with an empty time field still sends its key; skipping it means no
            // bound instead of an error.
            if (value.empty())
                continue;
            // The text is stored even when ParseTime refuses it, so the form can show it again;
            // the bound itself is set only from a time that was read.
            const int64_t t = ParseTime(value);
            (key == "start" ? q.startText : q.endText) = value.substr(0, 19);
            if (t < 0)
                q.error = value.substr(0, 19);
            else
                (key == "start" ? q.start : q.end) = t;
        } else if (key == "plate") {
            q.plate = value.substr(0, CarQuery::kPlateMax);
        } else if (key == "page") {
            // Six characters keep the number well within an int. Letters give 0, and anything
            // below 1 becomes page 1; a number past the last page is let through here and lowered
            // in CarRecordPageHtml, which knows how many pages there are.
            const int page = atoi(value.substr(0, 6).c_str());
            q.page = page >= 1 ? page : 1;
        }
    }
    return q;
}

std::vector<CarRecord> SelectCarRecords(const std::vector<CarRecord>& records, const CarQuery& query)
{
    std::vector<CarRecord> out;
    for (const CarRecord& r : records) {
        // Both bounds are inclusive, and a bound of 0 is not applied.
        if ((query.start && r.time < query.start) || (query.end && r.time > query.end) ||
            !PlateHas(r.plate, query.plate))
            continue;
        out.push_back(r);
    }
    // Each page request sorts anew, so the sort has to be stable: passes of the same second keep
    // their input order and do not change places between two pages.
    std::stable_sort(out.begin(), out.end(),
                     [](const CarRecord& a, const CarRecord& b) { return a.time > b.time; });
    return out;
}

std::string CarRecordPageHtml(const std::vector<CarRecord>& records, const std::string& locale,
                              const std::string& pictureHost, const CarQuery& query)
{
    const bool zh = locale == "zh-cn";
    const std::vector<CarRecord> selected = SelectCarRecords(records, query);
    // Rounds up: 41 passes give (41 + 19) / 20 = 3 pages. No passes would give 0, and max makes
    // that 1 so that page never falls to 0.
    const int pages =
        std::max(1, static_cast<int>((selected.size() + CarQuery::kPerPage - 1) / CarQuery::kPerPage));
    // Expects query.page to be at least 1, as ParseCarQuery leaves it, because page - 1 becomes an
    // unsigned index further down.
    const int page = std::min(query.page, pages);
    std::string html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>";
    html += zh ? "过车记录查询" : "Vehicle records";
    html +=
        "</title><style>body{font-family:sans-serif;background:#fff;margin:12px}"
        "table{border-collapse:collapse}td,th{border:1px solid #99a;padding:3px 8px}"
        "th{background:#3d8bfd;color:#fff}#ping{margin:6px 0}#error{color:#c00}"
        "form{margin:6px 0}label{margin-right:10px}#pager a,#pager span{margin-right:10px}</style>"
        "<script>function client(){return window.kvaClient;}"
        "function call(m,p){var c=client();return c?c.OnWebCall(m,p):-1;}"
        "window.onload=function(){var r=call('checkConnection','" +
        CarScriptText(pictureHost) + "');document.getElementById('ping').textContent=r==1?'" +
        (zh ? "图片服务器在线" : "Picture server on line") + "':'" +
        (zh ? "图片服务器不可达" : "Picture server unreachable") + "';};</script></head><body>";
    html += "<h3>" + std::string(zh ? "过车记录" : "Vehicle pass records") + "</h3><div id=\"ping\"></div>";
    // The search form comes back to this page with its values.
    html += "<form id=\"search\" method=\"get\" action=\"" + std::string(CarRecordPagePath()) +
            "\"><input type=\"hidden\" name=\"includeCssJs\" value=\"true\"><input type=\"hidden\" "
            "name=\"locale\" value=\"" +
            XmlEscaped(locale) + "\"><label>" + (zh ? "开始时间" : "From") +
            " <input name=\"start\" size=\"19\" placeholder=\"yyyy-MM-dd hh:mm:ss\" value=\"" +
            XmlEscaped(query.startText) + "\"></label><label>" + (zh ? "结束时间" : "To") +
            " <input name=\"end\" size=\"19\" placeholder=\"yyyy-MM-dd hh:mm:ss\" value=\"" +
            XmlEscaped(query.endText) + "\"></label><label>" + (zh ? "车牌" : "Plate") +
            " <input name=\"plate\" size=\"12\" maxlength=\"32\" value=\"" + XmlEscaped(query.plate) +
            "\"></label><button type=\"submit\" id=\"query\">" + (zh ? "查询" : "Search") +
            "</button></form>";
    if (!query.error.empty())
        html += "<p id=\"error\">" +
                std::string(zh ? "时间格式不对（应为 yyyy-MM-dd hh:mm:ss），未按它筛选："
                               : "This time is not of the form yyyy-MM-dd hh:mm:ss and was not used: ") +
                XmlEscaped(query.error) + "</p>";
    html += "<table id=\"records\"><tr><th>" + std::string(zh ? "卡口" : "Bay") + "</th><th>" +
            (zh ? "车牌" : "Plate") + "</th><th>" + (zh ? "时间" : "Time") + "</th><th></th></tr>";
    // Page 3 of 41 passes starts at index 40 and shows one row, the loop ending at the list's size
    // before it reaches twenty.
    const size_t first = static_cast<size_t>(page - 1) * CarQuery::kPerPage;
    for (size_t i = first; i < selected.size() && i < first + CarQuery::kPerPage; ++i) {
        const CarRecord& r = selected[i];
        const std::string when = CarTimeText(r.time);
        // A pass without a picture address is asked for by its bay's channel id and its time in
        // seconds, the unformatted value and not the text in the row.
        const std::string picture = !r.pictureUrl.empty()
                                        ? r.pictureUrl
                                        : "http://" + pictureHost + "/picture?bay=" + r.bayChannelId +
                                              "&time=" + std::to_string(r.time);
        // bayLinkRecord gets a single string: channel id, an asterisk, the plate, a comma and the
        // time as the row shows it. The client depends on this form, so change it only on both
        // sides.
        html += "<tr class=\"car\"><td>" + XmlEscaped(r.bayName) + "</td><td class=\"plate\">" +
                XmlEscaped(r.plate) + "</td><td>" + when +
                "</td><td><button onclick=\"call('bayLinkRecord','" +
                CarScriptText(r.bayChannelId + "*" + r.plate + "," + when) + "')\">" +
                (zh ? "录像" : "Recordings") + "</button> <button onclick=\"call('openBayPicture','" +
                CarScriptText(picture) + "')\">" + (zh ? "图片" : "Picture") + "</button></td></tr>";
    }
    html += "</table>";
    if (selected.empty()) {
        html += zh ? "<p id=\"empty\">该时段没有记录</p>" : "<p id=\"empty\">No records in this period</p>";
    } else {
        char count[160] = {};
        // Both formats must take the count, the page and the number of pages in this order and
        // with these types, also when a text is reworded.
        snprintf(count, sizeof count, zh ? "共 %zu 条，第 %d / %d 页" : "%zu records, page %d of %d",
                 selected.size(), page, pages);
        html += "<div id=\"pager\"><span id=\"count\">" + std::string(count) + "</span>";
        if (page > 1)
            html += "<a id=\"prev\" href=\"" + std::string(CarRecordPagePath()) + "?" +
                    XmlEscaped(QueryOf(query, locale, page - 1)) + "\">" + (zh ? "上一页" : "Previous") +
                    "</a>";
        if (page < pages)
            html += "<a id=\"next\" href=\"" + std::string(CarRecordPagePath()) + "?" +
                    XmlEscaped(QueryOf(query, locale, page + 1)) + "\">" + (zh ? "下一页" : "Next") + "</a>";
        // The file goes to the desktop's browser, which saves it.
        html += "<button id=\"export\" onclick=\"call('openBayPicture','http://'+location.host+'" +
                CarScriptText(std::string(CarRecordExportPath()) + "?" + QueryOf(query, locale, 1)) +
                "')\">" + (zh ? "导出" : "Export") + "</button></div>";
    }
    html += "</body></html>";
    return html;
}

// Writes the selected passes of all pages, since SelectCarRecords does not look at query.page;
// when none match, the header line alone comes back.
std::string CarRecordCsv(const std::vector<CarRecord>& records, const CarQuery& query)
{
    // A field with a comma, a quote or a line break is quoted, its quotes doubled;
    // one that a spreadsheet would run as a formula is led by a quote mark.
    auto field = [](const std::string& text) {
        std::string value = text;
        // The mark goes in before the test for quoting, so it ends up inside the quotes: -A,1
        // becomes "'-A,1".
        if (!value.empty() && (value[0] == '=' || value[0] == '+' || value[0] == '-' || value[0] == '@'))
            value = "'" + value;
        if (value.find_first_of(",\"\r\n") == std::string::npos)
            return value;
        // The value a"b comes out as "a""b".
        std::string out = "\"";
        for (char c : value) {
            if (c == '"')
                out += '"';
            out += c;
        }
        return out + "\"";
    };
    std::string csv = "bay,plate,time\r\n";
    for (const CarRecord& r : SelectCarRecords(records, query))
        csv += field(r.bayName) + "," + field(r.plate) + "," + CarTimeText(r.time) + "\r\n";
    return csv;
}

}  // namespace platformsim
