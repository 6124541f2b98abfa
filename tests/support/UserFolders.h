#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace kva_test {

// The user's folders the program writes into (the XDG config and data
// folders, Videos and Pictures) in a temporary folder of their own while the
// object lives; the environment is put back after. So a test writes nothing
// into the home folder and sees only its own settings and stores. Header only:
// the GUI suites link Qt, the shared support library does not.
class UserFolders {
public:
    UserFolders()
    {
        for (const char* pszName : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "KVA_DATA_DIR"})
            m_saved.append({pszName, qEnvironmentVariableIsSet(pszName) ? qgetenv(pszName) : QByteArray()});
        for (const char* pszSub : {"config", "data", "Videos", "Pictures"})
            QDir().mkpath(Path(pszSub));
        // The desktop's names of the Videos and Pictures folders.
        QFile dirs(Path("config") + "/user-dirs.dirs");
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_VIDEOS_DIR=\"" + QFile::encodeName(Path("Videos")) + "\"\nXDG_PICTURES_DIR=\"" +
                       QFile::encodeName(Path("Pictures")) + "\"\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Path("data")));
        qunsetenv("KVA_DATA_DIR");
    }
    ~UserFolders()
    {
        for (const auto& saved : m_saved) {
            if (saved.second.isNull())
                qunsetenv(saved.first);
            else
                qputenv(saved.first, saved.second);
        }
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;

    QString Root() const { return m_dir.path(); }
    QString Path(const QString& strSub) const { return m_dir.path() + "/" + strSub; }
    // The program's own folders in them.
    QString ConfigFolder() const { return Path("config/KVAClient"); }
    QString DataFolder() const { return Path("data/KVAClient"); }
    QString RecordFolder() const { return Path("Videos/KVAClient"); }
    QString PictureFolder() const { return Path("Pictures/KVAClient"); }
    QString ConfigFile(const QString& strName) const { return ConfigFolder() + "/" + strName; }
    QString DataFile(const QString& strName) const { return DataFolder() + "/" + strName; }

private:
    QTemporaryDir m_dir;
    QList<QPair<const char*, QByteArray>> m_saved;
};

}  // namespace kva_test
