// The floor of the start-up benchmark: a Qt program that shows one empty
// window and says so.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(529, 362);
    window.show();
    QTimer::singleShot(0, [] {
        fprintf(stderr, "window shown\n");
        fflush(stderr);
    });
    return app.exec();
}
