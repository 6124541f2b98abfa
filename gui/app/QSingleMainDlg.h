#pragma once

#include <QWidget>

namespace GXM {

class PixmapButtonEx;
class QContainManager;
class QKVAToolBar;

// A module window: the tab bar on top, the current tab's module filling the
// rest. The first window is the main window; the others hold tabs dragged
// out of a bar. A window closes only through CloseWindow; a close from the
// window system or its bar asks the container first (sgnCloseWindow).
class QSingleMainDlg : public QWidget {
    Q_OBJECT
public:
    QSingleMainDlg(bool bMainWindow, QContainManager* pContainer, QWidget* pParent = nullptr);

    // The window's part of adding a tab: the bar takes the button, the window
    // the module; -1 when either is null.
    int AddTab(PixmapButtonEx* pButton, QWidget* pModule, int nIndex);
    void ShowTab(QWidget* pModule);
    int IndexOf(QWidget* pModule) const;
    QWidget* CurrentModule() const;
    int TabCount() const;
    QKVAToolBar* ToolBar() const { return m_pToolBar; }
    QContainManager* Container() const { return m_pContainer; }
    bool IsMainWindow() const { return m_bMainWindow; }
    void CloseWindow();

signals:
    void sgnCloseWindow(GXM::QSingleMainDlg* pWindow);
    void sgnLock();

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
    QKVAToolBar* m_pToolBar = nullptr;
};

}  // namespace GXM
