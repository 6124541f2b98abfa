#pragma once

#include "gui/common/tvwall/MatrixTaskDraft.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>

namespace GXM {

// The step table of the TV-wall task editor: the steps of the draft's current
// window, one row each, in their order. It only shows the draft; the editor
// changes the draft and tells the model what changed.
class MatrixStepModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColNo,
        ColWindow,
        ColChannel,
        ColStay,
        ColStream,
        ColOsdOn,  // the step's OSD switch as data (Qt::UserRole)
        ColOsdText,
        ColPreset,
        ColOperation,
        ColCount
    };
    // What the table shows of a step's channel, and the current window's name.
    using FactsOf = std::function<MatrixChannelFacts(const MatrixWndSource&)>;
    using WindowName = std::function<QString()>;

    MatrixStepModel(const MatrixTaskDraft& draft, FactsOf facts, WindowName windowName,
                    QObject* pParent = nullptr);

    // The rows again, after steps came, went or moved, or the window changed.
    void Reload();
    // No rows until the next Reload (the window's steps are about to go).
    void Clear();
    // One row's cells again, after its values changed.
    void RowChanged(int nRow);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

    // The text a step's stream shows.
    static QString StreamName(int nStream);
    static QString HeaderText(int nColumn);

private:
    QString Text(const MatrixWndSource& step, int nRow, int nColumn) const;
    void Resize(int nRows);

    const MatrixTaskDraft& m_draft;
    FactsOf m_facts;
    WindowName m_windowName;
    int m_nRows = 0;  // what the view was told
};

}  // namespace GXM
