// The step table's model over the TV-wall task's draft.
#include "gui/modules/tvwall/MatrixStepModel.h"

#include "gui/common/QSkinPalette.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"

#include <QBrush>

#include <utility>

namespace GXM {

// The draft is kept by reference and must outlive the model. The table starts with no rows,
// whatever the draft holds, until the first Reload.
MatrixStepModel::MatrixStepModel(const MatrixTaskDraft& draft, FactsOf facts, WindowName windowName,
                                 QObject* pParent)
    : QAbstractTableModel(pParent),
      m_draft(draft),
      m_facts(std::move(facts)),
      m_windowName(std::move(windowName))
{
}

// Every cell shows its stream by this one name, also after all rows were given a
// stream at once, so the stream editor and the rows read alike.
QString MatrixStepModel::StreamName(int nStream)
{
    // The codes are not contiguous. Whatever is not 2, 3 or 5 reads as the main stream, so 0, 1
    // and 4 look the same in the table.
    switch (nStream) {
        case 2:
            return QSetMatrixTaskDlg::tr("Assist Stream");
        case 3:
            return QSetMatrixTaskDlg::tr("Third Stream");
        case 5:
            return QSetMatrixTaskDlg::tr("Loacl Signal");
        default:
            return QSetMatrixTaskDlg::tr("Main Stream");
    }
}

QString MatrixStepModel::HeaderText(int nColumn)
{
    // Matched by enum value, not by position, so columns can be reordered without touching the
    // texts. An unknown column gives an empty header.
    switch (nColumn) {
        case ColNo:
            return QSetMatrixTaskDlg::tr("Sequence");
        case ColWindow:
            return QSetMatrixTaskDlg::tr("Window");
        case ColChannel:
            return QSetMatrixTaskDlg::tr("Channel Name");
        case ColStay:
            return QSetMatrixTaskDlg::tr("Stay Time(s)");
        case ColStream:
            return QSetMatrixTaskDlg::tr("StreamType");
        case ColOsdOn:
            return QSetMatrixTaskDlg::tr("OSDEnable");
        case ColOsdText:
            return QSetMatrixTaskDlg::tr("OSDText");
        case ColPreset:
            return QSetMatrixTaskDlg::tr("PresetPos");
        case ColOperation:
            return QSetMatrixTaskDlg::tr("operation");
        default:
            return QString();
    }
}

void MatrixStepModel::Resize(int nRows)
{
    // Rows come and go at the end only. From 3 to 5 rows, rows 3 and 4 are announced as new; from
    // 5 to 3, the same two are removed. m_nRows has to change between the begin and end calls,
    // because the view compares rowCount before and after. An equal count announces nothing.
    if (nRows > m_nRows) {
        beginInsertRows(QModelIndex(), m_nRows, nRows - 1);
        m_nRows = nRows;
        endInsertRows();
    } else if (nRows < m_nRows) {
        beginRemoveRows(QModelIndex(), nRows, m_nRows - 1);
        m_nRows = nRows;
        endRemoveRows();
    }
}

void MatrixStepModel::Reload()
{
    // The size is settled first, then each remaining row is declared changed, as the real edit may
    // have been in the middle. With step 1 of 4 deleted, row 3 is removed and rows 0 to 2 are read
    // again. Unlike a reset, this leaves the view's selection in the rows that stay.
    Resize(int(m_draft.CurrentSteps().size()));
    if (m_nRows > 0)
        emit dataChanged(index(0, 0), index(m_nRows - 1, ColCount - 1));
}

void MatrixStepModel::Clear()
{
    // The draft may still hold its steps here; with m_nRows at 0, data() refuses them all.
    Resize(0);
}

void MatrixStepModel::RowChanged(int nRow)
{
    // Measured against the rows the view knows, not against the draft's steps.
    if (nRow >= 0 && nRow < m_nRows)
        emit dataChanged(index(nRow, 0), index(nRow, ColCount - 1));
}

int MatrixStepModel::rowCount(const QModelIndex& parent) const
{
    // Returns the announced count rather than the draft's size, since Qt allows a row count to
    // change only inside begin and end calls.
    return parent.isValid() ? 0 : m_nRows;
}

int MatrixStepModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString MatrixStepModel::Text(const MatrixWndSource& step, int nRow, int nColumn) const
{
    switch (nColumn) {
        case ColNo:
            return QString::number(nRow + 1);
        case ColWindow:
            // The name is the current window's, so it is the same in each row.
            return m_windowName ? m_windowName() : QString();
        case ColChannel:
            return QString::fromStdString(step.name);
        case ColStay:
            return QString::number(step.timeSpan);
        case ColStream:
            return StreamName(step.subStream);
        case ColOsdText:
            return QString::fromStdString(step.osdText);
        case ColPreset: {
            // Without a facts function the preset counts as 0 and the cell reads "null".
            const int nPreset = m_facts ? ShownPreset(step, m_facts(step)) : 0;
            return nPreset > 0 ? QString::number(nPreset) : QStringLiteral("null");
        }
        // ColOsdOn and ColOperation have no text; the switch is handed out under Qt::UserRole
        // instead.
        default:
            return QString();
    }
}

QVariant MatrixStepModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || index.row() >= m_nRows)
        return QVariant();
    const MatrixWndSource* pStep = m_draft.CurrentStep(index.row());
    // Until Reload runs, the draft can have fewer steps than m_nRows, so a row may be left without
    // a step.
    if (pStep == nullptr)
        return QVariant();
    const int nColumn = index.column();
    switch (nRole) {
        case Qt::DisplayRole:
            return Text(*pStep, index.row(), nColumn);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::ToolTipRole:
            // These texts pass through TVWallToolTip, so a name that looks like markup is shown
            // literally.
            if (nColumn == ColWindow || nColumn == ColChannel || nColumn == ColStay || nColumn == ColStream ||
                nColumn == ColOsdText)
                return TVWallToolTip(Text(*pStep, index.row(), nColumn));
            return QVariant();
        case Qt::UserRole:
            // The id and the OSD switch as raw values, for code that needs more than the shown
            // text.
            if (nColumn == ColChannel)
                return QString::fromStdString(pStep->channelId);
            if (nColumn == ColOsdOn)
                return pStep->enableOsd != 0;
            return QVariant();
        default:
            return QVariant();
    }
}

QVariant MatrixStepModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    switch (nRole) {
        case Qt::DisplayRole:
            return HeaderText(nSection);
        // The skin's colours, not a fixed light blue with black text: the skin paints the
        // header dark, where black text cannot be read.
        case Qt::BackgroundRole:
            return QBrush(QSkinPalette::Color(QSkinPalette::Window));
        case Qt::ForegroundRole:
            return QBrush(QSkinPalette::Color(QSkinPalette::Text));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        default:
            return QVariant();
    }
}

}  // namespace GXM
