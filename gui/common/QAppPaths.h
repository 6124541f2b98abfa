#pragma once

#include <QLocale>
#include <QString>

#include "gui/common/IPageServices.h"

namespace GXM {

// Where a file of the program lives. The program folder holds what ships with
// the program and is only read; what the program writes goes to the user's
// folders: settings under $XDG_CONFIG_HOME/KVAClient, stores, the database and
// logs under the data folder the client layers use ($XDG_DATA_HOME/KVAClient),
// recordings and pictures into KVAClient/ of the user's Videos and Pictures.
class QAppPaths {
public:
    // The program folder: the working folder unless a folder was set, e.g. by
    // the shell at start or by a test.
    static QString ProgramDir();
    // ProgramDir() + "/" + relative path.
    static QString ProgramFile(const QString& strRelative);
    // An empty folder returns to the working folder.
    static void SetProgramDir(const QString& strDir);

    // A settings file of the user, by its name.
    static QString ConfigFile(const QString& strName);
    // The user's copy of the settings file the program ships (Localcfg.ini).
    static QString SettingsFile();
    // A store, the database folder or the log folder, by its name.
    static QString DataFile(const QString& strName);
    // The defaults of the record and picture folder settings, with a trailing "/".
    static QString RecordFolder();
    static QString PictureFolder();
    // KVAClient/ in the user's Documents: exports and spreadsheets, with a trailing "/".
    static QString DocumentFolder();
    // Where a file dialog of the kind starts: the folder above, made when missing.
    static QString StartFolder(FileKind kind);

    // At each start, before the settings are read: the user's settings made
    // from the shipped ones. A missing copy is copied whole, with the language
    // of the system locale; a copy that has one gets the keys of the shipped
    // settings file it lacks (a newer version's options), its own values
    // untouched. True when the user had no settings file yet (the first
    // start), whether or not one ships.
    static bool PrepareSettings();
    // The Language/type value for a locale: 1 Chinese for zh*, 2 English otherwise.
    static int LanguageOfLocale(const QLocale& locale);
};

}  // namespace GXM
