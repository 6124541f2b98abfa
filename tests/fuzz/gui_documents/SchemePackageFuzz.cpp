// Any bytes as an alarm-scheme package the operator imports: the file's texts
// read as the import reads them, each as a scheme document, and the texts
// written into a package again read back as the same texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/components/AlarmSchemeData.h"
#include "client/components/XMLAlarmParser.h"
#include "gui/modules/alarmscheme/CSchemePackage.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GXM::CSchemePackage file;
    if (file.Load(fuzzfile::AsFile(data, size)) != 0)
        return 0;
    for (const std::string& text : file.Texts()) {
        std::vector<char> copy(text.begin(), text.end());
        copy.push_back('\0');
        GXM::AlarmSchemeData scheme;
        GXM::XMLAlarmParser parser(&scheme);
        parser.LoadFromBuffer(copy.data(), text.size(), false);
    }
    // A text cut empty at a zero byte has no stored form.
    for (const std::string& text : file.Texts())
        if (text.empty())
            return 0;
    std::vector<std::string> again;
    if (GXM::CSchemePackage::Decode(GXM::CSchemePackage::Encode(file.Texts()), again) !=
            GXM::CSchemePackage::NO_ERROR ||
        again != file.Texts())
        __builtin_trap();
    return 0;
}
