#include "gui/modules/dynenv/QDynEnvGridView.h"

#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace GXM {

namespace {

const char* const kNormalSheet =
    "QFrame#DynEnvTile{background:#2b2d31;border:1px solid #3a3d42;}"
    "QLabel{color:#e6e6e6;background:transparent;border:none;}"
    "QPushButton{background:#34373c;color:#e6e6e6;border:1px solid #3a3d42;}"
    "QPushButton:hover{border-color:#3d8bfd;}";
const char* const kAlarmSheet =
    "QFrame#DynEnvTile{background:#e5484d;border:1px solid #e5484d;}"
    "QLabel{color:#ffffff;background:transparent;border:none;}"
    "QPushButton{background:#34373c;color:#e6e6e6;border:1px solid #3a3d42;}";

}  // namespace

QString DynEnvValueText(const DynEnvDataReport& report)
{
    if (IsSwitchSensorCode(report.m_nSensorCode) &&
        (report.m_strUnit == QLatin1String("2") || report.m_strUnit == QLatin1String("1")))
        return GetDynStateName(report.m_nAlarmState, report.m_nSensorCode, report.m_strStatusText,
                               report.m_strUnit, report.m_fValue, report.m_nLimitType);
    return QString::number(static_cast<double>(report.m_fValue), 'f', 1) + " " + report.m_strUnit;
}

QDynEnvGridView::QDynEnvGridView(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("DynEnvGridView"));
    auto* pOuter = new QVBoxLayout(this);
    m_pEmpty = new QLabel(tr("No sensor has reported yet."), this);
    m_pEmpty->setTextFormat(Qt::PlainText);
    pOuter->addWidget(m_pEmpty);
    m_pLayout = new QGridLayout;
    m_pLayout->setHorizontalSpacing(11);
    m_pLayout->setVerticalSpacing(19);
    pOuter->addLayout(m_pLayout);
    pOuter->addStretch(1);
}

void QDynEnvGridView::UpdatePercent(DynEnvDataReport report)
{
    bool queue = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_latest.find(report.m_strChannelId) == m_latest.end())
            m_order.push_back(report.m_strChannelId);
        m_latest[report.m_strChannelId] = report;
        queue = !m_bPending;
        m_bPending = true;
    }
    // Widgets belong to the GUI thread; many reports make one refresh.
    if (queue)
        QMetaObject::invokeMethod(this, "OnRefresh", Qt::QueuedConnection);
}

void QDynEnvGridView::SetTypeFilter(int type)
{
    m_nType = type;
    Relayout();
    emit sgnRefreshed();
}

std::vector<DynEnvDataReport> QDynEnvGridView::Shown()
{
    std::vector<DynEnvDataReport> shown;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const QString& id : m_order) {
        const DynEnvDataReport& report = m_latest[id];
        if (IsDynEnvCodeOfType(report.m_nSensorCode, m_nType))
            shown.push_back(report);
    }
    return shown;
}

int QDynEnvGridView::TileCount() const
{
    return m_tiles.size();
}

QWidget* QDynEnvGridView::Tile(const QString& strChannelId) const
{
    auto it = m_tiles.find(strChannelId);
    return it == m_tiles.end() ? nullptr : it->pTile;
}

bool QDynEnvGridView::Latest(const QString& strChannelId, DynEnvDataReport& report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_latest.find(strChannelId);
    if (it == m_latest.end())
        return false;
    report = it->second;
    return true;
}

void QDynEnvGridView::OnRefresh()
{
    std::vector<std::pair<QString, DynEnvDataReport>> latest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bPending = false;
        for (const QString& id : m_order)
            latest.emplace_back(id, m_latest[id]);
    }
    bool added = false;
    for (const auto& one : latest) {
        const QString& id = one.first;
        auto it = m_tiles.find(id);
        if (it == m_tiles.end()) {
            TileWidgets t;
            auto* pFrame = new QFrame(this);
            pFrame->setObjectName(QStringLiteral("DynEnvTile"));
            pFrame->setProperty("channelId", id);
            pFrame->setFixedSize(166, 96);
            auto* pBox = new QVBoxLayout(pFrame);
            pBox->setContentsMargins(6, 4, 6, 4);
            t.pName = new QLabel(pFrame);
            t.pValue = new QLabel(pFrame);
            t.pState = new QLabel(pFrame);
            for (QLabel* pLabel : {t.pName, t.pValue, t.pState}) {
                pLabel->setTextFormat(Qt::PlainText);
                pBox->addWidget(pLabel);
            }
            t.pControl = new QPushButton(tr("On/Off"), pFrame);
            t.pControl->setObjectName(QStringLiteral("DynEnvControl"));
            t.pControl->setFixedSize(56, 20);
            t.pControl->move(pFrame->width() - 62, 4);
            t.pControl->hide();
            connect(t.pControl, &QPushButton::clicked, this,
                    [this, id] { emit sgnDoActivedOption(id, DYN_ACTION_CONTROL); });
            t.pPlay = new QPushButton(tr("Video"), pFrame);
            t.pPlay->setObjectName(QStringLiteral("DynEnvPlay"));
            t.pPlay->setFixedSize(56, 20);
            t.pPlay->move(pFrame->width() - 62, pFrame->height() - 24);
            connect(t.pPlay, &QPushButton::clicked, this,
                    [this, id] { emit sgnDoActivedOption(id, DYN_ACTION_PLAY); });
            QFont big = t.pValue->font();
            big.setPointSize(12);
            t.pValue->setFont(big);
            t.pValue->setObjectName(QStringLiteral("DynEnvValue"));
            t.pState->setObjectName(QStringLiteral("DynEnvState"));
            t.pTile = pFrame;
            it = m_tiles.insert(id, t);
            added = true;
        }
        Show(*it, one.second);
    }
    if (added)
        Relayout();
    emit sgnRefreshed();
}

void QDynEnvGridView::Show(TileWidgets& tile, const DynEnvDataReport& report)
{
    const QFontMetrics metrics(tile.pName->font());
    tile.pName->setText(metrics.elidedText(report.m_strChannelName, Qt::ElideRight, 90));
    tile.pName->setToolTip(report.m_strChannelName);
    tile.pValue->setText(DynEnvValueText(report));
    tile.pState->setText(GetDynStateName(report.m_nAlarmState, report.m_nSensorCode, report.m_strStatusText,
                                         report.m_strUnit, report.m_fValue, report.m_nLimitType));
    const bool alarm = report.m_nAlarmState != 0;
    if (tile.pTile->property("alarm").toBool() != alarm || tile.pTile->styleSheet().isEmpty()) {
        tile.pTile->setProperty("alarm", alarm);
        tile.pTile->setStyleSheet(alarm ? kAlarmSheet : kNormalSheet);
    }
    tile.pTile->setProperty("sensorCode", report.m_nSensorCode);
    tile.pControl->setVisible(IsSwitchSensorCode(report.m_nSensorCode));
    tile.pControl->raise();
}

void QDynEnvGridView::Relayout()
{
    std::vector<QString> order;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        order = m_order;
    }
    for (auto& t : m_tiles)
        m_pLayout->removeWidget(t.pTile);
    int n = 0;
    for (const QString& id : order) {
        auto it = m_tiles.find(id);
        if (it == m_tiles.end())
            continue;
        const bool shown = IsDynEnvCodeOfType(it->pTile->property("sensorCode").toInt(), m_nType);
        it->pTile->setVisible(shown);
        if (!shown)
            continue;
        m_pLayout->addWidget(it->pTile, n / kColumns, n % kColumns);
        ++n;
    }
    m_pEmpty->setVisible(n == 0);
}

}  // namespace GXM
