/*
 * Sends its channels to the query component as one batch and leaves playing the answer to the base
 * class, whose subscriber receives it and starts the cells. PlayLinkRecords keeps the requests, so
 * that a click on a source button can send the same ones again through ChangeSource. The joined
 * channel names stay in m_strTitle, because the base writes its own title over the label and
 * UpdateTitle has to put them back.
 */
#include "gui/common/popupplay/QMultiPlaybackCommonctrl.h"

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace GXM {

namespace {
constexpr char kGroup[] = "LinkRecord";
constexpr char kKey[] = "RecordSource";
constexpr int kDeviceSource = 2;
constexpr int kCenterSource = 3;
}  // namespace

QMultiPlaybackCommonctrl::QMultiPlaybackCommonctrl(qint64 nWndId, QWidget* pParent)
    : QPlaybackCommonCtrl(nWndId, kHomeX, kHomeY, pParent)
{
    setObjectName(QStringLiteral("QMultiPlaybackCommonctrl"));
    setWindowTitle(QCoreApplication::translate("QMultiPlaybackCommonctrl", "QMultiPlaybackCommonctrl"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The user's copy: the one beside the program ships with it and is only read.
    m_pSettings = new QIniSettings(QAppPaths::SettingsFile());
    m_nRecordSource = m_pSettings->ReadInt(kGroup, kKey, kCenterSource);

    m_pDeviceBtn = new QRadioButton(QCoreApplication::translate("QObject", "Device Records"), this);
    m_pDeviceBtn->setObjectName(QStringLiteral("m_rbDeviceRecords"));
    m_pCenterBtn = new QRadioButton(QCoreApplication::translate("QObject", "Center Records"), this);
    m_pCenterBtn->setObjectName(QStringLiteral("m_rbCenterRecords"));
    m_pDeviceBtn->setStyleSheet(QStringLiteral("color:#e6e6e6;"));
    m_pCenterBtn->setStyleSheet(QStringLiteral("color:#e6e6e6;"));
    auto* pSourceRow = new QHBoxLayout;
    pSourceRow->setContentsMargins(0, 0, 0, 5);
    pSourceRow->insertWidget(0, m_pDeviceBtn);
    pSourceRow->insertWidget(1, m_pCenterBtn);
    pSourceRow->addStretch(1);

    // The rows again with the source row on top.
    QGridLayout* pMain = MainLayout();
    // Deleting a widget's item leaves the widget alive, but a nested layout is its own item:
    // deleting it would destroy the control row that is added again below.
    while (QLayoutItem* pItem = pMain->takeAt(0)) {
        if (pItem->layout() == nullptr)
            delete pItem;
    }
    // The top margin keeps the rows clear of the title and close button, which the base's
    // resizeEvent places by hand.
    pMain->setContentsMargins(2, 35, 2, 5);
    pMain->addLayout(pSourceRow, 0, 0);
    pMain->addWidget(Grid(), 1, 0);
    pMain->addWidget(ProgressBar(), 2, 0);
    pMain->addLayout(ControlRow(), 3, 0);
    // The base gave the stretch to row 0, where the grid stood; left there, the source row would
    // share the spare height.
    pMain->setRowStretch(0, 0);
    pMain->setRowStretch(1, 1);

    (m_nRecordSource == kCenterSource ? m_pCenterBtn : m_pDeviceBtn)->setChecked(true);
    // clicked, unlike toggled, is not emitted by setChecked, so ChangeSource can put a button back
    // without starting another query.
    connect(m_pDeviceBtn, &QRadioButton::clicked, this, &QMultiPlaybackCommonctrl::OnDeviceRecSrcClicked);
    connect(m_pCenterBtn, &QRadioButton::clicked, this, &QMultiPlaybackCommonctrl::OnCenterRecSrcClicked);
    SetWndCount(kMaxCells);
    LoadModuleStyleSheet(this, QStringLiteral("QEmapCtrl"), objectName());
    resize(kWidth, kHeight);
    // The base stored its single-cell size here; without the new one, a double click back from the
    // maximised state would shrink the window.
    m_homeSize = size();
    m_homePos = QPoint(kHomeX, kHomeY);
}

QMultiPlaybackCommonctrl::~QMultiPlaybackCommonctrl()
{
    // Created without a parent, so no other object deletes it.
    delete m_pSettings;
}

void QMultiPlaybackCommonctrl::SetWndCount(int nCount)
{
    if (Grid() != nullptr)
        Grid()->SetSplitNum(nCount);
    SetActiveCells(std::clamp(nCount, 1, int(kMaxCells)));
}

int QMultiPlaybackCommonctrl::PlayLinkRecords(QList<EMapOpenRecord> requests)
{
    show();
    if (!Grid() || !Query() || !DeviceInfo())
        return -1;
    // Kept before the query is sent, since ChangeSource repeats it from here.
    m_requests = requests;
    if (!m_requests.isEmpty())
        SetRequest(m_requests.front());
    const EMapOpenRecord& first = Request();
    std::vector<QueryRecordParam> params;
    QString strTitle;
    // The window has four cells: further channels are not queried.
    for (int k = 0; k < m_requests.size() && k < kMaxCells; ++k) {
        const EMapOpenRecord& request = m_requests[k];
        QueryRecordParam param;
        param.strChannelId = request.strChannelId.left(63).toStdString();
        // The window's own choice of source counts here, not the request's nSource.
        param.nSourceType = m_nRecordSource;
        param.nRecordType = 0;
        // With requests for 10:00-11:00 and 12:00-13:00, both channels are queried for
        // 10:00-11:00.
        param.nBegin = first.begin.isValid() ? int64_t(first.begin.toTime_t()) : 0;
        param.nEnd = first.end.isValid() ? int64_t(first.end.toTime_t()) : 0;
        param.nStreamType = 0;
        param.pSubscriber = Subscriber();
        params.push_back(param);
        std::string strChannel;
        std::string strDevice;
        // A channel whose name is not found is still queried and keeps its number: with the second
        // of three unnamed, the title reads like "1:Gate,3:Yard".
        if (DeviceInfo()->GetChannelAndDeviceName(param.strChannelId.c_str(), strChannel, strDevice) == 0 &&
            !strChannel.empty()) {
            if (!strTitle.isEmpty())
                strTitle += QLatin1Char(',');
            strTitle += QStringLiteral("%1:").arg(k + 1) + QString::fromStdString(strChannel);
        }
    }
    m_strTitle = strTitle;
    // Nothing to ask for yet: the source still changes.
    if (params.empty())
        return 0;
    int nResult = Query()->QueryRecord(params.data(), int(params.size()));
    if (nResult == RecordQueryResult::kBusy) {
        if (!PageServicesOf(this).Confirm(
                this, QCoreApplication::translate("QObject", "Querying now,cancel or not!")))
            return -1;
        Query()->CanncelQueryRequest();
        nResult = Query()->QueryRecord(params.data(), int(params.size()));
    }
    if (nResult == 0) {
        // Marks the batch as this window's own, so that StopPlay cancels it if the window closes
        // before the answer.
        SetQueryPending(true);
        UpdateTitle();
    }
    StopAllWnd();
    for (int i = 0; i < int(params.size()); ++i)
        ShowQuerying(i, m_requests[i].strChannelId);
    return 0;
}

QString QMultiPlaybackCommonctrl::WrapTip(const QString& strText, const QFontMetrics& metrics,
                                          int nScreenWidth)
{
    if (strText.isEmpty())
        return QString();
    // At least 1, as it divides below: a screen width of 0 or 1 would give 0.
    const int nMaxWidth = std::max(1, 2 * nScreenWidth / 3);
    // Both divisions round up. On a 1200 pixel screen a line may take 800, so a text 2000 pixels
    // wide needs 3 lines, and 50 characters split into 17, 17 and 16. The cut is by character
    // count, so it can fall inside a name. As nPerLine is at least 1, the loop ends.
    const int nLines = std::max(1, (metrics.horizontalAdvance(strText) + nMaxWidth - 1) / nMaxWidth);
    const int nPerLine = (strText.size() + nLines - 1) / nLines;
    QStringList pieces;
    for (int i = 0; i < strText.size(); i += nPerLine)
        pieces << strText.mid(i, nPerLine);
    return pieces.join(QLatin1Char('\n'));
}

void QMultiPlaybackCommonctrl::UpdateTitle()
{
    QLabel* pLabel = TitleLabel();
    const QFontMetrics metrics(pLabel->font());
    pLabel->setText(metrics.elidedText(m_strTitle, Qt::ElideRight, std::max(0, pLabel->width() - 20)));
    // The window has a handle only once it is created natively; until then the primary screen sets
    // the tip's width.
    const QScreen* pScreen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                        : QGuiApplication::primaryScreen();
    pLabel->setToolTip(WrapTip(m_strTitle, metrics, pScreen ? pScreen->geometry().width() : 1280));
}

void QMultiPlaybackCommonctrl::ChangeSource(int nSource)
{
    // Clicking the button already checked emits clicked again; it must not restart the query.
    if (m_nRecordSource == nSource)
        return;
    // Set before the call, because PlayLinkRecords reads the source from this field; a result of
    // -1 puts both field and button back.
    m_nRecordSource = nSource;
    if (PlayLinkRecords(m_requests) == -1) {
        const int nOther = nSource == kDeviceSource ? kCenterSource : kDeviceSource;
        (nOther == kCenterSource ? m_pCenterBtn : m_pDeviceBtn)->setChecked(true);
        m_nRecordSource = nOther;
        return;
    }
    // Written only once the change has gone through, so a declined one is not remembered. With no
    // requests yet, PlayLinkRecords returns 0 and the choice is still saved.
    m_pSettings->WriteInt(kGroup, kKey, m_nRecordSource);
}

void QMultiPlaybackCommonctrl::OnDeviceRecSrcClicked()
{
    ChangeSource(kDeviceSource);
}

void QMultiPlaybackCommonctrl::OnCenterRecSrcClicked()
{
    ChangeSource(kCenterSource);
}

void QMultiPlaybackCommonctrl::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    QPlaybackCommonCtrl::mouseDoubleClickEvent(pEvent);
    UpdateTitle();
}

void QMultiPlaybackCommonctrl::resizeEvent(QResizeEvent* pEvent)
{
    // Must come first: it sets the label's width, which UpdateTitle reads to shorten the text.
    QPlaybackCommonCtrl::resizeEvent(pEvent);
    UpdateTitle();
}

}  // namespace GXM
