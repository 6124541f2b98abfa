#pragma once

#include <cstdio>
#include <string>

namespace cfltest {

// Runs a shell command line with input on its standard input and returns
// its standard output; *status gets the exit status.
std::string RunWithInput(const std::string& command, const std::string& input, int* status);

// A file under the test's temporary folder that is removed on destruction.
class TempFile {
public:
    explicit TempFile(const std::string& name);
    ~TempFile();
    const std::string& Path() const { return m_path; }
    bool Write(const std::string& bytes) const;

private:
    std::string m_path;
};

bool HaveProgram(const char* name);

}  // namespace cfltest
