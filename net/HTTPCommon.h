#pragma once

#include <cstddef>
#include <cstdint>

#include "AX_API/AX_IAddRefAble.h"
#include "AX_API/AX_ParseResult.h"

// Method codes of the request line. Codes without a word (7, 9, -1) write no
// request line.
enum HTTPMethodCode : int32_t {
    HTTP_METHOD_NONE = -1,
    HTTP_METHOD_GET = 0,
    HTTP_METHOD_PUT = 1,
    HTTP_METHOD_POST = 2,
    HTTP_METHOD_OPTIONS = 5,
    HTTP_METHOD_UNKNOWN = 7,
    HTTP_METHOD_UNSUPPORTED = 9,  // DELETE, CONNECT, TRACE
    HTTP_METHOD_INVITE = 11,
    HTTP_METHOD_ACK = 12,
    HTTP_METHOD_BYE = 13,
    HTTP_METHOD_INFO = 14,
    HTTP_METHOD_REGISTER = 15,
    HTTP_METHOD_DESCRIBE = 22,
    HTTP_METHOD_ANNOUNCE = 23,
    HTTP_METHOD_SETUP = 24,
    HTTP_METHOD_PLAY = 25,
    HTTP_METHOD_PAUSE = 26,
    HTTP_METHOD_TEARDOWN = 27,
    HTTP_METHOD_GET_PARAMETER = 28,
    HTTP_METHOD_SET_PARAMETER = 29,
    HTTP_METHOD_REDIRECT = 30,
    HTTP_METHOD_RECORD = 31,
};

// Content-Type codes; HTTP_CONTENT_NONE writes the free text field instead.
enum HTTPContentTypeCode : int32_t {
    HTTP_CONTENT_NONE = -1,
    HTTP_CONTENT_TEXT_XML = 1,
    HTTP_CONTENT_SDP = 2,
    HTTP_CONTENT_HTTP = 3,
    HTTP_CONTENT_HTML = 4,
    HTTP_CONTENT_OCTET_STREAM = 5,
    HTTP_CONTENT_JPEG = 6,
    HTTP_CONTENT_JSON = 7,
};

enum HTTPVersionType : int32_t {
    HTTP_VERSION_HTTP = 1,
    HTTP_VERSION_SIP = 2,
    HTTP_VERSION_RTSP = 3,
};

enum HTTPMessageKind : int32_t {
    HTTP_MESSAGE_REQUEST = 1,
    HTTP_MESSAGE_RESPONSE = 2,
};

// One fixed-size text message of HTTP/1.1, RTSP/1.0 or SIP/2.0. Every known
// header has a field of its own; unknown headers go to ParseExtraHeader and a
// derived class adds its own lines in WriteExtraHeaders. Building, parsing and
// serialising allocate nothing.
class HTTPCommon : public virtual AX_IAddRefAble {
public:
    static constexpr int32_t kBodySize = 8192;
    static constexpr int32_t kOutputSize = 9216;
    static constexpr int32_t kHeadCopySize = 2048;
    static constexpr int32_t kLineSize = 256;
    static constexpr size_t kMaxNameLength = 128;
    static constexpr int32_t kUrlSize = 1024;
    // Header values whose cut would change their meaning are kept whole up
    // to their field's size less one, and a longer one makes the message
    // refused, never read cut: the URLs of Content-Base and Location as long
    // as the request URI they turn into, Session and Transport up to
    // kLongValueSize - 1 characters, and RTP-Info, which holds a URL for
    // every track, up to kRtpInfoSize - 1.
    static constexpr int32_t kLongValueSize = 1024;
    static constexpr int32_t kRtpInfoSize = 4096;
    static constexpr size_t kMaxValueLength = kRtpInfoSize;
    // Default cap on a received Content-Length (see SetMaxContentLength).
    static constexpr int32_t kDefaultMaxContentLength = 64 * 1024 * 1024;

    ~HTTPCommon() override = default;

    // Parses one message from the first `length` bytes of `text`; nothing past
    // them is read. Returns the bytes the message occupies (head plus the body
    // bytes taken, at most kBodySize), AX_PARSE_HEAD_INCOMPLETE when the head
    // is not complete, AX_PARSE_ERROR when the start line is refused or
    // Content-Length is not a plain decimal number within the cap.
    int32_t ParseMessage(const char* text, int32_t length);

    // Writes the message into m_szOutput and sets m_nOutputLength. A content
    // length of kBodySize or more is counted in the output length but not
    // copied: the sender appends that body after the head. Returns nullptr and
    // sets m_nOutputLength to -1 when the head, or head plus copied body, would
    // not fit the output buffer, or the content length is negative; nothing
    // is ever written cut.
    char* Serialize();

    // Copies `length` bytes into the body; leaves m_nContentLength alone.
    // -2 when data is missing, -1 when length is negative or above kBodySize.
    int32_t SetBody(const void* data, int32_t length);

    // Makes a request or a response from the first line of `text` and parses
    // it. *consumed gets ParseMessage's result whenever an object was made.
    // Returns nullptr for an unknown first word, a parse error or a body not
    // yet complete. The object's reference count is 0: the caller takes the
    // first reference.
    static HTTPCommon* CreateFromText(const char* text, int32_t length, int32_t* consumed);
    // CreateFromText for the bytes of one whole message, as FrameMessage
    // framed them: a body longer than kBodySize is complete too, and the
    // message holds its first kBodySize bytes.
    static HTTPCommon* CreateFromWholeText(const char* text, int32_t length, int32_t* consumed);

    // Where one received message ends, from its head alone, for a reader
    // that must step over a message it refuses: *headLength gets the head's
    // length with its blank line, *bodyLength the Content-Length (0 without
    // one). Zero bytes do not end the head here. Returns 0,
    // AX_PARSE_HEAD_INCOMPLETE, or AX_PARSE_ERROR when a Content-Length is
    // not a plain decimal number (the body length is then unknown and 0).
    static int32_t FrameMessage(const char* text, int32_t length, int32_t* headLength, int64_t* bodyLength);

    // The first blank line of text ends at headLength (as AX_FindBlankLine
    // finds it, plus its four characters): the next ParseMessage of the same
    // text need not search for it again. Only for a reader that just found it.
    void SetKnownHead(const char* text, int32_t headLength)
    {
        m_pKnownHead = text;
        m_nKnownHeadLength = headLength;
    }

    // Process-wide cap on a received Content-Length; values above it make
    // ParseMessage return AX_PARSE_ERROR. Returns the previous cap.
    static int32_t SetMaxContentLength(int32_t limit);
    static int32_t MaxContentLength();

    // Parses the start line of head, then its headers. From ParseMessage,
    // head is the message's text itself, not terminated: it is read only
    // through ReadStartLine and ParseHeaders, which know where its lines end.
    virtual int32_t ParseStartLine(const char* head) = 0;
    // Appends the start line, then the headers.
    virtual int32_t WriteStartLine() = 0;
    // Called with each trimmed head line (at most kLineSize - 1 characters)
    // whose name is not a known header; the result is ignored.
    virtual int32_t ParseExtraHeader(const char* line);
    // Called after the last known header line; may append further lines with
    // AppendOutput (or bounded to kOutputSize itself); the result is ignored.
    virtual int32_t WriteExtraHeaders();

    // Appends text to the output buffer, never past kOutputSize - 1
    // characters. Returns the characters appended, or -1 when the text did
    // not fit whole (the rest is cut and Serialize then fails).
    int32_t AppendOutput(const char* text);
    // Appends "name: value\r\n" the same way (name and value cut to
    // kMaxNameLength and kMaxValueLength characters).
    int32_t AppendOutputLine(const char* name, const char* value);

    // A packet is made for every received message, so the text fields are
    // not zero-filled: each starts empty with a zero in its last byte (the
    // constructor names every one; a new field goes there too), every writer
    // leaves it zero-ended within the field, and readers stop at the first
    // zero.
    int32_t m_nMethod = HTTP_METHOD_NONE;
    char m_szFrom[64];
    char m_szTo[64];
    char m_szCSeq[64];
    char m_szCallID[64];
    int32_t m_nMaxForwards = -1;
    char m_szContact[64];
    int32_t m_nContentType = HTTP_CONTENT_NONE;
    int32_t m_nContentLength = 0;
    char m_szRequestURI[kUrlSize];
    char m_szVia[128];
    char m_szContentType[64];
    char m_szAccept[128];
    char m_szUserAgent[64];
    char m_szHost[64];
    char m_szClientAddress[64];
    char m_szTransactionID[64];
    char m_szSetCookie[64];
    char m_szDate[64];
    char m_szServer[64];
    char m_szCookie[64];
    char m_szAcceptEncoding[64];
    char m_szAcceptLanguage[64];
    char m_szAllow[64];
    int32_t m_nBandwidth = -1;
    int32_t m_nBlockSize = -1;
    char m_szScale[64];
    char m_szSpeed[64];
    char m_szConference[64];
    char m_szConnection[64];
    char m_szContentBase[kUrlSize];
    char m_szContentEncoding[64];
    char m_szContentLanguage[64];
    char m_szRange[64];
    char m_szRTPInfo[kRtpInfoSize];
    char m_szSession[kLongValueSize];
    char m_szTimestamp[64];
    char m_szTransport[kLongValueSize];
    char m_szAuthenticate[64];
    char m_szUnsupported[64];
    char m_szVary[64];
    char m_szExpires[64];
    char m_szLastModified[64];
    char m_szCacheControl[32];
    char m_szAcceptRetransmit[32];
    char m_szAcceptDynamicRate[4];
    char m_szDynamicRate[16];
    char m_szPublic[64];
    char m_szLocation[kUrlSize];
    int32_t m_nToken = 0;
    int32_t m_nCompressType = 0;
    int32_t m_nBeforeCompressLength = 0;
    int32_t m_nBeforeBase64Length = 0;
    // Nor are the large buffers: the URL fields are kept as the text fields
    // are; the body is terminated after every length written below
    // kBodySize; the output after what Serialize wrote.
    char m_body[kBodySize];
    char m_szOutput[kOutputSize];
    int32_t m_nBodyLength = 0;
    int32_t m_nOutputLength = 0;
    int32_t m_nMessageKind;
    int32_t m_nVersionType = HTTP_VERSION_HTTP;

protected:
    explicit HTTPCommon(int32_t messageKind);

    // Reads the header lines after the start line; -1 for a bad Content-Length.
    int32_t ParseHeaders(const char* head);
    // Appends the known header lines in wire order, then WriteExtraHeaders.
    int32_t WriteHeaders();

    // Copies the first line of text (up to "\r") into line (kLineSize bytes)
    // and trims it; returns its length.
    static size_t CopyFirstLine(const char* text, char* line);
    // CopyFirstLine of the head ParseStartLine was given.
    size_t ReadStartLine(const char* head, char* line);

private:
    static HTTPCommon* Create(const char* text, int32_t length, int32_t* consumed, bool whole);
    int32_t AppendHeaderLine(const char* name, size_t nameLength, const char* value, size_t valueLength);

    bool m_bOutputCut = false;
    // While ParseMessage runs the start line's reader: the head and where
    // its lines end.
    const char* m_pHead = nullptr;
    const char* m_pHeadEnd = nullptr;
    // Where the start line's reader stopped its search for a CR.
    const char* m_pStartSearched = nullptr;
    // Set by SetKnownHead, taken by the next ParseMessage.
    const char* m_pKnownHead = nullptr;
    int32_t m_nKnownHeadLength = 0;
};

class HTTPRequest : public HTTPCommon {
public:
    HTTPRequest() : HTTPCommon(HTTP_MESSAGE_REQUEST) {}

    // -101 for an unknown method (code 7), leaving URI and headers untouched.
    int32_t ParseStartLine(const char* head) override;
    int32_t WriteStartLine() override;
};

class HTTPResponse : public HTTPCommon {
public:
    HTTPResponse() : HTTPCommon(HTTP_MESSAGE_RESPONSE) {}

    int32_t ParseStartLine(const char* head) override;
    int32_t WriteStartLine() override;

    int32_t m_nStatusCode = 200;
    char m_szReason[64] = "OK";
};
