/*
 * Shows a row of module tiles on the home page, arranged in a grid and split into pages. Static
 * tables describe the tiles, and the constructor makes one button for each entry. Two lists decide
 * a tile's state: m_allowed says whether it takes a place in the grid, and m_available says
 * whether a creator is registered for its module. PlaceTiles computes the positions, LayoutTiles
 * applies them, and a click goes out as sgnTileClicked with the tile's table index.
 */
#include "gui/app/QHomeTileRow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

#include "gui/app/QModuleCreators.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"

namespace GXM {

namespace {
// The order is part of the interface: SetTileEnabled, ClickTile and sgnTileClicked all use the
// position in the table, so RealPlay is 0 and TalkMonitor is 5. The last field can be null, as it
// is for AlarmManage, so code that reads it must check.
const HomeTile kBasic[] = {
    {QT_TRANSLATE_NOOP("QHomeBasic", "RealPlay"), "BTN_REALPLAY",
     QT_TRANSLATE_NOOP("QHomeBasic", "RealPlay Detail"), "GXM::QRealMonitorCtrl",
     QT_TRANSLATE_NOOP("QHomeBasic", "RealPlay"), "BTN_TOOLBAR_REALPLAY",
     QT_TRANSLATE_NOOP("QHomeBasic", "Showing real monitor...")},
    {QT_TRANSLATE_NOOP("QHomeBasic", "PlayBack"), "BTN_PLAYBACK",
     QT_TRANSLATE_NOOP("QHomeBasic", "PlayBack Detail"), "GXM::QTimePlayBackCtrl",
     QT_TRANSLATE_NOOP("QHomeBasic", "PlayBack"), "BTN_TOOLBAR_PLAYBACK",
     QT_TRANSLATE_NOOP("QHomeBasic", "Showing playback...")},
    {QT_TRANSLATE_NOOP("QHomeBasic", "Emap"), "BTN_EMAP", QT_TRANSLATE_NOOP("QHomeBasic", "Emap detail"),
     "GXM::QEmapCtrl", QT_TRANSLATE_NOOP("QHomeBasic", "Emap"), "BTN_TOOLBAR_EMAP",
     QT_TRANSLATE_NOOP("QHomeBasic", "Showing emap...")},
    {QT_TRANSLATE_NOOP("QHomeBasic", "AlarmManage"), "BTN_ALARMMANAGE",
     QT_TRANSLATE_NOOP("QHomeBasic", "Alarm manage Detail"), "GXM::QAlarmManageCtrl",
     QT_TRANSLATE_NOOP("QHomeBasic", "AlarmManage"), "BTN_TOOLBAR_ALARMMANAGE", nullptr},
    {QT_TRANSLATE_NOOP("QHomeBasic", "TVWall"), "BTN_TVWALL",
     QT_TRANSLATE_NOOP("QHomeBasic", "TVWall Detail"), "GXM::QTVMatrixTaskCtrl",
     QT_TRANSLATE_NOOP("QHomeBasic", "TVWall"), "BTN_TOOLBAR_TVWALL",
     QT_TRANSLATE_NOOP("QHomeBasic", "Showing tvwall...")},
    {QT_TRANSLATE_NOOP("QHomeBasic", "TalkMonitor"), "BTN_TALKMONITOR",
     QT_TRANSLATE_NOOP("QHomeBasic", "TalkMonitor Detail"), "GXM::QTalkMonitorCtrl",
     QT_TRANSLATE_NOOP("QHomeBasic", "TalkMonitor"), "BTN_TOOLBAR_TALKMONITOR",
     QT_TRANSLATE_NOOP("QHomeBasic", "Showing talk monitor...")},
};

// The module class strings are lookup keys, passed to QModuleCreators and compared letter for
// letter in IndexOf. They must stay identical to the names used there. New entries belong at the
// end, since an insertion shifts the index of each tile after it.
const HomeTile kExtended[] = {
    {QT_TRANSLATE_NOOP("QHomeExtended", "AnprMonitor"), "BTN_ANPRMONITOR",
     QT_TRANSLATE_NOOP("QHomeExtended", "AnprMonitor Detail"), "GXM::QANPRMonitorCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "AnprMonitor"), "BTN_TOOLBAR_ANPRMONITOR",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing AnprMonitor...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "AnprCarQuery"), "BTN_ANPRCARQUERY",
     QT_TRANSLATE_NOOP("QHomeExtended", "AnprCarQuery Detail"), "GXM::QAnprCarQueryCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "AnprCarQuery"), "BTN_TOOLBAR_ANPRCARQUERY",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing AnprCarQueryCtrl...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "AlarmHost"), "BTN_ALARMHOST",
     QT_TRANSLATE_NOOP("QHomeExtended", "AlarmHost Detail"), "GXM::QAlarmHostCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "AlarmHost"), "BTN_TOOLBAR_ALARMHOST", nullptr},
    {QT_TRANSLATE_NOOP("QHomeExtended", "Door"), "BTN_DOOR",
     QT_TRANSLATE_NOOP("QHomeExtended", "Door Detail"), "GXM::QDoorCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "Door"), "BTN_TOOLBAR_DOOR",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing DoorCtrl...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "IVSB"), "BTN_IVSB",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSB Detail"), "GXM::QRealMonitorIVSB",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSB"), "BTN_TOOLBAR_IVSB",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing IVSB...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "IVSF"), "BTN_IVSF",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSF Detail"), "GXM::QRealMonitorIVSF",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSF"), "BTN_TOOLBAR_IVSF",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing IVSF...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "IVSD"), "BTN_IVSD",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSD Detail"), "GXM::QRealMonitorISD",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSD"), "BTN_TOOLBAR_IVSD",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing IVSD...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "IVSPC"), "BTN_IVSPC",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSPC Detail"), "GXM::QIvsPcCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSPC"), "BTN_TOOLBAR_IVSPC",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing IVSPC...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "IVSM"), "BTN_IVSM",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSMC Detail"), "GXM::QRealMonitorIVSM",
     QT_TRANSLATE_NOOP("QHomeExtended", "IVSM"), "BTN_TOOLBAR_IVSM",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing IVSM...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "VideoDiagnose"), "BTN_VIDEODIAGNOSE",
     QT_TRANSLATE_NOOP("QHomeExtended", "VideoDiagnose Detail"), "GXM::QVideoDiagnoseCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "VideoDiagnose"), "BTN_TOOLBAR_VIDEODIAGNOSE",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing VideoDiagnose...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "QueryTag"), "BTN_QUERYTAG",
     QT_TRANSLATE_NOOP("QHomeExtended", "QueryTag Detail"), "GXM::QRecordTagCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "QueryTagCtrl"), "BTN_TOOLBAR_QUERYTAG",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing QueryTag...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "RecordLock"), "BTN_RECORDLOCK",
     QT_TRANSLATE_NOOP("QHomeExtended", "RecordLock Detail"), "GXM::QReocrdLockCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "RecordLock"), "BTN_TOOLBAR_RECORDLOCK",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing RecordLock...")},
    {QT_TRANSLATE_NOOP("QHomeExtended", "Environment"), "BTN_ENVIRONMENT_MONITOR",
     QT_TRANSLATE_NOOP("QHomeExtended", "Environment Detail"), "GXM::QDynamicEnvironmentCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "DynamicEnv"), "BTN_TOOLBAR_DYNAMICENVIRONMENT",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing DynamicEnv...")},
    // Ours, after the row's thirteen: the record query page as a module of its
    // own, so recordings can be listed without starting playback.
    {QT_TRANSLATE_NOOP("QHomeExtended", "QueryRecord"), "BTN_QUERYRECORD",
     QT_TRANSLATE_NOOP("QHomeExtended", "QueryRecord Detail"), "GXM::QQueryRecordCtrl",
     QT_TRANSLATE_NOOP("QHomeExtended", "QueryRecord"), "",
     QT_TRANSLATE_NOOP("QHomeExtended", "Showing QueryRecord...")},
};

// QHomeSetting enables entries 0 and 3 by number, so LocalConfig and LocalResMgr have to keep
// these positions.
const HomeTile kSetting[] = {
    {QT_TRANSLATE_NOOP("QHomeSetting", "LocalConfig"), "BTN_LOCALCONFIG",
     QT_TRANSLATE_NOOP("QHomeSetting", "LocalConfig Detail"), "GXM::QLocalConfigCtrl",
     QT_TRANSLATE_NOOP("QHomeSetting", "LocalConfig"), "BTN_TOOLBAR_LOCALCONFIG", nullptr},
    {QT_TRANSLATE_NOOP("QHomeSetting", "AlarmScheme"), "BTN_ALARMSCHEME",
     QT_TRANSLATE_NOOP("QHomeSetting", "Alarm scheme Detail"), "GXM::QAlarmSchemeMainDlg",
     QT_TRANSLATE_NOOP("QHomeSetting", "AlarmScheme"), "BTN_TOOLBAR_ALARMSCHEME",
     QT_TRANSLATE_NOOP("QHomeSetting", "Showing AlarmScheme...")},
    {QT_TRANSLATE_NOOP("QHomeSetting", "Task"), "BTN_TASK", QT_TRANSLATE_NOOP("QHomeSetting", "Task Detail"),
     "GXM::QTaskCtrlManager", QT_TRANSLATE_NOOP("QHomeSetting", "Task"), "BTN_TOOLBAR_TASK",
     QT_TRANSLATE_NOOP("QHomeSetting", "Showing task...")},
    {QT_TRANSLATE_NOOP("QHomeSetting", "LocalResMgr"), "BTN_LOCALRESMGR",
     QT_TRANSLATE_NOOP("QHomeSetting", "LocalResMgr Detail"), "GXM::QLocalResMgrCtrl",
     QT_TRANSLATE_NOOP("QHomeSetting", "LocalResMgr"), "BTN_TOOLBAR_LOCALRESMGR",
     QT_TRANSLATE_NOOP("QHomeSetting", "Showing locresmgr...")},
};
// Nothing reads this array. It gives Qt's translation tool the text in each of the three contexts,
// which it cannot find from WaitingText because the context there is a variable.
[[maybe_unused]] const char* const kWaiting[] = {
    QT_TRANSLATE_NOOP("QHomeBasic", "Please waiting..."),
    QT_TRANSLATE_NOOP("QHomeExtended", "Please waiting..."),
    QT_TRANSLATE_NOOP("QHomeSetting", "Please waiting..."),
};
}  // namespace

// The context has to be one of those listed in kWaiting for a translation to be found; otherwise
// Qt returns the English source text.
QString QHomeTileRow::WaitingText(const char* pszContext)
{
    return QCoreApplication::translate(pszContext, "Please waiting...");
}

// Works from its arguments alone and touches no widget. With room for 3 columns and 2 rows and 7
// enabled tiles, page 0 holds the first six and sets bNext, and page 1 holds the seventh and sets
// bPrev.
QHomeTileRow::Placement QHomeTileRow::PlaceTiles(const QSize& size, const QVector<bool>& enabled, int nPage)
{
    Placement out;
    // One rectangle for each tile, in table order. Those not filled in below stay empty, which
    // LayoutTiles reads as "hide".
    out.tiles.resize(enabled.size());
    // 66 pixels of the width and 67 of the height are set aside before the rest is divided into
    // whole steps of kPitch; a remainder smaller than one step is dropped.
    const int nColumns = (size.width() - 66) / kPitch;
    const int nRows = (size.height() - 67) / kPitch;
    const int nPerPage = nColumns * nRows;
    // An area too small for one tile, or a negative page, gives a result with no tile placed.
    if (nColumns <= 0 || nRows <= 0 || nPage < 0)
        return out;
    // The page starts after the enabled tiles of the pages before it.
    int i = 0;
    // Disabled tiles are stepped over without being counted. For page 1 at six a page, the loop
    // stops just behind the sixth enabled tile, however many disabled ones lie between.
    for (int nPassed = 0; i < enabled.size() && nPassed < nPage * nPerPage; ++i)
        nPassed += enabled[i] ? 1 : 0;
    int x = kLeft;
    int y = kTop;
    int nCounted = 0;
    int nRow = 1;
    int nRowEnd = nColumns;
    for (; i < enabled.size(); ++i) {
        // A disabled tile takes no cell, so the enabled ones close up without gaps.
        if (!enabled[i])
            continue;
        // nRowEnd is the count at which the present row is full. With 3 columns the fourth tile
        // exceeds 3, starts row 2 and moves the limit to 6.
        if (++nCounted > nRowEnd) {
            // With 2 rows the seventh tile would open a third, so it is not placed; its existence
            // alone proves that another page is needed.
            if (++nRow > nRows) {
                // More tiles follow on any page, the first or a later one.
                out.bNext = true;
                break;
            }
            x = kLeft;
            y += kPitch;
            nRowEnd += nColumns;
        }
        out.tiles[i] = QRect(x, y, kTileWidth, kTileHeight);
        x += kPitch;
    }
    // Depends on the page number alone, so the way back is offered even if a page turned out to
    // hold no tiles.
    out.bPrev = nPage > 0;
    return out;
}

// pCount is written without a check and must not be null. The table is static, so the pointer
// stays good for the whole run and must not be freed.
const HomeTile* QHomeTileRow::BasicTiles(int* pCount)
{
    *pCount = int(sizeof kBasic / sizeof kBasic[0]);
    return kBasic;
}

const HomeTile* QHomeTileRow::ExtendedTiles(int* pCount)
{
    *pCount = int(sizeof kExtended / sizeof kExtended[0]);
    return kExtended;
}

const HomeTile* QHomeTileRow::SettingTiles(int* pCount)
{
    *pCount = int(sizeof kSetting / sizeof kSetting[0]);
    return kSetting;
}

// pTiles is kept, not copied, so the table must outlive the row. pszObjectName serves three
// purposes: object name, style sheet name and translation context. It must therefore match the
// context used in the table's QT_TRANSLATE_NOOP entries.
QHomeTileRow::QHomeTileRow(const char* pszObjectName, const char* pszTitle, const HomeTile* pTiles,
                           int nCount, QWidget* pParent)
    : QDlgSkin(pParent), m_pszContext(pszObjectName), m_pTiles(pTiles)
{
    setObjectName(pszObjectName);
    setAttribute(Qt::WA_StyledBackground, true);
    LoadModuleStyleSheet(this, QStringLiteral("QKVAClient"), objectName());
    m_pTitle = new QLabel(TrText(pszTitle), this);
    m_pTitle->setObjectName("HomeMouduleTitle");
    m_pTitle->setGeometry(15, 3, 100, 20);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pDetail = new QLabel(this);
    m_pDetail->setObjectName("HomeMoudulePrompt");
    m_pDetail->setTextFormat(Qt::PlainText);
    for (int i = 0; i < nCount; ++i) {
        auto* pTile = new PixmapButtonEx(TrText(pTiles[i].pszText), this);
        pTile->setObjectName(pTiles[i].pszObjectName);
        pTile->setProperty("homeTile", true);
        pTile->setFixedSize(kTileWidth, kTileHeight);
        // Tiles take no keyboard focus, so clicking one does not draw the focus away from where it
        // was.
        pTile->setFocusPolicy(Qt::NoFocus);
        pTile->SetTextPosition(3);
        connect(pTile, &PixmapButtonEx::sgnEnter, this, &QHomeTileRow::OnBtnEnter);
        connect(pTile, &PixmapButtonEx::sgnLeave, this, &QHomeTileRow::OnBtnLeave);
        connect(pTile, &QPushButton::clicked, this, &QHomeTileRow::OnBtnClicked);
        // Tiles stay hidden until LayoutTiles has given them a place.
        pTile->hide();
        m_tiles.append(pTile);
        // The three lists grow together, so one index fits m_tiles, m_allowed, m_available and the
        // table alike. A tile starts out not allowed, and its owner switches it on.
        m_allowed.append(false);
        m_available.append(true);
    }
    m_pNext = new QPushButton(this);
    m_pNext->setObjectName("BTN_NEXTPAGE");
    m_pNext->setFixedSize(12, 21);
    m_pNext->setText(QStringLiteral(">"));
    m_pNext->hide();
    m_pPrev = new QPushButton(this);
    m_pPrev->setObjectName("BTN_PREVPAGE");
    m_pPrev->setFixedSize(12, 21);
    m_pPrev->setText(QStringLiteral("<"));
    m_pPrev->hide();
    connect(m_pNext, &QPushButton::clicked, this, &QHomeTileRow::OnNextPage);
    connect(m_pPrev, &QPushButton::clicked, this, &QHomeTileRow::OnPrevPage);
    QIniSettings ini(QAppPaths::SettingsFile());
    m_nLanguage = ini.ReadString("Language", "type", "1").toInt();
    m_bIvs = ini.ReadString("IVSModule", "enable", "1").toInt() != 0;
    // Replaces the provisional "available" values set in the loop with what the creators really
    // have.
    RefreshAvailability();
}

// Works only for texts marked under this row's own context; others come back untranslated.
QString QHomeTileRow::TrText(const char* pszText) const
{
    return QCoreApplication::translate(m_pszContext, pszText);
}

// Changes the tile's state but not the arrangement: a newly allowed tile gets its place at the
// next LayoutTiles. An index outside the table is ignored.
void QHomeTileRow::SetTileEnabled(int nIndex, bool bEnabled)
{
    if (nIndex < 0 || nIndex >= m_allowed.size())
        return;
    m_allowed[nIndex] = bEnabled;
    ShowEnabledState(nIndex);
}

bool QHomeTileRow::IsTileEnabled(int nIndex) const
{
    // value() returns the given default for an index out of range, so such a tile counts as not
    // enabled.
    return m_allowed.value(nIndex, false);
}

void QHomeTileRow::ShowEnabledState(int nIndex)
{
    // Both conditions must hold. An allowed tile whose module has no creator still takes its place
    // in the grid, but greyed out and with a tip that says why.
    m_tiles[nIndex]->setEnabled(m_allowed[nIndex] && m_available[nIndex]);
}

// Takes a snapshot: a creator registered later counts only when this runs again.
void QHomeTileRow::RefreshAvailability()
{
    const QModuleCreators& creators = QModuleCreators::Instance();
    for (int i = 0; i < m_tiles.size(); ++i) {
        m_available[i] = creators.Has(QString::fromLatin1(m_pTiles[i].pszModuleClass));
        ShowEnabledState(i);
        // The absent module's tip, or the button's own (its whole text when elided).
        const QString strAbsent =
            QCoreApplication::translate("QHomeTileRow", "This module is not available in this version.");
        // When a module is there, the tip is cleared only if it is the "not available" sentence,
        // so a tip the button set for itself survives.
        if (!m_available[i])
            m_tiles[i]->setToolTip(strAbsent);
        else if (m_tiles[i]->toolTip() == strAbsent)
            m_tiles[i]->setToolTip(QString());
    }
}

int QHomeTileRow::PageCount() const
{
    // The same arithmetic as in PlaceTiles; the two must change together or the page count will
    // disagree with the pages shown.
    const int nPerPage = ((width() - 66) / kPitch) * ((height() - 67) / kPitch);
    if (nPerPage <= 0)
        return 0;
    const int nShown = int(std::count(m_allowed.begin(), m_allowed.end(), true));
    // Rounds up: 13 allowed tiles at 6 a page give (13 + 5) / 6 = 3. With none allowed the
    // division gives 0, and qMax makes that one empty page.
    return qMax(1, (nShown + nPerPage - 1) / nPerPage);
}

// Passes m_allowed rather than the buttons' enabled state, so tiles of absent modules are laid out
// as well.
void QHomeTileRow::LayoutTiles()
{
    const Placement place = PlaceTiles(size(), m_allowed, m_nPage);
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (place.tiles[i].isEmpty()) {
            m_tiles[i]->hide();
            continue;
        }
        m_tiles[i]->setGeometry(place.tiles[i]);
        m_tiles[i]->show();
    }
    // The arrows sit 5 pixels from the edges, centred in height. In a row 600 wide the 12-pixel
    // button starts at 583.
    m_pNext->move(width() - m_pNext->width() - 5, (height() - m_pNext->height()) / 2);
    m_pNext->setVisible(place.bNext);
    m_pPrev->move(5, (height() - m_pPrev->height()) / 2);
    m_pPrev->setVisible(place.bPrev);
}

// The left edge of the detail text depends on row and language. For a row other than QHomeBasic in
// language 2, the IVSModule setting also counts: 72 when it is on, 55 when off. A derived row can
// override this, as QHomeSetting does.
int QHomeTileRow::DetailX() const
{
    if (qstrcmp(m_pszContext, "QHomeBasic") == 0)
        return m_nLanguage == 2 ? 66 : 61;
    if (m_nLanguage != 2)
        return 63;
    return m_bIvs ? 72 : 55;
}

void QHomeTileRow::resizeEvent(QResizeEvent* pEvent)
{
    QDlgSkin::resizeEvent(pEvent);
    // DetailX is virtual, so it is asked here rather than in the constructor, where an override
    // would not be reached. qMax keeps the width from going negative in a row narrower than 110.
    m_pDetail->setGeometry(DetailX(), height() - 32, qMax(0, width() - 110), 20);
    // A new size changes how many tiles fit on a page, so the old page number could point past the
    // last tile; the row starts again at the first page.
    m_nPage = 0;
    LayoutTiles();
}

void QHomeTileRow::keyPressEvent(QKeyEvent* pEvent)
{
    // Goes past QDlgSkin's handler on purpose: QWidget's ignores the key, so it reaches the parent
    // instead of being handled by this row.
    QWidget::keyPressEvent(pEvent);
}

// The name must match in full, with its "GXM::" prefix. The result is a table index, or -1 when
// this row has no such module.
int QHomeTileRow::IndexOf(const QString& strModuleClass) const
{
    for (int i = 0; i < m_tiles.size(); ++i)
        if (strModuleClass == QLatin1String(m_pTiles[i].pszModuleClass))
            return i;
    return -1;
}

int QHomeTileRow::ClickTile(unsigned int nIndex)
{
    // The index is unsigned, so a -1 passed on from IndexOf becomes a very large number and fails
    // the range test. A disabled tile is refused in the same way.
    if (nIndex >= unsigned(m_tiles.size()) || !m_tiles[int(nIndex)]->isEnabled())
        return -1;
    // Takes the same path as a mouse click, so sgnTileClicked has already been emitted when this
    // returns.
    m_tiles[int(nIndex)]->click();
    return 0;
}

void QHomeTileRow::OnBtnClicked()
{
    // sender() is set only while a signal is being delivered. Called directly, the slot finds no
    // tile, gets -1 and emits nothing.
    const int nIndex = m_tiles.indexOf(qobject_cast<PixmapButtonEx*>(sender()));
    if (nIndex >= 0)
        emit sgnTileClicked(nIndex);
}

void QHomeTileRow::OnBtnEnter()
{
    const int nIndex = m_tiles.indexOf(qobject_cast<PixmapButtonEx*>(sender()));
    // Disabled or not, the text comes from the table entry at the tile's index, translated in the
    // row's context.
    if (nIndex >= 0)
        m_pDetail->setText(TrText(m_pTiles[nIndex].pszDetail));
}

void QHomeTileRow::OnBtnLeave()
{
    m_pDetail->clear();
}

void QHomeTileRow::OnNextPage()
{
    // There is no upper check here: the button is visible only while PlaceTiles reports tiles
    // beyond the present page.
    ++m_nPage;
    LayoutTiles();
}

void QHomeTileRow::OnPrevPage()
{
    // The page number never drops below 0, a value for which PlaceTiles would place nothing.
    if (m_nPage > 0)
        --m_nPage;
    LayoutTiles();
}

}  // namespace GXM
