#include "gui/modules/playback/QTableOperateWidget.h"

#include "gui/common/QTintedIcon.h"

#include <QPushButton>

// The icons live in the library's resources, which a static library registers itself.
static void InitPlaybackResources()
{
    Q_INIT_RESOURCE(playback);
}

namespace GXM {

namespace {
// Three 16-pixel buttons with two 5-pixel gaps.
constexpr int kStripWidth = 58;
constexpr int kGap = 5;
constexpr int kTop = 3;
}  // namespace

QTableOperateWidget::QTableOperateWidget(QWidget* pParent) : QWidget(pParent) {}

void QTableOperateWidget::SetRowIcon(QPushButton* pButton, const char* pszIcon)
{
    InitPlaybackResources();
    pButton->setFlat(true);
    QTintedIcon::Apply(pButton, QStringLiteral(":/playback/icons/%1.svg").arg(QLatin1String(pszIcon)),
                       QSize(14, 14));
}

void QTableOperateWidget::AddButton(QPushButton* pButton)
{
    if (pButton == nullptr)
        return;
    const int nX0 = (width() - kStripWidth) / 2;
    pButton->setParent(this);
    if (!m_vecButtons.isEmpty()) {
        const QRect last = m_vecButtons.back()->geometry();
        m_vecButtons.append(pButton);
        pButton->setGeometry(last.right() + kGap, kTop, pButton->width(), pButton->height());
    } else {
        m_vecButtons.append(pButton);
        pButton->setGeometry(nX0, kTop, pButton->width(), pButton->height());
    }
    pButton->show();
}

}  // namespace GXM
