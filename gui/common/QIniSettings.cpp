#include "gui/common/QIniSettings.h"

#include <QSettings>
#include <QStringList>

#include <cstring>

namespace GXM {

QIniSettings::QIniSettings(const QString& strPath)
    : m_pSettings(new QSettings(strPath, QSettings::IniFormat, nullptr))
{
    m_pSettings->setIniCodec("UTF-8");
}

QIniSettings::~QIniSettings() = default;

QString QIniSettings::Key(const QString& strGroup, const QString& strKey)
{
    return QStringLiteral("%1/%2").arg(strGroup, strKey);
}

int QIniSettings::ReadInt(const QString& strGroup, const QString& strKey, int nDefault)
{
    return m_pSettings->value(Key(strGroup, strKey), QVariant(nDefault)).toInt();
}

bool QIniSettings::ReadBool(const QString& strGroup, const QString& strKey, bool bDefault)
{
    return m_pSettings->value(Key(strGroup, strKey), QVariant(bDefault)).toInt() > 0;
}

QString QIniSettings::ReadString(const QString& strGroup, const QString& strKey, const QString& strDefault)
{
    const QVariant value = m_pSettings->value(Key(strGroup, strKey), QVariant(strDefault));
    if (value.type() == QVariant::String)
        return value.toString();
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    // A number written in this run is still a number in QSettings' shared
    // cache; from the file it would read as its text.
    if (value.canConvert<QString>())
        return value.toString();
    return QString();
}

qint64 QIniSettings::ReadInt64(const QString& strGroup, const QString& strKey, qint64 nDefault)
{
    return ReadString(strGroup, strKey, QString::number(nDefault, 10)).toLongLong(nullptr, 10);
}

void QIniSettings::WriteString(const QString& strGroup, const QString& strKey, const QString& strValue)
{
    m_pSettings->setValue(Key(strGroup, strKey), strValue);
    m_pSettings->sync();
}

void QIniSettings::WriteInt(const QString& strGroup, const QString& strKey, int nValue)
{
    m_pSettings->setValue(Key(strGroup, strKey), QVariant(nValue));
    m_pSettings->sync();
}

void QIniSettings::WriteInt64(const QString& strGroup, const QString& strKey, qint64 nValue)
{
    WriteString(strGroup, strKey, QStringLiteral("%1").arg(nValue, 0, 10));
}

void QIniSettings::WriteBool(const QString& strGroup, const QString& strKey, bool bValue)
{
    // The stored flag is 1 only for a byte value of exactly 1.
    unsigned char byValue = 0;
    std::memcpy(&byValue, &bValue, 1);
    m_pSettings->setValue(Key(strGroup, strKey), QVariant(byValue == 1 ? 1 : 0));
    m_pSettings->sync();
}

}  // namespace GXM
