#pragma once

#include <string>

namespace platformsim {

// A name of the demo site in English and in Chinese, and as the demo has it
// when no language is asked for (the files' "name", which may hold both).
struct DemoName {
    const char* original;
    const char* en;
    const char* zh;
};

// The name in "en" or "zh"; any other language gives the original.
inline std::string InLanguage(const DemoName& name, const std::string& language)
{
    return language == "en" ? name.en : language == "zh" ? name.zh : name.original;
}

}  // namespace platformsim
