#pragma once

// The sample axis of the people-counting charts: each row's sample reads as
// the period it counts (its day, or its hour), other whole positions as numbers.
// The row number alone would send the operator to the table to learn which
// day or hour a bar or point counts.
#include <QMap>
#include <QString>

#include <qwt_scale_draw.h>
#include <qwt_text.h>

namespace GXM {

class QSampleLabelDraw : public QwtScaleDraw {
public:
    // bSlant: many samples on the bottom axis, whose labels lean so as not to run into each other.
    explicit QSampleLabelDraw(const QMap<qint64, QString>& labels, bool bSlant = false) : m_labels(labels)
    {
        if (bSlant) {
            setLabelRotation(-40.0);
            setLabelAlignment(Qt::AlignLeft | Qt::AlignBottom);
        }
    }
    // The labels lean when more than this many samples share the axis.
    static constexpr int kUprightLabels = 10;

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
