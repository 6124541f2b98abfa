#pragma once

#include <cstdio>
#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "support/Process.h"

// Helpers of the later-packet tests beyond the client packet tools.
namespace furthertest {

using namespace clienttest;

inline bool WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    size_t written = fwrite(bytes.data(), 1, bytes.size(), file);
    return fclose(file) == 0 && written == bytes.size();
}

inline bool HavePython()
{
    return !kva_test::FindProgram("python3").empty();
}

// Runs a python3 script with the arguments; its exit code, output in *out.
inline int Python(const std::string& script, const std::vector<std::string>& args, std::string* out,
                  std::string* errors)
{
    std::vector<std::string> argv{"python3", "-c", script};
    argv.insert(argv.end(), args.begin(), args.end());
    return kva_test::RunProgram(argv, out, errors, 120000);
}

// The text with each "|" made a zero byte: a body as a parser cut it in place.
inline std::string CutText(std::string text)
{
    for (char& c : text)
        if (c == '|')
            c = '\0';
    return text;
}

// python3 -m json.tool over the text: "" when it reads it, else its complaint.
inline std::string JsonToolComplaint(const std::string& json)
{
    kva_test::TempDir dir;
    std::string path = dir.File("body.json");
    if (!WriteFile(path, json))
        return "cannot write " + path;
    std::string output;
    std::string errors;
    int code = kva_test::RunProgram({"python3", "-m", "json.tool", path}, &output, &errors);
    return code == 0 ? std::string() : "json.tool " + std::to_string(code) + ": " + errors;
}

// A request start line without URL.
inline std::string BareRequestWire(const char* name, const std::string& body, const char* contentType)
{
    std::string text = "POST  HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    if (contentType)
        text += std::string("Content-Type: ") + contentType + "\r\n";
    text += std::string("CFL_Asynch:operation=") + name + "&session=0&sequence=" + std::to_string(kSequence) +
            "&unit=UnKnown&id=0\r\n\r\n";
    return text + body;
}

}  // namespace furthertest
