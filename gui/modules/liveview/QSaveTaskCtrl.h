#pragma once

#include "gui/common/QBmpDialog.h"

class QTextEdit;

namespace GXM {

class ITaskComponent;

// Asks for the name and the description the grid's layout is saved under as a
// task, and checks them before it is accepted; it writes nothing itself.
class QSaveTaskCtrl : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxName = 20;
    static constexpr int kMaxDesc = 80;

    explicit QSaveTaskCtrl(QWidget* pParent = nullptr);

    // The task store the name must be new to; without it no name is accepted.
    ITaskComponent* m_pTaskComponent = nullptr;

    // The name trimmed, the description with its line feeds as blanks.
    void GetTaskNameAndDesc(QString& strName, QString& strDesc) const;
    QString TaskName() const;
    QString TaskDescription() const;
    // False when another task than nSkipId has exactly this name, or without the store.
    bool IsTaskNameUnique(const QString& strName, int nSkipId) const;
    QTextEdit* NameEdit() const { return m_pName; }
    QTextEdit* DescriptionEdit() const { return m_pDesc; }
    // Runs the dialog; true when accepted.
    bool Ask();

public slots:
    // Accepts when the name and the description pass; otherwise tells why and stays.
    void OnBtnClickedOk();
    // The name stays on one line: a line feed typed or pasted becomes a blank.
    void OnNameTextEditChanged();

protected:
    // A press on the dialog does not drag it.
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QTextEdit* m_pName = nullptr;
    QTextEdit* m_pDesc = nullptr;
};

}  // namespace GXM
