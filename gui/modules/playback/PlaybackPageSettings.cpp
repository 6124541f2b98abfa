/*
 * Builds the record page's settings from an XML file and an ini file, read one after the other and
 * independently, over a structure that starts with its defaults. A value that is missing or does
 * not parse leaves its default in place, so the caller gets a usable structure in any case. Inside
 * the XML part the order counts, because the split is taken only after a colour has been read.
 */
#include "gui/modules/playback/PlaybackPageSettings.h"

#include "gui/common/QIniSettings.h"
#include "wbl/doc/pugi.h"

#include <QFile>

namespace GXM {

bool PlaybackPageSettings::ParseProgressColor(const QString& strText, QColor* pColor)
{
    const QString strValue = strText.trimmed();
    if (strValue == QLatin1String("TransparentColor")) {
        *pColor = QColor(Qt::transparent);
        return true;
    }
    bool bOk = false;
    const uint nRgb = strValue.toUInt(&bOk, 16);
    // The length is checked as well as the number: "fff" is valid hexadecimal but has three digits
    // and is refused. "FF8000" passes and gives 255, 128, 0.
    if (!bOk || strValue.size() != 6)
        return false;
    *pColor = QColor(int((nRgb >> 16) & 0xff), int((nRgb >> 8) & 0xff), int(nRgb & 0xff));
    return true;
}

PlaybackPageSettings PlaybackPageSettings::Read(const QString& strConfigXml, const QString& strLocalIni)
{
    PlaybackPageSettings settings;
    wbl::pugi::xml_document document;
    if (QFile::exists(strConfigXml) && document.load_file(QFile::encodeName(strConfigXml).constData())) {
        // A missing element gives an empty node, on which child() may be called again, so the
        // chain needs no test between its steps.
        const wbl::pugi::xml_node colour = document.child("ProgressModule").child("ProgressColor");
        if (colour)
            settings.bHasProgressColor =
                ParseProgressColor(QString::fromUtf8(colour.child_value()), &settings.progressColor);
        const wbl::pugi::xml_node base = document.child("BaseSettingInfo");
        if (const wbl::pugi::xml_node preview = base.child("PlaybackPreView"))
            settings.bPlaybackPreview = QString::fromUtf8(preview.child_value()).trimmed().toInt() != 0;
        // The saved split belongs to the saved time line: without its colour it stays unread.
        if (const wbl::pugi::xml_node split = base.child("SplitNum"); split && settings.bHasProgressColor) {
            bool bOk = false;
            const int nSplit = QString::fromUtf8(split.child_value()).trimmed().toInt(&bOk);
            // Text that is no number, zero or a negative count leaves nSplit at -1, which stands
            // for none.
            if (bOk && nSplit > 0)
                settings.nSplit = nSplit;
        }
    }
    if (QFile::exists(strLocalIni)) {
        QIniSettings ini(strLocalIni);
        // The 2 handed over here and below repeats the structure's own initial value; change both
        // together.
        settings.nPlayMode =
            ini.ReadInt(QStringLiteral("DevicePlaybackMode"), QStringLiteral("PlaybackMode"), 2);
        settings.nRecordType = ini.ReadInt(QStringLiteral("playback"), QStringLiteral("recordtype"), 2);
    }
    return settings;
}

}  // namespace GXM
