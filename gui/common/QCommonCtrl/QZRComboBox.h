#pragma once

#include <QComboBox>

namespace GXM {

// A combo box whose list shows entries that do not fit as tool tips.
class QZRComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QZRComboBox(QWidget* pParent = nullptr);
};

}  // namespace GXM
