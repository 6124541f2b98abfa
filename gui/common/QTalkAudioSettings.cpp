/*
 * Carries the talk audio format between an ini file and the talk component's default. Load hands
 * the stored format to the component only if it is complete and passes Offered; Save gives a
 * format to the component first and then writes it under the same three keys. Both need a
 * component and return -1 without one.
 */
#include "gui/common/QTalkAudioSettings.h"

#include "client/media/ITalkStreamComponent.h"
#include "gui/common/QAppPaths.h"
#include "wbl/log/DPrintLog.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace GXM {

namespace {

const char kGroup[] = "TalkAudio";

}  // namespace

QString QTalkAudioSettings::File()
{
    return QAppPaths::ConfigFile(QStringLiteral("TalkAudio.ini"));
}

// All three values must be in their lists: type 0 with 16 bits at 8000 passes, the same at 44100
// does not.
bool QTalkAudioSettings::Offered(int nAudioType, int nBits, int nRate)
{
    static const int kTypes[] = {0, 1, 2, 3, 4, 5, 101};
    static const int kRates[] = {8000, 16000, 48000, 8192};
    return std::find(std::begin(kTypes), std::end(kTypes), nAudioType) != std::end(kTypes) &&
           (nBits == 8 || nBits == 16) &&
           std::find(std::begin(kRates), std::end(kRates), nRate) != std::end(kRates);
}

int QTalkAudioSettings::Load(ITalkStreamComponent* pTalk)
{
    const QString strFile = File();
    if (pTalk == nullptr || !QFileInfo::exists(strFile))
        return -1;
    QSettings settings(strFile, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    bool bType = false;
    bool bBits = false;
    bool bRate = false;
    // A missing key or a text that is no number leaves its flag false; without the flags it would
    // pass for a 0, which is a listed audio type.
    const int nType = settings.value(QStringLiteral("AudioType")).toInt(&bType);
    const int nBits = settings.value(QStringLiteral("BitsPerSample")).toInt(&bBits);
    const int nRate = settings.value(QStringLiteral("SampleRate")).toInt(&bRate);
    // Anything else leaves the component's defaults.
    if (!bType || !bBits || !bRate || !Offered(nType, nBits, nRate)) {
        WBL_LOG("TalkMonitor", wbl::DPrintLog::LEVEL_ERROR, "talk audio settings in %s ignored",
                strFile.toLocal8Bit().constData());
        return -1;
    }
    return pTalk->SetDefaultMediaTran(1, nType, nBits, nRate) == 0 ? 0 : -1;
}

int QTalkAudioSettings::Save(ITalkStreamComponent* pTalk, int nAudioType, int nBits, int nRate)
{
    if (pTalk == nullptr)
        return -1;
    pTalk->SetDefaultMediaTran(1, nAudioType, nBits, nRate);
    QSettings settings(File(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QStringLiteral("AudioType"), nAudioType);
    settings.setValue(QStringLiteral("BitsPerSample"), nBits);
    settings.setValue(QStringLiteral("SampleRate"), nRate);
    settings.endGroup();
    // Writes the file now, so that a Load right after this finds the new values.
    settings.sync();
    return 0;
}

}  // namespace GXM
