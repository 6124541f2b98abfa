#pragma once

#include <QVector>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace GXM {

// The strip at the top of a module window: one tab button per module widget
// (the home tab first, never closed), and the window's own buttons.
class QKVAToolBar : public QWidget {
    Q_OBJECT
public:
    enum { kHeight = 40, kSlotWidth = 96 };

    explicit QKVAToolBar(bool bMainWindow, QWidget* pParent = nullptr);

    // The new tab's index.
    int AddTab(const QString& strText, const QString& strObjectName);
    void RemoveTab(int nIndex);
    void SetCurrent(int nIndex);
    int Current() const { return m_nCurrent; }
    int Count() const { return m_tabs.size(); }
    QToolButton* Tab(int nIndex) const { return m_tabs.value(nIndex); }

signals:
    void sgnTabClicked(int nIndex);
    void sgnLock();
    void sgnMinimize();
    void sgnMaximize();
    void sgnClose();

private:
    QToolButton* WindowButton(const char* pszName, const QString& strTip);

    QHBoxLayout* m_pTabs = nullptr;
    QVector<QToolButton*> m_tabs;
    int m_nCurrent = -1;
};

}  // namespace GXM
