/*
 * Shows the channels of one draft window as table cells for a Qt view. No cell is cached: data()
 * reads the draft and the channel facts at each call, so the editor has to change the draft first
 * and then call ShowWindow, Reload or RowChanged. Both sources are held by reference and must
 * outlive the model.
 */
#include "gui/modules/tour/TaskTableModel.h"

#include <QCoreApplication>

#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/TaskDraft.h"

namespace GXM {

namespace {
// The table is the editor's: its words are translated as the editor's.
const char kContext[] = "GXM::QTaskSetDlg";
// Indexed by Column, so the order must follow that enum. QT_TRANSLATE_NOOP only marks the words;
// Tr translates them at each read.
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "channel name"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "channel id"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "stop time(s)"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "Pre Point"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "Stream Type"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "node type"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "operation"),
                                QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "window num")};
// Indexed by the CameraType answer, 0 to 2.
const char* const kNodeTypes[] = {QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "normal camera"),
                                  QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "ball camera"),
                                  QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "half ball camera")};
const char kNull[] = QT_TRANSLATE_NOOP("GXM::QTaskSetDlg", "null");

QString Tr(const char* pszText)
{
    return QCoreApplication::translate(kContext, pszText);
}
}  // namespace

TaskTableModel::TaskTableModel(const TaskDraft& draft, const ITaskChannelFacts& facts, QObject* pParent)
    : QAbstractTableModel(pParent), m_draft(draft), m_facts(facts)
{
}

void TaskTableModel::ShowWindow(int nWindow)
{
    // The window changes inside the reset, since its row count may differ from the old one's.
    beginResetModel();
    m_nWindow = nWindow;
    endResetModel();
}

void TaskTableModel::Reload()
{
    // A reset makes the view drop its selection and current row; RowChanged keeps them.
    beginResetModel();
    endResetModel();
}

void TaskTableModel::RowChanged(int nRow)
{
    if (nRow >= 0 && nRow < rowCount())
        emit dataChanged(index(nRow, 0), index(nRow, ColCount - 1));
}

int TaskTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_draft.ChannelCount(m_nWindow);
}

int TaskTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColCount;
}

QString TaskTableModel::StreamName(int nStream)
{
    return QMultiSetStreamTypeDlg::StreamTypeName(nStream);
}

QString TaskTableModel::PresetText(int nPreset)
{
    return nPreset > 0 ? QString::number(nPreset) : Tr(kNull);
}

QVariant TaskTableModel::data(const QModelIndex& index, int nRole) const
{
    const std::vector<TaskChannel>& channels = m_draft.Channels(m_nWindow);
    // Checked against the draft itself, which may already have fewer rows than the view was told.
    if (!index.isValid() || index.row() >= static_cast<int>(channels.size()))
        return QVariant();
    if (nRole == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole)
        return QVariant();
    const TaskChannel& channel = channels[index.row()];
    switch (index.column()) {
        case ColName: {
            const std::string strName = m_draft.ShownName(channel);
            // A channel without any name shows its id, so the cell is not blank.
            return QString::fromStdString(strName.empty() ? channel.id : strName);
        }
        case ColId:
            return QString::fromStdString(channel.id);
        case ColStay:
            return QString::number(channel.timeSpan);
        case ColPreset:
            return PresetText(m_draft.ShownPreset(channel));
        case ColStream:
            return StreamName(channel.subStream);
        case ColNode: {
            const int nType = m_facts.CameraType(channel.id);
            // A type outside 0 to 2, such as -1 or 3, reads as normal camera and never indexes
            // past the array.
            return Tr(kNodeTypes[nType >= 0 && nType <= 2 ? nType : 0]);
        }
        case ColWindow:
            return QString::number(m_nWindow);
        // ColOperate ends here: the model has no text for it.
        default:
            return QVariant();
    }
}

QVariant TaskTableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    // Row headers come from Qt's default, which numbers them from 1.
    if (orientation != Qt::Horizontal || nSection < 0 || nSection >= ColCount)
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    if (nRole == Qt::DisplayRole)
        return Tr(kHeaders[nSection]);
    if (nRole == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QVariant();
}

}  // namespace GXM
