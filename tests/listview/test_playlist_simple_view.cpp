// The simple list dialog: its lines and title, the parent's font, a fixed size centred over
// the parent, and a modal run that the user ends.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QStringListModel>
#include <QTimer>

#include "listview/simple_plist_view.h"
#include "qt_app_env.h"
#include "ui_simple_plist_view.h"

TEST(SimplePListView, ShowsTheLinesCentredOverTheParentUntilClosed)
{
    QWidget parent;
    QFont font = parent.font();
    font.setPointSize(13);
    font.setItalic(true);
    parent.setFont(font);
    // A fixed parent geometry gives the centring check a known target.
    parent.setGeometry(100, 80, 900, 700);
    parent.show();
    // The parent must be on screen before the dialog is placed over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    SimplePListView dialog(&parent);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SimplePListView"));
    const QStringList lines = {QStringLiteral("First entry"), QStringLiteral("Second <b>entry</b>"),
                               QStringLiteral("Third entry")};
    QStringList seenLines;
    QString seenTitle;
    QFont seenFont;
    QSize seenMin, seenMax, seenSize;
    QPoint seenCentre;
    // timerRan proves the lambda ran before setList returned; without it, the checks below would
    // compare default-constructed values.
    bool timerRan = false;
    // The dialog runs modally inside setList: look at it and close it from a timer.
    QTimer::singleShot(0, &dialog, [&] {
        // The zero-delay timer fires once the modal run has started; waiting for visibility makes
        // the readings below come from the shown dialog.
        ASSERT_TRUE(qttest::waitFor([&] { return dialog.isVisible(); }));
        timerRan = true;
        // qobject_cast gives null for any other model type; seenLines then stays empty and the
        // comparison fails without a crash.
        auto* model = qobject_cast<QStringListModel*>(dialog.ui->listView->model());
        if (model)
            seenLines = model->stringList();
        seenTitle = dialog.windowTitle();
        seenFont = dialog.ui->listView->font();
        seenMin = dialog.minimumSize();
        seenMax = dialog.maximumSize();
        seenSize = dialog.size();
        // Both centres are taken from frame geometries, so the window frame counts on both sides.
        seenCentre = dialog.frameGeometry().center();
        dialog.close();
    });
    // setList does not return until the lambda closes the dialog.
    dialog.setList(QStringLiteral("My playlist"), lines);
    ASSERT_TRUE(timerRan);
    EXPECT_EQ(seenLines, lines);
    EXPECT_EQ(seenTitle, QStringLiteral("My playlist"));
    EXPECT_EQ(seenFont.pointSize(), 13);
    EXPECT_TRUE(seenFont.italic());
    // A minimum and maximum equal to the size mean the dialog cannot be resized.
    EXPECT_EQ(seenSize, QSize(547, 510));
    EXPECT_EQ(seenMin, seenSize);
    EXPECT_EQ(seenMax, seenSize);
    const QPoint parentCentre = parent.frameGeometry().center();
    // A tolerance of 2 pixels allows for halving odd differences when centring.
    EXPECT_LE(std::abs(seenCentre.x() - parentCentre.x()), 2);
    EXPECT_LE(std::abs(seenCentre.y() - parentCentre.y()), 2);
    // The model lived only while the dialog ran.
    EXPECT_EQ(dialog.ui->listView->model(), nullptr);
    // The lines are read-only: no edit trigger is set on the list.
    EXPECT_EQ(dialog.ui->listView->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(SimplePListView, WithoutParentTakesTheApplicationFontAndTheScreensCentre)
{
    SimplePListView dialog;
    QFont seenFont;
    QPoint seenCentre;
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(qttest::waitFor([&] { return dialog.isVisible(); }));
        seenFont = dialog.ui->listView->font();
        seenCentre = dialog.frameGeometry().center();
        dialog.close();
    });
    // An empty list still runs the dialog modally, so the timer closes it the same way.
    dialog.setList(QStringLiteral("Empty"), {});
    // The form's own 50-point font gives way to the application's.
    EXPECT_EQ(seenFont.toString(), QApplication::font().toString());
    // The available geometry leaves out reserved screen areas, so the dialog is expected in the
    // middle of the usable part.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(std::abs(seenCentre.x() - screenCentre.x()), 2);
    EXPECT_LE(std::abs(seenCentre.y() - screenCentre.y()), 2);
}
