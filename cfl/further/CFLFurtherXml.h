#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "wbl/doc/pugi.h"

// The own-root documents of the later packets: a declaration (version 1.0,
// UTF-8), then the root, printed with one tab per level.

// A new document holding the declaration; returns the root element.
wbl::pugi::xml_node CFLStartOwnRootDocument(wbl::pugi::xml_document& doc, const char* root);
// The document's text.
std::string CFLPrintOwnRootDocument(const wbl::pugi::xml_document& doc);

// Copies at most N - 1 bytes of text into field and terminates it.
template <size_t N>
void CFLCopyXmlText(char (&field)[N], const char* text)
{
    size_t n = text ? strnlen(text, N - 1) : 0;
    memcpy(field, text ? text : "", n);
    field[n] = '\0';
}
