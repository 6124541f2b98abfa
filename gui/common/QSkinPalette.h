#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace GXM {

// The program's colours, one table. Style sheets name them as "@role"
// (e.g. "@accent"); Fill puts the colours in as a sheet is loaded.
class QSkinPalette {
public:
    enum Role {
        Window,
        Panel,
        Border,
        Hover,
        Accent,
        // Text on the accent (selected rows, the highlighted menu entry): the plain text is too pale there.
        OnAccent,
        Text,
        SecondaryText,
        DisabledText,
        Alarm,
        Warning,
        Success,
        VideoBackground,
        RoleCount
    };

    static QColor Color(Role role);
    static const char* RoleName(Role role);
    static QString Fill(const QString& strSheet);
    // The program's palette in Qt's roles, for what a sheet does not paint (a scroll area's page,
    // a plain text box, a chart's canvas): dark, with the palette's texts.
    static QPalette Palette();

    // The type size, in points, of labels that must fit a small box (a scale's hour numbers).
    static int SmallPointSize() { return 8; }

    // The four tints of a line icon: normal, hover, active, disabled.
    enum Tint { TintNormal, TintHover, TintActive, TintDisabled };
    static QColor TintColor(Tint tint);
    // Renders a monochrome SVG at the size, every drawn pixel in the colour.
    // A null picture when the file cannot be read.
    static QPixmap TintedSvg(const QString& strPath, const QSize& size, const QColor& color);
};

}  // namespace GXM
