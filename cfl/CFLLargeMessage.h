#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "cfl/CFLMessage.h"

class CXmlDocument;

// The large body: a Params XML document and raw data bytes in four pairs,
// "paramsLen=<n>&paramsData=<xml>&size=<n>&data=<bytes>". It is held outside
// the text message and sent after the head.
class CFLLargeBody {
public:
    using ParamsFn = std::function<int32_t(CXmlDocument&)>;

    // Keeps a copy of the data followed by a zero byte; null or 0 empties it.
    void SetData(const void* bytes, uint32_t length);
    // Builds the body from fill (called on the Params element) and the data.
    // 0, fill's negative result, or -1 when the document fails.
    int32_t Encode(const ParamsFn& fill);
    // Splits a received body and calls read on its Params element. 0, -1 for
    // null bytes, read's negative result, or -2 when the document fails.
    // "paramsData" is taken by the length "paramsLen" states when that fits,
    // so a Params text holding "&" (any escaped character) survives.
    int32_t Decode(const char* bytes, int32_t length, const ParamsFn& read);
    // The body buffer (length + 1 bytes) for the reassembler to collect a
    // received body into; Decode of that buffer then reads it in place.
    char* Prepare(int32_t length);

    const char* Data() const { return m_pDataView; }
    uint32_t DataLength() const { return m_nDataLength; }
    const char* Body() const { return m_pBody.get(); }
    int32_t BodyLength() const { return m_nBodyLength; }

private:
    // Received data that ends the body is read in place from the body copy,
    // which has the zero byte after it; one allocation fewer per message.
    std::unique_ptr<char[]> m_pData;
    const char* m_pDataView = nullptr;
    uint32_t m_nDataLength = 0;
    std::unique_ptr<char[]> m_pBody;
    int32_t m_nBodyLength = 0;
    int32_t m_nPrepared = -1;
};

// Packets whose parameters travel with a block of binary data. A packet
// class overrides FillParams and ReadParams, which work under the Params
// element of the document. Sending: SetData, EncodeBody, then the session's
// large send (Encode writes the head; the body follows it). Receiving: the
// reassembler hands the whole body to OnLargeCmd, where DecodeBody splits it.
// Base is CFLMessageRequest or CFLMessageResponse.
template <class Base>
class CFLLargeMessageBase : public Base {
public:
    // -1 for a bad head, -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;
    char* LargeBodyBuffer(int32_t length) override { return m_large.Prepare(length); }

    virtual int32_t FillParams(CXmlDocument& document);
    virtual int32_t ReadParams(CXmlDocument& document);

    void SetData(const void* bytes, uint32_t length) { m_large.SetData(bytes, length); }
    int32_t EncodeBody();
    int32_t DecodeBody(const char* bytes, int32_t length);

    const char* GetData() const { return m_large.Data(); }
    uint32_t GetDataLength() const { return m_large.DataLength(); }
    const char* GetBody() const { return m_large.Body(); }
    int32_t GetBodyLength() const { return m_large.BodyLength(); }

protected:
    // Content-Type 5 and the body length as Content-Length; a body under 8192
    // bytes is put into the text message and sent with it.
    int32_t EncodeLargeHead();
    // True once EncodeBody succeeded.
    bool BodyBuilt() const { return m_bBodyBuilt; }

private:
    CFLLargeBody m_large;
    bool m_bBodyBuilt = false;
};

extern template class CFLLargeMessageBase<CFLMessageRequest>;
extern template class CFLLargeMessageBase<CFLMessageResponse>;

// The constructors are user-provided so that a value-initialized packet
// (new T()) does not zero its text buffers first.
class CFLLargeMessageRequest : public CFLLargeMessageBase<CFLMessageRequest> {
public:
    CFLLargeMessageRequest();

    // Request line and the large head.
    int32_t Encode() override;
};

class CFLLargeMessageResponse : public CFLLargeMessageBase<CFLMessageResponse> {
public:
    CFLLargeMessageResponse();

    // The large head once EncodeBody ran; otherwise what the sender set.
    int32_t Encode() override;
};
