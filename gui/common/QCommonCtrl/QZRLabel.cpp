/*
 * Shortens the label's text through ElideText and keeps the full text in the tool tip.
 */
#include "gui/common/QCommonCtrl/QZRLabel.h"

#include "gui/common/QCommon.h"

namespace GXM {

QZRLabel::QZRLabel(QWidget* pParent) : QLabel(pParent)
{
    setTextFormat(Qt::PlainText);
}

void QZRLabel::SetTextElided(const QString& strText)
{
    setToolTip(QString());
    QString strShown;
    ElideText(fontMetrics(), width(), strText, strShown);
    setText(strShown);
    if (strShown != strText)
        setToolTip(strText);
}

void QZRLabel::resizeEvent(QResizeEvent* pEvent)
{
    QLabel::resizeEvent(pEvent);
    // A filled tool tip holds the full text, so widening the label brings hidden characters back.
    SetTextElided(toolTip().isEmpty() ? text() : toolTip());
}

}  // namespace GXM
