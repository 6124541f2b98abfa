#pragma once

// Stand-ins for the modules this version does not have yet, as far as the
// shell sees them.
#include <QStackedWidget>
#include <QWidget>

#include "gui/common/IModuleComponent.h"

namespace apptest {

// The alarm centre as far as the shell sees it: its count signals and a stack of pages.
class FakeAlarmCentre : public QWidget, public GXM::IModuleComponent {
    Q_OBJECT
public:
    explicit FakeAlarmCentre(QWidget* pParent) : QWidget(pParent)
    {
        m_pPages = new QStackedWidget(this);
        for (int i = 0; i < 4; ++i)
            m_pPages->addWidget(new QWidget);
    }
    int Release() override { return 0; }
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }
    QStackedWidget* m_pPages;
    int m_nSoundClosed = 0;

signals:
    void sgnSendAlarmCount(int);
    void sgnSendSystemAlarmCount(int);
    void sgnSendStateAlarmCount(int);
    void sgnSendSystemAlarmSoundOpen();

public slots:
    void CloseSound() { ++m_nSoundClosed; }
};

// A popup of this test: counts the notices it hears, closes on request.
class TestPopup : public QWidget, public GXM::IModuleComponent {
    Q_OBJECT
public:
    explicit TestPopup(QWidget* pParent) : QWidget(pParent, Qt::Window) { resize(300, 200); }
    int Release() override { return ++m_nReleased, 0; }
    int Disable() override { return ++m_nNotices, 0; }
    int Enable() override { return ++m_nNotices, 0; }
    int OnGrantChange() override { return ++m_nNotices, 0; }
    int OnDeviceChange(const char*, int) override { return ++m_nNotices, 0; }
    int OnStatusChange(const char* pszId, int, int) override { return m_strLastId = pszId, ++m_nNotices, 0; }
    int HandleText(const QString&) override { return 0; }
    void Close() { emit sgnWndClose(); }
    int m_nNotices = 0;
    int m_nReleased = 0;
    QString m_strLastId;

signals:
    void sgnWndClose();
};

}  // namespace apptest
