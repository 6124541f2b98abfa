#pragma once

#include <QAbstractTableModel>

namespace GXM {

class TaskDraft;
class ITaskChannelFacts;

// The channel table of the task editor: the channels of one window of the
// draft, one row each, in their order. It only shows the draft; the editor
// changes the draft and tells the model what changed.
class TaskTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColName, ColId, ColStay, ColPreset, ColStream, ColNode, ColOperate, ColWindow, ColCount };

    TaskTableModel(const TaskDraft& draft, const ITaskChannelFacts& facts, QObject* pParent = nullptr);

    // The window (1-based) whose channels the rows are.
    void ShowWindow(int nWindow);
    int Window() const { return m_nWindow; }
    // The rows again, after channels came, went or moved.
    void Reload();
    // One row's cells again, after its values changed.
    void RowChanged(int nRow);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

    // The texts the table and its editors show for a stream and a preset.
    static QString StreamName(int nStream);
    static QString PresetText(int nPreset);

private:
    const TaskDraft& m_draft;
    const ITaskChannelFacts& m_facts;
    int m_nWindow = 1;
};

}  // namespace GXM
