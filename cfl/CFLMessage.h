#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "AX_API/AX_IAddRefAble.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "net/HTTPCommon.h"

class CFLMessageResponse;
class TiXmlDocument;
class TiXmlElement;

// How Decode treats a body that has not fully arrived.
enum CFLBodyCheck : int32_t {
    // -2 while a body under 8192 bytes is incomplete (the rest is awaited); a
    // body of 8192 bytes or more is taken as read. Frames-only answers, large
    // messages, unknown packets.
    CFL_BODY_WAIT_SMALL = 0,
    // -1 whenever fewer body bytes than Content-Length arrived. XML answers,
    // URL-form and web-form requests.
    CFL_BODY_WHOLE = 1,
    // -1 while a body under 8192 bytes is incomplete; a body of 8192 bytes or
    // more is taken as read. JSON requests.
    CFL_BODY_WHOLE_SMALL = 2,
    // Only the head is checked: whatever part of the body arrived is read.
    CFL_BODY_ANY = 3,
};

// The CFL data of every packet: the header values carried in the CFL_Asynch
// line, the version, the useless text of empty XML bodies and raw body bytes
// kept outside the text message. Packets derive from CFLMessageRequest or
// CFLMessageResponse, which join it with the text message.
//
// Family contract of a packet class:
// - the constructor sets the operation id (and the method: POST by default,
//   GET for the few that say so) and the defaults of its own fields;
// - Encode builds the URI (requests), the body, its content type and length
//   and serialises; 0, or -1 when the body cannot be written whole;
// - Decode parses one message, checks the body (CFLBodyCheck) and reads the
//   fields; the bytes consumed, -1 for a bad message, -2 while incomplete;
// - the reference count of a new packet is 0; holders AddRef and Release.
class CFLMessage : public virtual AX_IAddRefAble {
public:
    static constexpr int32_t kLargeBody = HTTPCommon::kBodySize;

    ~CFLMessage() override;

    virtual int32_t Encode() = 0;
    // 1 for requests, 2 for responses.
    virtual int32_t GetDirection() const = 0;
    // Parses one message from the first length bytes; nothing past them is
    // read or written.
    virtual int32_t Decode(const char* bytes, int32_t length) = 0;
    // The text message under the packet.
    virtual HTTPCommon& Http() = 0;
    const HTTPCommon& Http() const { return const_cast<CFLMessage*>(this)->Http(); }
    // A buffer of length + 1 bytes of the packet's own into which the
    // reassembler may collect its large body, so that reading the body later
    // needs no second copy; null (the default) for the reassembler's buffer.
    virtual char* LargeBodyBuffer(int32_t length);

    // 0 when line is a CFL_Asynch line (its pairs read into the header
    // values), -1 otherwise (nothing changed).
    int32_t ReadAsynchHeader(const char* line);
    // Appends the CFL_Asynch line to the text in buffer, never past size - 1
    // characters; 0.
    int32_t WriteAsynchHeader(char* buffer, size_t size) const;

    // The wire name of the operation, "invalidOperation" for an unknown id.
    void GetOperationName(char* buffer, size_t size) const;
    void SetOperationByName(const char* name);
    void SetUnitByName(const char* name);

    // Keeps a copy of bytes followed by a zero byte. -1 for null bytes, -2 for
    // a length below 1.
    int32_t SetRawData(const void* bytes, int32_t length);
    const char* GetRawData() const { return m_pRawData.get(); }
    int32_t GetRawDataLength() const { return m_nRawDataLength; }

    static const CFLOperationRow* GetOperationCount(int32_t* count);

    // Receive factory: makes the packet of the message at the start of bytes
    // (the class installed for its operation, else the unknown packet of its
    // direction)
    // and decodes it. Null when the head is incomplete, starts with neither
    // "HTTP", "GET" nor "POST", or Decode fails; *consumed then holds the
    // Decode result when Decode ran (-1 or -2), else is unchanged.
    static CFLMessage* CreatePacket(const char* bytes, int32_t length, int32_t* consumed);
    // Reply maker: the response class installed for the request's operation
    // (else the unknown response) with the request's header values, status and reason.
    static CFLMessageResponse* CreateResponseFor(const CFLMessage* request, int32_t status,
                                                 const char* reason);

    char m_szVersion[16] = "1.0.0.0";
    uint32_t m_nUnit = 0;
    uint32_t m_nOperation = 0;
    uint32_t m_nSession = 0;
    uint32_t m_nSequence = 0;
    uint32_t m_nId = 0;
    char m_szUseless[4] = {};

protected:
    CFLMessage() = default;

    // ParseMessage, then the body check. The bytes consumed, or -1 / -2.
    int32_t DecodeHead(const char* bytes, int32_t length, CFLBodyCheck check);
    // Serialize; 0, or -1 when the message does not fit its output buffer.
    int32_t SerializeMessage();
    // Appends the URL-form pairs of object to the body's text, sets
    // Content-Type 5 and the content length; -1 when they cannot be written
    // whole (the body then as it was, or wiped with both lengths 0 for a form
    // with secrets).
    int32_t WriteUrlFormBody(const CFLUrlForm& form, const void* object);
    // Reads the URL-form pairs of the decoded body into object.
    void ReadUrlFormBody(const CFLUrlForm& form, void* object);
    // The whole Encode of a URL-form packet (requests build their URI first).
    int32_t EncodeUrlForm(const CFLUrlForm& form, const void* object);
    // The whole Decode of a URL-form packet (a short body gives -1).
    int32_t DecodeUrlForm(const CFLUrlForm& form, void* object, const char* bytes, int32_t length);
    // Appends the CFL_Asynch line to the output; 0.
    int32_t AppendAsynchHeader();

    // XML bodies: a declaration (version "1.0", encoding "UTF-8") and the
    // root element "body", printed one node per line with two blanks per
    // level. StartXmlBody adds both to an empty document and returns body;
    // WriteXmlBody prints doc into the body with Content-Type 1, -1 when it
    // does not fit the 8192-byte body; ReadXmlBody parses the body into doc
    // and returns its "body" element, null (after logging the parser's
    // message) when it does not parse or has none.
    static TiXmlElement* StartXmlBody(TiXmlDocument& doc);
    int32_t WriteXmlBody(const TiXmlDocument& doc);
    TiXmlElement* ReadXmlBody(TiXmlDocument& doc);
    // The empty XML body: body holding only "useless" with m_szUseless.
    int32_t WriteEmptyXmlBody();
    // -1 when there is no body element, or (when required) no useless
    // element; copies at most 3 characters of useless.
    int32_t ReadEmptyXmlBody(bool requireUseless);

private:
    std::unique_ptr<char[]> m_pRawData;
    int32_t m_nRawDataLength = 0;
};

class CFLMessageRequest : public CFLMessage, public HTTPRequest {
public:
    CFLMessageRequest();
    ~CFLMessageRequest() override;

    int32_t GetDirection() const override { return 1; }
    HTTPCommon& Http() override { return *this; }
    int32_t ParseExtraHeader(const char* line) override;
    int32_t WriteExtraHeaders() override;

    char m_szServerAddress[64] = {};
    int32_t m_nServerPort = 0;

protected:
    // "http://%s:%d/%s" with the server address, port and wire name.
    void BuildRequestURI();
    // The URI, then the URL-form body and the message.
    int32_t EncodeUrlForm(const CFLUrlForm& form, const void* object);
};

class CFLMessageResponse : public CFLMessage, public HTTPResponse {
public:
    CFLMessageResponse();
    ~CFLMessageResponse() override;

    int32_t GetDirection() const override { return 2; }
    HTTPCommon& Http() override { return *this; }
    int32_t ParseExtraHeader(const char* line) override;
    int32_t WriteExtraHeaders() override;
};

// Takes the first entry off a "|"-separated server address list: 0 when more
// entries follow (list keeps them), 1 for the last one. An empty entry leaves
// host and port alone. IPv6 hosts may be bracketed, a "/" suffix is dropped.
int32_t CFLSplitAddressList(std::string& list, std::string& host, int32_t& port);

// Names the framework and its build.
const char* CFLGetBanner();
