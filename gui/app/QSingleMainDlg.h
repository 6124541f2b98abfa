#pragma once

#include <QWidget>

class QStackedWidget;

namespace GXM {

class QKVAToolBar;

// A module window: the tab bar on top, the module widgets below, one shown.
// It closes only through CloseWindow; a close from the window system asks
// the owner first (sgnCloseRequested).
class QSingleMainDlg : public QWidget {
    Q_OBJECT
public:
    explicit QSingleMainDlg(bool bMainWindow, QWidget* pParent = nullptr);

    int AddTab(QWidget* pModule, const QString& strText, const QString& strObjectName);
    void RemoveTab(QWidget* pModule);
    void ShowTab(QWidget* pModule);
    int IndexOf(QWidget* pModule) const;
    QWidget* CurrentModule() const;
    int TabCount() const;
    QKVAToolBar* ToolBar() const { return m_pToolBar; }
    bool IsMainWindow() const { return m_bMainWindow; }
    void CloseWindow();

signals:
    void sgnCloseRequested();
    void sgnLock();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnTabClicked(int nIndex);
    void OnMaximize();

    bool m_bMainWindow;
    bool m_bClosing = false;
    QKVAToolBar* m_pToolBar = nullptr;
    QStackedWidget* m_pStack = nullptr;
};

}  // namespace GXM
