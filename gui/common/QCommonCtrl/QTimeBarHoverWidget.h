#pragma once

#include <QWidget>

namespace GXM {

class QThumbContainer;
class QThumbWidget;

// The pop-up above the day time bar: a wrapped row of thumbnails.
class QTimeBarHoverWidget : public QWidget {
    Q_OBJECT
public:
    explicit QTimeBarHoverWidget(QWidget* pParent = nullptr);
    void AddThumb(QWidget* pThumb);
    void ClearThumbs();
    QThumbWidget* GetThumbWidget() const;
    QWidget* GetThumb(int nIndex) const;
    QThumbContainer* Container() const { return m_pThumbContainer; }

private:
    QThumbContainer* m_pThumbContainer = nullptr;
};

}  // namespace GXM
