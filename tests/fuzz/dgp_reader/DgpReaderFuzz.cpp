// Outside text read by the in-place XML reader: it must never read past the
// buffer, must accept and refuse what the XML library does and hand out the
// same elements and values; loaded into a group parser, it must answer every
// query as the library's tree load does.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DGP/DGPDifferential.h"

namespace {

void Fail(const char* what, const std::string& ours, const std::string& theirs)
{
    fprintf(stderr, "%s differs\n--- reader\n%s\n--- library\n%s\n", what, ours.c_str(), theirs.c_str());
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 16)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // A block of exactly the text's size, so that any read past it is caught.
    std::unique_ptr<char[]> exact(new char[size ? size : 1]);
    memcpy(exact.get(), data, size);
    DGP::DGPXmlReader reader(exact.get(), size);
    std::string listing;
    dgptest::ListAll(reader, listing);

    if (DGP::DGPXmlReader::WantsLibrary(text.data(), text.size()))
        return 0;
    dgptest::Listing theirs = dgptest::ListWithLibrary(text);
    if (reader.Ok() != theirs.ok)
        Fail(reader.Ok() ? "accepted by the reader only" : "refused by the reader only", listing,
             theirs.text);
    if (theirs.ok && listing != theirs.text)
        Fail("listing", listing, theirs.text);

    dgptest::Loads loads = dgptest::LoadBothWays(text, size ? data[0] & 1 : 0);
    if (loads.textResult != loads.treeResult)
        Fail("load result", std::to_string(loads.textResult), std::to_string(loads.treeResult));
    if (loads.text != loads.tree)
        Fail("answers", loads.text, loads.tree);
    return 0;
}
