#pragma once

#include <QHeaderView>
#include <QMap>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>

#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QStyleOptionButton;

Q_DECLARE_METATYPE(GXM::DIAGNOSEVALUE)

namespace GXM {

// Where the diagnosis tables keep a row's six verdicts (a DIAGNOSEVALUE); the
// user role itself carries what the rows are sorted and checked by.
constexpr int kVerdictRole = Qt::UserRole + 1;

// The verdict in words: its worst state, or the items found wrong.
QString DiagnoseVerdictText(const DIAGNOSEVALUE& values);
// The skin's picture of that name, or the drawn one while the skin has none.
QPixmap DiagnoseSkinPicture(const char* pszName, const QPixmap& drawn);
// The skin's file name of a verdict state's picture; empty for another value.
const char* DiagnoseStatePictureName(int nState);
// The five verdict pictures the tables draw, each beside its name.
QWidget* NewDiagnoseLegend(QWidget* pParent);

// The delegate of the diagnosis tables: the verdict pictures of a row, the
// picture of a kind and the buttons of the selected row.
class QTableViewItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum TableType { ResultStatTable = 1, ChnListTable = 2, HistoryTable = 3 };
    enum Button { NoButton = 0, HistoryButton = 1, LiveButton = 2, PlaybackButton = 3 };

    explicit QTableViewItem(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The button under (x, y), a point relative to the cell's top-left corner.
    int HitButton(int x, int y, const QRect& cellRect, const QModelIndex& index) const;
    // The x of each drawn verdict picture, relative to the cell; a hidden item takes no place.
    static QVector<int> VerdictOffsets(const DIAGNOSEVALUE& values);

    int m_nTableType = 0;

private:
    QRect ButtonRect(int nButton, const QRect& cellRect) const;

    QPixmap m_states[5];
    QPixmap m_kinds[kDiagnoseKindCount];
    QPixmap m_buttons[3];
};

// The table of the channel list and the history: a tool tip over a button of
// the selected row, and a left click on a button told as one signal.
class QZRTableView : public QTableView {
    Q_OBJECT
public:
    explicit QZRTableView(QWidget* pParent = nullptr);

signals:
    void sgnOnMouseClickEvent(int nButton, int nRow);

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    // The button under the pointer, or -1 off any row or without the delegate.
    int ButtonAt(const QPoint& pos, QModelIndex* pIndex) const;

    int m_nPressedBtn = 0;
};

// The tables' header: above the verdict column it can show which picture
// stands for which item.
class QLableHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit QLableHeader(Qt::Orientation orientation, QWidget* pParent = nullptr);
    ~QLableHeader() override;

    void AddCheckSection(int nLogicalIndex);
    void SetChecked(int nLogicalIndex, bool bOn);
    void SetCheckSections(const QVector<int>& indexes);
    // Whether the section shows the item pictures now.
    bool ShowsPictures(int nLogicalIndex) const;

    // One per item in screen order; an item's picture shows only when its flag is 1.
    int m_show[kDiagnoseKindCount] = {1, 1, 1, 1, 1, 1};

signals:
    void checkAllRows(int nLogicalIndex, bool bOn);

public slots:
    void Clicked(int nLogicalIndex);

protected:
    void paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const override;

private:
    QMap<int, QStyleOptionButton*> m_mapOption;
    QPixmap m_kinds[kDiagnoseKindCount];
};

}  // namespace GXM
