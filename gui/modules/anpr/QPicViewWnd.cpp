#include "gui/modules/anpr/QPicViewWnd.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace GXM {

QPicViewWnd::QPicViewWnd(const QCarPassPtr& car, const QString& strBayName, QWidget* pParent)
    : QDialog(pParent), m_car(car)
{
    setObjectName(QStringLiteral("QPicViewWnd"));
    setWindowTitle(strBayName);
    resize(795, 647);
    auto* pLayout = new QVBoxLayout(this);
    auto* pGrid = new QGridLayout;
    const int n = car ? car->pictures.size() : 0;
    const int nSide = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    for (int i = 0; i < n; ++i) {
        auto* pPic = new QLabel(this);
        pPic->setObjectName(QStringLiteral("picture%1").arg(i));
        pPic->setPixmap(QPixmap::fromImage(car->pictures[i].scaled(
            760 / nSide, 520 / nSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        pPic->setAlignment(Qt::AlignCenter);
        pGrid->addWidget(pPic, i / nSide, i % nSide);
    }
    pLayout->addLayout(pGrid, 1);
    auto* pInfo = new QLabel(this);
    pInfo->setObjectName(QStringLiteral("carInfo"));
    pInfo->setTextFormat(Qt::PlainText);
    if (car)
        pInfo->setText(tr("Plate: %1    Speed: %2    Time: %3")
                           .arg(car->strPlate)
                           .arg(car->nSpeed)
                           .arg(QDateTime::fromSecsSinceEpoch(car->nCaptureTime)
                                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    pLayout->addWidget(pInfo);
}

}  // namespace GXM
