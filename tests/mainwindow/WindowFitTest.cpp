#include "common/TestRegistry.h"

#include "dialogs/WindowFit.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(QMargins)

namespace {

// A dialog whose form, 500 x 900 pixels at least, scrolls in place; shown.
class TallDialog : public QDialog
{
public:
    TallDialog()
    {
        form->setMinimumSize(500, 900);
        (new QGridLayout(this))->addWidget(form);
        ScrollInPlace(form);
        KeepOnScreen(this);
        show();
    }

    QScrollArea *Area() const { return findChild<QScrollArea *>(); }

    QWidget *form = new QWidget;
};

} // namespace

// The size and place of the main window and the dialogs on screens of every size.
class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fittedGeometry_data()
    {
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("large screen: designed size, centred")
            << QSize(400, 300) << QMargins() << QRect(0, 0, 1920, 1200)
            << QRect(197, 80, 1526, 1040);
        QTest::newRow("smaller screen: its free area")
            << QSize(400, 300) << QMargins() << QRect(0, 0, 1366, 728) << QRect(0, 0, 1366, 728);
        QTest::newRow("frame inside the free area")
            << QSize(400, 300) << QMargins(4, 30, 4, 4) << QRect(0, 24, 1280, 776)
            << QRect(4, 54, 1272, 742);
        QTest::newRow("second screen to the right")
            << QSize(400, 300) << QMargins() << QRect(1920, 0, 1280, 1024)
            << QRect(1920, 0, 1280, 1024);
        QTest::newRow("only the height too large")
            << QSize(400, 300) << QMargins() << QRect(0, 0, 1600, 900) << QRect(37, 0, 1526, 900);
        QTest::newRow("minimum larger than the screen: from its corner")
            << QSize(1000, 700) << QMargins() << QRect(10, 20, 800, 600)
            << QRect(10, 20, 1000, 700);
    }
    void fittedGeometry()
    {
        QFETCH(QSize, minimum);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QCOMPARE(FittedWindowGeometry(QSize(1526, 1040), minimum, frame, available), geometry);
    }

    // On a screen with room the form shows whole; on a smaller one the dialog keeps inside the
    // free area and the form scrolls at its full size.
    void formScrollsOnlyWhereTheScreenIsTooSmall()
    {
        TallDialog dialog;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect large(0, 0, 1920, 1160);
        FitWindowInto(&dialog, large);
        QCoreApplication::processEvents();
        QVERIFY(large.contains(dialog.frameGeometry()));
        QVERIFY(dialog.height() >= 900);
        QVERIFY(!dialog.Area()->verticalScrollBar()->isVisible());

        const QRect small(0, 0, 1024, 728);
        FitWindowInto(&dialog, small);
        QCoreApplication::processEvents();
        QVERIFY2(small.contains(dialog.frameGeometry()),
                 qPrintable(QString("%1 x %2")
                                .arg(dialog.frameGeometry().width())
                                .arg(dialog.frameGeometry().height())));
        QVERIFY(dialog.Area()->verticalScrollBar()->isVisible());
        QVERIFY(!dialog.Area()->horizontalScrollBar()->isVisible());
        QCOMPARE(dialog.form->size().height(), 900);
        QVERIFY(dialog.form->width() >= 500);

        FitWindowInto(&dialog, large);
        QCoreApplication::processEvents();
        QVERIFY(dialog.height() >= 900);
    }

    // A form whose rows may be squeezed (a group given a small minimum height, as a designer
    // leaves it) keeps every row at its full height on a small screen: the rest scrolls.
    void rowsKeepTheirHeightAndTheFormScrolls()
    {
        QDialog dialog;
        auto *form = new QWidget;
        auto *group = new QGroupBox("Rows", form);
        group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        group->setMinimumHeight(100);
        auto *rows = new QVBoxLayout(group);
        QList<QCheckBox *> boxes;
        for (int row = 0; row < 40; ++row) {
            boxes << new QCheckBox(QString("Row %1").arg(row));
            rows->addWidget(boxes.last());
        }
        (new QVBoxLayout(form))->addWidget(group);
        (new QGridLayout(&dialog))->addWidget(form);
        ScrollInPlace(form);
        KeepOnScreen(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect small(0, 0, 1024, 400);
        FitWindowInto(&dialog, small);
        QCoreApplication::processEvents();
        QVERIFY(small.contains(dialog.frameGeometry()));
        QVERIFY(dialog.findChild<QScrollArea *>()->verticalScrollBar()->isVisible());
        for (const QCheckBox *box : boxes)
            QVERIFY2(box->height() >= box->sizeHint().height(), qPrintable(box->text()));
    }

    // The offscreen screen (800 x 600) is smaller than the dialog: showing it fits it.
    void dialogOpensInsideItsScreen()
    {
        TallDialog dialog;
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect available = dialog.screen()->availableGeometry();
        QVERIFY(available.height() < 900);
        QVERIFY(available.contains(dialog.frameGeometry()));
        QVERIFY(dialog.Area()->verticalScrollBar()->isVisible());
    }

    // A dialog that fits stays where it was put.
    void fittingDialogKeepsItsPlace()
    {
        QDialog dialog;
        dialog.resize(300, 200);
        dialog.move(40, 50);
        KeepOnScreen(&dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect before = dialog.geometry();
        FitWindowInto(&dialog, QRect(0, 0, 1024, 728));
        QCOMPARE(dialog.geometry(), before);
    }
};

TALVERIN_TEST(WindowFitTest)
#include "WindowFitTest.moc"
