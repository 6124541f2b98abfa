#pragma once

#include <QLineEdit>

namespace GXM {

// A line edit that can show a text shortened to its width, the full text in its tool tip.
class QZRLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit QZRLineEdit(QWidget* pParent = nullptr);
    void SetTextElided(const QString& strText, bool bElide);
    QString GetFullText() const;
};

}  // namespace GXM
