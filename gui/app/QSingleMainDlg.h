#pragma once

#include "gui/common/QDlgSkin.h"

namespace GXM {

class PixmapButtonEx;
class QContainManager;
class QKVAToolBar;

// A module window: the tab bar on top, the modules below it over a background
// that covers the window. The first window is the main window; the others hold
// tabs dragged out of a bar. A window closes only through CloseWindow; a close
// from the window system or its bar asks the container first (sgnCloseWindow).
class QSingleMainDlg : public QDlgSkin {
    Q_OBJECT
public:
    QSingleMainDlg(bool bMainWindow, QContainManager* pContainer, QWidget* pParent = nullptr);
    ~QSingleMainDlg() override;

    // The window's part of adding a tab: the bar takes the button, the window
    // the module; -1 when either is null, the bar's answer otherwise.
    int AddModule(PixmapButtonEx* pButton, QWidget* pModule, int nIndex);
    // -1 for a null button, else the bar's answer.
    int RemoveModule(PixmapButtonEx* pButton, bool bClose, bool bAnimate);
    void ShowTab(QWidget* pModule);
    int IndexOf(QWidget* pModule) const;
    QWidget* CurrentModule() const;
    int TabCount() const;
    QKVAToolBar* GetToolBar() const { return m_pToolBar; }
    QContainManager* Container() const { return m_pContainer; }
    bool IsMainWindow() const { return m_bMainWindow; }
    void CloseWindow();

signals:
    void sgnCloseWindow(GXM::QSingleMainDlg* pWindow);

public slots:
    void OnCloseWindow();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void OnCurrentChanged(QWidget* pModule);
    QRect ModuleArea() const;

    bool m_bMainWindow;
    bool m_bClosing = false;
    QContainManager* m_pContainer;
    QWidget* m_pBackground = nullptr;
    QKVAToolBar* m_pToolBar = nullptr;
};

}  // namespace GXM
