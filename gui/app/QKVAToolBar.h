#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace GXM {

class IClientInitComponent;
class PixmapButtonEx;
class QSingleMainDlg;

// The strip at the top of a module window: one tab per module widget (the
// main window's home tab first, never closed or moved), the tabs that do not
// fit in a drop-down menu, reordering by dragging along the strip, moving a
// tab to another window by dragging it away; and the window's own buttons.
class QKVAToolBar : public QWidget {
    Q_OBJECT
public:
    enum {
        kHeight = 66,
        kFirstSlot = 215,
        kSlotWidth = 96,
        kTabHeight = 65,
        kRightReserve = 125,
        kTabPadding = 24
    };
    static const char* const kDragFormat;

    QKVAToolBar(QSingleMainDlg* pWindow, bool bMainWindow);
    ~QKVAToolBar() override;

    int AddModuleButton(PixmapButtonEx* pButton, QWidget* pModule, int nIndex);
    // The tabs left, or -1 when the button is not in the bar.
    int RemoveModule(PixmapButtonEx* pButton, bool bForGood, bool bAnimate);
    int SelectByClassName(const QString& strClass);
    int SelectByWidget(QWidget* pModule);
    void CloseCurrentTab();

    int Count() const { return m_tabs.size(); }
    PixmapButtonEx* Button(int nIndex) const;
    QWidget* Module(int nIndex) const;
    int EntryX(int nIndex) const;
    int IndexOfButton(const PixmapButtonEx* pButton) const;
    int IndexOfModule(const QWidget* pModule) const;
    PixmapButtonEx* CurrentButton() const { return m_pCurrent; }
    QWidget* CurrentModule() const;
    QPushButton* DropButton() const { return m_pDrop; }
    QMenu* Menu() { return &m_menu; }
    int DropSlot() const { return m_nDropSlot; }
    // Whether a tab w wide fits at x: the bar keeps its right end for the window buttons.
    bool IsSlotUsable(int x, int w = kSlotWidth) const { return width() - kRightReserve >= x + w; }
    // A tab is as wide as its text in the operator's language, the designed slot the least.
    static int TabWidth(const PixmapButtonEx* pButton);
    // Where the tab at index nSlot begins when the tabs before it lie side by side.
    int SlotX(int nSlot) const;
    // The slot a tab dragged over the bar at x would land in.
    int DropSlotAt(int x) const;

    // The dragged tab follows the mouse along the bar, swapping with a
    // neighbour it passes half-way.
    void MoveButtonInBar(int nIndex, int nGlobalX);
    void SetPressX(int nGlobalX) { m_nPressX = nGlobalX; }
    // Moves the tab of the menu action to the front.
    void ChooseMenuAction(QAction* pAction);
    // Takes the tab out of the bar and runs its drag; where it ends up
    // depends on the bar it is dropped on, or a new window when none.
    void StartButtonDrag(int nIndex);
    // The log-in whose password opens the screen lock; without one the lock button does nothing.
    void SetClientInit(IClientInitComponent* pClientInit) { m_pClientInit = pClientInit; }

signals:
    void sgnWantToClose();
    // True while the screen lock is shown, false once it opened again.
    void sgnLockDlg(bool bLock);
    // The current tab's module changed (the window shows it).
    void sgnCurrentChanged(QWidget* pModule);

public slots:
    void OnBtnMinimize();
    void OnBtnMax();
    void OnBtnEnter();
    void OnBtnLeave();
    void OnBtnPressed(QMouseEvent* pEvent);
    void OnBtnReleased();
    void OnCloseSubWidget();
    void OnDropMenuClicked();
    void OnBtnMove(QMouseEvent* pEvent);
    void OnExchangeUser();
    void OnBtnBack2Home();
    void OnBtnShowHelp();
    // Runs the screen lock until the log-in's password is typed.
    void OnBtnLock();

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    // Tells the operator why the help did not open.
    void ShowHelpFailure(const QString& strText);

    struct Entry {
        PixmapButtonEx* pButton = nullptr;
        PixmapButtonEx* pClose = nullptr;
        QPointer<QWidget> module;
        int x = 0;
    };
    QPushButton* WindowButton(const char* pszName, const QString& strTip);
    void MakeCurrent(int nIndex);
    void SelectEntry(int nIndex);
    void ConnectTab(PixmapButtonEx* pButton, bool bConnect);
    QAction* MenuAction(PixmapButtonEx* pButton);
    void RemoveMenuAction(PixmapButtonEx* pButton);
    void SwapEntries(int a, int b);
    // Puts the tabs from nFrom on, which no longer fit, into the menu ahead of those already
    // there; they stand at x.
    void MoveToMenu(int nFrom, int x);
    void PlaceButton(PixmapButtonEx* pButton, int x, bool bAnimate);
    void RepaintSlotMarker(int nSlot);
    bool IsHomeModule(const QWidget* pModule) const;
    void ReapplyStyle();

    QSingleMainDlg* m_pWindow;
    bool m_bMainWindow;
    IClientInitComponent* m_pClientInit = nullptr;
    bool m_bLockShown = false;
    QList<Entry> m_tabs;
    PixmapButtonEx* m_pCurrent = nullptr;
    QPushButton* m_pDrop = nullptr;
    QPushButton* m_pLock = nullptr;
    QPushButton* m_pMini = nullptr;
    QPushButton* m_pMax = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pHelp = nullptr;
    int m_nPressX = 0;
    int m_nDropSlot = -1;
    QMenu m_menu;
    QPoint m_windowDrag;
    bool m_bDraggingWindow = false;
};

}  // namespace GXM
