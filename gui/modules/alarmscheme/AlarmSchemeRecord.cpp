/*
 * Fills the fixed text arrays of a scheme list row, from a platform row or from strings, with
 * CopySchemeText doing the cutting and ending.
 */
#include "AlarmSchemeRecord.h"

#include <cstring>

#include "Src/msg/AlarmSchemeMsg.h"

namespace GXM {

void CopySchemeText(char* target, size_t size, const std::string& text)
{
    if (!target || size == 0)
        return;
    // One byte is kept for the end mark. With size 4, "abé" has 4 bytes and is first cut to 3; the
    // next byte continues the é, so the cut moves back to 2 and "ab" remains.
    size_t length = std::min(text.size(), size - 1);
    // Never leave half a character at the cut.
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(target, text.data(), length);
    target[length] = '\0';
}

SchemeListInfo_t::SchemeListInfo_t(const RWSdk::AlarmSchemeInfo& row)
    : status(row.nStatus), dbId(row.nDbId), templateId(row.nTemplateId)
{
    // strnlen stops at the array's size, so a field filled to its last byte without an end mark is
    // still read within bounds.
    CopySchemeText(name, sizeof(name),
                   std::string(row.szSchemeName, strnlen(row.szSchemeName, sizeof(row.szSchemeName))));
    CopySchemeText(description, sizeof(description),
                   std::string(row.szDesc, strnlen(row.szDesc, sizeof(row.szDesc))));
}

void SchemeListInfo_t::SetName(const std::string& text)
{
    CopySchemeText(name, sizeof(name), text);
}

void SchemeListInfo_t::SetDescription(const std::string& text)
{
    CopySchemeText(description, sizeof(description), text);
}

}  // namespace GXM
