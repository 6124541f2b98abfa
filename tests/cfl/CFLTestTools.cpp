#include "CFLTestTools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace cfltest {

std::string RunWithInput(const std::string& command, const std::string& input, int* status)
{
    TempFile in("stdin");
    in.Write(input);
    std::string line = command + " < " + in.Path();
    std::string output;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) {
        if (status)
            *status = -1;
        return output;
    }
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, n);
    int rc = pclose(pipe);
    if (status)
        *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return output;
}

TempFile::TempFile(const std::string& name)
{
    const char* dir = getenv("TMPDIR");
    m_path = std::string(dir && *dir ? dir : "/tmp") + "/cfl_test_" + std::to_string(getpid()) + "_" + name;
}

TempFile::~TempFile()
{
    unlink(m_path.c_str());
}

bool TempFile::Write(const std::string& bytes) const
{
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool HaveProgram(const char* name)
{
    std::string line = std::string("command -v ") + name + " >/dev/null 2>&1";
    return system(line.c_str()) == 0;
}

}  // namespace cfltest
