#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"

// The attribute of the current element, cut to the field.
template <size_t N>
void CFLReadAttrText(CXmlDocument& doc, const char* name, char (&field)[N])
{
    std::string value = doc.GetAttr(name);
    CFLCopyText(field, value.c_str(), value.size());
}

// A text document built and held by its packet; the length counts the
// terminating zero as the senders of these documents do.
class CFLHeldDocument {
public:
    const char* GetBody() const { return m_pText.get(); }
    int32_t GetBodyLen() const { return m_nLength; }

protected:
    void Hold(const std::string& text);

private:
    std::unique_ptr<char[]> m_pText;
    int32_t m_nLength = 0;
};
