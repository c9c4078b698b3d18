// The reference for the editor's start-up: a bare Qt Widgets program with
// what a document window shows at a glance (a main window with a document
// area, one child window with a 29-entry tree and four line edits). It
// quits after its first frame and prints the time and memory then.
//
//   barewindow [WIDTHxHEIGHT]   the window's size (default 800x600); the
//                               benchmark passes the editor's, so that both
//                               paint and hold a frame of the same size

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "firstframe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qvbench::FirstFrameWatch watch;
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    auto* tree = new QTreeWidget(content);
    tree->setHeaderHidden(true);
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < 29; ++i) {
        const QString text = QStringLiteral("Entry %1").arg(i + 1);
        auto* item = group && i % 8 != 0 ? new QTreeWidgetItem(group, {text}) : new QTreeWidgetItem(tree, {text});
        if (i % 8 == 0)
            group = item;
        item->setExpanded(true);
    }
    row->addWidget(tree);
    auto* edits = new QVBoxLayout;
    for (int i = 0; i < 4; ++i)
        edits->addWidget(new QLineEdit(QStringLiteral("Field %1").arg(i + 1), content));
    edits->addStretch(1);
    row->addLayout(edits, 1);
    QMdiSubWindow* child = area->addSubWindow(content);
    child->showMaximized();
    int width = 800, height = 600;
    if (argc > 1)
        std::sscanf(argv[1], "%dx%d", &width, &height);
    window.resize(width, height);
    window.show();
    return app.exec();
}
