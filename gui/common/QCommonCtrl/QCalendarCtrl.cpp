/*
 * Shows one month as a grid of six weeks by seven days and lets the user page through months or
 * pick a year or month from a second table. m_nYear, m_nMonth and m_nDay hold the shown date;
 * SetDate and the slots that turn the month change them, bring m_date in line and then call
 * RefreshDays, which rewrites the grid. The year page and the month page share one table, and two
 * flags tell which of them is up. Recording marks are cell backgrounds, kept apart from the texts
 * that RefreshDays writes.
 */
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace GXM {

namespace {
// The paging code also holds these bounds as the literals 2036 and 1990, so a change of range has
// to touch both places.
const int kFirstYear = 1989;
const int kLastYear = 2037;

// Gives every cell an item up front, owned by the table, so that the rest of the class can use
// item() without a null test. With the scroll bars off, the table must be as large as its cells: 7
// x 23 = 161 by 6 x 23 = 138 for the days.
void SetUpTable(QTableWidget* pTable, int nRows, int nCols, int nCell)
{
    pTable->setRowCount(nRows);
    pTable->setColumnCount(nCols);
    pTable->horizontalHeader()->hide();
    pTable->verticalHeader()->hide();
    pTable->setFrameShape(QFrame::NoFrame);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setMouseTracking(true);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setAutoScroll(false);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fixed cells: a style sheet's font must not change the grid.
    for (QHeaderView* pHeader : {pTable->horizontalHeader(), pTable->verticalHeader()}) {
        // The style's own minimum may be larger than nCell, so it is lowered first.
        pHeader->setMinimumSectionSize(1);
        pHeader->setDefaultSectionSize(nCell);
        pHeader->setSectionResizeMode(QHeaderView::Fixed);
    }
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c) {
            auto* pItem = new QTableWidgetItem;
            pItem->setTextAlignment(Qt::AlignCenter);
            pTable->setItem(r, c, pItem);
        }
    }
}
}  // namespace

QCalendarCtrl::QCalendarCtrl(QWidget* pParent) : QWidget(pParent)
{
    // The widgets must exist before the connects and before RefreshDays, which writes to them.
    BuildForm();
    connect(m_PreviewBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnPreviewMonth);
    connect(m_YearBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnShowYearMonthWidget);
    connect(m_MonthBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnShowYearMonthWidget);
    connect(m_NextBtn, &QPushButton::clicked, this, &QCalendarCtrl::OnNextMonth);
    connect(m_tabYearMonth, &QTableWidget::itemClicked, this, &QCalendarCtrl::OnTabItemClicked);
    connect(m_tabCalendar, &QTableWidget::itemSelectionChanged, this, &QCalendarCtrl::OnSelectionChanged);
    connect(m_tabCalendar, &QTableWidget::itemClicked, this, &QCalendarCtrl::OnTableClick);
    m_stkCalType->setCurrentWidget(m_pgCal);
    const QDate today = QDate::currentDate();
    m_nYear = today.year();
    m_nMonth = today.month();
    m_nDay = today.day();
    // RefreshDays takes the month's length from m_date, so it is set along with the three numbers
    // before that call.
    m_date = today;
    m_strSkinPath = QAppPaths::ProgramFile(QStringLiteral("skin/theme/QCommonCtrl"));
    RefreshDays();
    QIniSettings settings(QAppPaths::SettingsFile());
    m_nLanguage = settings.ReadInt(QStringLiteral("Language"), QStringLiteral("type"), 1);
    // The name comes before the style sheet, because it is passed on in the next call.
    setObjectName(QStringLiteral("QCalendarCtrl"));
    LoadModuleStyleSheet(this, QStringLiteral("QCommonCtrl"), objectName());
}

void QCalendarCtrl::BuildForm()
{
    resize(166, 184);
    setMinimumSize(166, 0);
    setMaximumSize(166, 195);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    auto* pHeader = new QHBoxLayout;
    pHeader->setContentsMargins(2, 2, 2, 2);
    pHeader->setSpacing(2);
    const auto makeButton = [this](const char* pszName, int w, int h) {
        auto* pButton = new QPushButton(this);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setFixedSize(w, h);
        // The header is narrow: the buttons keep their room for the text.
        pButton->setStyleSheet(QStringLiteral("padding: 0 2px;"));
        return pButton;
    };
    m_PreviewBtn = makeButton("m_PreviewBtn", 27, 22);
    m_YearBtn = makeButton("m_YearBtn", 58, 21);
    m_MonthBtn = makeButton("m_MonthBtn", 50, 21);
    m_NextBtn = makeButton("m_NextBtn", 27, 22);
    m_PreviewBtn->setText(QStringLiteral("<"));
    m_NextBtn->setText(QStringLiteral(">"));
    pHeader->addWidget(m_PreviewBtn);
    pHeader->addWidget(m_YearBtn);
    pHeader->addWidget(m_MonthBtn);
    pHeader->addWidget(m_NextBtn);
    pMain->addLayout(pHeader);

    m_stkCalType = new QStackedWidget(this);
    m_stkCalType->setObjectName(QStringLiteral("stkCalType"));
    // Made without a parent: the stack takes both pages over in addWidget below.
    m_pgCal = new QWidget;
    m_pgCal->setObjectName(QStringLiteral("pgCal"));
    auto* pCalLayout = new QVBoxLayout(m_pgCal);
    pCalLayout->setContentsMargins(0, 0, 0, 0);
    pCalLayout->setSpacing(0);
    auto* pWeekdays = new QWidget(m_pgCal);
    pWeekdays->setObjectName(QStringLiteral("wgtWeekday"));
    pWeekdays->setFixedSize(166, 22);
    auto* pWeekLayout = new QHBoxLayout(pWeekdays);
    pWeekLayout->setContentsMargins(0, 0, 0, 0);
    pWeekLayout->setSpacing(0);
    // Sunday comes first, and RefreshDays counts its columns the same way, so the two have to
    // change together. The first text is the label's object name, the second the key for its
    // translation.
    const char* kDays[7][2] = {{"lbSun", QT_TRANSLATE_NOOP("QCalendarCtrl", "Sun")},
                               {"lbMon", QT_TRANSLATE_NOOP("QCalendarCtrl", "Mon")},
                               {"lbTue", QT_TRANSLATE_NOOP("QCalendarCtrl", "Tue")},
                               {"lbWed", QT_TRANSLATE_NOOP("QCalendarCtrl", "Wed")},
                               {"lbThu", QT_TRANSLATE_NOOP("QCalendarCtrl", "Thu")},
                               {"lbFri", QT_TRANSLATE_NOOP("QCalendarCtrl", "Fri")},
                               {"lbSat", QT_TRANSLATE_NOOP("QCalendarCtrl", "Sat")}};
    for (const auto& day : kDays) {
        auto* pLabel = new QLabel(QCoreApplication::translate("QCalendarCtrl", day[1]), pWeekdays);
        pLabel->setObjectName(QLatin1String(day[0]));
        pLabel->setMinimumWidth(23);
        pLabel->setAlignment(Qt::AlignCenter);
        pWeekLayout->addWidget(pLabel);
    }
    pCalLayout->addWidget(pWeekdays);
    m_tabCalendar = new QTableWidget(m_pgCal);
    m_tabCalendar->setObjectName(QStringLiteral("m_tabCalendar"));
    m_tabCalendar->setFixedSize(161, 138);
    SetUpTable(m_tabCalendar, 6, 7, 23);
    pCalLayout->addWidget(m_tabCalendar);
    m_pgYearMon = new QWidget;
    m_pgYearMon->setObjectName(QStringLiteral("pgYearMon"));
    auto* pYearLayout = new QVBoxLayout(m_pgYearMon);
    pYearLayout->setContentsMargins(3, 3, 3, 3);
    m_tabYearMonth = new QTableWidget(m_pgYearMon);
    m_tabYearMonth->setObjectName(QStringLiteral("m_tabYearMonth"));
    m_tabYearMonth->setFixedSize(160, 150);
    // Four columns of 40 fill the width of 160, and the twelve cells hold either the months or a
    // page of twelve years.
    SetUpTable(m_tabYearMonth, 3, 4, 40);
    pYearLayout->addWidget(m_tabYearMonth);
    m_stkCalType->addWidget(m_pgCal);
    m_stkCalType->addWidget(m_pgYearMon);
    pMain->addWidget(m_stkCalType);
}

// The macro only marks the texts for the translation tools. The lookup runs at each call, so the
// result follows the translator installed at that time. Numbers outside 1 to 12 give an empty
// string.
QString QCalendarCtrl::MonthName(int nMonth)
{
    static const char* kNames[12] = {
        QT_TRANSLATE_NOOP("QCalendarCtrl", "Jan"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Feb"),
        QT_TRANSLATE_NOOP("QCalendarCtrl", "Mar"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Apr"),
        QT_TRANSLATE_NOOP("QCalendarCtrl", "May"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Jun"),
        QT_TRANSLATE_NOOP("QCalendarCtrl", "Jul"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Aug"),
        QT_TRANSLATE_NOOP("QCalendarCtrl", "Sep"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Oct"),
        QT_TRANSLATE_NOOP("QCalendarCtrl", "Nov"), QT_TRANSLATE_NOOP("QCalendarCtrl", "Dec")};
    if (nMonth < 1 || nMonth > 12)
        return QString();
    return QCoreApplication::translate("QCalendarCtrl", kNames[nMonth - 1]);
}

// Rewrites the header texts, the day numbers and the selection from the date fields. m_date must
// already lie in the shown month, since its length caps m_nDay: day 31 becomes 30 when the month
// turns to April. A year and month that form no valid date give a blank grid.
void QCalendarCtrl::RefreshDays()
{
    m_YearBtn->setText(QString::number(m_nYear));
    m_MonthBtn->setText(MonthName(m_nMonth));
    const int nDays = m_date.isValid() ? m_date.daysInMonth() : 31;
    if (m_nDay > nDays)
        m_nDay = nDays;
    const QDate first(m_nYear, m_nMonth, 1);
    const int d = first.isValid() ? first.dayOfWeek() : 7;
    // Qt counts Monday as 1 and Sunday as 7, so 7 becomes column 0. The first of May 2024 is a
    // Wednesday: nStart is 3, cell 3 shows 3 - 3 + 1 = 1 and cell 33 shows 31.
    const int nStart = d == 7 ? 0 : d;
    const int nShownDays = first.isValid() ? first.daysInMonth() : 0;
    // Without the blocker, setSelected below could run OnSelectionChanged while the grid is half
    // filled.
    const QSignalBlocker blocker(m_tabCalendar);
    // The latest start, column 6, plus 31 days takes 37 cells, so 42 hold any month. Visiting all
    // of them also clears the old selection.
    for (int i = 0; i < 42; ++i) {
        QTableWidgetItem* pItem = m_tabCalendar->item(i / 7, i % 7);
        const int nDay = i - nStart + 1;
        if (nDay >= 1 && nDay <= nShownDays) {
            pItem->setText(QString::number(nDay));
            pItem->setTextAlignment(Qt::AlignCenter);
            pItem->setSelected(nDay == m_nDay);
        } else {
            pItem->setText(QString());
            pItem->setSelected(false);
        }
    }
    m_tabCalendar->scrollToTop();
    m_tabCalendar->horizontalScrollBar()->setValue(0);
}

// Searches by the shown text, so the result belongs to the month RefreshDays filled in last. Blank
// cells cannot match, because a number's text is never empty.
QTableWidgetItem* QCalendarCtrl::DayItem(int nDay) const
{
    const QString strDay = QString::number(nDay);
    for (int i = 0; i < 42; ++i) {
        QTableWidgetItem* pItem = m_tabCalendar->item(i / 7, i % 7);
        if (pItem->text() == strDay)
            return pItem;
    }
    return nullptr;
}

// Takes the values unchecked and returns 0 in every case. A new day in the same month moves the
// selection without a signal.
int QCalendarCtrl::SetDate(int nYear, int nMonth, int nDay)
{
    if (nYear != m_nYear || nMonth != m_nMonth)
        emit sgnMonthChanged(nYear, nMonth);
    m_nYear = nYear;
    m_nMonth = nMonth;
    m_nDay = nDay;
    // The first of the month is used so that a day past the end does not spoil the date: 31
    // February 2023 still finds a length of 28, and RefreshDays cuts the day to that.
    m_date = QDate(nYear, nMonth, 1);
    RefreshDays();
    return 0;
}

// The day comes from the selected cell, the year and month from the fields. With no day selected
// the outputs keep the caller's values and the result is still 0, so a caller has to preset them
// to notice.
int QCalendarCtrl::GetSelectedDate(int* pYear, int* pMonth, int* pDay) const
{
    for (QTableWidgetItem* pItem : m_tabCalendar->selectedItems()) {
        if (pItem->text().isEmpty())
            continue;
        if (pYear != nullptr)
            *pYear = m_nYear;
        if (pMonth != nullptr)
            *pMonth = m_nMonth;
        if (pDay != nullptr)
            *pDay = pItem->text().toInt();
    }
    return 0;
}

int QCalendarCtrl::GetYearMonth(int* pYear, int* pMonth) const
{
    if (pYear != nullptr)
        *pYear = m_nYear;
    if (pMonth != nullptr)
        *pMonth = m_nMonth;
    return 0;
}

void QCalendarCtrl::SetDayRecord(int nYear, int nMonth, int nDay, bool bHasRecord)
{
    // A day of another month is dropped, as its number would mark a cell of the shown month.
    if (nYear != m_nYear || nMonth != m_nMonth)
        return;
    QTableWidgetItem* pItem = DayItem(nDay);
    if (pItem == nullptr)
        return;
    const QString strPicture = bHasRecord ? QStringLiteral("/date_record.png") : QStringLiteral("/date.png");
    pItem->setBackground(QBrush(QPixmap(m_strSkinPath + strPicture)));
}

// Affects marks set from now on; cells already marked keep their picture.
int QCalendarCtrl::SetSkinPath(const QString& strFolder)
{
    if (strFolder.isEmpty())
        return -1;
    m_strSkinPath = strFolder;
    return 0;
}

// Covers blank cells too, since a mark belongs to the cell and not to the date: a mark on cell 3
// stays there when the month changes.
void QCalendarCtrl::ClearDayMarks()
{
    const QColor window = m_tabCalendar->palette().color(QPalette::Window);
    for (int i = 0; i < 42; ++i)
        m_tabCalendar->item(i / 7, i % 7)->setBackground(window);
}

// Enables both buttons, then takes away what the page cannot do. On the day grid both stay
// enabled, and the slots themselves stop at the first and last month.
void QCalendarCtrl::UpdateNavButtons()
{
    m_PreviewBtn->setEnabled(true);
    m_NextBtn->setEnabled(true);
    if (m_bMonthPage) {
        m_PreviewBtn->setEnabled(false);
        m_NextBtn->setEnabled(false);
    } else if (m_bYearPage) {
        if (m_nLastYear > 2036)
            m_NextBtn->setEnabled(false);
        if (m_nFirstYear < 1990)
            m_PreviewBtn->setEnabled(false);
    }
}

// Pages start at 1989, 2001, 2013, 2025 and 2037. The last one holds a single year; its other
// eleven cells lose both text and number, so that clicks on them are ignored.
void QCalendarCtrl::FillYears(int nFirst)
{
    m_nFirstYear = nFirst;
    int nLast = nFirst;
    for (int i = 0; i < 12; ++i) {
        QTableWidgetItem* pItem = m_tabYearMonth->item(i / 4, i % 4);
        const int nYear = nFirst + i;
        if (nYear <= kLastYear) {
            pItem->setText(QString::number(nYear));
            pItem->setData(Qt::UserRole, nYear);
            nLast = nYear;
        } else {
            pItem->setText(QString());
            pItem->setData(Qt::UserRole, QVariant());
        }
    }
    m_nLastYear = nLast;
}

void QCalendarCtrl::OnNextMonth()
{
    if (m_bMonthPage)
        return;
    if (m_bYearPage) {
        if (m_nLastYear > 2036)
            return;
        // The next page begins right after the last year shown: 2025 to 2036 is followed by 2037.
        FillYears(m_nLastYear + 1);
    } else {
        if (m_nMonth == 12 && m_nYear >= kLastYear)
            return;
        if (++m_nMonth > 12) {
            m_nMonth = 1;
            ++m_nYear;
        }
        emit sgnMonthChanged(m_nYear, m_nMonth);
        m_date = QDate(m_nYear, m_nMonth, 1);
        RefreshDays();
    }
    UpdateNavButtons();
}

void QCalendarCtrl::OnPreviewMonth()
{
    if (m_bMonthPage)
        return;
    if (m_bYearPage) {
        if (m_nFirstYear < 1990)
            return;
        // Going back by twelve also works from the short last page: 2037 - 12 = 2025.
        FillYears(m_nFirstYear - 12);
    } else {
        if (m_nMonth == 1 && m_nYear <= kFirstYear)
            return;
        if (--m_nMonth < 1) {
            m_nMonth = 12;
            --m_nYear;
        }
        emit sgnMonthChanged(m_nYear, m_nMonth);
        m_date = QDate(m_nYear, m_nMonth, 1);
        RefreshDays();
    }
    UpdateNavButtons();
}

// Sets both flags together, so that only one page counts as open. The number stored under UserRole
// in each cell is what OnTabItemClicked reads.
void QCalendarCtrl::ShowYearMonthPage(bool bYears)
{
    m_stkCalType->setCurrentWidget(m_pgYearMon);
    m_bYearPage = bYears;
    m_bMonthPage = !bYears;
    if (bYears) {
        // Integer division finds the page with the shown year: 2024 - 1989 = 35 and 35 / 12 = 2,
        // so the page starts at 1989 + 24 = 2013.
        FillYears(kFirstYear + 12 * ((m_nYear - kFirstYear) / 12));
    } else {
        for (int i = 0; i < 12; ++i) {
            QTableWidgetItem* pItem = m_tabYearMonth->item(i / 4, i % 4);
            pItem->setText(MonthName(i + 1));
            pItem->setData(Qt::UserRole, i + 1);
        }
    }
    // The table is shared, so a cell picked on an earlier page must not stay current on this one.
    m_tabYearMonth->setCurrentItem(nullptr);
    UpdateNavButtons();
}

// Both header buttons lead here and the sender tells them apart. Any sender other than the year
// button, or none, opens the month page.
void QCalendarCtrl::OnShowYearMonthWidget()
{
    ShowYearMonthPage(sender() == m_YearBtn);
}

void QCalendarCtrl::OnTabItemClicked(QTableWidgetItem* pItem)
{
    if (pItem == nullptr)
        return;
    // A blank cell of the last year page has no number and reads as 0.
    const int v = pItem->data(Qt::UserRole).toInt();
    if (v <= 0)
        return;
    // Years lie far above 12, so the value alone tells a year from a month.
    if (v > 12) {
        m_YearBtn->setText(QString::number(v));
        m_nYear = v;
    } else {
        m_MonthBtn->setText(MonthName(v));
        m_nMonth = v;
    }
    emit sgnMonthChanged(m_nYear, m_nMonth);
    m_bYearPage = m_bMonthPage = false;
    m_stkCalType->setCurrentWidget(m_pgCal);
    // Shortens the day before m_date is built, since an invalid date would lose the month's
    // length: day 31 steps down to 28 for February 2023.
    while (m_nDay > 1 && !QDate::isValid(m_nYear, m_nMonth, m_nDay))
        --m_nDay;
    m_date = QDate(m_nYear, m_nMonth, m_nDay);
    RefreshDays();
    UpdateNavButtons();
}

void QCalendarCtrl::OnTableClick(QTableWidgetItem* pItem)
{
    if (pItem == nullptr || pItem->text().isEmpty())
        return;
    m_nDay = pItem->text().toInt();
    emit sgnWidgetShow();
}

// Keeps blank cells from staying selected. Deselecting sends the signal again, but the nested call
// finds nothing selected and ends there.
void QCalendarCtrl::OnSelectionChanged()
{
    for (QTableWidgetItem* pItem : m_tabCalendar->selectedItems()) {
        if (pItem->text().isEmpty())
            pItem->setSelected(false);
    }
}

// The swap waits for the first show, because the buttons have their places only once the layout
// has run.
void QCalendarCtrl::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (!m_bFirstShow)
        return;
    m_bFirstShow = false;
    if (m_nLanguage == 2) {
        const int nYearX = m_YearBtn->x();
        // The month button takes the year button's place, and the year button follows at its right
        // edge, 50 further on.
        m_MonthBtn->move(nYearX, m_MonthBtn->y());
        m_YearBtn->move(nYearX + m_MonthBtn->width(), m_YearBtn->y());
    }
}

}  // namespace GXM
