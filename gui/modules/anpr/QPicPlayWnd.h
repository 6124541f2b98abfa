#pragma once

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <map>

#include "gui/modules/anpr/QANPRListener.h"

namespace GXM {

class IANPRMonitorComponent;
class IDeviceInfoComponent;

// One window of the grid: the bay it shows, its state, and the latest car.
class QBayPicWnd : public QWidget {
    Q_OBJECT
public:
    enum State { Free, Requesting, Showing, Failed };
    explicit QBayPicWnd(int nIndex, QWidget* pParent = nullptr);

    int Index() const { return m_nIndex; }
    State GetState() const { return m_state; }
    const QString& ChannelId() const { return m_strChannelId; }
    const QString& BayName() const { return m_strBayName; }
    int Sequence() const { return m_nSequence; }
    QString StateText() const { return m_strText; }
    QCarPassPtr Car() const { return m_car; }

    void SetBay(const QString& strChannelId, const QString& strName, int nSequence);
    void SetState(State state, const QString& strText);
    void SetCar(const QCarPassPtr& car);
    void Clear();
    void SetCurrent(bool bCurrent);

signals:
    void sgnClicked(int nIndex);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    const int m_nIndex;
    State m_state = Free;
    QString m_strChannelId;
    QString m_strBayName;
    QString m_strText;
    int m_nSequence = 0;
    bool m_bCurrent = false;
    QCarPassPtr m_car;
};

// The bay picture grid: windows in a square split, each monitoring one bay
// through the ANPR component.
class QPicPlayWnd : public QWidget {
    Q_OBJECT
public:
    enum { kBayRight = 0x2000, kMaxWindows = 36 };
    // Why a bay did not open.
    enum OpenResult {
        Opened = 0,
        NoFreeWindow = -1,
        NoRight = -2,
        Offline = -3,
        StartFailed = -4,
        Unknown = -5
    };

    explicit QPicPlayWnd(QWidget* pParent = nullptr);
    ~QPicPlayWnd() override;

    void Init(IANPRMonitorComponent* pMonitor, IDeviceInfoComponent* pInfo, QANPRListener* pListener);
    // Closes every bay; the grid is unusable afterwards.
    void Uninit();
    // 1, 4, 9, 16, 25 or 36 windows.
    void SetSplit(int nCount);
    int WindowCount() const { return m_windows.size(); }
    QBayPicWnd* Window(int nIndex) const;
    QBayPicWnd* FindBay(const QString& strChannelId) const;

    // In the current window when free, else the first free one.
    int OpenBay(const QString& strChannelId);
    void CloseWnd(int nIndex);
    // Closes every window showing the bay.
    void CloseBayById(const QString& strChannelId);
    void CloseAllBays();
    void SetPause(bool bPause);
    static QString ResultText(int nResult);

signals:
    // A car shown by one of the windows, in arrival order.
    void sgnCarShown(GXM::QCarPassPtr car, const QString& strBayName);

private slots:
    void OnOpenResult(int nResult, int nSequence);
    void OnStreamState(int nResult, int nSequence);
    void OnCar(GXM::QCarPassPtr car);
    void OnPcsClose(int nResult);

private:
    QBayPicWnd* BySequence(int nSequence) const;
    void Relayout();

    IANPRMonitorComponent* m_pMonitor = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    QVector<QBayPicWnd*> m_windows;
    int m_nCurrent = 0;
};

}  // namespace GXM
