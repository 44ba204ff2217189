// The About window: its fixed parts, modal showing, the place it keeps between showings, the
// ways it closes (OK, Return, the close box, but not Escape) and the web link.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/about/Unit2.h"
#include "ui/common/WebLink.h"
#include "ui/common/WindowPlacement.h"

// Shows a real TAboutBox modally and acts on it from inside its own event loop. showAnd queues a
// callback, enters showModal and returns the dialog's result, so each callback has to end by
// closing the box or the test would hang. What a callback sees is stored in locals and compared
// after the box has closed. Links go to a recording opener that init installs before each test,
// which fills `opened` instead of starting a browser.
class TestAboutBox : public QObject {
    Q_OBJECT
    QList<QUrl> opened;

    /// Shows the box modally and runs `whileShown` inside its loop; returns the modal result.
    int showAnd(TAboutBox& box, const std::function<void()>& whileShown) {
        bool ran = false;
        // A zero timer fires only when an event loop runs, here the one inside showModal, so the
        // callback finds the box already shown.
        QTimer::singleShot(0, this, [&] {
            ran = true;
            whileShown();
        });
        box.showModal();
        if (!ran)
            qWarning("the About window returned before its loop ran");
        return box.result();
    }

private slots:
    void init() {
        opened.clear();
        lexiquant::SetUrlOpener([this](const QUrl& url) { opened.append(url); });
    }
    // Drops the recorder, which holds a pointer to this test object.
    void cleanup() { lexiquant::SetUrlOpener({}); }

    void fixedParts() {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.size(), QSize(313, 344));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QCOMPARE(box.ProductName->text(), QStringLiteral("Lexiquant"));
        QCOMPARE(box.ProductName->pos(), QPoint(88, 3));
        QCOMPARE(box.Version->text(), QStringLiteral("Version 1.02"));
        QCOMPARE(box.Version->pos(), QPoint(90, 26));
        QCOMPARE(box.Label1->text(), QStringLiteral("www.example.org"));
        QCOMPARE(box.Label1->pos(), QPoint(48, 184));
        QCOMPARE(box.Image1->geometry(), QRect(45, 5, 32, 32));
        QVERIFY(!box.Image1->pixmap().isNull());
        QCOMPARE(box.OKButton->geometry(), QRect(111, 306, 75, 25));
        QVERIFY(box.OKButton->isDefault());
        // Looked up by object name, so renaming the label breaks this test; the leading space
        // belongs to the expected text.
        auto* label5 = box.findChild<QLabel*>(QStringLiteral("Label5"));
        QVERIFY(label5);
        QCOMPARE(label5->text(), QStringLiteral(" www.example.org."));
        auto* email = box.findChild<QLabel*>(QStringLiteral("Label4"));
        QVERIFY(email);
        QVERIFY(email->text().startsWith(QStringLiteral("Email: ")));
        // Every part stays inside the window.
        for (QWidget* child : box.findChildren<QWidget*>()) {
            // A child that is itself a window has its geometry in screen coordinates, which cannot
            // be compared with the box's own rectangle.
            if (child->isWindow())
                continue;
            QVERIFY2(box.rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    void opensModallyAndOkHidesIt() {
        TAboutBox box;
        bool modal = false;
        bool focusOnOk = false;
        // Only plain assignments in here: a failing QCOMPARE would return from the lambda alone,
        // skip the click and leave the box open. Both flags are read before the click hides the
        // window.
        const int result = showAnd(box, [&] {
            modal = QApplication::activeModalWidget() == &box && box.isVisible();
            focusOnOk = box.focusWidget() == box.OKButton;
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        });
        QVERIFY(modal);
        QVERIFY(focusOnOk);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }

    void closeBoxHidesIt() {
        TAboutBox box;
        const int result = showAnd(box, [&] { box.close(); });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!box.isVisible());
    }

    void escapeDoesNothingReturnPressesOk() {
        TAboutBox box;
        bool stillShown = false;
        // Return is sent after the visibility has been noted, so `stillShown` tells about Escape
        // alone.
        const int result = showAnd(box, [&] {
            QTest::keyClick(&box, Qt::Key_Escape);
            stillShown = box.isVisible();
            QTest::keyClick(box.OKButton, Qt::Key_Return);
        });
        QVERIFY(stillShown);
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(!box.isVisible());
    }

    // Both showings use the same box object, as the place is kept between them. They are ended in
    // different ways, first by OK and then by closing.
    void centredFirstThenWhereItWasLeft() {
        TAboutBox box;
        QPoint first;
        showAnd(box, [&] {
            first = box.frameGeometry().topLeft();
            box.move(40, 50);
            box.OKButton->click();
        });
        // Centred by the size including the frame, on the whole screen rather than the part left
        // free by panels. `first` is therefore the frame's corner, not that of the contents.
        QCOMPARE(first,
                 lexiquant::CentredOnScreen(box.screen()->geometry(), box.frameGeometry().size()));
        QPoint second;
        showAnd(box, [&] {
            second = box.pos();
            box.close();
        });
        QCOMPARE(second, QPoint(40, 50));
    }

    void linkOpensTheMakersPageAndStaysOpen() {
        TAboutBox box;
        bool stillShown = false;
        showAnd(box, [&] {
            QTest::mouseClick(box.Label1, Qt::LeftButton);
            QTest::mouseClick(box.findChild<QLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
            QTest::mouseClick(box.findChild<QLabel*>(QStringLiteral("Label4")), Qt::LeftButton);
            QTest::mouseClick(box.ProductName, Qt::LeftButton);
            stillShown = box.isVisible();
            box.OKButton->click();
        });
        QVERIFY(stillShown);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.org"))});
    }
};

QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"
