#pragma once

#include <QColor>
#include <QString>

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

}  // namespace GXM
