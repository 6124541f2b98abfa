#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

// One TinyXML document behind a cursor: a current element (none means the
// document itself) and a stack of the elements it came from. Packets build
// their structured parameters by adding and entering elements and setting
// attributes and items (child elements holding one text), and read them back
// the same way.
//
// Every misuse and every missing element, item or attribute throws the error
// message as a std::string; the cursor does not move on a failure. Callers
// catch it and turn it into their own negative code.
class CXmlDocument {
public:
    CXmlDocument();
    ~CXmlDocument();
    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // Adds the declaration and opens the document; the first AddNode makes
    // the root.
    void NewDoc(const char* version, const char* encoding, const char* standalone);
    void LoadString(const char* text);
    // The declaration first, one node per line, two blanks per level; throws
    // "saveString failed" when the text exceeds 10485760 characters.
    void SaveString(std::string& text);

    void EnterNode(const char* name);
    bool NextNode(const char* name);
    void LeaveNode();
    void AddNode(const char* name);
    bool HasNode(const char* name);

    bool HasAttr(const char* name);
    std::string GetAttr(const char* name);
    int32_t GetAttrInt(const char* name);
    uint32_t GetAttrUInt(const char* name);
    void SetAttr(const char* name, const char* value);
    void SetAttrInt(const char* name, int32_t value);
    void SetAttrUInt(const char* name, uint32_t value);

    std::string GetItem(const char* name);
    void GetItemText(const char* name, char* buffer, size_t capacity);
    int32_t GetItemInt(const char* name);
    uint32_t GetItemUInt(const char* name);
    int64_t GetItemInt64(const char* name);
    uint64_t GetItemUInt64(const char* name);
    void SetItem(const char* name, const char* text);
    void SetItemInt(const char* name, int32_t value);
    void SetItemUInt(const char* name, uint32_t value);
    void SetItemInt64(const char* name, int64_t value);
    void SetItemUInt64(const char* name, uint64_t value);

    // Largest printed text SaveString hands out.
    static constexpr size_t kMaxSavedLength = 10485760;

private:
    void RequireOpen() const;
    TiXmlNode* Parent();
    const char* ItemText(const char* name, const char* noCurrentMessage, bool childRequired);

    TiXmlElement* m_pCurrent = nullptr;
    std::list<TiXmlElement*> m_stack;
    TiXmlDocument m_doc;
    bool m_bOpen = false;
};
