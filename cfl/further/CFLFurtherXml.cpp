#include "cfl/further/CFLFurtherXml.h"

#include <sstream>

wbl::pugi::xml_node CFLStartOwnRootDocument(wbl::pugi::xml_document& doc, const char* root)
{
    wbl::pugi::xml_node declaration = doc.append_child(wbl::pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return doc.append_child(root);
}

std::string CFLPrintOwnRootDocument(const wbl::pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_indent, wbl::pugi::encoding_auto);
    return out.str();
}
