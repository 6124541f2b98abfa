#include "gui/app/CommandLineServices.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/app/QZrApplication.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {
// The "build version" file and the text editor the Windows program opened on it
// have no place on a console: the information goes to standard output only.
const char kVersionInfo[] =
    "Program Name: KVAClient\n"
    "Version: 3.11.000\n"
    "SVN Version: 427246\n"
    "Build Date: 2015-12-18\n";

std::vector<const char*> Arguments(int argc, char** argv)
{
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i)
        if (argv[i] != nullptr && std::strcmp(argv[i], "--verbose") != 0)
            args.push_back(argv[i]);
    return args;
}

bool IsOneOf(const char* pszArg, std::initializer_list<const char*> options)
{
    for (const char* pszOption : options)
        if (strcasecmp(pszArg, pszOption) == 0)
            return true;
    return false;
}
}  // namespace

const char* VersionInfoText()
{
    return kVersionInfo;
}

void PrintVersionInfo()
{
    std::printf("%s\n", kVersionInfo);
    std::fflush(stdout);
}

bool HandleVersionArg(int argc, char** argv)
{
    const std::vector<const char*> args = Arguments(argc, argv);
    if (args.size() != 1 || !IsOneOf(args[0], {"-v", "--version", "-version", "/v", "/version"}))
        return false;
    PrintVersionInfo();
    return true;
}

bool IsLogLevelArgs(int argc, char** argv)
{
    const std::vector<const char*> args = Arguments(argc, argv);
    return args.size() == 2 && IsOneOf(args[0], {"-ll", "/ll", "-loglevel", "/loglevel"});
}

int LogLevelOf(const char* pszText)
{
    if (std::strcmp(pszText, "debug") == 0)
        return wbl::DPrintLog::LEVEL_DEBUG;
    if (std::strcmp(pszText, "info") == 0)
        return wbl::DPrintLog::LEVEL_INFO;
    if (std::strcmp(pszText, "error") == 0)
        return wbl::DPrintLog::LEVEL_ERROR;
    // The leading digits; none read as 0.
    int nLevel = 0;
    for (const char* p = pszText; *p >= '0' && *p <= '9' && nLevel < 100; ++p)
        nLevel = nLevel * 10 + (*p - '0');
    return wbl::DPrintLog::IsLevel(nLevel) ? nLevel : wbl::DPrintLog::LEVEL_INFO;
}

bool HandleLogLevelArg(int argc, char** argv, QCoreApplication* pApplication)
{
    if (pApplication == nullptr || !IsLogLevelArgs(argc, argv))
        return false;
    const std::vector<const char*> args = Arguments(argc, argv);
    // No instance running: the message reaches nobody, and that is not reported.
    QZrApplication::PostLogLevel(LogLevelOf(args[1]));
    return true;
}

}  // namespace GXM
