#pragma once

#include "client/media/Render.h"
#include "gui/common/IModuleComponent.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace GXM {

class IIvsDrawComponent;
class QLocalPlayBackWnd;

namespace LocalPlayBackCtrlResult {
// The render component does not start.
constexpr int kNoRender = -7001;
}  // namespace LocalPlayBackCtrlResult

// The local-file playback page: a file chooser and the controls of the
// local-file window (play, pause and resume, single steps, speed, sound,
// stop). The page owns the render component the window plays through.
class QLocalPlayBackCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QLocalPlayBackCtrl(QWidget* pParent = nullptr);
    ~QLocalPlayBackCtrl() override;

    // LocalPlayBackCtrlResult::kNoRender when the render component does not start.
    int Init();
    void SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    int UnInit();

    // Stops what plays and plays the file; -1 for an empty path or a file the player refuses.
    int PlayFile(const QString& strPath);
    // Play after a stop, pause while playing, resume while paused or stepping.
    int PlayOrPause();
    int Stop();
    int StepForward();
    int StepBackward();
    // Halves or doubles the speed, between 1/16 and 16 times.
    int Slower();
    int Faster();
    int SwitchSound();

    QLocalPlayBackWnd* Window() const { return m_pWnd; }
    QFileDialog* FileChooser() const { return m_pChooser; }
    QPushButton* Button(const char* pszObjectName) const;
    QString StatusText() const;

    int Release() override;
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

public slots:
    void OnOpenClicked();

private slots:
    void OnPlayFinish();

private:
    QPushButton* AddButton(const QString& strText, const char* pszObjectName);
    void UpdateState();

    Render m_render;
    bool m_bRendering = false;
    QLocalPlayBackWnd* m_pWnd = nullptr;
    QPointer<QFileDialog> m_pChooser;
    QWidget* m_pBar = nullptr;
    QLabel* m_pStatus = nullptr;
    QString m_strLastFolder;
};

}  // namespace GXM
