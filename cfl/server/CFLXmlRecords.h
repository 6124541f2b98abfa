#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cfl/CXmlDocument.h"

// Records written as the attributes of one element each, for the list
// bodies built and read with CXmlDocument.
enum class CFLAttrKind : uint8_t {
    UInt32,      // "%u", read unsigned
    Int32,       // "%d", read signed
    UInt16,      // "%u", low 16 bits read back
    SignedRead,  // a 32-bit field written "%u" and read back as a signed decimal
    Text,        // char[N]: at most N - 1 characters read back
};

struct CFLAttrField {
    const char* name;
    CFLAttrKind kind;
    size_t offset;
    size_t width;
};

#define CFL_ATTR(Record, name, member, kind)                         \
    CFLAttrField                                                     \
    {                                                                \
        name, kind, offsetof(Record, member), sizeof(Record::member) \
    }

// Sets the attributes of record on the current element, in table order.
void CFLWriteAttrs(CXmlDocument& document, const void* record, const CFLAttrField* fields, size_t count);
// Reads every attribute of the table from the current element into record;
// a missing one throws as CXmlDocument does.
void CFLReadAttrs(CXmlDocument& document, void* record, const CFLAttrField* fields, size_t count);

// One element named element per record, in list order.
template <class Record, size_t N>
void CFLWriteRecordList(CXmlDocument& document, const char* element, const std::vector<Record>& list,
                        const CFLAttrField (&fields)[N]);
// Appends one record per element named element under the current one (none
// when there is none); a record is appended only when all its attributes
// were read.
template <class Record, size_t N>
void CFLReadRecordList(CXmlDocument& document, const char* element, std::vector<Record>& list,
                       const CFLAttrField (&fields)[N]);

// The body text a packet builds with CXmlDocument, kept with its length.
class CFLXmlRecordBody {
public:
    using Steps = std::function<void(CXmlDocument&)>;

    // Null before the first build.
    const char* GetBody() const { return m_text.empty() ? nullptr : m_text.data(); }
    int32_t GetBodyLength() const { return m_nLength; }

protected:
    ~CFLXmlRecordBody() = default;

    // Opens a document ("1.0", "UTF-8"), runs write and keeps the printed
    // text. 0, or -1 (the text as it was) when the document fails.
    int32_t Build(const Steps& write);
    // Loads the first length bytes of text (up to a zero byte) and runs read.
    // 0; -1 for null text, a length below 1, or any failure of the document
    // (what was read before it stays).
    static int32_t Parse(const char* text, int32_t length, const Steps& read);
    // Clears the kept text, for bodies that carry passwords.
    void WipeText();

private:
    std::vector<char> m_text;
    int32_t m_nLength = 0;
};

template <class Record, size_t N>
void CFLWriteRecordList(CXmlDocument& document, const char* element, const std::vector<Record>& list,
                        const CFLAttrField (&fields)[N])
{
    for (const Record& record : list) {
        document.AddNode(element);
        CFLWriteAttrs(document, &record, fields, N);
        document.LeaveNode();
    }
}

template <class Record, size_t N>
void CFLReadRecordList(CXmlDocument& document, const char* element, std::vector<Record>& list,
                       const CFLAttrField (&fields)[N])
{
    if (!document.HasNode(element))
        return;
    document.EnterNode(element);
    do {
        Record record{};
        CFLReadAttrs(document, &record, fields, N);
        list.push_back(record);
    } while (document.NextNode(element));
    document.LeaveNode();
}
