#pragma once

#include <QVector>
#include <QWidget>

class QPushButton;

namespace GXM {

// Small buttons side by side in a table cell, laid out by hand from where the
// first one lands; they are children of the strip and go with it.
class QTableOperateWidget : public QWidget {
    Q_OBJECT
public:
    explicit QTableOperateWidget(QWidget* pParent = nullptr);

    void AddButton(QPushButton* pButton);
    const QVector<QPushButton*>& Buttons() const { return m_vecButtons; }

private:
    QVector<QPushButton*> m_vecButtons;
};

}  // namespace GXM
