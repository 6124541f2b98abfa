#pragma once

#include "client/media/CPlayback.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/app/QPageModule.h"

namespace GXM {

class QEmapCtrl;
class QKVAClientApp;

// The e-map page as a module of the shell: it owns the live-stream and render
// components its popup windows play through, made on the shell's entity, and
// hands the page the log-in, its device information and the shared alarm analysis.
class QEmapModule : public QPageModule {
    Q_OBJECT
public:
    // Null when the shell has no entity or log-in yet, or a component fails.
    static QWidget* Create(QKVAClientApp* pApp, QWidget* pParent);
    ~QEmapModule() override;

    QEmapCtrl* Page() const { return m_pPage; }

    // Closes the popups and logs the page out before the page is released.
    int Release() override;

public slots:
    // The folder of the live popups' local recordings (the setting's change).
    void SetRecordPath(const QString& strFolder);

private:
    explicit QEmapModule(QWidget* pParent);

    CRealStreamOperation m_stream;
    Render m_render;
    // The page's record locks go through it. Not the shell's playback component: the page's record
    // popups end their listeners and streams only in their StopPlay or UnInit, not when they are
    // destroyed, and this component's detach at the page's end is what ends them; the shell's lives
    // on after the page, so a popup gone without stopping would leave its listener there to be called.
    CPlayback m_playback;
    bool m_bPlayback = false;
    bool m_bRendering = false;
    bool m_bStreaming = false;
    QEmapCtrl* m_pPage = nullptr;
};

// Enters the e-map in the shell's creator table.
void RegisterEmapModules();
// The e-map page the shell has made (inside its module), or null.
QEmapCtrl* EmapPageOf(QKVAClientApp* pApp);

}  // namespace GXM
