/*
 * Takes an alarm picture file apart and paints the rule stored with it. LoadPicture splits the
 * file by its trailing length, lets a reader hand rule records to OnParseRecord, and copies the
 * last one into the zero-filled m_rule. DrawRules gets the field offsets for the alarm type from
 * LayoutOf, reads fields through Int32At, Byte and Points, and turns grid units into pixels with
 * Map. Map relies on the rectangle DrawRules stores first, and a direction mark leaves a reference
 * point that the next rule name uses, so marks come before names.
 */
#include "gui/common/QCommonCtrl/QIvsPicRuleDrawer.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/IDrawDescription.h"
#include "jpeginfo/JpegInfo.h"
#include "wbl/charset/DCharsetConv.h"
#include "wbl/file/DWholeFile.h"
#include "zrconfigsdk/ZrConfigSdk.h"

namespace GXM {

namespace {
QIvsPicRuleDrawer::RuleInfoReader& Reader()
{
    static QIvsPicRuleDrawer::RuleInfoReader s_reader;
    return s_reader;
}

// Turns the parser's plain callback back into the std::function whose address travels in pUser, so
// that object must still be alive when the parser calls.
int OnRuleRecord(int nEventCode, const char* pData, int nLength, int, int, void* pUser)
{
    (*static_cast<const QIvsPicRuleDrawer::RecordCallback*>(pUser))(nEventCode, pData, nLength);
    return 0;
}

void ReadRuleRecords(const QByteArray& picture, qint64 nFileSize,
                     const QIvsPicRuleDrawer::RecordCallback& callback)
{
    QByteArray info(QIvsPicRuleDrawer::kParsedSize, '\0');
    int nSize = int(qMin<qint64>(nFileSize, INT_MAX));
    const int nInfo = jpeginfo_read(picture.constData(), picture.size(), info.data(), info.size(), &nSize);
    // Zero or less means there is nothing to parse. The qMin keeps the parser inside the
    // 61440-byte buffer even if a larger length is reported.
    if (nInfo > 0)
        ZRCONFIG_ParseRuleData(info.constData(), qMin(nInfo, info.size()), &OnRuleRecord,
                               const_cast<QIvsPicRuleDrawer::RecordCallback*>(&callback));
}

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const int kNameOffset = 4;
const int kMarkMinLength = 50;

enum TrackKind { TrackNone, TrackOne, TrackPerObject };

// Where a type's fields lie in the rule record; -1 for what it lacks.
struct RuleLayout {
    int nType;
    int nObjectCount;  // offset of the count; -2: one object
    int nBox;
    int nStride;
    int nGeomCount;
    int nGeomPoints;
    bool bClosed;
    TrackKind track;
    int nTrackCount;
    int nTrackPoints;
    int nDirection;
};

const RuleLayout kOneObjectRegion = {0, -2, 324, 0, 912, 916, true, TrackNone, -1, -1, -1};

// Returns false and leaves pOut untouched for a type it doesn't know. nAction matters for 303
// alone: 2 selects a record with several objects, each with its own track, while other values give
// one object, one track and a direction byte.
bool LayoutOf(int nType, int nAction, RuleLayout* pOut)
{
    RuleLayout l = kOneObjectRegion;
    l.nType = nType;
    switch (nType) {
        case 302:
            l = {nType, -2, 324, 0, 988, 908, false, TrackOne, 1072, 992, 1077};
            break;
        case 303:
            if (nAction == 2)
                l = {nType, 1888, 2032, 680, 988, 908, true, TrackPerObject, 12776, 12780, -1};
            else
                l = {nType, -2, 324, 0, 988, 908, true, TrackOne, 1072, 992, 1077};
            break;
        case 305:
        case 306:
        case 308:
        case 309:
            break;
        case 307:
            l = {nType, 232, 376, 680, 12464, 12468, true, TrackNone, -1, -1, -1};
            break;
        case 311:
        case 314:
            l = {nType, 184, 328, 680, 11116, 11120, true, TrackNone, -1, -1, -1};
            break;
        // Neither objects nor geometry: DrawRules paints nothing for this type but still passes
        // its description on.
        case 319:
            l = {nType, -1, -1, 0, -1, -1, false, TrackNone, -1, -1, -1};
            break;
        case 575:
            l = {nType, -2, 324, 0, 1032, 1036, true, TrackOne, 864, 868, -1};
            break;
        case 577:
        case 578:
        case 586:
            l = {nType, -2, 324, 0, 864, 868, true, TrackNone, -1, -1, -1};
            break;
        case 587:
            l = {nType, -2, 324, 0, 864, 868, false, TrackOne, 1032, 1036, 1161};
            break;
        default:
            return false;
    }
    *pOut = l;
    return true;
}

// Whole pixels, rounded down, so a segment of 50.9 counts as 50 and gets no mark from
// DrawDirectionMarks.
int SegmentLength(const QPoint& a, const QPoint& b)
{
    const double dx = double(b.x() - a.x());
    const double dy = double(b.y() - a.y());
    return int(std::sqrt(dx * dx + dy * dy));
}
}  // namespace

void QIvsPicRuleDrawer::SetRuleInfoReader(RuleInfoReader reader)
{
    Reader() = std::move(reader);
}

QIvsPicRuleDrawer::QIvsPicRuleDrawer(QObject* pParent) : QObject(pParent) {}

void QIvsPicRuleDrawer::Clear()
{
    m_picture.clear();
    m_parsed.clear();
    m_rule.clear();
    m_nKeptLength = 0;
    m_nAlarmType = 0;
}

// Returns 0 even when no usable picture was found, so callers must ask HasPicture and
// HasRuleRecord. A null path, a file that can't be opened or one of 8 bytes or less leaves the
// earlier picture in place, because Clear comes after those checks.
int QIvsPicRuleDrawer::LoadPicture(const char* pszPath)
{
    if (!pszPath)
        return -1;
    QFile file(QString::fromLocal8Bit(pszPath));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 nSize = file.size();
    if (nSize <= 8)
        return -1;
    Clear();
    if (!file.seek(nSize - 8))
        return -1;
    const QByteArray trailer = file.read(8);
    // QByteArray ends its data with a zero byte, so strtoll stops within the trailer. A length
    // that can't fit the file becomes 0, which leaves the picture empty and skips the rule
    // reading.
    qint64 nLength = std::strtoll(trailer.constData(), nullptr, 10);
    if (nLength < 0 || nLength > nSize - 8)
        nLength = 0;
    file.seek(0);
    m_picture = file.read(nLength);
    if (m_picture.size() != nLength)
        m_picture.clear();
    // The part of the parsed record kept is as long as the information block.
    m_nKeptLength = int(qMin<qint64>(nSize - nLength - 8, kRuleSize));
    if (!m_picture.isEmpty()) {
        const RecordCallback keep = [this](int nEventCode, const char* pData, int nBytes) {
            OnParseRecord(nEventCode, pData, nBytes);
        };
        // Either reader has to be done with keep when it returns: the lambda is a local, and
        // m_parsed is examined right after.
        if (Reader())
            Reader()(m_picture, nSize, keep);
        else
            ReadRuleRecords(m_picture, nSize, keep);
    }
    // The buffer has its full size with zeros after the copied part, so fields beyond it read as 0
    // and lists there are empty. For a 200000-byte file with a 190000-byte JPEG, the block is 9992
    // bytes, and that much of the parsed record is kept.
    if (!m_parsed.isEmpty() && m_nKeptLength > 0) {
        m_rule = QByteArray(kRuleSize, '\0');
        std::memcpy(m_rule.data(), m_parsed.constData(), size_t(qMin(m_nKeptLength, int(kParsedSize))));
    }
    return 0;
}

// Each record with bytes replaces the one before it, and one without bytes changes nothing. The
// alarm type is the event code plus 300, so event code 2 becomes type 302.
void QIvsPicRuleDrawer::OnParseRecord(int nEventCode, const char* pData, int nLength)
{
    if (!pData || nLength <= 0)
        return;
    m_parsed = QByteArray(kParsedSize, '\0');
    std::memcpy(m_parsed.data(), pData, size_t(qMin(nLength, int(kParsedSize))));
    m_nAlarmType = nEventCode + 300;
}

bool QIvsPicRuleDrawer::SavePicture(const QString& strPath) const
{
    if (m_picture.isEmpty() || strPath.isEmpty())
        return false;
    return wbl::DWholeFile::Write(QFile::encodeName(strPath).toStdString(), m_picture.constData(),
                                  size_t(m_picture.size()), 0644) == 0;
}

// Little-endian whatever the host's byte order. An offset outside the record gives 0, which a list
// count turns into an empty list.
int32_t QIvsPicRuleDrawer::Int32At(int nOffset) const
{
    if (nOffset < 0 || nOffset + 4 > m_rule.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(m_rule.constData() + nOffset);
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

int QIvsPicRuleDrawer::Byte(int nOffset) const
{
    return nOffset >= 0 && nOffset < m_rule.size() ? int(static_cast<unsigned char>(m_rule[nOffset])) : 0;
}

// Scales grid units to the inclusive pixel rectangle, hence the + 1 for its width. With pixels 0
// to 1919, grid 4096 lands on 960 and 8191 on 1919. The product is 64-bit because box coordinates
// can be any 32-bit value.
QPoint QIvsPicRuleDrawer::Map(int gx, int gy) const
{
    const qint64 x = m_nLeft + qint64(gx) * (m_nRight - m_nLeft + 1) / kGrid;
    const qint64 y = m_nTop + qint64(gy) * (m_nBottom - m_nTop + 1) / kGrid;
    return QPoint(int(x), int(y));
}

// A list is a 32-bit count and, at its own offset, pairs of signed 16-bit numbers. The count comes
// from the file, so it is bounded to 0..nLimit, and reading stops at the record's end.
QPolygon QIvsPicRuleDrawer::Points(int nCountOffset, int nPointsOffset, int nLimit) const
{
    QPolygon points;
    const int nCount = qBound(0, Int32At(nCountOffset), nLimit);
    for (int i = 0; i < nCount; ++i) {
        const int nAt = nPointsOffset + 4 * i;
        if (nAt + 4 > m_rule.size())
            break;
        const auto* p = reinterpret_cast<const unsigned char*>(m_rule.constData() + nAt);
        const int16_t gx = int16_t(uint16_t(p[0] | p[1] << 8));
        const int16_t gy = int16_t(uint16_t(p[2] | p[3] << 8));
        points << Map(gx, gy);
    }
    return points;
}

QRect QIvsPicRuleDrawer::BoxAt(int nOffset) const
{
    const QPoint topLeft = Map(Int32At(nOffset), Int32At(nOffset + 4));
    const QPoint bottomRight = Map(Int32At(nOffset + 8), Int32At(nOffset + 12));
    return QRect(topLeft, bottomRight);
}

// The name may fill the record without a terminating zero, so strnlen limits it. If the conversion
// from the local charset fails, the bytes are taken as Latin-1 so that something still shows.
QString QIvsPicRuleDrawer::RuleName() const
{
    if (m_rule.size() <= kNameOffset)
        return QString();
    const char* pName = m_rule.constData() + kNameOffset;
    const std::string local(pName, strnlen(pName, size_t(m_rule.size() - kNameOffset)));
    std::string utf8;
    if (wbl::DCharsetConv::LocalToUtf8(local, utf8) == 0)
        return QString::fromStdString(utf8);
    return QString::fromLatin1(local.c_str());
}

void QIvsPicRuleDrawer::DrawPolyline(QPainter* pPainter, const QPolygon& points, bool bClosed) const
{
    if (points.size() < 2)
        return;
    QVector<QLine> lines;
    for (int i = 0; i + 1 < points.size(); ++i)
        lines << QLine(points[i], points[i + 1]);
    if (bClosed)
        lines << QLine(points.last(), points.first());
    pPainter->drawLines(lines);
}

void QIvsPicRuleDrawer::DrawBox(QPainter* pPainter, const QRect& box) const
{
    const QPoint tl = box.topLeft();
    const QPoint tr(box.right(), box.top());
    const QPoint br = box.bottomRight();
    const QPoint bl(box.left(), box.bottom());
    const QVector<QLine> lines = {QLine(tl, tr), QLine(tr, br), QLine(br, bl), QLine(bl, tl)};
    pPainter->drawLines(lines);
}

// Draws a 40-pixel line across the middle of a segment, with an arrowhead at one end or both.
// Without a region, 0 points to the plus side and 1 to the minus side; with one, 0 points into it
// and 1 out of it. 2 draws both heads, and other values draw nothing.
void QIvsPicRuleDrawer::DrawDirectionMark(QPainter* pPainter, const QPoint& p1, const QPoint& p2,
                                          int nDirection, const QPolygon* pRegion)
{
    if (nDirection < 0 || nDirection > 2)
        return;
    double a = 0;
    if (p1.x() == p2.x())
        a = p2.y() >= p1.y() ? M_PI / 2 : -M_PI / 2;
    else
        a = std::atan2(double(p2.y() - p1.y()), double(p2.x() - p1.x()));
    const QPointF m((p1.x() + p2.x()) * 0.5, (p1.y() + p2.y()) * 0.5);
    m_reference = m;
    m_bReferenceFromMark = true;
    const float c = float(std::cos(a));
    const float s = float(std::sin(a));
    // Local x runs along the segment and local y across it. For a segment from (0,0) to (100,0)
    // the angle is 0, and the local point (0,10) lands on (50,10), below the line on screen.
    const QTransform frame(c, s, -s, c, m.x(), m.y());
    pPainter->save();
    // Replaces the painter's transform instead of combining with it, as frame already maps to the
    // final pixels; restore brings the old one back.
    pPainter->setWorldTransform(frame, false);
    pPainter->drawLine(QPoint(0, 20), QPoint(0, -20));
    // 10 * tan(30 degrees) is 5.77, cut to 5: half the width of the arrowhead.
    const int nBarb = int(10 * std::tan(0.5235987666666667));
    auto towardPlus = [&] {
        pPainter->drawLine(QPoint(0, 20), QPoint(nBarb, 10));
        pPainter->drawLine(QPoint(0, 20), QPoint(-nBarb, 10));
    };
    auto towardMinus = [&] {
        pPainter->drawLine(QPoint(0, -20), QPoint(nBarb, -10));
        pPainter->drawLine(QPoint(0, -20), QPoint(-nBarb, -10));
    };
    if (!pRegion) {
        if (nDirection == 0 || nDirection == 2)
            towardPlus();
        if (nDirection == 1 || nDirection == 2)
            towardMinus();
    } else {
        QPainterPath region;
        region.addPolygon(QPolygonF(*pRegion));
        region.closeSubpath();
        region.setFillRule(Qt::WindingFill);
        // Tests a point 10 pixels to each side of the segment, because which side is the inner one
        // depends on the order of the corners. If both points are inside or both outside, as can
        // happen with a thin region, the minus side is taken.
        const bool bMinusIn = region.contains(frame.map(QPointF(0, -10)));
        const bool bPlusIn = region.contains(frame.map(QPointF(0, 10)));
        bool bMinus = true;
        if (nDirection == 1)
            bMinus = !bMinusIn || bPlusIn;  // toward the outside
        else
            bMinus = bMinusIn || !bPlusIn;  // toward the inside
        if (bMinus)
            towardMinus();
        else
            towardPlus();
        if (nDirection == 2) {
            if (bMinus)
                towardPlus();
            else
                towardMinus();
        }
    }
    pPainter->restore();
}

// A closed outline has as many segments as points, and the modulo leads the last one back to the
// first point. The last segment marked sets the reference for the rule name.
void QIvsPicRuleDrawer::DrawDirectionMarks(QPainter* pPainter, const QPolygon& points, bool bClosed,
                                           int nDirection, const QPolygon* pRegion)
{
    const int nSegments = bClosed ? points.size() : points.size() - 1;
    if (points.size() < 2)
        return;
    for (int i = 0; i < nSegments; ++i) {
        const QPoint& a = points[i];
        const QPoint& b = points[(i + 1) % points.size()];
        if (SegmentLength(a, b) > kMarkMinLength)
            DrawDirectionMark(pPainter, a, b, nDirection, pRegion);
    }
}

// The arrowhead at the last point is turned along the straight line from the first point to the
// last, not along the final segment. The highest byte read lies below 952 + 4 * 20, well within
// the fixed size of m_rule.
void QIvsPicRuleDrawer::DrawRetrogradeArrow(QPainter* pPainter, int nCountOffset, int nPointsOffset) const
{
    // The direction polyline in grid units: the arrowhead is sized on the grid.
    const int nCount = qBound(0, Int32At(nCountOffset), int(kMaxPoints));
    if (nCount < 2)
        return;
    QVector<QPoint> grid;
    for (int i = 0; i < nCount; ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(m_rule.constData() + nPointsOffset + 4 * i);
        grid << QPoint(int16_t(uint16_t(p[0] | p[1] << 8)), int16_t(uint16_t(p[2] | p[3] << 8)));
    }
    QPolygon pixels;
    for (const QPoint& g : grid)
        pixels << Map(g.x(), g.y());
    DrawPolyline(pPainter, pixels, false);
    const QPoint t = grid.last();
    const QPoint f = grid.first();
    const double dx = f.x() - t.x();
    const double dy = f.y() - t.y();
    const int d = int(std::sqrt(dx * dx + dy * dy));
    if (d == 0)
        return;
    // b lies 128 grid units back from the tip. For a line from (0,0) to (1000,0) it is (872,0),
    // and the barbs run from (872,-73) and (872,73) to the tip.
    const QPoint b(t.x() + 128 * (f.x() - t.x()) / d, t.y() + 128 * (f.y() - t.y()) / d);
    const double phi = std::atan2(dy, dx) + M_PI / 2;
    const double h = std::tan(0.5235987666666666) * 128;
    const int cx = int(std::cos(phi) * h);
    const int cy = int(std::sin(phi) * h);
    const QPoint tip = Map(t.x(), t.y());
    pPainter->drawLine(Map(b.x() + cx, b.y() + cy), tip);
    pPainter->drawLine(tip, Map(b.x() - cx, b.y() - cy));
}

// A mark's reference point serves one name and is then dropped. For type 587 the first line's name
// can thus sit at a mark, while the second uses the middle of its own first segment.
void QIvsPicRuleDrawer::DrawRuleName(QPainter* pPainter, const QPolygon& points, const QString& strName)
{
    if (points.size() < 2 || strName.isEmpty())
        return;
    QPointF reference;
    if (m_bReferenceFromMark) {
        reference = m_reference;
        m_bReferenceFromMark = false;
    } else {
        reference = QPointF((points[0].x() + points[1].x()) * 0.5, (points[0].y() + points[1].y()) * 0.5);
    }
    const QPoint a = points[1];  // angle measured from the second point to the first, y up
    const QPoint b = points[0];
    // A vertical segment gives 90 or -90 and counts as steep; a level one gives 0 or 180 and takes
    // the name in one piece.
    const int t = int(std::atan2(double(a.y() - b.y()), double(b.x() - a.x())) * 180.0 / M_PI);
    const bool bSteep = (t > 60 && t < 120) || (t >= -120 && t < -60);
    pPainter->save();
    pPainter->setPen(kBlue);
    if (!bSteep) {
        // From the segment's left end, just above the reference point.
        QPointF start(qMin(points[0].x(), points[1].x()), reference.y() - 4);
        // Keeps the text off the bottom edge: with m_nBottom at 1079 and the reference at 1060,
        // start is 1056, the gap is 23 and the text moves to 1036.
        if (m_nBottom - start.y() < 40)
            start.ry() -= 20;
        pPainter->drawText(start, strName);
    } else {
        // One character at a time from the upper end down along the segment.
        const QPoint upper = points[0].y() <= points[1].y() ? points[0] : points[1];
        const QPoint lower = upper == points[0] ? points[1] : points[0];
        const double len =
            std::max(1.0, std::hypot(double(lower.x() - upper.x()), double(lower.y() - upper.y())));
        const double ux = (lower.x() - upper.x()) / len;
        const double uy = (lower.y() - upper.y()) / len;
        QPointF start(reference.x() + 6, upper.y() + 0.5 * (reference.y() - upper.y()));
        if (m_nRight - start.x() < 40)
            start.rx() -= 20 + 6 * 2;
        for (int i = 0; i < strName.size(); ++i)
            pPainter->drawText(QPoint(int(start.x() + ux * 20 * i), int(start.y() + uy * 20 * i)),
                               strName.mid(i, 1));
    }
    pPainter->restore();
}

void QIvsPicRuleDrawer::SetDetectText(bool bShow, const QString& strLabel, IDrawDescription* pReceiver)
{
    if (!bShow)
        return;
    m_strDetect = QString("%1:%2").arg(tr("Detect Event"), strLabel);
    if (pReceiver)
        pReceiver->SetDescription(m_strDetect);
}

// Leaves without painting or describing anything when there is no rule or the type is unknown. The
// rectangle must be stored before Points or BoxAt runs, as Map reads it.
void QIvsPicRuleDrawer::DrawRules(QPainter* pPainter, int nLeft, int nTop, int nRight, int nBottom,
                                  IDrawDescription* pReceiver)
{
    if (!pPainter || m_rule.isEmpty())
        return;
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nRight = nRight;
    m_nBottom = nBottom;
    const QString strTypeName = QCommon::CovertAlarmNameByType(m_nAlarmType);
    const int nAction = Byte(1078);
    RuleLayout layout;
    if (!LayoutOf(m_nAlarmType, nAction, &layout))
        return;
    pPainter->save();
    QPolygon geometry;
    QPolygon second;
    if (layout.nGeomCount >= 0)
        geometry = Points(layout.nGeomCount, layout.nGeomPoints);
    if (m_nAlarmType == 587)
        second = Points(948, 952);
    const int nDirection = layout.nDirection >= 0 ? Byte(layout.nDirection) : -1;

    // The rule's line or region, and its direction marks.
    pPainter->setPen(kBlue);
    if (m_nAlarmType == 587) {
        if (!geometry.isEmpty() && !second.isEmpty()) {
            DrawPolyline(pPainter, geometry, false);
            DrawPolyline(pPainter, second, false);
            DrawDirectionMarks(pPainter, geometry, false, nDirection, nullptr);
        }
    } else {
        DrawPolyline(pPainter, geometry, layout.bClosed);
        if (m_nAlarmType == 302)
            DrawDirectionMarks(pPainter, geometry, false, nDirection, nullptr);
        else if (m_nAlarmType == 303 && nAction != 2 && geometry.size() >= 2)
            DrawDirectionMarks(pPainter, geometry, true, nDirection, &geometry);
        else if (m_nAlarmType == 575)
            DrawRetrogradeArrow(pPainter, 948, 952);
    }

    // Objects and their tracks.
    pPainter->setPen(kRed);
    int nObjects = 0;
    // -2 means one object without a stored count; -1 leaves the number at 0.
    if (layout.nObjectCount == -2)
        nObjects = 1;
    else if (layout.nObjectCount >= 0)
        nObjects = qBound(0, Int32At(layout.nObjectCount), int(kMaxObjects));
    // Each object's track takes 84 bytes, a 4-byte count and 20 points of 4 bytes, so the second
    // object's count is at 12860 and its points at 12864.
    if (layout.track == TrackOne)
        DrawPolyline(pPainter, Points(layout.nTrackCount, layout.nTrackPoints), false);
    else if (layout.track == TrackPerObject)
        for (int i = 0; i < nObjects; ++i)
            DrawPolyline(pPainter, Points(layout.nTrackCount + 84 * i, layout.nTrackPoints + 84 * i), false);
    for (int i = 0; i < nObjects; ++i)
        DrawBox(pPainter, BoxAt(layout.nBox + layout.nStride * i));

    // The rule's name beside its geometry.
    const QString strName = RuleName();
    // Has to follow the direction marks, which set the reference point for this name.
    DrawRuleName(pPainter, geometry, strName);
    if (m_nAlarmType == 587)
        DrawRuleName(pPainter, second, strName);
    pPainter->restore();

    QString strLabel = QString("%1-%2").arg(strTypeName, strName);
    if (m_nAlarmType == 303) {
        if (nAction == 2)
            strLabel += ":" + tr("In Region");
        else if (Byte(1077) == 0)
            strLabel += ":" + tr("Enter Region");
        else if (Byte(1077) == 1)
            strLabel += ":" + tr("Leave Region");
    }
    SetDetectText(true, strLabel, pReceiver);
}

}  // namespace GXM
