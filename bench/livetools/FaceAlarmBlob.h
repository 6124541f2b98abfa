#pragma once

// A face alarm as a device sends it: the face event record and the picture
// blob with the face snapshot and five candidates, six 320 x 240 JPEG
// pictures with some detail, so each is of a real size.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstring>
#include <vector>

namespace livetools_bench {

const int kCandidates = 5;

// A picture with some detail, so the JPEG is of a real size.
inline QByteArray Jpeg(int nSeed)
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < 240; y += 8)
        for (int x = 0; x < 320; x += 8)
            painter.fillRect(x, y, 8, 8,
                             QColor((x * 7 + nSeed * 40) % 256, (y * 5 + nSeed * 20) % 256, (x + y) % 256));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

inline void PutInt(QByteArray& bytes, int nAt, int32_t nValue)
{
    memcpy(bytes.data() + nAt, &nValue, 4);
}

// The device's face event record and its picture blob.
struct FaceAlarm {
    QByteArray event = QByteArray(105480, '\0');
    QByteArray blob = QByteArray("IVSPIC") + QByteArray(122, '\0');
    std::vector<QByteArray> pictures;
    FaceAlarm()
    {
        for (int i = 0; i <= kCandidates; ++i)
            pictures.push_back(Jpeg(i));
        int nOffset = 0;
        PutInt(event, 600, nOffset);
        PutInt(event, 604, pictures[0].size());
        blob += pictures[0];
        nOffset += pictures[0].size();
        PutInt(event, 852, kCandidates);
        for (int i = 0; i < kCandidates; ++i) {
            const int nAt = 856 + i * 2072;
            memcpy(event.data() + nAt, "Candidate", 9);
            PutInt(event, nAt + 56, nOffset);
            PutInt(event, nAt + 60, pictures[size_t(i) + 1].size());
            event[nAt + 1656] = char(80 + i);
            blob += pictures[size_t(i) + 1];
            nOffset += pictures[size_t(i) + 1].size();
        }
    }
};

}  // namespace livetools_bench
