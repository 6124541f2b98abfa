/*
 * Shows car alarms one at a time, with up to six pictures fetched over HTTP from one of two
 * picture servers. AddBayAlarm fills a hidden window at once and queues the alarm when the window
 * is already up; the Next button takes the front of that queue. ShowBayAlarm copies the alarm into
 * m_shown, which the later asynchronous steps read. LoadPictures uses a server found in
 * m_reachable, or starts two socket probes whose outcome reaches OnProbeDone, which records the
 * winner and calls LoadPictures again. The close button, reject and closeEvent go through
 * ClearBayAlarms, which drops queue and probes.
 */
#include "gui/modules/alarmcentre/QAlarmManageBayPicShowDlg.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/common/QCommon.h"
#include "gui/common/webhost/CWebViewPlugin.h"
#include "gui/common/webhost/QWebHost.h"
#include "gui/modules/alarmcentre/AlarmPopup.h"

namespace GXM {

namespace {
// Reads the bytes as UTF-8, as QString::fromStdString does.
QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}
}  // namespace

QAlarmManageBayPicShowDlg::QAlarmManageBayPicShowDlg(QWidget* pParent)
    : QAlarmManageBayPicShowDlg(pParent, CWebViewPlugin::Program())
{
}

// The base dialog supplies Background(), the parent of the widgets laid out here. The probe timer
// has to exist before anything reaches StopProbes, which uses it unchecked.
QAlarmManageBayPicShowDlg::QAlarmManageBayPicShowDlg(QWidget* pParent, CWebViewPlugin& plugin)
    : QBmpDialog(pParent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Wanted car alarm"));
    resize(623, 580);
    auto* pLayout = new QVBoxLayout(Background());
    pLayout->setContentsMargins(4, 2, 4, 4);
    auto* pTitle = new QHBoxLayout;
    auto* pCaption = new QLabel(tr("Wanted car alarm"), Background());
    pCaption->setObjectName(QStringLiteral("label"));
    // The skin draws the close button; it carries no text.
    auto* pClose = new QPushButton(Background());
    pClose->setObjectName(QStringLiteral("m_btnClose"));
    pClose->setFixedSize(50, 23);
    pClose->setToolTip(tr("Close"));
    pTitle->addWidget(pCaption, 1);
    pTitle->addWidget(pClose);
    pLayout->addLayout(pTitle);
    auto* pPictures = new QGridLayout;
    // Fills three rows of two: n = 4 lands in row 2, column 0, under the name m_webViewPic5.
    for (int n = 0; n < 6; ++n) {
        // Pictures only: the servers' pages get no scripts and no plug-ins.
        IWebView* pView = plugin.Create(Background(), WebViewKind::PicturesOnly);
        // Stopping at the first failure keeps the views packed from the front, so an empty
        // m_views[0] means there are none at all.
        if (!pView)
            break;
        pView->Widget()->setObjectName(QStringLiteral("m_webViewPic%1").arg(n + 1));
        pPictures->addWidget(pView->Widget(), n / 2, n % 2);
        m_views[n] = pView;
    }
    if (!m_views[0]) {
        m_pNotice = new QLabel(QWebHost::MissingViewText(), Background());
        m_pNotice->setObjectName(QStringLiteral("m_labelNoViews"));
        m_pNotice->setAlignment(Qt::AlignCenter);
        m_pNotice->setWordWrap(true);
        pPictures->addWidget(m_pNotice, 0, 0);
    }
    pLayout->addLayout(pPictures, 1);
    auto* pInfo = new QGridLayout;
    AddPair(pInfo, 0, 0, tr("Car NO:"), "m_labelCarNOValue", 140);
    AddPair(pInfo, 0, 1, tr("CarNo Color:"), "m_labelCarBkColorValue", 61);
    AddPair(pInfo, 0, 2, tr("Car Color:"), "m_labelCarColorValue", 100);
    AddPair(pInfo, 1, 0, tr("BayType:"), "m_labelBayTypeValue", 140);
    AddPair(pInfo, 1, 1, tr("Way:"), "m_labelWayValue", 60);
    AddPair(pInfo, 1, 2, tr("Des:"), "m_labelDesValue", 100);
    AddPair(pInfo, 2, 0, tr("Time:"), "m_labelTimeValue", 140);
    pLayout->addLayout(pInfo);
    auto* pLine = new QFrame(Background());
    pLine->setObjectName(QStringLiteral("m_linediv"));
    pLine->setFrameShape(QFrame::HLine);
    pLayout->addWidget(pLine);
    auto* pBar = new QHBoxLayout;
    auto* pNext = new QPushButton(tr("Next"), Background());
    pNext->setObjectName(QStringLiteral("m_btnNext"));
    m_pNum = new QLabel(QStringLiteral("0"), Background());
    m_pNum->setObjectName(QStringLiteral("m_labelNumValue"));
    pBar->addWidget(pNext);
    auto* pNumCaption = new QLabel(tr("Num:"), Background());
    pNumCaption->setObjectName(QStringLiteral("m_labelNum"));
    pBar->addWidget(pNumCaption);
    pBar->addWidget(m_pNum);
    pBar->addStretch(1);
    pLayout->addLayout(pBar);
    connect(pNext, &QPushButton::clicked, this, &QAlarmManageBayPicShowDlg::OnBtnNextClicked);
    connect(pClose, &QPushButton::clicked, this, &QAlarmManageBayPicShowDlg::OnClose);
    // The common sheet, then the dialog's own in its place when there is one.
    LoadModuleStyleSheet(this, QString(), QStringLiteral("style"));
    // Has to precede the next call, which passes objectName() as the name of the sheet to load.
    setObjectName(QStringLiteral("QAlarmManageBayPicShowDlg"));
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
    m_pProbeTimer = new QTimer(this);
    m_pProbeTimer->setSingleShot(true);
    connect(m_pProbeTimer, &QTimer::timeout, this, [this] {
        // On timeout a server that has not answered counts as failed. This is what lets a second
        // server that answered early win over a silent first one.
        for (int n = 0; n < 2; ++n)
            if (!m_answered[n])
                m_failed[n] = true;
        OnProbeDone();
    });
}

QAlarmManageBayPicShowDlg::~QAlarmManageBayPicShowDlg()
{
    // The sockets are children and would outlive this body; their handlers are cut while the
    // members they use still exist.
    StopProbes();
}

// Adds a caption and its value side by side, so logical column 1 takes grid columns 2 and 3. The
// caption's object name is the value's without "Value": m_labelCarNOValue gives m_labelCarNO.
QLabel* QAlarmManageBayPicShowDlg::AddPair(QGridLayout* pGrid, int nRow, int nColumn,
                                           const QString& strCaption, const char* pszName, int nWidth)
{
    auto* pCaption = new QLabel(strCaption, Background());
    pCaption->setObjectName(QString::fromLatin1(pszName).remove(QStringLiteral("Value")));
    pCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At least the caption's own size; a longer translation gets its room.
    pCaption->setMinimumSize(64, 16);
    auto* pValue = new QLabel(Background());
    pValue->setObjectName(QString::fromLatin1(pszName));
    // Alarm text is shown literally, even where it looks like markup.
    pValue->setTextFormat(Qt::PlainText);
    pValue->setMinimumWidth(nWidth);
    pGrid->addWidget(pCaption, nRow, nColumn * 2);
    pGrid->addWidget(pValue, nRow, nColumn * 2 + 1);
    return pValue;
}

// Finds a value label by the object name AddPair gave it. The callers use the result unchecked, so
// a name changed in the constructor must change there too.
QLabel* QAlarmManageBayPicShowDlg::Value(const char* pszName) const
{
    return findChild<QLabel*>(QString::fromLatin1(pszName));
}

// Both ends of each range count. The gaps are 326, 572 and 574 to 579: 325 and 573 are accepted,
// 326 is not.
bool QAlarmManageBayPicShowDlg::IsBayAlarmType(int nAlarmType)
{
    return (nAlarmType >= 321 && nAlarmType <= 325) || (nAlarmType >= 327 && nAlarmType <= 571) ||
           nAlarmType == 573 || (nAlarmType >= 580 && nAlarmType <= 583);
}

// A code outside 0 to 6 reads as White, so 7 and -1 both do. QT_TR_NOOP only marks the names for
// translation; tr looks them up on each call.
QString QAlarmManageBayPicShowDlg::CarColorName(int nCode)
{
    static const char* const kNames[] = {QT_TR_NOOP("White"),  QT_TR_NOOP("Black"), QT_TR_NOOP("Red"),
                                         QT_TR_NOOP("Yellow"), QT_TR_NOOP("Gray"),  QT_TR_NOOP("Blue"),
                                         QT_TR_NOOP("Green")};
    return tr(nCode >= 0 && nCode <= 6 ? kNames[nCode] : kNames[0]);
}

// A code outside 0 to 3 falls back to index 2, White, not to the first name as in CarColorName.
QString QAlarmManageBayPicShowDlg::PlateColorName(int nCode)
{
    static const char* const kNames[] = {QT_TR_NOOP("Blue"), QT_TR_NOOP("Yellow"), QT_TR_NOOP("White"),
                                         QT_TR_NOOP("Black")};
    return tr(nCode >= 0 && nCode <= 3 ? kNames[nCode] : kNames[2]);
}

// Drops everything up to the first separator: "a/b/c.jpg" gives "b/c.jpg". A backslash is looked
// for only when there is no forward slash, so "a\b/c.jpg" gives "c.jpg". With no separator, or
// nothing after it, the result is empty and LoadPictures skips the picture.
QString QAlarmManageBayPicShowDlg::RelativePath(const QString& strPath)
{
    int nCut = strPath.indexOf(QLatin1Char('/'));
    if (nCut < 0)
        nCut = strPath.indexOf(QLatin1Char('\\'));
    return nCut < 0 ? QString() : strPath.mid(nCut + 1);
}

void QAlarmManageBayPicShowDlg::AddBayAlarm(const Alarm_Info& alarm)
{
    // A full queue takes nothing more, and the alarm does not bring the window up.
    if (Waiting() >= kMaxWaiting || !IsBayAlarmType(alarm.m_nAlarmType))
        return;
    // Taken before the pop-up call, which can change the visibility; read afterwards, the first
    // alarm could be queued instead of shown.
    const bool bShown = isVisible();
    PopUpAlarmWindow(this);
    if (bShown) {
        m_waiting.push_back(alarm);
        m_pNum->setText(QString::number(Waiting()));
        return;
    }
    ShowBayAlarm(alarm);
}

void QAlarmManageBayPicShowDlg::ShowBayAlarm(const Alarm_Info& alarm)
{
    // A probe still out was for the alarm shown before.
    StopProbes();
    // Kept as a copy because a probe may answer long after the caller's alarm is gone; servers,
    // ports and paths are then read from here.
    m_shown = alarm;
    Value("m_labelCarNOValue")->setText(Text(alarm.m_strPlateNo));
    Value("m_labelCarColorValue")->setText(CarColorName(alarm.m_nCarColor));
    Value("m_labelCarBkColorValue")->setText(PlateColorName(alarm.m_nPlateColor));
    Value("m_labelWayValue")->setText(QString::number(alarm.m_nWay));
    QLabel* pDesc = Value("m_labelDesValue");
    QString strDesc;
    // Cut to the label's present width; the tool tip carries the full text.
    ElideText(pDesc->fontMetrics(), pDesc->width(), Text(alarm.m_strAlarmDesc), strDesc);
    pDesc->setText(strDesc);
    pDesc->setToolTip(Text(alarm.m_strAlarmDesc));
    Value("m_labelBayTypeValue")->setText(AlarmTypeName(alarm.m_nAlarmType));
    Value("m_labelTimeValue")->setText(alarm.m_alarmTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    LoadPictures();
}

// Runs once when a server is already known. Otherwise the first pass starts the probes and loads
// nothing, and OnProbeDone brings a second pass once a server is recorded.
void QAlarmManageBayPicShowDlg::LoadPictures()
{
    const QString strServer1 = Text(m_shown.m_strPicServer1);
    const QString strServer2 = Text(m_shown.m_strPicServer2);
    QString strHost;
    int nPort = 0;
    // The host name alone is the key, and the port comes from the current alarm. The first server
    // is preferred when both are known.
    if (m_reachable.contains(strServer1)) {
        strHost = strServer1;
        nPort = m_shown.m_nPicPort1;
    } else if (m_reachable.contains(strServer2)) {
        strHost = strServer2;
        nPort = m_shown.m_nPicPort2;
    } else if (!m_probes[0]) {
        // Neither server is known yet: ask both without holding the window up,
        // then come back here with the one that answered.
        const QString hosts[2] = {strServer1, strServer2};
        const int ports[2] = {m_shown.m_nPicPort1, m_shown.m_nPicPort2};
        for (int n = 0; n < 2; ++n) {
            m_answered[n] = false;
            m_failed[n] = false;
            m_probes[n] = new QTcpSocket(this);
            connect(m_probes[n], &QTcpSocket::connected, this, [this, n] {
                m_answered[n] = true;
                OnProbeDone();
            });
            connect(m_probes[n], &QTcpSocket::errorOccurred, this, [this, n] {
                m_failed[n] = true;
                OnProbeDone();
            });
            // Checked before the cast, which would wrap: 65616 would become port 80. Such an
            // address fails at once, so an empty host never enters m_reachable.
            if (hosts[n].isEmpty() || ports[n] <= 0 || ports[n] > 65535)
                m_failed[n] = true;
            else
                m_probes[n]->connectToHost(hosts[n], static_cast<quint16>(ports[n]));
        }
        m_pProbeTimer->start(kProbeMs);
        // If both addresses were rejected above, no socket will ever signal; this call settles the
        // round now instead of at the timeout. With a connection still pending it simply returns.
        OnProbeDone();
    }
    int nLoaded = 0;
    for (int n = 0; n < 6; ++n) {
        const QString strPath = Text(m_shown.m_strPicPath[n]);
        if (!m_views[n])
            continue;
        if (strPath.isEmpty()) {
            m_views[n]->Widget()->hide();
            continue;
        }
        const QString strRelative = RelativePath(strPath);
        if (strRelative.isEmpty() || strHost.isEmpty())
            continue;
        QUrl url;
        // Built from parts so that QUrl encodes the path: a "?" or "%" in a file name stays part
        // of the name.
        url.setScheme(QStringLiteral("http"));
        url.setHost(strHost);
        url.setPort(nPort);
        url.setPath(QLatin1Char('/') + strRelative);
        if (!url.isValid())
            continue;
        m_views[n]->Widget()->show();
        m_views[n]->Load(url);
        ++nLoaded;
    }
    // The first view stays visible even when its path is empty and the loop has just hidden it.
    if (m_views[0])
        m_views[0]->Widget()->show();
    // The pass that only started probes reports nothing here; the signal follows from the second
    // pass, or from OnProbeDone with 0 when both servers failed.
    if (!strHost.isEmpty()) {
        m_strChosen = QStringLiteral("%1:%2").arg(strHost).arg(nPort);
        emit sgnPicturesAsked(nLoaded);
    }
}

// Called after each answer or failure, on timeout and once from LoadPictures; it returns until the
// round is decided. If the second server answers first, it waits for the first to answer or fail.
void QAlarmManageBayPicShowDlg::OnProbeDone()
{
    // A null first probe means no round is running.
    if (!m_probes[0])
        return;
    // The first server wins when it answers; the second only once the first failed.
    int nChosen = -1;
    if (m_answered[0])
        nChosen = 0;
    else if (m_failed[0] && m_answered[1])
        nChosen = 1;
    else if (!(m_failed[0] && m_failed[1]))
        return;
    const QString strHost =
        nChosen < 0 ? QString() : Text(nChosen == 0 ? m_shown.m_strPicServer1 : m_shown.m_strPicServer2);
    StopProbes();
    if (nChosen < 0) {
        emit sgnPicturesAsked(0);
        return;
    }
    // Must come before LoadPictures, which would otherwise not know the server and start another
    // round. Later alarms naming this host skip the probes.
    m_reachable.insert(strHost, nChosen == 0 ? m_shown.m_nPicPort1 : m_shown.m_nPicPort2);
    LoadPictures();
}

void QAlarmManageBayPicShowDlg::StopProbes()
{
    m_pProbeTimer->stop();
    for (QTcpSocket*& pProbe : m_probes) {
        if (!pProbe)
            continue;
        // Disconnected first, so that aborting cannot call back into OnProbeDone. Deletion is
        // deferred because this can run inside a signal of the same socket.
        pProbe->disconnect(this);
        pProbe->abort();
        pProbe->deleteLater();
        pProbe = nullptr;
    }
}

void QAlarmManageBayPicShowDlg::OnBtnNextClicked()
{
    if (m_waiting.empty())
        return;
    // A copy, since pop_front destroys the element a reference would point to.
    const Alarm_Info next = m_waiting.front();
    m_waiting.pop_front();
    ShowBayAlarm(next);
    m_pNum->setText(QString::number(Waiting()));
}

void QAlarmManageBayPicShowDlg::ClearBayAlarms()
{
    // Comes first so that a late answer cannot load pictures into the emptied window.
    StopProbes();
    m_waiting.clear();
    m_pNum->setText(QStringLiteral("0"));
    for (const char* pszName :
         {"m_labelCarNOValue", "m_labelCarBkColorValue", "m_labelCarColorValue", "m_labelDesValue"})
        Value(pszName)->clear();
    // An empty page, not an empty address: the web engine faults when a frame
    // that has shown a picture is sent to an empty URL.
    for (IWebView* pView : m_views)
        if (pView)
            pView->ShowEmpty();
}

void QAlarmManageBayPicShowDlg::OnClose()
{
    ClearBayAlarms();
    hide();
}

// Escape in a Qt dialog ends here without passing OnClose, so the clearing is repeated. Clearing
// twice is harmless: the second pass finds no probes and an empty queue.
void QAlarmManageBayPicShowDlg::reject()
{
    ClearBayAlarms();
    QBmpDialog::reject();
}

void QAlarmManageBayPicShowDlg::closeEvent(QCloseEvent* pEvent)
{
    ClearBayAlarms();
    QBmpDialog::closeEvent(pEvent);
}

}  // namespace GXM
