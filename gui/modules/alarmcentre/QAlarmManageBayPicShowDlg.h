#pragma once

#include <QMap>

#include <deque>

#include "gui/common/QBmpDialog.h"
#include "gui/common/webview/IWebView.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTcpSocket;
class QTimer;

namespace GXM {

class CWebViewPlugin;

// The pictures of a wanted vehicle whose alarm carries them: six views loaded
// from one of the alarm's two picture servers, with plate, colours, type, way,
// description and time. Alarms that come while it is open wait for "Next".
class QAlarmManageBayPicShowDlg : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWaiting = 1001;
    static constexpr int kProbeMs = 3000;

    explicit QAlarmManageBayPicShowDlg(QWidget* pParent = nullptr);
    // The views from this plug-in (the program's by default).
    QAlarmManageBayPicShowDlg(QWidget* pParent, CWebViewPlugin& plugin);
    ~QAlarmManageBayPicShowDlg() override;

    // Only vehicle alarm types are taken; at most kMaxWaiting wait, and one
    // that comes to a full queue is left out.
    void AddBayAlarm(const Alarm_Info& alarm);
    void ShowBayAlarm(const Alarm_Info& alarm);
    void ClearBayAlarms();
    static bool IsBayAlarmType(int nAlarmType);
    static QString CarColorName(int nCode);
    static QString PlateColorName(int nCode);
    // The part of a server path after its first "/" (or, without one, its first "\\"); empty without either.
    static QString RelativePath(const QString& strPath);

    // A picture view's widget; null when the web view plug-in is missing.
    QWidget* View(int n) const { return m_views[n] ? m_views[n]->Widget() : nullptr; }
    // Shown in place of the pictures when there are no views.
    QLabel* Notice() const { return m_pNotice; }
    int Waiting() const { return static_cast<int>(m_waiting.size()); }
    // The server the pictures come from, "address:port"; empty until one answered.
    QString ChosenServer() const { return m_strChosen; }
    QLabel* Value(const char* pszName) const;

public slots:
    void OnBtnNextClicked();
    void OnClose();
    // Escape: as the cross.
    void reject() override;

signals:
    // The shown alarm's pictures were given their addresses (or none could be).
    void sgnPicturesAsked(int nLoaded);

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    QLabel* AddPair(QGridLayout* pGrid, int nRow, int nColumn, const QString& strCaption, const char* pszName,
                    int nWidth);
    void LoadPictures();
    void OnProbeDone();
    void StopProbes();

    IWebView* m_views[6] = {};
    QLabel* m_pNotice = nullptr;
    QLabel* m_pNum = nullptr;
    std::deque<Alarm_Info> m_waiting;
    // Servers that answered once stay chosen for the dialog's life.
    QMap<QString, int> m_reachable;
    Alarm_Info m_shown;
    QString m_strChosen;
    QTcpSocket* m_probes[2] = {};
    bool m_answered[2] = {};
    bool m_failed[2] = {};
    QTimer* m_pProbeTimer = nullptr;
};

}  // namespace GXM
