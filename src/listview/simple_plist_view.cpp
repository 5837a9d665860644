/*
 * A modal dialog listing lines of text. setList shows the lines and returns only when the dialog
 * closes. Each show fixes the dialog's size and centres it over the parent's frame or, without a
 * parent, over the primary screen's free area.
 */
#include "listview/simple_plist_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStringListModel>

#include "ui_simple_plist_view.h"

SimplePListView::SimplePListView(QWidget* parent) : QDialog(parent), ui(new Ui::SimplePListView)
{
    ui->setupUi(this);
}

SimplePListView::~SimplePListView()
{
    delete ui;
}

void SimplePListView::setList(const QString& title, const QStringList& lines)
{
    // A model on the stack is enough because exec blocks until the dialog closes; the view is
    // detached from it before it goes.
    QStringListModel model(lines, this);
    setWindowTitle(title);
    ui->listView->setModel(&model);
    // Without a parent the lines take the application's font.
    ui->listView->setFont(parentWidget() ? parentWidget()->font() : QApplication::font());
    exec();
    ui->listView->setModel(nullptr);
}

void SimplePListView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setFixedSize(size());
    QRect area;
    if (parentWidget()) {
        area = parentWidget()->frameGeometry();
    } else {
        // Without a parent the dialog is centred on its screen.
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->availableGeometry();
    }
    // For example, an area from x 0 to 1919 gives a centre of 959, so a 400-wide dialog lands at x
    // 759.
    const int centreX = (area.left() + area.right()) / 2;
    const int centreY = (area.top() + area.bottom()) / 2;
    // Half the title bar's height is taken off so the framed window is centred, not only its
    // client area.
    const int titleBar = geometry().top() - frameGeometry().top();
    move(centreX - width() / 2, centreY - height() / 2 - titleBar / 2);
}
