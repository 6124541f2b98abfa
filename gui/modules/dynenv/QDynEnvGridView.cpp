#include "gui/modules/dynenv/QDynEnvGridView.h"

#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

#include <cstdlib>
#include <cstring>

#include "Src/msg/PowerEnergyMsg.h"

namespace GXM {

namespace {

const char* const kNormalSheet =
    "QFrame#DynEnvTile{background:#2b2d31;border:1px solid #3a3d42;}"
    "QLabel{color:#e6e6e6;background:transparent;border:none;}"
    "QPushButton{background:#34373c;color:#e6e6e6;border:1px solid #3a3d42;}"
    "QPushButton:hover{border-color:#3d8bfd;}";
const char* const kOfflineSheet =
    "QFrame#DynEnvTile{background:#3a3d42;border:1px solid #6b6f76;}"
    "QLabel{color:#9a9ea6;background:transparent;border:none;}"
    "QPushButton{background:#34373c;color:#6b6f76;border:1px solid #3a3d42;}";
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
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_latest.find(report.m_strChannelId) == m_latest.end())
            m_order.push_back(report.m_strChannelId);
        m_latest[report.m_strChannelId] = report;
    }
    QueueRefresh();
}

void QDynEnvGridView::QueueRefresh()
{
    bool queue = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queue = !m_bPending;
        m_bPending = true;
    }
    // Widgets belong to the GUI thread; many reports make one refresh.
    if (queue)
        QMetaObject::invokeMethod(this, "OnRefresh", Qt::QueuedConnection);
}

std::vector<QString> QDynEnvGridView::ShownIdsLocked() const
{
    if (!m_bScoped)
        return m_order;
    std::vector<QString> ids = m_scope;
    if (m_bWholeTree)
        for (const QString& id : m_order)
            if (!m_seeds.count(id))
                ids.push_back(id);
    return ids;
}

void QDynEnvGridView::SetChannels(const std::vector<ChannelSeed>& channels, bool bWholeTree)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bScoped = true;
        m_bWholeTree = bWholeTree;
        m_scope.clear();
        std::map<QString, ChannelSeed> old;
        old.swap(m_seeds);
        for (const ChannelSeed& seed : channels) {
            if (m_seeds.count(seed.strId))
                continue;
            m_scope.push_back(seed.strId);
            ChannelSeed& kept = m_seeds[seed.strId] = seed;
            // A switch state already told stays until the platform tells another.
            auto it = old.find(seed.strId);
            if (kept.nSwitch < 0 && it != old.end())
                kept.nSwitch = it->second.nSwitch;
        }
    }
    QueueRefresh();
}

void QDynEnvGridView::SetChannelOnline(const QString& strChannelId, bool bOnline)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_seeds.find(strChannelId);
        if (it == m_seeds.end() || it->second.bOnline == bOnline)
            return;
        it->second.bOnline = bOnline;
    }
    QueueRefresh();
}

bool QDynEnvGridView::SetSwitchState(const QString& strChannelId, bool bOn)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool found = false;
        for (auto& seed : m_seeds)
            if (seed.first.compare(strChannelId, Qt::CaseInsensitive) == 0) {
                seed.second.nSwitch = bOn ? 1 : 0;
                found = true;
            }
        for (auto& latest : m_latest)
            if (latest.first.compare(strChannelId, Qt::CaseInsensitive) == 0 &&
                IsSwitchSensorCode(latest.second.m_nSensorCode) && latest.second.m_strUnit == QLatin1String("2")) {
                latest.second.m_fValue = bOn ? 1.0f : 0.0f;
                found = true;
            }
        if (!found)
            return false;
    }
    QueueRefresh();
    return true;
}

int QDynEnvGridView::SdkCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    if (!pMsg || !pUser)
        return -1;
    auto* pState = dynamic_cast<RWSdk::PowerEnergyGetStatusMsg*>(pMsg);
    if (!pState || pState->m_nTypeId != RWSdk::RWSDK_CMD_POWER_ENERGY_GET_STATUS || pState->m_nResult != 0 ||
        pState->m_nValue1 != 1)
        return 0;
    // The answer reads "res=<0 for success>&devType=..&time=..&var=<state>&des=..".
    const std::string& text = pState->m_strState;
    auto field = [&text](const char* key, std::string& value) {
        const std::string k = std::string(key) + "=";
        size_t at = 0;
        while ((at = text.find(k, at)) != std::string::npos) {
            if (at == 0 || text[at - 1] == '&') {
                const size_t end = text.find('&', at);
                value = text.substr(at + k.size(), end == std::string::npos ? std::string::npos : end - at - k.size());
                return true;
            }
            at += k.size();
        }
        return false;
    };
    std::string res, var;
    if (!field("res", res) || res != "0" || !field("var", var) || var.empty())
        return 0;
    const size_t n = strnlen(pState->m_szText1, sizeof pState->m_szText1);
    static_cast<QDynEnvGridView*>(pUser)->SetSwitchState(QString::fromUtf8(pState->m_szText1, int(n)),
                                                         std::atoi(var.c_str()) == 1);
    return 0;
}

bool QDynEnvGridView::IsOnline(const QString& strChannelId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return OnlineLocked(strChannelId);
}

bool QDynEnvGridView::OnlineLocked(const QString& strChannelId) const
{
    auto it = m_seeds.find(strChannelId);
    return it == m_seeds.end() || it->second.bOnline;
}

DynEnvDataReport QDynEnvGridView::ReportLocked(const QString& strChannelId) const
{
    auto it = m_latest.find(strChannelId);
    if (it != m_latest.end())
        return it->second;
    DynEnvDataReport report;
    report.m_strChannelId = strChannelId;
    report.m_fValue = 4294967296.0f;
    auto seed = m_seeds.find(strChannelId);
    if (seed != m_seeds.end()) {
        report.m_strChannelName = seed->second.strName;
        report.m_nSensorCode = seed->second.nSensorCode;
        // A switch that has not reported shows the state the platform answered.
        if (seed->second.nSwitch >= 0 && IsSwitchSensorCode(seed->second.nSensorCode)) {
            report.m_fValue = float(seed->second.nSwitch);
            report.m_strUnit = QStringLiteral("2");
        }
    }
    return report;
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
    for (const QString& id : ShownIdsLocked()) {
        DynEnvDataReport report = ReportLocked(id);
        if (IsDynEnvCodeOfType(report.m_nSensorCode, m_nType))
            shown.push_back(std::move(report));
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
    struct One {
        QString first;
        DynEnvDataReport second;
        bool bOnline;
    };
    std::vector<One> latest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bPending = false;
        for (const QString& id : ShownIdsLocked())
            latest.push_back({id, ReportLocked(id), OnlineLocked(id)});
    }
    // Tiles of channels no longer chosen go.
    bool added = false;
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        bool kept = false;
        for (const One& one : latest)
            kept = kept || one.first == it.key();
        if (kept) {
            ++it;
            continue;
        }
        m_pLayout->removeWidget(it->pTile);
        it->pTile->deleteLater();
        it = m_tiles.erase(it);
        added = true;
    }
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
        Show(*it, one.second, one.bOnline);
    }
    if (added)
        Relayout();
    emit sgnRefreshed();
}

void QDynEnvGridView::Show(TileWidgets& tile, const DynEnvDataReport& report, bool bOnline)
{
    const QFontMetrics metrics(tile.pName->font());
    tile.pName->setText(metrics.elidedText(report.m_strChannelName, Qt::ElideRight, 90));
    tile.pName->setToolTip(report.m_strChannelName);
    tile.pValue->setText(HasValue(report) ? DynEnvValueText(report) : tr("No value"));
    if (!bOnline)
        tile.pState->setText(tr("Offline"));
    else if (!HasValue(report))
        tile.pState->clear();
    else
        tile.pState->setText(GetDynStateName(report.m_nAlarmState, report.m_nSensorCode,
                                             report.m_strStatusText, report.m_strUnit, report.m_fValue,
                                             report.m_nLimitType));
    const bool alarm = bOnline && report.m_nAlarmState != 0;
    const int look = bOnline ? (alarm ? 1 : 0) : 2;
    if (tile.pTile->property("look").toInt() != look || tile.pTile->styleSheet().isEmpty()) {
        tile.pTile->setProperty("look", look);
        tile.pTile->setProperty("alarm", alarm);
        tile.pTile->setProperty("online", bOnline);
        tile.pTile->setStyleSheet(look == 2 ? kOfflineSheet : (alarm ? kAlarmSheet : kNormalSheet));
    }
    tile.pControl->setEnabled(bOnline);
    tile.pTile->setProperty("sensorCode", report.m_nSensorCode);
    tile.pControl->setVisible(IsSwitchSensorCode(report.m_nSensorCode));
    tile.pControl->raise();
}

void QDynEnvGridView::Relayout()
{
    std::vector<QString> order;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        order = ShownIdsLocked();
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
