/*
 * Supplies the diagnosis pages with item and state names, colours, time texts and ready-shaped
 * tables and labels. An item is addressed by its index in one constant table, which is not the
 * code that reports carry, so a code has to be translated to an index first. Shaping a table
 * attaches an event filter that lives as long as the table and cuts its height to whole rows at
 * each resize; the same cut can be asked for directly.
 */
#include "gui/modules/diagnosis/DiagnoseKinds.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include "gui/common/QCommon.h"

namespace GXM {

namespace {
// The position here is the item index used everywhere else. The words and bar colours in
// QBarChart.cpp are listed in the same order, so a change of order or number must be made there
// too.
const DiagnoseKind kKinds[kDiagnoseKindCount] = {
    {5, QColor(0xCD, 0x00, 0xCD), QT_TRANSLATE_NOOP("GXM::QDiagnoseKinds", "hightLight")},
    {6, QColor(0x00, 0xCD, 0x00), QT_TRANSLATE_NOOP("GXM::QDiagnoseKinds", "lowLight")},
    {8, QColor(0x3A, 0x5F, 0xCD), QT_TRANSLATE_NOOP("GXM::QDiagnoseKinds", "colourCast")},
    {11, QColor(0x20, 0xB2, 0xAA), QT_TRANSLATE_NOOP("GXM::QDiagnoseKinds", "contrast")},
    {9, QColor(0xEE, 0x9A, 0x00), QT_TRANSLATE_NOOP("GXM::QDiagnoseKinds", "resolution")},
    {2, QColor(0xCD, 0x37, 0x00), QT_TRANSLATE_NOOP("GXM::QDiagnoseKinds", "videoLost")},
};
}  // namespace

// An index out of range yields the first item, so the reference is always valid, but the caller
// cannot tell the fallback from a real item 0.
const DiagnoseKind& DiagnoseKindAt(int nItem)
{
    return kKinds[nItem >= 0 && nItem < kDiagnoseKindCount ? nItem : 0];
}

// Code 8 gives item 2, for example. Test for -1 before passing the result to DiagnoseKindAt, which
// would turn it into item 0.
int DiagnoseItemOfCode(int nCode)
{
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        if (kKinds[i].nCode == nCode)
            return i;
    return -1;
}

QString DiagnoseKindName(int nItem)
{
    if (nItem < 0 || nItem >= kDiagnoseKindCount)
        return QString();
    // The table holds untranslated words; translating at each call lets the name follow the
    // language in use at that moment.
    return QCoreApplication::translate("GXM::QDiagnoseKinds", kKinds[nItem].pszName);
}

// State 3 has no case and is shown as unknown, like any other unlisted number. DiagnoseStateColour
// lists the same states, and the two must be kept alike.
QString DiagnoseStateName(int nState)
{
    switch (nState) {
        case 0:
            return QCoreApplication::translate("GXM::QDiagnoseKinds", "normal");
        case 1:
            return QCoreApplication::translate("GXM::QDiagnoseKinds", "waring");
        case 2:
            return QCoreApplication::translate("GXM::QDiagnoseKinds", "abnormal");
        case 4:
            return QCoreApplication::translate("GXM::QDiagnoseKinds", "devoffline");
        default:
            return QCoreApplication::translate("GXM::QDiagnoseKinds", "unknow");
    }
}

QColor DiagnoseStateColour(int nState)
{
    switch (nState) {
        case 0:
            return QColor(0x2E, 0x9E, 0x44);
        case 1:
            return QColor(0xE0, 0xA0, 0x00);
        case 2:
            return QColor(0xD0, 0x20, 0x20);
        case 4:
            return QColor(0x80, 0x80, 0x80);
        default:
            return QColor(0x40, 0x60, 0xA0);
    }
}

QString CVerdictTimeText::Text(uint32_t nSeconds)
{
    const qint64 nLocal = m_local.LocalSeconds(nSeconds);
    // Rounds down for negative values too, where plain division would round towards zero. For -1
    // this gives day -1, which leaves 86399 for the clock: 1969-12-31 23:59:59.
    const qint64 nDay = nLocal >= 0 ? nLocal / 86400 : -((-nLocal + 86399) / 86400);
    auto it = m_days.constFind(nDay);
    if (it == m_days.constEnd()) {
        // Keeps the cache from growing without end. It is emptied before the insert, so the
        // iterator taken from the insert stays valid.
        if (m_days.size() > 4096)
            m_days.clear();
        it = m_days.insert(nDay, QDate(1970, 1, 1).addDays(nDay).toString(QStringLiteral("yyyy-MM-dd ")));
    }
    // Lies between 0 and 86399 thanks to the rounding down, so hours, minutes and seconds have two
    // digits at most.
    const int nClock = static_cast<int>(nLocal - nDay * 86400);
    const int parts[3] = {nClock / 3600, nClock / 60 % 60, nClock % 60};
    QString strText;
    strText.reserve(it->size() + 8);
    strText += *it;
    for (int i = 0; i < 3; ++i) {
        if (i)
            strText += QLatin1Char(':');
        strText += QLatin1Char(char('0' + parts[i] / 10));
        strText += QLatin1Char(char('0' + parts[i] % 10));
    }
    return strText;
}

bool MatchesKeyword(const QString& strKey, const QString& strChannel, const QString& strDevice)
{
    return strKey.isEmpty() || strChannel.contains(strKey, Qt::CaseInsensitive) ||
           strDevice.contains(strKey, Qt::CaseInsensitive);
}

QTableView* NewDiagnoseTable(QStandardItemModel* pModel, const QString& strName, QWidget* pParent)
{
    auto* pTable = new QTableView(pParent);
    ShapeDiagnoseTable(pTable, pModel, strName);
    return pTable;
}

namespace {
// Keeps a table as high as its header and whole rows: the room its layout
// gives it below the header is cut to a multiple of the row height.
class QWholeRowsFilter : public QObject {
public:
    // The table is the parent, so the filter is deleted with it and m_pTable stays valid for as
    // long as events arrive.
    explicit QWholeRowsFilter(QTableView* pTable) : QObject(pTable), m_pTable(pTable)
    {
        // FitWholeRows finds the filter by this name and casts it without a check, so no other
        // direct child of the table may carry it.
        setObjectName(QStringLiteral("wholeRowsFilter"));
    }

    // The table's header comes later (a page may put its own): it is watched once it is there.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const bool bTable = pWatched == m_pTable;
        // The resize in Snap brings another resize event back here; by then the height is whole,
        // so the second pass changes nothing and the recursion ends.
        if ((bTable && (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Show)) ||
            (!bTable && pEvent->type() == QEvent::Resize))
            Snap();
        if (bTable && m_pTable->horizontalHeader() != m_pHeader) {
            m_pHeader = m_pTable->horizontalHeader();
            if (m_pHeader)
                m_pHeader->installEventFilter(this);
        }
        // The filter only watches; the table and its header still get every event.
        return false;
    }

    void Snap()
    {
        const QHeaderView* pHeader = m_pTable->horizontalHeader();
        const int nHeader = pHeader && !pHeader->isHidden() ? pHeader->height() : 0;
        // At least 1, as WholeRowsHeight divides by it.
        const int nRow = qMax(1, m_pTable->verticalHeader()->defaultSectionSize());
        const int nHeight = m_pTable->height();
        const int nWhole = WholeRowsHeight(nHeight, nHeader, nRow);
        // The table is only ever made smaller, and one with no room below its header is left as it
        // is.
        if (nHeight > nHeader + 2 && nWhole < nHeight)
            m_pTable->resize(m_pTable->width(), nWhole);
    }

    QTableView* m_pTable;
    QHeaderView* m_pHeader = nullptr;
};
}  // namespace

// Does nothing for a null table or one that was never shaped.
void FitWholeRows(QTableView* pTable)
{
    QObject* pFilter =
        pTable ? pTable->findChild<QObject*>(QStringLiteral("wholeRowsFilter"), Qt::FindDirectChildrenOnly)
               : nullptr;
    if (pFilter)
        static_cast<QWholeRowsFilter*>(pFilter)->Snap();
}

// With height 130, header 25 and rows of 20, 103 pixels remain, five rows fit, and the result is
// 127. Needs nRow above 0. Without room for rows it returns header plus 2, a case that Snap leaves
// out.
int WholeRowsHeight(int nHeight, int nHeader, int nRow)
{
    // The frame's 2 pixels come out of the room first, so the table never grows past it.
    return nHeader + qMax(0, nHeight - nHeader - 2) / nRow * nRow + 2;
}

// Call it once for each table, since every call adds another filter. The model needs its columns
// beforehand: the alignment set for column 0 is refused while that column does not exist.
void ShapeDiagnoseTable(QTableView* pTable, QStandardItemModel* pModel, const QString& strName)
{
    pTable->installEventFilter(new QWholeRowsFilter(pTable));
    if (!strName.isEmpty())
        pTable->setObjectName(strName);
    pTable->setModel(pModel);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->verticalHeader()->hide();
    // The hidden vertical header still sets the row height, and Snap reads it from there.
    pTable->verticalHeader()->setDefaultSectionSize(20);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pTable->setFrameShape(QFrame::Panel);
}

QLabel* NewStatusLabel(QWidget* pParent)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QStringLiteral("m_labelStatus"));
    // Markup in the text is shown as typed and not interpreted.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    return pLabel;
}

// Cuts to the width the label has now, so it must be called again after the label changes size.
void SetElidedName(QLabel* pLabel, const QString& strText)
{
    QString strShown;
    ElideText(pLabel->fontMetrics(), pLabel->width(), strText, strShown);
    pLabel->setText(strShown);
    pLabel->setToolTip(strText);
}

}  // namespace GXM
