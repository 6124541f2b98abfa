#include "gui/common/QAlarmSound.h"

#include "tts/Speaker.h"

namespace GXM {

QAlarmSound::QAlarmSound(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmSound"));
    resize(400, 300);
    setWindowTitle(tr("QAlarmSound"));
}

QAlarmSound::~QAlarmSound() = default;

void QAlarmSound::PlayTTS(const std::string& strText, bool bLoop)
{
    std::shared_ptr<ztts::ISpeaker> speaker = ztts::GetSpeaker();
    if (!speaker || !speaker->IsAvailable())
        return;
    // Turned into a Qt string and back so a malformed byte sequence reaches the voice as U+FFFD.
    speaker->Speak(QString::fromUtf8(strText.data(), int(strText.size())).toStdString(), bLoop);
}

void QAlarmSound::StopTTS()
{
    std::shared_ptr<ztts::ISpeaker> speaker = ztts::GetSpeaker();
    if (!speaker || !speaker->IsAvailable())
        return;
    speaker->Speak(std::string(), false);
}

}  // namespace GXM
