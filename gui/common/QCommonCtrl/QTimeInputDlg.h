/*
 * Declares a widget that takes one day's sections through LoadSections, keeps them as rows of a
 * QStandardItemModel while they are edited, and fills the caller's list again through GetSections.
 * The model, the table and the delegate are held as pointers for the widget's lifetime, and the
 * public slots take the table's indexes, rows and operations.
 */
#pragma once

#include "gui/common/QCommonCtrl/TimeSection.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

class QStandardItem;
class QStandardItemModel;

namespace GXM {

class QTimeInputDelegate;
class QTimeInputTableView;

// Edits the time sections of one day as a table of begin, end and task, with
// add and delete buttons; refuses sections that overlap.
class QTimeInputDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTimeInputDlg(QWidget* pParent = nullptr);

    void ClearRows();
    void LoadSections(const QList<const TimeSection*>& sections);
    void GetSections(QList<TimeSection>& sections, bool bSorted) const;
    void SetTaskMap(const QMap<int, QString>& tasks);
    bool CheckSections();
    bool IsRowComplete(int nRow) const;

    QTimeInputTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    int RowCount() const;

signals:
    void sgnDataChange();

public slots:
    void OnTableViewVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnCurrentIndexChangedTableView(int nIndex);
    // Has the same arguments as the table's sgnOnMouseClickEvent, where part 0 is the add icon and
    // part 1 the delete icon.
    void OnTableViewOperator(int nOperation, int nRow);
    void OnModeItemChange(QStandardItem* pItem);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void SetupTable();
    void AdjustColumnWidths();
    void InsertSectionRow(int nRow);
    void SelectRow(int nRow);
    void RemoveCellWidget();
    static QString TimeText(int nSeconds);
    static int Seconds(const QString& strText);

    QStandardItemModel* m_pModel = nullptr;
    QTimeInputTableView* m_pTable = nullptr;
    QTimeInputDelegate* m_pDelegate = nullptr;
    QMap<int, QString> m_tasks;
    // Starts at -1, which no model row uses.
    int m_nEditRow = -1;
    int m_nEditCol = -1;
};

}  // namespace GXM
