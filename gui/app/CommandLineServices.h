#pragma once

class QCoreApplication;

namespace GXM {

// The two command-line services that run before anything of the client is set up.
// "--verbose", the terminal switch of this program, is not counted as an argument.

// True when the only argument was a version option; the build information was printed.
// Needs no application object, so it works on a console without a display.
bool HandleVersionArg(int argc, char** argv);
// Writes the four lines of the build information to standard output.
void PrintVersionInfo();
// The four lines themselves, each ending in a line feed.
const char* VersionInfoText();
// True when the arguments were a log-level option and its level; the level was then sent
// to the running instance (if any). False without effect when there is no application object.
bool HandleLogLevelArg(int argc, char** argv, QCoreApplication* pApplication);
// True when the arguments are a log-level option and its level.
bool IsLogLevelArgs(int argc, char** argv);
// The level a command-line text names: "debug", "info", "error" (case-sensitive) or 2, 4, 6;
// anything else is 4.
int LogLevelOf(const char* pszText);

}  // namespace GXM
