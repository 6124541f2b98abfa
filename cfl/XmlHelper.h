#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cfl/MessageHelper.h"
#include "wbl/doc/pugi.h"

// Builds and reads XML bodies over wbl::pugi: a root element "body" whose
// child elements are the fields, printed with one tab per level. The
// document's writer escapes every text, so names holding & < > " travel as
// they are.
class XmlHelper : public MessageHelper {
public:
    XmlHelper();
    ~XmlHelper() override;

    // Loads text with pugixml's default options and makes the document's
    // first child the current node; -1 (nothing changed) when it does not load.
    int32_t Parse(const char* text) override;
    // Puts an XML declaration in front and prints the document; returns the
    // characters written, or -1 when the document does not fit into size - 1
    // characters (a cut document is never handed out). Call it once.
    int32_t Output(char* buffer, size_t size) override;
    int32_t GetInt(const char* name) override;
    int64_t GetInt64(const char* name) override;
    int32_t GetString(const char* name, char* buffer, size_t size) override;
    std::string GetStdString(const char* name) override;
    int32_t SetString(const char* name, const char* text) override;
    int32_t SetInt64(const char* name, int64_t value) override;
    int32_t SetUInt(const char* name, uint32_t value) override;
    int32_t SetInt(const char* name, int32_t value) override;

    virtual bool GetBool(const char* name);
    virtual std::string GetChildText(wbl::pugi::xml_node node, const char* name);
    virtual int32_t SetBool(const char* name, bool value);

    // Output into a string; like Output, call it once.
    std::string OutputString();
    int32_t SetStdString(const char* name, const std::string& text);
    // Appends the number of every child "type" of the current node.
    void GetTypeList(std::vector<int32_t>& list);
    // Appends the text of every child called name of the current node.
    void GetTextList(const char* name, std::vector<std::string>& list);

    wbl::pugi::xml_node CurrentNode() const { return m_current; }

private:
    wbl::pugi::xml_node Child(const char* name) const;
    wbl::pugi::xml_node AppendChild(const char* name);
    void InsertDeclaration();

    // Held by pointer so that a failed Parse can leave the old document (and
    // the current node in it) untouched.
    std::unique_ptr<wbl::pugi::xml_document> m_doc;
    wbl::pugi::xml_node m_current;
};
