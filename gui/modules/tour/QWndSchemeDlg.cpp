/*
 * Lays out a fixed-size page with two tables and the buttons that copy rows from the left one to
 * the right one or take them out again. Each table has its own model with the same two columns,
 * and the buttons act on the current row of their table. OK only closes the page and leaves the
 * right model as the result, while Cancel empties that model before closing, so a later reader
 * finds no sequence.
 */
#include "gui/modules/tour/QWndSchemeDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace GXM {

namespace {
// Both models come from here so that their columns match, which the column by column copy in
// AddOneSchemeToList relies on. The owner passed in deletes the model.
QStandardItemModel* MakeModel(QObject* pOwner)
{
    auto* pModel = new QStandardItemModel(0, 2, pOwner);
    pModel->setHorizontalHeaderLabels({QWndSchemeDlg::tr("window num"), QWndSchemeDlg::tr("time span")});
    return pModel;
}
}  // namespace

QWndSchemeDlg::QWndSchemeDlg(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QWndSchemeDlg"));
    setFixedSize(619, 519);
    // The second argument of tr tells the two equal source texts apart, so each label can have its
    // own translation.
    label = new QLabel(tr("TextLabel", "label"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(40, 40, 201, 20);
    label_2 = new QLabel(tr("TextLabel", "label_2"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(378, 40, 201, 20);
    m_videoTask = new QTableView(this);
    m_videoTask->setObjectName(QStringLiteral("m_videoTask"));
    m_videoTask->setGeometry(40, 70, 201, 311);
    m_wndScheme = new QTableView(this);
    m_wndScheme->setObjectName(QStringLiteral("m_wndScheme"));
    m_wndScheme->setGeometry(378, 70, 201, 311);
    m_btnAdd = new QPushButton(tr("Add"), this);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setGeometry(265, 170, 90, 28);
    m_btnDelete = new QPushButton(tr("Delete"), this);
    m_btnDelete->setObjectName(QStringLiteral("m_btnDelete"));
    m_btnDelete->setGeometry(265, 220, 90, 28);
    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setGeometry(389, 460, 90, 28);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(489, 460, 90, 28);
    m_pWindowModel = MakeModel(this);
    m_pSchemeModel = MakeModel(this);
    // A view does not take ownership of its model; both stay children of the page.
    m_videoTask->setModel(m_pWindowModel);
    m_wndScheme->setModel(m_pSchemeModel);
    for (QTableView* pView : {m_videoTask, m_wndScheme}) {
        pView->verticalHeader()->hide();
        pView->horizontalHeader()->setStretchLastSection(true);
    }
    connect(m_btnOk, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnAdd, &QPushButton::clicked, this, &QWndSchemeDlg::AddOneSchemeToList);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWndSchemeDlg::OnCancelBtnClicked);
    connect(m_btnDelete, &QPushButton::clicked, this, &QWndSchemeDlg::DeleteOneSchemeFromList);
}

QWndSchemeDlg::~QWndSchemeDlg() = default;

void QWndSchemeDlg::AddOneSchemeToList()
{
    // Any cell of a row will do, since only the row of the current index is used. Without a
    // current cell nothing is added.
    const QModelIndex current = m_videoTask->currentIndex();
    if (!current.isValid())
        return;
    const int nFrom = current.row();
    // The old row count is the index of the new last row. Nothing looks for duplicates, so a
    // window can appear in the sequence several times.
    const int nRow = m_pSchemeModel->rowCount();
    m_pSchemeModel->insertRow(nRow);
    for (int nCol = 0; nCol < 2; ++nCol)
        m_pSchemeModel->setData(m_pSchemeModel->index(nRow, nCol),
                                m_pWindowModel->index(nFrom, nCol).data(Qt::DisplayRole), Qt::EditRole);
    // The window number is fixed in the sequence; only its time span may change.
    if (QStandardItem* pItem = m_pSchemeModel->item(nRow, 0))
        pItem->setFlags(Qt::ItemIsEditable);
}

void QWndSchemeDlg::DeleteOneSchemeFromList()
{
    const QModelIndex current = m_wndScheme->currentIndex();
    if (current.isValid())
        m_pSchemeModel->removeRow(current.row());
}

void QWndSchemeDlg::OnCancelBtnClicked()
{
    // Only the sequence is emptied; the windows on the left stay for the next use.
    m_pSchemeModel->removeRows(0, m_pSchemeModel->rowCount());
    close();
}

}  // namespace GXM
