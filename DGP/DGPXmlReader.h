#pragma once

#include <cstddef>
#include <vector>

#include "DGP/DGPXmlSource.h"

namespace DGP {

// Reads UTF-8 XML text in place, element by element, without building a
// tree: names and attribute values are cut out with zero bytes where they
// stand and their references (the five entities, &#N; and &#xN;) decoded in
// place; tabs and line ends in values become spaces. Comments, processing
// instructions, the declaration, CDATA, a document type and text are passed
// over. It accepts and refuses the same texts as the XML library's default
// parse, with which it is checked; a text that library would first convert
// (a UTF-16 or UTF-32 text, a Latin-1 declaration, which its first four bytes
// or declaration tell) is for the library (WantsLibrary). A zero byte ends
// the text for both. The last byte of the buffer is overwritten. Never reads
// outside [text, text + length).
class DGPXmlReader final : public DGPElementSource {
public:
    DGPXmlReader(char* text, size_t length);

    bool NextChild(int level) override;
    // After NextChild(0) returned false: whether the whole text was well formed.
    bool Ok() const { return !m_bFailed && m_bDone && m_bSawElement && m_endch != '<'; }

    static bool WantsLibrary(const char* text, size_t length);

private:
    enum Step { kOpen, kClose, kDone, kError };
    struct Open {
        const char* name;
        size_t length;
    };

    Step Advance(bool keep);
    Step StartTag(bool keep);
    Step EndTag();
    bool Attributes(DGPAttrList* attrs, bool& empty);
    char* Value(char* s, char quote, bool keep, size_t& length);
    char* Reference(char* s, char*& w, bool& zero);
    bool Question();
    bool Exclamation();
    char* DoctypeGroup(char* s);
    char* DoctypePrimitive(char* s);
    char* DoctypeIgnore(char* s);
    bool Ends(char c, char e) const { return c == e || (c == 0 && m_endch == e); }

    char* m_s = nullptr;
    char m_endch = 0;
    bool m_bFailed = false;
    bool m_bDone = false;
    bool m_bSawElement = false;
    bool m_bPendingEmpty = false;  // the element handed out last closed itself
    int m_nPendingLevel = 0;
    bool m_bNewEmpty = false;
    std::vector<Open> m_open;
};

}  // namespace DGP
