#pragma once

#include <QLabel>

namespace GXM {

// A label that shows its text shortened to its width, the full text in its tool tip.
class QZRLabel : public QLabel {
    Q_OBJECT
public:
    explicit QZRLabel(QWidget* pParent = nullptr);
    void SetTextElided(const QString& strText);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
};

}  // namespace GXM
