#pragma once

#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/app/QPageModule.h"

namespace GXM {

class QKVAClientApp;
class QTalkMonitorCtrl;

// The talk page as a module of the shell: it owns the render component the
// talk's sound plays and is captured through and the live streams of its
// videos, and hands the page the log-in's device information and the shell's
// talk component.
class QTalkModule : public QPageModule {
    Q_OBJECT
public:
    // Null when the shell has no entity, log-in or talk component yet.
    static QWidget* Create(QKVAClientApp* pApp, QWidget* pParent);
    ~QTalkModule() override;

    QTalkMonitorCtrl* Page() const { return m_pPage; }
    // The stream settings the page follows (the shell calls them by name).
    Q_INVOKABLE void SetAutoAdapt(bool bOn);
    Q_INVOKABLE void SetStreamType(int nType);
    Q_INVOKABLE int SetWndFlag(bool bMultiCast);
    Q_INVOKABLE void SetAutoAdjust(bool bOn);
    // Ends a running talk or broadcast at the program's end (-1 without a page).
    Q_INVOKABLE int StopTalkOnExit();

private:
    explicit QTalkModule(QWidget* pParent);

    Render m_render;
    bool m_bRendering = false;
    CRealStreamOperation m_stream;
    bool m_bStreaming = false;
    QTalkMonitorCtrl* m_pPage = nullptr;
};

// Enters the talk page in the shell's creator table.
void RegisterTalkModules();

}  // namespace GXM
