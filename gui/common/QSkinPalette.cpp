/*
 * Keeps the program's colours in one table and hands them out in the forms the windows need:
 * single colours, filled style sheets, a Qt palette and tinted icons. Everything goes back to
 * kPalette, so a colour changed there changes in all of these. Nothing here holds state of its own
 * except the rendered icons, which lie in Qt's shared pixmap cache.
 */
#include "gui/common/QSkinPalette.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace GXM {

namespace {
// One row for each Role, in the order of the enum, because the role's number is the index into the
// table.
struct PaletteRow {
    const char* pszName;
    const char* pszColor;
};

// Longer names first where one is the start of another ("text-disabled" before "text").
const PaletteRow kPalette[QSkinPalette::RoleCount] = {
    {"window", "#1e1f22"}, {"panel", "#2b2d31"},          {"border", "#3a3d42"},
    {"hover", "#34373c"},  {"accent", "#3d8bfd"},         {"text-on-accent", "#ffffff"},
    {"text", "#e6e6e6"},   {"text-secondary", "#a0a4aa"}, {"text-disabled", "#6b6f76"},
    {"alarm", "#e5484d"},  {"warning", "#f5a524"},        {"success", "#30a46c"},
    {"video", "#000000"},
};
}  // namespace

QColor QSkinPalette::Color(Role role)
{
    // RoleCount is a count and no colour, so it is refused like any number outside the table, with
    // an invalid QColor.
    if (role < 0 || role >= RoleCount)
        return QColor();
    return QColor(QLatin1String(kPalette[role].pszColor));
}

const char* QSkinPalette::RoleName(Role role)
{
    if (role < 0 || role >= RoleCount)
        return "";
    return kPalette[role].pszName;
}

QString QSkinPalette::Fill(const QString& strSheet)
{
    // The longest names must go first: with "text" before it, "@text-on-accent" would become
    // "#e6e6e6-on-accent". Indices are sorted instead of the table, whose order the roles rely on.
    // A name that is not in the table stays in the sheet as written.
    std::vector<int> order(RoleCount);
    for (int i = 0; i < RoleCount; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [](int a, int b) { return qstrlen(kPalette[a].pszName) > qstrlen(kPalette[b].pszName); });
    QString strResult = strSheet;
    for (int i : order) {
        strResult.replace(QLatin1Char('@') + QLatin1String(kPalette[i].pszName),
                          QLatin1String(kPalette[i].pszColor));
    }
    return strResult;
}

QPalette QSkinPalette::Palette()
{
    QPalette palette;
    const struct {
        QPalette::ColorRole role;
        Role colour;
    } roles[] = {
        {QPalette::Window, Window},
        {QPalette::WindowText, Text},
        {QPalette::Base, Panel},
        {QPalette::AlternateBase, Window},
        {QPalette::Text, Text},
        {QPalette::Button, Panel},
        {QPalette::ButtonText, Text},
        {QPalette::BrightText, OnAccent},
        {QPalette::Highlight, Accent},
        {QPalette::HighlightedText, OnAccent},
        {QPalette::ToolTipBase, Panel},
        {QPalette::ToolTipText, Text},
        {QPalette::PlaceholderText, SecondaryText},
        {QPalette::Link, Accent},
        {QPalette::LinkVisited, Accent},
        {QPalette::Light, Hover},
        {QPalette::Midlight, Hover},
        {QPalette::Mid, Border},
        {QPalette::Dark, Border},
        {QPalette::Shadow, VideoBackground},
    };
    // setColor without a group sets the active, inactive and disabled colours alike, so the
    // disabled texts have to be set after this loop.
    for (const auto& row : roles)
        palette.setColor(row.role, Color(row.colour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Color(DisabledText));
    return palette;
}

QColor QSkinPalette::TintColor(Tint tint)
{
    switch (tint) {
        case TintHover:
            return Color(Text);
        case TintActive:
            return Color(Accent);
        case TintDisabled:
            return Color(DisabledText);
        // Shares its branch with default, so a value outside the enum is drawn as normal.
        case TintNormal:
        default:
            return Color(SecondaryText);
    }
}

QPixmap QSkinPalette::TintedSvg(const QString& strPath, const QSize& size, const QColor& color)
{
    // Drawn once per file, size and colour: a wall of windows asks for the
    // same few button pictures thousands of times.
    const QString strKey = QStringLiteral("tintedsvg:%1x%2:%3:")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(color.rgba(), 8, 16, QLatin1Char('0')) +
                           strPath;
    // For a 16x16 icon in the accent colour the key is "tintedsvg:16x16:ff3d8bfd:" and the path.
    // The path is appended, not passed to arg, so a percent sign in it does no harm.
    QPixmap cached;
    if (QPixmapCache::find(strKey, &cached))
        return cached;
    QSvgRenderer renderer(strPath);
    // Failures are not cached, so a file that turns up later is drawn at the next call.
    if (!renderer.isValid() || size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter painter(&image);
        renderer.render(&painter);
        // SourceIn keeps the alpha already drawn and replaces only the colour, so smooth edges
        // stay smooth and empty pixels stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    const QPixmap picture = QPixmap::fromImage(image);
    QPixmapCache::insert(strKey, picture);
    return picture;
}

}  // namespace GXM
