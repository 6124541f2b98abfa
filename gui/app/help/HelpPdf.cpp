// Turns a help page written in HTML into the PDF the tool bar's help button
// opens: helppdf <page.html> <out.pdf>. Run at build time, offscreen.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helppdf <page.html> <out.pdf>\n");
        return 2;
    }
    QFile page(QString::fromLocal8Bit(argv[1]));
    if (!page.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helppdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString strHtml = QString::fromUtf8(page.readAll());

    // Written beside the target and renamed over it, so a failed run leaves
    // no half-made PDF for the build to take as done.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "helppdf: cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter writer(&out);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("KVAClient"));
        writer.setCreator(QStringLiteral("KVAClient"));

        QTextDocument doc;
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPointSizeF(10.5);
        doc.setDefaultFont(font);
        doc.setHtml(strHtml);
        doc.print(&writer);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "helppdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
