/*
 * Gives tests widgets that answer setting lookups from memory and write down as text the settings
 * handed to them. Change on the settings widget stores a value and then signals its number, so a
 * listener can read the value back by that number and pass it on to a module widget. The test then
 * looks for the expected text in m_calls or m_settings. Those lists keep the order of the calls
 * and are not cleared here, so entries pile up for the life of the widget.
 */
#pragma once

// Stand-ins for the local settings module and the live-view modules this
// version does not have yet, as far as the shell sees them.
#include <QMap>
#include <QStringList>
#include <QWidget>

#include "gui/common/IModuleComponent.h"
#include "gui/common/IRealMonitorCtrl.h"

namespace apptest {

class FakeLocalConfig : public QWidget {
    Q_OBJECT
public:
    explicit FakeLocalConfig(QWidget* pParent) : QWidget(pParent) {}
    // A number that was not set answers -1, so a stored -1 looks the same as no value; an unset
    // text comes back as a null QString.
    Q_INVOKABLE int GetIntConfigInfo(int n) const { return m_ints.value(n, -1); }
    Q_INVOKABLE QString GetStrConfigInfo(int n) const { return m_texts.value(n); }
    // The value is stored before the signal goes out, because a directly connected slot may read
    // it back at once and would otherwise get the old one.
    void Change(int n, int nValue) { m_ints[n] = nValue, emit sgnConfigChange(n); }
    void Change(int n, const QString& strValue) { m_texts[n] = strValue, emit sgnConfigChange(n); }
    QMap<int, int> m_ints;
    QMap<int, QString> m_texts;
    QStringList m_calls;

signals:
    void sgnConfigChange(int n);

public slots:
    // The comma operator records the call and then yields 0; "/a/b/local.xml" leaves "load
    // local.xml", so the test's directory does not matter.
    int LoadConfigFile(const QString& strPath) { return m_calls << "load " + strPath.section('/', -1), 0; }
    void EnableSMSSetting(bool b) { m_calls << QString("sms %1").arg(b); }
    void SetCurrentPage(int n) { m_calls << QString("page %1").arg(n); }
    int SetVersionInfo(const QString& strVersion, const QString& strDate)
    {
        return m_calls << "version " + strVersion + " " + strDate, 0;
    }
    void setLocalAutoLogin(bool b) { m_calls << QString("auto %1").arg(b); }
};

// A live-view module: records every setting it is handed, as "name=value".
class FakeLiveView : public QWidget, public GXM::IRealMonitorCtrl, public GXM::IModuleComponent {
    Q_OBJECT
public:
    explicit FakeLiveView(QWidget* pParent) : QWidget(pParent) {}
    int SetSplitNum(int n) override { return Note("split", n); }
    int SetAutoAdapt(bool b) override { return Note("adapt", b); }
    int SetStreamType(int n) override { return Note("stream", n); }
    int SetPlayMode(int n) override { return Note("mode", n); }
    int SetConnectType(int n) override { return Note("connect", n); }
    int SetDelayTime(int n) override { return Note("delay", n); }
    int SetPtzBtnShow(bool b) override { return Note("ptz", b); }
    int SetShowFPS(bool b) override { return Note("fps", b); }
    int SetShowErrorInfo(bool b) override { return Note("error", b); }
    int SetRecordMaxTime(int n) override { return Note("recmax", n); }
    // Text cannot go through Note, which takes an int, so the entry is built here in the same
    // "name=value" form.
    int SetRecordPath(const QString& s) override { return m_settings << "recpath=" + s, 0; }
    int SetMultiCast(bool b) override { return Note("multicast", b); }
    int Release() override { return 0; }
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }
    // Flags arrive here converted to int: SetAutoAdapt(true) leaves "adapt=1", not "adapt=true".
    int Note(const char* pszName, int nValue)
    {
        m_settings << QString("%1=%2").arg(pszName).arg(nValue);
        return 0;
    }
    // Compares whole entries, so "recmax=3" does not match "recmax=30"; it does not tell how often
    // or in which order a setting came.
    bool Has(const QString& strSetting) const { return m_settings.contains(strSetting); }
    QStringList m_settings;

public slots:
    void SetInstantPlayback(bool b) { Note("instant", b); }
    int StartLastPreview(int n) { return Note("lastpreview", n); }
    int StartTaskById(int n) { return Note("task", n); }
};

// A module with plain slots for its settings (the door module).
class FakeDoor : public QWidget {
    Q_OBJECT
public:
    explicit FakeDoor(QWidget* pParent) : QWidget(pParent) {}
    QStringList m_settings;

public slots:
    // The entries are spelled as in FakeLiveView, so the same expected text serves for both
    // modules.
    void SetRecordMaxTime(int n) { m_settings << QString("recmax=%1").arg(n); }
    void SetRecordPath(const QString& s) { m_settings << "recpath=" + s; }
    void SetMultiCast(bool b) { m_settings << QString("multicast=%1").arg(b); }
};

}  // namespace apptest
