#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace GXM {

// The GUI's INI file access: UTF-8, one value per group and key, every write
// flushed at once.
class QIniSettings {
public:
    explicit QIniSettings(const QString& strPath);
    ~QIniSettings();
    QIniSettings(const QIniSettings&) = delete;
    QIniSettings& operator=(const QIniSettings&) = delete;

    int ReadInt(const QString& strGroup, const QString& strKey, int nDefault);
    bool ReadBool(const QString& strGroup, const QString& strKey, bool bDefault);
    QString ReadString(const QString& strGroup, const QString& strKey, const QString& strDefault);
    qint64 ReadInt64(const QString& strGroup, const QString& strKey, qint64 nDefault);

    void WriteString(const QString& strGroup, const QString& strKey, const QString& strValue);
    void WriteInt(const QString& strGroup, const QString& strKey, int nValue);
    void WriteInt64(const QString& strGroup, const QString& strKey, qint64 nValue);
    void WriteBool(const QString& strGroup, const QString& strKey, bool bValue);

private:
    static QString Key(const QString& strGroup, const QString& strKey);

    std::unique_ptr<QSettings> m_pSettings;
};

}  // namespace GXM
