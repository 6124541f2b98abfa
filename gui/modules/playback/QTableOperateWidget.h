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
    // A row button's flat icon of the module's resources, tinted as the pointer comes and goes.
    static void SetRowIcon(QPushButton* pButton, const char* pszIcon);
    const QVector<QPushButton*>& Buttons() const { return m_vecButtons; }

private:
    QVector<QPushButton*> m_vecButtons;
};

}  // namespace GXM
