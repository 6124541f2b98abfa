#pragma once

// The sample axis of the people-counting charts: each row's sample reads as
// the period it counts (its day, or its hour), other whole positions as numbers.
#include <QMap>
#include <QString>

#include <qwt_scale_draw.h>
#include <qwt_text.h>

namespace GXM {

class QSampleLabelDraw : public QwtScaleDraw {
public:
    explicit QSampleLabelDraw(const QMap<qint64, QString>& labels) : m_labels(labels) {}

    QwtText label(double value) const override
    {
        const qint64 n = static_cast<qint64>(value);
        if (static_cast<double>(n) != value)
            return QwtText();
        const auto it = m_labels.constFind(n);
        return QwtText(it != m_labels.constEnd() ? it.value() : QString::number(n));
    }

private:
    QMap<qint64, QString> m_labels;
};

}  // namespace GXM
