#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <cstdint>

#include "gui/common/CLocalTimeText.h"

class QLabel;
class QStandardItemModel;
class QTableView;
class QWidget;

namespace GXM {

// The six diagnosis items in screen order: the report's kind code, the
// colour of the item and its name.
struct DiagnoseKind {
    int nCode;
    QColor colour;
    const char* pszName;
};

constexpr int kDiagnoseKindCount = 6;
const DiagnoseKind& DiagnoseKindAt(int nItem);
// -1 for a code that names none of the six items.
int DiagnoseItemOfCode(int nCode);
QString DiagnoseKindName(int nItem);
QString DiagnoseStateName(int nState);
QColor DiagnoseStateColour(int nState);

// Verdict times as "yyyy-MM-dd hh:mm:ss" local text, for lists of thousands:
// the date is written once a day, the clock by hand.
class CVerdictTimeText {
public:
    QString Text(uint32_t nSeconds);

private:
    CLocalTimeText m_local;
    QHash<qint64, QString> m_days;
};

// An empty keyword matches all; otherwise a part of either name, in any case.
bool MatchesKeyword(const QString& strKey, const QString& strChannel, const QString& strDevice);
// The pages' read-only tables of whole rows, 20 pixels high.
QTableView* NewDiagnoseTable(QStandardItemModel* pModel, const QString& strName, QWidget* pParent);
// The height that shows whole rows only: the header, the largest multiple of
// the row height that fits below it, and the frame's 2 pixels.
int WholeRowsHeight(int nHeight, int nHeader, int nRow);
// Cuts a shaped table to its header and whole rows now, as its resizes do.
void FitWholeRows(QTableView* pTable);
// The same for a table made by its page; it keeps to whole rows as it is resized.
void ShapeDiagnoseTable(QTableView* pTable, QStandardItemModel* pModel, const QString& strName);
// A line of plain text under a table that says what it shows or why not.
QLabel* NewStatusLabel(QWidget* pParent);
// A name cut with "..." to its label's width, the whole name as its tip.
void SetElidedName(QLabel* pLabel, const QString& strText);

}  // namespace GXM
