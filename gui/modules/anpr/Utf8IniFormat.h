#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

class QIODevice;

namespace GXM {

// An INI format for QSettings whose keys and values are plain UTF-8 text,
// registered once a process; keys are case-sensitive.
QSettings::Format Utf8IniFormat();

// False when a section header has no "]" or a line ends in a lone backslash;
// a line without "=" ends the reading with the keys read so far.
bool ReadUtf8Ini(QIODevice& device, QSettings::SettingsMap& map);
// True when every write succeeded; lines end in CR LF.
bool WriteUtf8Ini(QIODevice& device, const QSettings::SettingsMap& map);

// One value text: C-style escapes, in double quotes where it must be.
QByteArray EscapeIniValue(const QString& strValue);
QString UnescapeIniValue(const QString& strValue);
// "@Variant(...)" holds a streamed variant, "@@" stands for a leading "@".
QVariant TextToVariant(const QString& strText);
QString VariantToText(const QVariant& value);

}  // namespace GXM
