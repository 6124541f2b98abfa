#include "gui/modules/dynenv/QDynEnvGridView.h"

#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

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

constexpr int kMargin = 9;
constexpr int kHSpacing = 11;
constexpr int kVSpacing = 19;
constexpr int kRowStep = DynEnvGridView::kTileHeight + kVSpacing;

}  // namespace

QString DynEnvValueText(const DynEnvDataReport& report)
{
    if (IsSwitchSensorCode(report.m_nSensorCode) &&
        (report.m_strUnit == QLatin1String("2") || report.m_strUnit == QLatin1String("1")))
        return GetDynStateName(report.m_nAlarmState, report.m_nSensorCode, report.m_strStatusText,
                               report.m_strUnit, report.m_fValue, report.m_nLimitType);
    return QString::number(static_cast<double>(report.m_fValue), 'f', 1) + " " + report.m_strUnit;
}

DynEnvGridView::DynEnvGridView(QWidget* pParent) : QAbstractScrollArea(pParent)
{
    setObjectName(QStringLiteral("DynEnvGridView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(kRowStep / 3);
    m_pEmpty = new QLabel(tr("No sensor has reported yet."), viewport());
    m_pEmpty->setObjectName(QStringLiteral("DynEnvEmpty"));
    m_pEmpty->setTextFormat(Qt::PlainText);
    m_pEmpty->move(kMargin, kMargin);
    m_pEmpty->adjustSize();
}

void DynEnvGridView::UpdatePercent(DynEnvDataReport report)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_latest.find(report.m_strChannelId);
        if (it == m_latest.end()) {
            m_order.push_back(report.m_strChannelId);
            m_bCellsChanged = true;
        } else if (it->second.m_nSensorCode != report.m_nSensorCode) {
            m_bCellsChanged = true;
        }
        // A switch value: on when it is 1 (its fraction dropped).
        if (IsSwitchSensorCode(report.m_nSensorCode) && report.m_strUnit == QLatin1String("2"))
            m_switchOn[report.m_strChannelId.toLower()] = static_cast<int>(report.m_fValue) == 1;
        m_latest[report.m_strChannelId] = report;
    }
    QueueRefresh();
}

void DynEnvGridView::QueueRefresh()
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

std::vector<QString> DynEnvGridView::ShownIdsLocked() const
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

void DynEnvGridView::SetChannels(const std::vector<ChannelSeed>& channels, bool bWholeTree)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bScoped = true;
        m_bCellsChanged = true;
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

void DynEnvGridView::SetChannelOnline(const QString& strChannelId, bool bOnline)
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

bool DynEnvGridView::SetSwitchState(const QString& strChannelId, bool bOn)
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
        m_switchOn[strChannelId.toLower()] = bOn;
    }
    QueueRefresh();
    return true;
}

bool DynEnvGridView::SwitchOn(const QString& strChannelId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_switchOn.find(strChannelId.toLower());
    return it == m_switchOn.end() || it->second;
}

int DynEnvGridView::SdkCallback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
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
    static_cast<DynEnvGridView*>(pUser)->SetSwitchState(QString::fromUtf8(pState->m_szText1, int(n)),
                                                         std::atoi(var.c_str()) == 1);
    return 0;
}

bool DynEnvGridView::IsOnline(const QString& strChannelId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return OnlineLocked(strChannelId);
}

bool DynEnvGridView::OnlineLocked(const QString& strChannelId) const
{
    auto it = m_seeds.find(strChannelId);
    return it == m_seeds.end() || it->second.bOnline;
}

DynEnvDataReport DynEnvGridView::ReportLocked(const QString& strChannelId) const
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

void DynEnvGridView::SetTypeFilter(int type)
{
    m_nType = type;
    Relayout();
    emit sgnRefreshed();
}

std::vector<DynEnvDataReport> DynEnvGridView::Shown()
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

int DynEnvGridView::TileCount() const
{
    return static_cast<int>(m_cells.size());
}

int DynEnvGridView::RealisedCount() const
{
    return m_inView.size();
}

QWidget* DynEnvGridView::Tile(const QString& strChannelId) const
{
    auto it = m_inView.find(strChannelId);
    return it == m_inView.end() ? nullptr : m_pool[static_cast<size_t>(*it)].pTile;
}

bool DynEnvGridView::Latest(const QString& strChannelId, DynEnvDataReport& report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_latest.find(strChannelId);
    if (it == m_latest.end())
        return false;
    report = it->second;
    return true;
}

void DynEnvGridView::OnRefresh()
{
    bool cells = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bPending = false;
        cells = m_bCellsChanged;
    }
    // New values alone refresh the tiles in view; the cells are laid out again only when they changed.
    if (cells)
        Relayout();
    else
        LayoutTiles();
    emit sgnRefreshed();
}

DynEnvGridView::TileWidgets DynEnvGridView::MakeTile(int nSlot)
{
    TileWidgets t;
    auto* pFrame = new QFrame(viewport());
    pFrame->setObjectName(QStringLiteral("DynEnvTile"));
    pFrame->setFixedSize(kTileWidth, kTileHeight);
    auto* pBox = new QVBoxLayout(pFrame);
    pBox->setContentsMargins(6, 4, 6, 4);
    t.pName = new QLabel(pFrame);
    t.pValue = new QLabel(pFrame);
    t.pState = new QLabel(pFrame);
    for (QLabel* pLabel : {t.pName, t.pValue, t.pState}) {
        pLabel->setTextFormat(Qt::PlainText);
        pBox->addWidget(pLabel);
    }
    // A pooled tile shows one channel after another: the buttons act on the one it shows now.
    t.pControl = new QPushButton(tr("On/Off"), pFrame);
    t.pControl->setObjectName(QStringLiteral("DynEnvControl"));
    // At least 56 px, as wide as the translated text in the button's style.
    t.pControl->ensurePolished();
    t.pControl->setFixedSize(qMax(56, t.pControl->sizeHint().width()), 20);
    t.pControl->move(pFrame->width() - t.pControl->width() - 6, 4);
    t.pControl->hide();
    connect(t.pControl, &QPushButton::clicked, this, [this, nSlot] {
        const QString id = m_pool[static_cast<size_t>(nSlot)].strId;
        if (!id.isEmpty())
            emit sgnDoActivedOption(id, DYN_ACTION_CONTROL);
    });
    t.pPlay = new QPushButton(tr("Video"), pFrame);
    t.pPlay->setObjectName(QStringLiteral("DynEnvPlay"));
    t.pPlay->ensurePolished();
    t.pPlay->setFixedSize(qMax(56, t.pPlay->sizeHint().width()), 20);
    t.pPlay->move(pFrame->width() - t.pPlay->width() - 6, pFrame->height() - 24);
    // The state ends before the button beside it; the whole text is its tool tip.
    t.pState->setMaximumWidth(kTileWidth - 12 - t.pPlay->width() - 4);
    connect(t.pPlay, &QPushButton::clicked, this, [this, nSlot] {
        const QString id = m_pool[static_cast<size_t>(nSlot)].strId;
        if (!id.isEmpty())
            emit sgnDoActivedOption(id, DYN_ACTION_PLAY);
    });
    QFont big = t.pValue->font();
    big.setPointSize(12);
    t.pValue->setFont(big);
    t.pValue->setObjectName(QStringLiteral("DynEnvValue"));
    t.pState->setObjectName(QStringLiteral("DynEnvState"));
    t.pTile = pFrame;
    return t;
}

void DynEnvGridView::Show(TileWidgets& tile, const DynEnvDataReport& report, bool bOnline)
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
    tile.pState->setToolTip(tile.pState->text());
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

void DynEnvGridView::Relayout()
{
    m_cells.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bCellsChanged = false;
        for (const QString& id : ShownIdsLocked()) {
            auto latest = m_latest.find(id);
            auto seed = m_seeds.find(id);
            const int code = latest != m_latest.end() ? latest->second.m_nSensorCode
                             : seed != m_seeds.end()  ? seed->second.nSensorCode
                                                      : DynEnvDataReport().m_nSensorCode;
            if (IsDynEnvCodeOfType(code, m_nType))
                m_cells.push_back(id);
        }
    }
    const int width = viewport()->width() - 2 * kMargin;
    m_nColumns = std::max(1, (width + kHSpacing) / (kTileWidth + kHSpacing));
    const int rows = static_cast<int>((m_cells.size() + size_t(m_nColumns) - 1) / size_t(m_nColumns));
    const int height = rows == 0 ? 0 : 2 * kMargin + rows * kRowStep - kVSpacing;
    QScrollBar* pBar = verticalScrollBar();
    pBar->setPageStep(viewport()->height());
    // A change of range may move the bar, which lays the tiles out itself.
    const int before = pBar->value();
    pBar->setRange(0, std::max(0, height - viewport()->height()));
    if (pBar->value() == before)
        LayoutTiles();
}

void DynEnvGridView::LayoutTiles()
{
    const int scroll = verticalScrollBar()->value();
    const int cells = static_cast<int>(m_cells.size());
    const int firstRow = std::max(0, (scroll - kMargin) / kRowStep);
    const int first = std::min(cells, firstRow * m_nColumns);
    const int end = std::min(cells, ((scroll + viewport()->height() - kMargin) / kRowStep + 1) * m_nColumns);
    struct One {
        int nCell;
        DynEnvDataReport report;
        bool bOnline;
    };
    std::vector<One> inView;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = first; i < end; ++i)
            inView.push_back({i, ReportLocked(m_cells[size_t(i)]), OnlineLocked(m_cells[size_t(i)])});
    }
    // A channel still in view keeps its tile; the others take the tiles freed.
    QHash<QString, int> kept;
    std::vector<int> taken(inView.size(), -1);
    for (size_t i = 0; i < inView.size(); ++i) {
        auto it = m_inView.find(inView[i].report.m_strChannelId);
        if (it != m_inView.end()) {
            taken[i] = *it;
            kept.insert(it.key(), *it);
        }
    }
    std::vector<int> free;
    for (int slot = 0; slot < static_cast<int>(m_pool.size()); ++slot)
        if (!kept.contains(m_pool[size_t(slot)].strId) || kept.value(m_pool[size_t(slot)].strId) != slot)
            free.push_back(slot);
    std::reverse(free.begin(), free.end());
    m_inView.clear();
    for (size_t i = 0; i < inView.size(); ++i) {
        int slot = taken[i];
        if (slot < 0) {
            if (!free.empty()) {
                slot = free.back();
                free.pop_back();
            } else {
                slot = static_cast<int>(m_pool.size());
                m_pool.push_back(MakeTile(slot));
            }
        }
        TileWidgets& tile = m_pool[size_t(slot)];
        const QString& id = inView[i].report.m_strChannelId;
        tile.strId = id;
        tile.pTile->setProperty("channelId", id);
        m_inView.insert(id, slot);
        const int cell = inView[i].nCell;
        tile.pTile->move(kMargin + (cell % m_nColumns) * (kTileWidth + kHSpacing),
                         kMargin + (cell / m_nColumns) * kRowStep - scroll);
        const DynEnvDataReport& report = inView[i].report;
        const DynEnvDataReport& was = tile.shown;
        if (tile.nShownOnline != int(inView[i].bOnline) || was.m_strChannelId != report.m_strChannelId ||
            was.m_strChannelName != report.m_strChannelName || was.m_fValue != report.m_fValue ||
            was.m_nAlarmState != report.m_nAlarmState || was.m_nSensorCode != report.m_nSensorCode ||
            was.m_strUnit != report.m_strUnit || was.m_strStatusText != report.m_strStatusText ||
            was.m_nLimitType != report.m_nLimitType) {
            Show(tile, report, inView[i].bOnline);
            tile.shown = report;
            tile.nShownOnline = int(inView[i].bOnline);
        }
        tile.pTile->show();
    }
    for (int slot : free) {
        m_pool[size_t(slot)].strId.clear();
        m_pool[size_t(slot)].nShownOnline = -1;
        m_pool[size_t(slot)].pTile->hide();
    }
    m_pEmpty->setVisible(cells == 0);
}

void DynEnvGridView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    Relayout();
}

void DynEnvGridView::scrollContentsBy(int, int)
{
    LayoutTiles();
}

}  // namespace GXM
