/*
 * Lays out one row per diagnosis kind, a caption with a small state picture, and fills the rows
 * from a set of verdicts. The constructor builds the rows once; ShowVerdicts changes only
 * pictures, tooltips and visibility, so it can be called again for another channel. One index ties
 * together a row's caption, object names, label and value, so the tables here must keep the order
 * of DIAGNOSEVALUE::At.
 */
#include "gui/modules/diagnosis/QVerdictColumn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"

namespace GXM {

namespace {

// One past the drawable states 0 to 4; a row with this value is not shown.
constexpr int kHidden = 5;

// The rows' captions, in screen order.
const char* const kCaptions[kDiagnoseKindCount] = {QT_TRANSLATE_NOOP("GXM::QVerdictColumn", "hight:"),
                                                   QT_TRANSLATE_NOOP("GXM::QVerdictColumn", "low:"),
                                                   QT_TRANSLATE_NOOP("GXM::QVerdictColumn", "color:"),
                                                   QT_TRANSLATE_NOOP("GXM::QVerdictColumn", "contrast:"),
                                                   QT_TRANSLATE_NOOP("GXM::QVerdictColumn", "resultion:"),
                                                   QT_TRANSLATE_NOOP("GXM::QVerdictColumn", "vidoelost:")};

// The state picture of a verdict: a dot in the state's colour.
QPixmap StateDot(int nState)
{
    // The size equals the state label's 18 by 18. The circle runs from 2.5 to 15.5, so its 1 pixel
    // outline covers 2 to 3 and 15 to 16, on whole pixels with 2 left free on both sides.
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = DiagnoseStateColour(nState);
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
    return pixmap;
}

// The rows' and their state labels' names, in screen order.
const char* const kRowNames[kDiagnoseKindCount] = {"widget_higth",    "widget_low",       "widget_color",
                                                   "widget_contrast", "widget_resultion", "widget_lost"};
const char* const kStateNames[kDiagnoseKindCount] = {"label_hight",    "label_low",       "label_color",
                                                     "label_contrast", "label_resultion", "label_lose"};

}  // namespace

QVerdictColumn::QVerdictColumn(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("widget_7"));
    auto* pRows = new QVBoxLayout(this);
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        m_rows[i] = new QWidget(this);
        m_rows[i]->setObjectName(QString::fromLatin1(kRowNames[i]));
        auto* pRow = new QHBoxLayout(m_rows[i]);
        pRow->setSpacing(6);
        pRow->setContentsMargins(11, 11, 11, 11);
        // tr looks the caption up under this class's name, which must stay equal to the context
        // written in kCaptions or the translation is not found.
        auto* pCaption = new QLabel(tr(kCaptions[i]), m_rows[i]);
        pRow->addWidget(pCaption, 1);
        m_states[i] = new QLabel(m_rows[i]);
        m_states[i]->setObjectName(QString::fromLatin1(kStateNames[i]));
        m_states[i]->setFixedSize(18, 18);
        pRow->addWidget(m_states[i]);
        pRows->addWidget(m_rows[i]);
    }
    // Takes the spare height, so the remaining rows stay together at the top when others are
    // hidden.
    pRows->addStretch(1);
}

void QVerdictColumn::ShowVerdicts(const DIAGNOSEVALUE& values)
{
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        const int nState = values.At(i);
        // Kept as it came, the hidden value and unknown ones included.
        m_shown[i] = nState;
        if (nState == kHidden) {
            m_rows[i]->hide();
            continue;
        }
        // An earlier call may have hidden this row.
        m_rows[i]->show();
        // A value the windows do not know leaves the picture blank.
        if (nState >= 0 && nState < 5)
            m_states[i]->setPixmap(DiagnoseSkinPicture(DiagnoseStatePictureName(nState), StateDot(nState)));
        else
            m_states[i]->clear();
        m_states[i]->setToolTip(DiagnoseStateName(nState));
    }
}

}  // namespace GXM
