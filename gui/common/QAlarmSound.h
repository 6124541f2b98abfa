#pragma once

#include <QWidget>

#include <string>

namespace GXM {

// Speaks alarm texts through the process's speaker; never shown. Every
// failure is silent: without a voice or a sound output nothing is said.
class QAlarmSound : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmSound(QWidget* pParent = nullptr);
    ~QAlarmSound() override;

    // Speaks the UTF-8 text, over and over with bLoop until StopTTS; an empty
    // text only ends the speech.
    void PlayTTS(const std::string& strText, bool bLoop);
    void StopTTS();
};

}  // namespace GXM
