// The baselines for start-up and memory: the least a Qt Widgets program does
// to show a window. By default Qt's own first program, a top-level push button
// "Hello world!", which like any window with text loads the font database and
// a font; with "empty", one empty widget, which never loads a font. Either
// takes the size of the window it stands beside, so both paint as many pixels:
//   hourvane_baseline_window WIDTH HEIGHT [empty]

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    const bool empty = argc >= 4 && std::strcmp(argv[3], "empty") == 0;
    const std::unique_ptr<QWidget> window =
        empty ? std::make_unique<QWidget>()
              : std::make_unique<QPushButton>(QStringLiteral("Hello world!"));
    window->setWindowTitle(QStringLiteral("Baseline window"));
    if (argc >= 3) {
        window->setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    }
    window->show();
    return QApplication::exec();
}
