#include "cfl/CFLMessage.h"

#include <tinyxml.h>

#include <strings.h>
#include <cstring>
#include <new>

#include "AX_API/AX_ParseResult.h"
#include "AX_API/AX_Str.h"
#include "cfl/CFLBodyText.h"
#include "cfl/CFLUnknownPacket.h"
#include "wbl/doc/DTinyXml.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

namespace {

constexpr size_t kAsynchBuffer = 128;
constexpr size_t kCreateHeadCopy = 1024;
constexpr char kAsynchName[] = "CFL_Asynch";

bool IsTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\b';
}

void ReadAsynchPair(void* context, const char* key, size_t keyLength, const char* value, size_t valueLength)
{
    // The pieces come from one terminated line: values hold no zero byte and
    // are read in place.
    CFLMessage* message = static_cast<CFLMessage*>(context);
    switch (keyLength) {
        case 2:
            if (memcmp(key, "id", 2) == 0)
                message->m_nId = CFLSpanToU32(value, valueLength);
            break;
        case 4:
            if (memcmp(key, "unit", 4) == 0)
                message->m_nUnit = CFLFindUnitByName(value, valueLength);
            break;
        case 7:
            if (memcmp(key, "session", 7) == 0)
                message->m_nSession = CFLSpanToU32(value, valueLength);
            break;
        case 8:
            if (memcmp(key, "sequence", 8) == 0)
                message->m_nSequence = CFLSpanToU32(value, valueLength);
            break;
        case 9:
            if (memcmp(key, "operation", 9) == 0) {
                const CFLOperationRow* row = CFLFindOperationByName(value, valueLength);
                message->m_nOperation = row ? row->id : 0;
            }
            break;
        default:
            break;
    }
}

// The text after the first "operation=" of [head, head + size), or null.
// Heads hold few "=" and the first one mostly ends the key, so the search
// goes from "=" to "=".
const char* FindOperationValue(const char* head, size_t size)
{
    static const char kKey[] = "operation";
    const size_t keyLength = sizeof(kKey) - 1;
    if (size <= keyLength)
        return nullptr;
    const char* end = head + size;
    const char* p = head + keyLength;
    while (p < end) {
        p = static_cast<const char*>(memchr(p, '=', static_cast<size_t>(end - p)));
        if (!p)
            return nullptr;
        if (memcmp(p - keyLength, kKey, keyLength) == 0)
            return p + 1;
        ++p;
    }
    return nullptr;
}

}  // namespace

CFLMessage::~CFLMessage() = default;

char* CFLMessage::LargeBodyBuffer(int32_t)
{
    return nullptr;
}

int32_t CFLMessage::ReadAsynchHeader(const char* line)
{
    if (!line)
        return -1;
    // The name may stand anywhere in the line; the pairs follow its first colon.
    const size_t length = strlen(line);
    if (!memmem(line, length, kAsynchName, sizeof(kAsynchName) - 1))
        return -1;
    const char* colon = static_cast<const char*>(memchr(line, ':', length));
    if (!colon || colon == line)
        return -1;
    const char* text = colon + 1;
    CFLForEachPairInline(text, static_cast<size_t>(line + length - text), kAsynchBuffer,
                         [this](const char* key, size_t keyLength, const char* value, size_t valueLength) {
                             ReadAsynchPair(this, key, keyLength, value, valueLength);
                         });
    return 0;
}

int32_t CFLMessage::WriteAsynchHeader(char* buffer, size_t size) const
{
    char name[32];
    GetOperationName(name, sizeof(name));
    char unit[32];
    wbl::DStr::strcpy_x(unit, sizeof(unit), CFLGetUnitName(m_nUnit));
    // The longest wire and unit names give a line of 126 characters.
    char line[256];
    wbl::DStr::sprintf_x(line, sizeof(line), "%s:operation=%s&session=%u&sequence=%u&unit=%s&id=%u\r\n",
                         kAsynchName, name, m_nSession, m_nSequence, unit, m_nId);
    wbl::DStr::strcat_x(buffer, size, line);
    return 0;
}

void CFLMessage::GetOperationName(char* buffer, size_t size) const
{
    const CFLOperationRow* row = CFLFindOperationById(m_nOperation);
    wbl::DStr::strcpy_x(buffer, size, row ? row->name : CFL_INVALID_OPERATION_NAME);
}

void CFLMessage::SetOperationByName(const char* name)
{
    const CFLOperationRow* row = CFLFindOperationByName(name);
    m_nOperation = row ? row->id : 0;
}

void CFLMessage::SetUnitByName(const char* name)
{
    m_nUnit = CFLFindUnitByName(name);
}

int32_t CFLMessage::SetRawData(const void* bytes, int32_t length)
{
    if (!bytes)
        return -1;
    if (length < 1)
        return -2;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[static_cast<size_t>(length) + 1]);
    if (!copy)
        return -1;
    memcpy(copy.get(), bytes, static_cast<size_t>(length));
    copy[length] = '\0';
    m_pRawData = std::move(copy);
    m_nRawDataLength = length;
    return 0;
}

const CFLOperationRow* CFLMessage::GetOperationCount(int32_t* count)
{
    return CFLGetOperationTable(count);
}

CFLMessage* CFLMessage::CreatePacket(const char* bytes, int32_t length, int32_t* consumed)
{
    if (!bytes || length <= 0)
        return nullptr;
    const char* blank = AX_FindBlankLine(bytes, static_cast<size_t>(length));
    if (!blank || blank == bytes)
        return nullptr;
    // The head as a trimmed text of at most 1023 characters, read in place.
    size_t headLength = static_cast<size_t>(blank - bytes) + 4;
    const char* head = bytes;
    const size_t limit = headLength < kCreateHeadCopy ? headLength : kCreateHeadCopy - 1;
    const char* end = bytes + strnlen(bytes, limit);
    while (head < end && IsTrimmed(*head))
        ++head;
    size_t size = static_cast<size_t>(end - head);

    bool response;
    if (size >= 4 && memcmp(head, "HTTP", 4) == 0)
        response = true;
    else if ((size >= 3 && memcmp(head, "GET", 3) == 0) || (size >= 4 && memcmp(head, "POST", 4) == 0))
        response = false;
    else
        return nullptr;

    CFLMessage* packet = nullptr;
    if (const char* name = FindOperationValue(head, size)) {
        if (const char* amp = static_cast<const char*>(memchr(name, '&', static_cast<size_t>(end - name)))) {
            const CFLOperationRow* row = CFLFindOperationByName(name, static_cast<size_t>(amp - name));
            CFLPacketFactory factory = nullptr;
            if (row)
                CFLGetPacketFactories(CFLGetOperationIndex(row), response ? nullptr : &factory,
                                      response ? &factory : nullptr);
            packet = factory ? factory() : nullptr;
            // A factory bound to the wrong direction is a table fault: fall back.
            if (packet && packet->GetDirection() != (response ? 2 : 1)) {
                delete packet;
                packet = nullptr;
            }
        }
    }
    if (!packet) {
        if (response)
            packet = new (std::nothrow) CFLUnknownPacketResponse();
        else
            packet = new (std::nothrow) CFLUnknownPacketRequest();
        if (!packet)
            return nullptr;
    }
    packet->Http().SetKnownHead(bytes, static_cast<int32_t>(headLength));
    int32_t result = packet->Decode(bytes, length);
    packet->Http().SetKnownHead(nullptr, 0);
    if (consumed)
        *consumed = result;
    if (AX_ParseConsumed(result))
        return packet;
    delete packet;
    return nullptr;
}

CFLMessageResponse* CFLMessage::CreateResponseFor(const CFLMessage* request, int32_t status,
                                                  const char* reason)
{
    if (!request)
        return nullptr;
    const CFLOperationRow* row = CFLFindOperationById(request->m_nOperation);
    CFLPacketFactory factory = nullptr;
    if (row)
        CFLGetPacketFactories(CFLGetOperationIndex(row), nullptr, &factory);
    CFLMessage* made = factory ? factory() : nullptr;
    CFLMessageResponse* response = dynamic_cast<CFLMessageResponse*>(made);
    if (made && !response)
        delete made;
    if (!response)
        response = new (std::nothrow) CFLUnknownPacketResponse();
    if (!response)
        return nullptr;
    wbl::DStr::strcpy_x(response->m_szVersion, sizeof(response->m_szVersion), request->m_szVersion);
    response->m_nUnit = request->m_nUnit;
    response->m_nOperation = request->m_nOperation;
    response->m_nSession = request->m_nSession;
    response->m_nSequence = request->m_nSequence;
    response->m_nId = request->m_nId;
    response->m_nStatusCode = status;
    wbl::DStr::strcpy_x(response->m_szReason, sizeof(response->m_szReason), reason ? reason : "");
    return response;
}

int32_t CFLMessage::DecodeHead(const char* bytes, int32_t length, CFLBodyCheck check)
{
    HTTPCommon& http = Http();
    int32_t result = http.ParseMessage(bytes, length);
    if (result < 0)
        return AX_PARSE_ERROR;
    if (http.m_nBodyLength < http.m_nContentLength) {
        bool large = http.m_nContentLength >= kLargeBody;
        switch (check) {
            case CFL_BODY_WAIT_SMALL:
                if (!large)
                    return AX_PARSE_INCOMPLETE;
                break;
            case CFL_BODY_WHOLE:
                return AX_PARSE_ERROR;
            case CFL_BODY_WHOLE_SMALL:
                if (!large)
                    return AX_PARSE_ERROR;
                break;
            case CFL_BODY_ANY:
                break;
        }
    }
    return result;
}

int32_t CFLMessage::SerializeMessage()
{
    return Http().Serialize() ? 0 : -1;
}

int32_t CFLMessage::WriteUrlFormBody(const CFLUrlForm& form, const void* object)
{
    HTTPCommon& http = Http();
    if (CFLUrlFormHasSecret(form)) {
        // Secrets go straight into the body, which the packet wipes; a body
        // that cannot be written whole is wiped at once.
        int32_t length = CFLUrlFormWrite(form, object, http.m_body, sizeof(http.m_body));
        if (length < 0) {
            explicit_bzero(http.m_body, sizeof(http.m_body));
            http.m_nBodyLength = 0;
            http.m_nContentLength = 0;
            return -1;
        }
        http.m_nBodyLength = length;
        http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
        http.m_nContentLength = length;
        return 0;
    }
    // The body is a zero-terminated text: one byte stays free for the zero.
    char text[HTTPCommon::kBodySize];
    size_t held = strnlen(http.m_body, sizeof(http.m_body));
    if (held >= sizeof(text))
        return -1;
    memcpy(text, http.m_body, held);
    text[held] = '\0';
    int32_t length = CFLUrlFormWrite(form, object, text, sizeof(text));
    if (length < 0) {
        explicit_bzero(text, sizeof(text));
        return -1;
    }
    memcpy(http.m_body, text, static_cast<size_t>(length));
    explicit_bzero(text, sizeof(text));  // it may have held a password
    if (length < HTTPCommon::kBodySize)
        http.m_body[length] = '\0';
    http.m_nBodyLength = length;
    http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    http.m_nContentLength = length;
    return 0;
}

void CFLMessage::ReadUrlFormBody(const CFLUrlForm& form, void* object)
{
    const HTTPCommon& http = Http();
    CFLUrlFormRead(form, object, http.m_body, static_cast<size_t>(http.m_nBodyLength));
}

int32_t CFLMessage::EncodeUrlForm(const CFLUrlForm& form, const void* object)
{
    if (WriteUrlFormBody(form, object) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLMessage::DecodeUrlForm(const CFLUrlForm& form, void* object, const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    ReadUrlFormBody(form, object);
    return result;
}

int32_t CFLMessage::AppendAsynchHeader()
{
    char line[256] = {};
    WriteAsynchHeader(line, sizeof(line));
    Http().AppendOutput(line);
    return 0;
}

TiXmlElement* CFLMessage::StartXmlBody(TiXmlDocument& doc)
{
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    return doc.LinkEndChild(new TiXmlElement("body"))->ToElement();
}

int32_t CFLMessage::WriteXmlBody(const TiXmlDocument& doc)
{
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    HTTPCommon& http = Http();
    if (printer.Size() >= static_cast<size_t>(HTTPCommon::kBodySize))
        return -1;
    memcpy(http.m_body, printer.CStr(), printer.Size() + 1);
    http.m_nBodyLength = static_cast<int32_t>(printer.Size());
    http.m_nContentType = HTTP_CONTENT_TEXT_XML;
    http.m_nContentLength = static_cast<int32_t>(printer.Size());
    return 0;
}

TiXmlElement* CFLMessage::ReadXmlBody(TiXmlDocument& doc)
{
    const HTTPCommon& http = Http();
    wbl::DTinyXml::Parse(doc, http.m_body, strnlen(http.m_body, static_cast<size_t>(http.m_nBodyLength)));
    if (doc.Error()) {
        WBL_LOG("CFL", wbl::DPrintLog::LEVEL_ERROR, "Error in %s: %s", doc.Value(), doc.ErrorDesc());
        return nullptr;
    }
    return doc.FirstChildElement("body");
}

int32_t CFLMessage::WriteEmptyXmlBody()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    TiXmlElement* useless = body->LinkEndChild(new TiXmlElement("useless"))->ToElement();
    useless->LinkEndChild(new TiXmlText(m_szUseless));
    return WriteXmlBody(doc);
}

int32_t CFLMessage::ReadEmptyXmlBody(bool requireUseless)
{
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    TiXmlElement* useless = body->FirstChildElement("useless");
    if (!useless)
        return requireUseless ? -1 : 0;
    const char* text = useless->GetText();
    wbl::DStr::strcpy_x(m_szUseless, sizeof(m_szUseless), text ? text : "");
    return 0;
}

CFLMessageRequest::CFLMessageRequest()
{
    m_nMethod = HTTP_METHOD_POST;
}

CFLMessageRequest::~CFLMessageRequest() = default;

int32_t CFLMessageRequest::ParseExtraHeader(const char* line)
{
    ReadAsynchHeader(line);
    return 0;
}

int32_t CFLMessageRequest::WriteExtraHeaders()
{
    return AppendAsynchHeader();
}

void CFLMessageRequest::BuildRequestURI()
{
    char name[32];
    GetOperationName(name, sizeof(name));
    wbl::DStr::sprintf_x(m_szRequestURI, sizeof(m_szRequestURI), "http://%s:%d/%s", m_szServerAddress,
                         m_nServerPort, name);
}

int32_t CFLMessageRequest::EncodeUrlForm(const CFLUrlForm& form, const void* object)
{
    BuildRequestURI();
    return CFLMessage::EncodeUrlForm(form, object);
}

CFLMessageResponse::CFLMessageResponse() = default;
CFLMessageResponse::~CFLMessageResponse() = default;

int32_t CFLMessageResponse::ParseExtraHeader(const char* line)
{
    ReadAsynchHeader(line);
    return 0;
}

int32_t CFLMessageResponse::WriteExtraHeaders()
{
    return AppendAsynchHeader();
}

int32_t CFLSplitAddressList(std::string& list, std::string& host, int32_t& port)
{
    std::string entry;
    int32_t result;
    size_t bar = list.find('|');
    if (bar != std::string::npos) {
        entry = list.substr(0, bar);
        list.erase(0, bar + 1);
        result = 0;
    } else {
        entry = list;
        result = 1;
    }
    if (entry.empty())
        return result;

    std::string name = entry;
    int32_t number = 0;
    size_t first = entry.find(':');
    size_t last = entry.rfind(':');
    if (first != std::string::npos && first == last) {
        name = entry.substr(0, first);
        number = static_cast<int32_t>(wbl::DStr::atoul(entry.c_str() + first + 1));
    } else if (first != std::string::npos) {
        size_t bracket = entry.rfind(']');
        if (bracket != std::string::npos && last > bracket) {
            name = entry.substr(0, last);
            number = static_cast<int32_t>(wbl::DStr::atoul(entry.c_str() + last + 1));
        }
    }
    size_t open = name.find('[');
    if (open != std::string::npos) {
        size_t close = name.rfind(']');
        name = close != std::string::npos && close > open ? name.substr(open + 1, close - open - 1)
                                                          : name.substr(open + 1);
    }
    size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name.erase(slash);
    host = name;
    port = number;
    return result;
}

const char* CFLGetBanner()
{
    return "KVAClient CFL protocol framework 1.0 (" __DATE__ ")";
}
