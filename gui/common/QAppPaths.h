#pragma once

#include <QString>

namespace GXM {

// Where the files the GUI reads live: the program folder (the working folder
// unless a folder was set, e.g. by the shell at start or by a test).
class QAppPaths {
public:
    static QString ProgramDir();
    // ProgramDir() + "/" + relative path.
    static QString ProgramFile(const QString& strRelative);
    // An empty folder returns to the working folder.
    static void SetProgramDir(const QString& strDir);
};

}  // namespace GXM
