/*
 * Pulls elements out of an XML text and decodes them where they stand in that buffer. NextChild
 * drives the parse: it has Advance find the next tag, and Advance passes the markup to StartTag,
 * EndTag, Question or Exclamation, which start at m_s and on success leave it past what they read.
 * The stack m_open holds the elements still open, and its size tells a wanted child from a tag to
 * pass over. Only wanted tags get their names cut out and attribute values decoded. The text's
 * last byte is replaced by a zero and kept in m_endch, so a construct ending there is checked
 * against both.
 */
#include "DGP/DGPXmlReader.h"

#include <cstdint>
#include <cstring>

namespace DGP {

namespace {

// Bits, so that one byte can be in several classes: a line end is both kSpace and kValueStop.
enum : uint8_t { kSpace = 1, kSymbol = 2, kStartSymbol = 4, kValueStop = 8 };

// One lookup per byte instead of a chain of comparisons, filled at compile time. Bytes from 128 up
// count as name characters, so names in UTF-8 pass without being decoded. The zero byte is neither
// space nor symbol, which is what ends the loops over those classes at the end of the text.
struct Classes {
    uint8_t c[256] = {};
    constexpr Classes()
    {
        c[uint8_t(' ')] = c[uint8_t('\t')] = c[uint8_t('\n')] = c[uint8_t('\r')] = kSpace;
        for (int i = 128; i < 256; ++i)
            c[i] = kSymbol | kStartSymbol;
        for (int i = 'a'; i <= 'z'; ++i)
            c[i] = kSymbol | kStartSymbol;
        for (int i = 'A'; i <= 'Z'; ++i)
            c[i] = kSymbol | kStartSymbol;
        c[uint8_t('_')] = c[uint8_t(':')] = kSymbol | kStartSymbol;
        for (int i = '0'; i <= '9'; ++i)
            c[i] = kSymbol;
        c[uint8_t('-')] = c[uint8_t('.')] = kSymbol;
        // Where a value stops being copied as it stands.
        c[0] |= kValueStop;
        // These must follow the plain assignments above and use |=: the tab and line ends already
        // carry kSpace, and a plain assignment would either drop it or be overwritten by it.
        c[uint8_t('&')] |= kValueStop;
        c[uint8_t('\r')] |= kValueStop;
        c[uint8_t('\n')] |= kValueStop;
        c[uint8_t('\t')] |= kValueStop;
        c[uint8_t('"')] |= kValueStop;
        c[uint8_t('\'')] |= kValueStop;
    }
};

constexpr Classes kClasses;

inline bool Is(char c, uint8_t what)
{
    // Without the cast a byte from 128 up would be a negative index where char is signed.
    return (kClasses.c[static_cast<uint8_t>(c)] & what) != 0;
}

inline char* SkipSpace(char* s)
{
    while (Is(*s, kSpace))
        ++s;
    return s;
}

// Past the characters that are (or, with in false, are not) of the class,
// four to a turn: names and values are most of what is read. The zero at
// the end is of neither class that stops here, so this stays in the text.
template <bool in>
inline char* Scan(char* s, uint8_t what)
{
    // Each byte is looked at only after the one before it has passed, so a zero at s[1] returns
    // before s[2] is read.
    for (;;) {
        if (Is(s[0], what) != in)
            return s;
        if (Is(s[1], what) != in)
            return s + 1;
        if (Is(s[2], what) != in)
            return s + 2;
        if (Is(s[3], what) != in)
            return s + 3;
        s += 4;
    }
}

// A code point as UTF-8, as the XML library writes it (no range checks).
char* PutUtf8(char* w, uint32_t ch)
{
    // The lead byte carries the top bits and each further byte six more. 0x20AC takes the
    // three-byte form: 0xE0 | 2, 0x80 | 2, 0x80 | 0x2C, which gives E2 82 AC.
    auto* o = reinterpret_cast<uint8_t*>(w);
    if (ch < 0x80) {
        o[0] = static_cast<uint8_t>(ch);
        return w + 1;
    }
    if (ch < 0x800) {
        o[0] = static_cast<uint8_t>(0xC0 | (ch >> 6));
        o[1] = static_cast<uint8_t>(0x80 | (ch & 0x3F));
        return w + 2;
    }
    if (ch < 0x10000) {
        o[0] = static_cast<uint8_t>(0xE0 | (ch >> 12));
        o[1] = static_cast<uint8_t>(0x80 | ((ch >> 6) & 0x3F));
        o[2] = static_cast<uint8_t>(0x80 | (ch & 0x3F));
        return w + 3;
    }
    o[0] = static_cast<uint8_t>(0xF0 | (ch >> 18));
    o[1] = static_cast<uint8_t>(0x80 | ((ch >> 12) & 0x3F));
    o[2] = static_cast<uint8_t>(0x80 | ((ch >> 6) & 0x3F));
    o[3] = static_cast<uint8_t>(0x80 | (ch & 0x3F));
    return w + 4;
}

// Only the text is lowered, so word has to be in lower case already. The test against length is
// needed because this runs on a text that need not end in a zero.
bool NoCaseAt(const char* text, size_t length, size_t at, const char* word)
{
    for (size_t i = 0; word[i]; ++i) {
        if (at + i >= length)
            return false;
        char c = text[at + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

}  // namespace

// True when the text needs the XML library instead of this reader, which takes bytes as they come
// and converts no encoding. It only reads the text, whereas constructing a reader changes the last
// byte.
bool DGPXmlReader::WantsLibrary(const char* text, size_t length)
{
    if (!text || length == 0)
        return false;
    // The library guesses a wider encoding from zero bytes among the first
    // four only; a zero further on ends its parse as it ends the reader's, so
    // the text is not searched for one.
    if (memchr(text, 0, length - 1 < 4 ? length - 1 : 4))
        return true;
    // The two byte order marks of UTF-16, big and little endian.
    const auto b0 = static_cast<uint8_t>(text[0]);
    const auto b1 = length > 1 ? static_cast<uint8_t>(text[1]) : 0;
    if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0xFF && b1 == 0xFE))
        return true;
    // A declaration naming Latin-1: the library converts the text first.
    if (length >= 4 && !memcmp(text, "<?xm", 4)) {
        // Stops at the first '>' so that an encoding name in the content does not count, and at
        // 1024 bytes so that an unclosed declaration does not cost a search of the whole text.
        for (size_t i = 4; i < length && i < 1024 && text[i] != '>'; ++i) {
            if (NoCaseAt(text, length, i, "latin1") || NoCaseAt(text, length, i, "iso-8859-1"))
                return true;
        }
    }
    return false;
}

// The text is written to while it is read and must outlive the reader. An empty or null text puts
// the reader in the failed state at once.
DGPXmlReader::DGPXmlReader(char* text, size_t length)
{
    Slot(0);
    if (!text || length == 0) {
        m_bFailed = true;
        return;
    }
    // The last byte becomes the end mark; what it was still counts where
    // the text may end on it.
    m_endch = text[length - 1];
    // Gives every scan a zero to stop at without a length to carry along. For "<a/>" the buffer
    // becomes "<a/" with m_endch '>', and StartTag accepts that pair as a complete tag.
    text[length - 1] = 0;
    m_s = text;
    // Skips a UTF-8 byte order mark. In a shorter text the end mark fails one of the comparisons
    // before anything past it is read.
    if (static_cast<uint8_t>(m_s[0]) == 0xEF && static_cast<uint8_t>(m_s[1]) == 0xBB &&
        static_cast<uint8_t>(m_s[2]) == 0xBF)
        m_s += 3;
}

// Moves to the next child of the element open at the given level; level 0 yields top-level
// elements. Descendants the caller did not visit are passed over first. For <a><b/><c/></a>,
// NextChild(0) gives a, NextChild(1) gives b, NextChild(2) is false, and NextChild(1) then gives
// c. False means either the end of the children or a failure, and m_bFailed tells which.
bool DGPXmlReader::NextChild(int level)
{
    if (m_bFailed || m_bDone)
        return false;
    // An empty element is not put on m_open and has no end tag to come. A request for its children
    // is answered here without reading on; any other request just drops the mark.
    if (m_bPendingEmpty) {
        m_bPendingEmpty = false;
        if (m_nPendingLevel == level)
            return false;
    }
    for (;;) {
        const int depth = static_cast<int>(m_open.size());
        // The parent has already been closed, so asking again after the last child stays false and
        // consumes nothing.
        if (depth < level)
            return false;
        // Deeper than the level means inside a child that was not read to its end, so its tags are
        // only checked and stepped over.
        const bool wanted = depth == level;
        Step step = Advance(wanted);
        switch (step) {
            case kOpen:
                if (wanted) {
                    m_nLevel = level + 1;
                    if (m_bNewEmpty) {
                        m_bPendingEmpty = true;
                        m_nPendingLevel = level + 1;
                    }
                    return true;
                }
                break;
            case kClose:
                // depth was taken before the tag was read, so equality means the parent itself has
                // just closed. A greater depth means a skipped element closed, and the search goes
                // on.
                if (depth == level)
                    return false;
                break;
            case kDone:
                m_bDone = true;
                // The text ended with elements still open, so it is cut short or badly nested.
                if (!m_open.empty())
                    m_bFailed = true;
                return false;
            case kError:
                m_bFailed = true;
                return false;
        }
    }
}

// The next start or end tag; everything between is passed over.
DGPXmlReader::Step DGPXmlReader::Advance(bool keep)
{
    char* s = m_s;
    for (;;) {
        if (*s == '<') {
            ++s;
            const char c = *s;
            // The tag functions start from m_s, which has to stand just after the '<' before they
            // are called.
            m_s = s;
            if (Is(c, kStartSymbol))
                return StartTag(keep);
            if (c == '/')
                return EndTag();
            if (c == '?') {
                if (!Question())
                    return kError;
            } else if (c == '!') {
                if (!Exclamation())
                    return kError;
            } else {
                return kError;
            }
            s = m_s;
        } else if (*s == 0) {
            m_s = s;
            return kDone;
        } else {
            // Text between tags is mostly a line end and indentation.
            s = SkipSpace(s);
            // Saves the strchr call below when only white space lies between two tags.
            if (*s == '<' || *s == 0)
                continue;
            char* lt = strchr(s, '<');
            if (!lt) {
                m_s = s + strlen(s);
                return kDone;
            }
            s = lt;
        }
    }
}

// m_s is at the first character of the name. With keep, the name and attributes are made ready for
// the caller; without it the tag is only checked, and the buffer is left as it was.
DGPXmlReader::Step DGPXmlReader::StartTag(bool keep)
{
    char* s = m_s;
    char* name = s;
    s = Scan<true>(s, kSymbol);
    const size_t nameLength = static_cast<size_t>(s - name);
    const char ch = *s;
    bool empty = false;
    // The slot is one deeper than the open elements, the level the new one will have. It is
    // cleared because an earlier sibling used the same slot.
    DGPAttrList* attrs = keep ? &Slot(static_cast<int>(m_open.size()) + 1) : nullptr;
    if (attrs)
        attrs->Clear();
    if (ch == 0) {
        // The name runs to the end: it stays open, which the end refuses.
        if (m_endch != '>')
            return kError;
        m_s = s;
    } else {
        // Overwrites the character that ended the name, which is why ch was saved first. An unkept
        // name gets no zero, so m_open stores its length as well.
        if (keep)
            *s = 0;
        ++s;
        m_s = s;
        if (ch == '>') {
        } else if (Is(ch, kSpace)) {
            if (!Attributes(attrs, empty))
                return kError;
        } else if (ch == '/') {
            // When the end mark stands in for the '>', m_s stays on the zero so that the next
            // Advance finds the end of the text there.
            if (*s == '>')
                ++m_s;
            else if (!(*s == 0 && m_endch == '>'))
                return kError;
            empty = true;
        } else {
            return kError;
        }
    }
    if (keep) {
        m_pName = name;
        m_nNameLength = nameLength;
    }
    m_bNewEmpty = empty;
    if (m_open.empty())
        m_bSawElement = true;
    if (!empty)
        m_open.push_back(Open{name, nameLength});
    return kOpen;
}

// Reads from m_s past the end of the tag and sets empty for "/>". A null attrs means check only:
// no zero is written and no value decoded. The caller must have set empty to false, since it is
// not touched otherwise.
bool DGPXmlReader::Attributes(DGPAttrList* attrs, bool& empty)
{
    const bool keep = attrs != nullptr;
    char* s = m_s;
    for (;;) {
        s = SkipSpace(s);
        const char c = *s;
        if (Is(c, kStartSymbol)) {
            char* name = s;
            s = Scan<true>(s, kSymbol);
            const size_t nameLength = static_cast<size_t>(s - name);
            char ch = *s;
            if (ch == 0)
                return false;
            // The zero may land on the '=' itself, as in a="1". The test below therefore uses the
            // saved ch, which is replaced by the next visible character if white space followed
            // the name.
            if (keep)
                *s = 0;
            ++s;
            if (Is(ch, kSpace)) {
                s = SkipSpace(s);
                ch = *s;
                if (ch == 0)
                    return false;
                ++s;
            }
            if (ch != '=')
                return false;
            s = SkipSpace(s);
            const char quote = *s;
            if (quote != '"' && quote != '\'')
                return false;
            ++s;
            char* value = s;
            size_t valueLength = 0;
            char* plain = s;
            // Most of the work of Value is avoided if the first stop character is the closing
            // quote. A reference, line end, tab or the other quote sends the value to Value, which
            // starts over from its first character.
            if (keep)
                plain = Scan<false>(plain, kValueStop);
            if (keep && *plain == quote) {
                // Nothing to decode: cut out where it stands.
                *plain = 0;
                valueLength = static_cast<size_t>(plain - value);
                s = plain + 1;
            } else {
                s = Value(s, quote, keep, valueLength);
                if (!s)
                    return false;
            }
            // Attributes must be set apart, so a="1"b="2" is refused.
            if (Is(*s, kStartSymbol))
                return false;
            if (attrs)
                attrs->Push(name, nameLength, value, valueLength);
        } else if (c == '/') {
            ++s;
            if (*s == '>') {
                ++s;
            } else if (!(*s == 0 && m_endch == '>')) {
                return false;
            }
            empty = true;
            break;
        } else if (c == '>') {
            ++s;
            break;
        } else if (c == 0 && m_endch == '>') {
            break;
        } else {
            return false;
        }
    }
    m_s = s;
    return true;
}

// Past the closing quote, or null at the end of the text. With keep, the
// value is decoded where it stands and zero-terminated.
char* DGPXmlReader::Value(char* s, char quote, bool keep, size_t& length)
{
    if (!keep) {
        // References never take a quote, so the value ends at the first one.
        while (*s != quote) {
            if (*s == 0)
                return nullptr;
            ++s;
        }
        return s + 1;
    }
    // Copied as it stands up to the first character that changes.
    char* const start = s;
    while (!Is(*s, kValueStop))
        ++s;
    // w writes behind or level with s, since a replacement is no longer than what it replaces.
    // That is what lets the value be decoded in its own place: a&amp;b becomes a&b with length 3.
    char* w = s;
    bool zero = false;
    for (;;) {
        while (!Is(*s, kValueStop))
            *w++ = *s++;
        const char c = *s;
        if (c == quote) {
            *w = 0;
            // A reference to code 0 ends the value there, as a C string.
            length = zero ? strlen(start) : static_cast<size_t>(w - start);
            return s + 1;
        }
        if (c == 0)
            return nullptr;
        if (c == '\r') {
            *w++ = ' ';
            // A carriage return and line feed together become one space; either alone becomes one
            // too.
            ++s;
            if (*s == '\n')
                ++s;
        } else if (c == '\n' || c == '\t') {
            *w++ = ' ';
            ++s;
        } else if (c == '&') {
            s = Reference(s, w, zero);
        } else {
            // The other quote.
            *w++ = *s++;
        }
    }
}

// s is at '&'. A known reference is written at w and the text after it
// returned; anything else is kept as it stands up to the character that
// broke it, which is returned to be read again.
char* DGPXmlReader::Reference(char* s, char*& w, bool& zero)
{
    // e runs ahead while s stays at the '&', so that keepLiteral can still copy what was passed.
    // In "&am&lt;" the match breaks at the second '&': "&am" is kept and the reading resumes
    // there, which yields "&am<".
    char* e = s + 1;
    auto keepLiteral = [&]() {
        while (s < e)
            *w++ = *s++;
        return e;
    };
    auto put = [&](char c, char* next) {
        *w++ = c;
        return next;
    };
    switch (*e) {
        case '#': {
            uint32_t code = 0;
            if (e[1] == 'x') {
                e += 2;
                char ch = *e;
                if (ch == ';')
                    return keepLiteral();
                for (;;) {
                    // The unsigned casts turn characters below the range into large numbers, so
                    // one comparison checks both ends. Setting the space bit folds A-F onto a-f.
                    // "&#x41;" gives 16 * 4 + 1 = 65, the letter A.
                    if (static_cast<unsigned>(ch - '0') <= 9)
                        code = 16 * code + static_cast<uint32_t>(ch - '0');
                    else if (static_cast<unsigned>((ch | ' ') - 'a') <= 5)
                        code = 16 * code + static_cast<uint32_t>((ch | ' ') - 'a' + 10);
                    else if (ch == ';')
                        break;
                    else
                        return keepLiteral();
                    ch = *++e;
                }
            } else {
                char ch = *++e;
                if (ch == ';')
                    return keepLiteral();
                for (;;) {
                    if (static_cast<unsigned>(ch - '0') <= 9)
                        code = 10 * code + static_cast<uint32_t>(ch - '0');
                    else if (ch == ';')
                        break;
                    else
                        return keepLiteral();
                    ch = *++e;
                }
            }
            // Never longer than the reference it replaces.
            zero = zero || code == 0;
            w = PutUtf8(w, code);
            return e + 1;
        }
        case 'a':
            ++e;
            if (*e == 'm') {
                // Each step moves e only if the one before matched, so e ends on the character
                // that broke the name, and a zero stops it too.
                if (*++e == 'p' && *++e == ';')
                    return put('&', e + 1);
            } else if (*e == 'p') {
                if (*++e == 'o' && *++e == 's' && *++e == ';')
                    return put('\'', e + 1);
            }
            break;
        case 'g':
            if (*++e == 't' && *++e == ';')
                return put('>', e + 1);
            break;
        case 'l':
            if (*++e == 't' && *++e == ';')
                return put('<', e + 1);
            break;
        case 'q':
            if (*++e == 'u' && *++e == 'o' && *++e == 't' && *++e == ';')
                return put('"', e + 1);
            break;
        default:
            break;
    }
    return keepLiteral();
}

// m_s is at '/'. The name must equal that of the innermost open element, compared by length and
// byte: "</ab>" does not close "<abc>", because i stops at 2 and not 3.
DGPXmlReader::Step DGPXmlReader::EndTag()
{
    char* s = m_s + 1;
    if (m_open.empty())
        return kError;
    const Open top = m_open.back();
    size_t i = 0;
    while (Is(*s, kSymbol)) {
        if (i >= top.length || *s != top.name[i])
            return kError;
        ++s;
        ++i;
    }
    if (i != top.length)
        return kError;
    m_open.pop_back();
    s = SkipSpace(s);
    if (*s == 0) {
        if (m_endch != '>')
            return kError;
    } else {
        if (*s != '>')
            return kError;
        ++s;
    }
    m_s = s;
    return kClose;
}

// m_s is at '?': a processing instruction or the declaration.
bool DGPXmlReader::Question()
{
    char* s = m_s + 1;
    if (!Is(*s, kStartSymbol))
        return false;
    while (Is(*s, kSymbol))
        ++s;
    for (;;) {
        if (*s == 0)
            return false;
        if (*s == '?' && Ends(s[1], '>'))
            break;
        ++s;
    }
    // Steps over "?>", or over the '?' alone when the '>' was the last byte, which leaves m_s on
    // the end mark.
    m_s = s + (s[1] == '>' ? 2 : 1);
    return true;
}

// m_s is at '!': a comment, CDATA or the document type.
bool DGPXmlReader::Exclamation()
{
    char* s = m_s + 1;
    if (*s == '-') {
        ++s;
        if (*s != '-')
            return false;
        ++s;
        // The search starts after the opening dashes, so they cannot also serve as the closing
        // ones. A "--" not followed by '>' is passed over as comment text.
        for (;;) {
            if (*s == 0)
                return false;
            if (s[0] == '-' && s[1] == '-' && Ends(s[2], '>'))
                break;
            ++s;
        }
        m_s = s + (s[2] == '>' ? 3 : 2);
        return true;
    }
    if (*s == '[') {
        // The content of a CDATA section is skipped like other text between tags; a '<' inside it
        // does not start a tag.
        static const char kCdata[] = "CDATA[";
        for (const char* k = kCdata; *k; ++k) {
            if (*++s != *k)
                return false;
        }
        ++s;
        for (;;) {
            if (*s == 0)
                return false;
            if (s[0] == ']' && s[1] == ']' && Ends(s[2], '>'))
                break;
            ++s;
        }
        // Moves to the second ']' so that the two cases below are the same as for an instruction:
        // past the '>' if it is there, else onto the end mark.
        ++s;
        m_s = s + (s[1] == '>' ? 2 : 1);
        return true;
    }
    if (s[0] == 'D' && s[1] == 'O' && s[2] == 'C' && s[3] == 'T' && s[4] == 'Y' && s[5] == 'P' &&
        Ends(s[6], 'E')) {
        // Only outside every element.
        if (!m_open.empty())
            return false;
        // s is at the 'D', so two back is the '<' that DoctypeGroup expects.
        s = DoctypeGroup(s - 2);
        if (!s)
            return false;
        if (*s)
            ++s;
        m_s = s;
        return true;
    }
    return false;
}

// Passes over a quoted string, an instruction or a comment inside the document type, so that a '>'
// in it is not taken for the end of a declaration. Null for any other '<' or when the piece is not
// closed.
char* DGPXmlReader::DoctypePrimitive(char* s)
{
    if (*s == '"' || *s == '\'') {
        const char quote = *s++;
        while (*s && *s != quote)
            ++s;
        if (!*s)
            return nullptr;
        return s + 1;
    }
    if (s[0] == '<' && s[1] == '?') {
        s += 2;
        while (*s && !(s[0] == '?' && s[1] == '>'))
            ++s;
        if (!*s)
            return nullptr;
        return s + 2;
    }
    if (s[0] == '<' && s[1] == '!' && s[2] == '-' && s[3] == '-') {
        s += 4;
        while (*s && !(s[0] == '-' && s[1] == '-' && s[2] == '>'))
            ++s;
        if (!*s)
            return nullptr;
        return s + 3;
    }
    return nullptr;
}

// s is at "<![". Returns past the "]]>" that matches it, counting sections nested inside, or null
// if the text ends first.
char* DGPXmlReader::DoctypeIgnore(char* s)
{
    size_t depth = 0;
    s += 3;
    while (*s) {
        if (s[0] == '<' && s[1] == '!' && s[2] == '[') {
            s += 3;
            ++depth;
        } else if (s[0] == ']' && s[1] == ']' && s[2] == '>') {
            s += 3;
            if (depth == 0)
                return s;
            --depth;
        } else {
            ++s;
        }
    }
    return nullptr;
}

// s is at "<!DOCTYPE": at the '>' that ends it, or at the end of the text.
char* DGPXmlReader::DoctypeGroup(char* s)
{
    // Counts the declarations open inside the document type. In "<!DOCTYPE a [<!ELEMENT a ANY>]>"
    // the inner "<!" raises it to 1, the first '>' brings it back to 0, and the second '>' is the
    // end.
    size_t depth = 0;
    s += 2;
    while (*s) {
        // A "<!-" is left for the next branch, since a comment is skipped whole and must not raise
        // the depth.
        if (s[0] == '<' && s[1] == '!' && s[2] != '-') {
            if (s[2] == '[') {
                s = DoctypeIgnore(s);
                if (!s)
                    return nullptr;
            } else {
                s += 2;
                ++depth;
            }
        } else if (s[0] == '<' || s[0] == '"' || s[0] == '\'') {
            s = DoctypePrimitive(s);
            if (!s)
                return nullptr;
        } else if (*s == '>') {
            if (depth == 0)
                return s;
            --depth;
            ++s;
        } else {
            ++s;
        }
    }
    // The end of the text may only stand for the final '>', so no inner declaration can still be
    // open.
    if (depth != 0 || m_endch != '>')
        return nullptr;
    return s;
}

}  // namespace DGP
