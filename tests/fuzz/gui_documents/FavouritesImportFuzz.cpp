// Any text as a favourites file the operator imports: read as the tree
// document, printed, read with the status pass and upgraded as a stored
// favourites text is.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/common/devicetree/CTreeXmlDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    GXM::CTreeXmlDocument doc;
    if (!doc.LoadXml(text) || !doc.FirstChild())
        return 0;
    const std::string printed = doc.ToString();
    GXM::CTreeXmlDocument again;
    again.LoadWithStatus(printed, nullptr);
    again.ToCompactString();
    GXM::CTreeXmlDocument::GetFavouriteVersion(printed);
    GXM::CTreeXmlDocument::UpgradeFavouriteText(printed, nullptr);
    return 0;
}
