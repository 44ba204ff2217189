// The application object: the title made from the program file's name, and the error box that
// every exception leaving an event handler reaches while the message loop goes on.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "platform/errors.h"
#include "ui/Application.h"
#include "ui/ErrorBox.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WrappingText.h"

namespace {

// Throws from real event handlers and checks what the Application makes of it: the box's caption
// and text, the mouse grab, the cursor and the loop going on. init installs a presenter that
// records each error in `shown`, so most tests open no box; the last two remove it and inspect the
// real QMessageBox. Throws are mostly queued with zero timers, and the QTRY macros run the loop
// until the result is there. The title and locale tests share the same application object, made in
// main.
struct Shown {
    QString caption;
    QString text;
};

// The cast is unchecked and relies on main having created an Application, not a plain
// QApplication.
Application* App() {
    return static_cast<Application*>(QCoreApplication::instance());
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so `shown` holds the errors of
// the current row only.
class TestApplication : public QObject {
    Q_OBJECT
    QList<Shown> shown;

private slots:
    void init() {
        shown.clear();
        App()->setErrorPresenter([this](const QString& caption, const QString& text) {
            shown.append({caption, text});
        });
    }
    // Takes away the recorder, which captures this test object.
    void cleanup() { App()->setErrorPresenter({}); }

    void title_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "lexiquant"
                                    << "Lexiquant";
        QTest::newRow("with folder") << "/usr/bin/lexiquant"
                                     << "Lexiquant";
        QTest::newRow("upper case with extension") << "ABC.EXE"
                                                   << "Abc";
        // The name is cut at its first full stop, not the last: "Word.Tool.v2.bin" leaves "Word".
        QTest::newRow("several full stops") << "/opt/Word.Tool.v2.bin"
                                            << "Word";
        // The folder has to go before the cut at the full stop; the other way round "/home/a"
        // would be left of this path.
        QTest::newRow("full stop in the folder only") << "/home/a.b/lexiQUANT"
                                                      << "Lexiquant";
        QTest::newRow("first character raised") << "xYZ"
                                                << "Xyz";
        // Raising the first letter and lowering the rest must work on characters, not bytes, as é
        // takes two bytes in UTF-8.
        QTest::newRow("non-ASCII first letter raised") << "émile.bin"
                                                       << "Émile";
        QTest::newRow("first character a digit") << "2WORDS.sh"
                                                 << "2words";
        QTest::newRow("non-ASCII letters") << "/tmp/ÉMILE.EXE"
                                           << "Émile";
        // Nothing stands before the first full stop, so the title is empty.
        QTest::newRow("name starts with a full stop") << "/tmp/.hidden"
                                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void title() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(lexiquant::ApplicationTitle(path), title);
    }

    void titleComesFromTheProgramFile() {
        // Made from this test's own program file, so renaming the executable changes the expected
        // text.
        QCOMPARE(App()->title(), QStringLiteral("Test_application"));
    }

    // A full stop is added when the last character sorts after it. In ASCII the full stop is 46:
    // the slash (47), digits and letters come after it, while the exclamation mark (33), double
    // quote (34) and comma (44) come before and leave the message as it is.
    void errorInHandlerReachesErrorBox_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter gets a full stop") << "File not found"
                                                 << "File not found.";
        QTest::newRow("exclamation mark stays") << "No text to count!"
                                                << "No text to count!";
        QTest::newRow("full stop stays") << "Disk full."
                                         << "Disk full.";
        QTest::newRow("digit gets a full stop") << "I/O error 28"
                                                << "I/O error 28.";
        QTest::newRow("slash sorts after the full stop") << "Folder a/"
                                                         << "Folder a/.";
        QTest::newRow("comma sorts before it") << "Words,"
                                               << "Words,";
        QTest::newRow("closing quote sorts before it") << "Cannot open file \"/tmp/x\""
                                                       << "Cannot open file \"/tmp/x\"";
        QTest::newRow("non-ASCII last letter") << "Fichier fermé"
                                               << "Fichier fermé.";
        // There is no last character to judge, and the text stays empty.
        QTest::newRow("empty message") << ""
                                       << "";
    }
    void errorInHandlerReachesErrorBox() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QPushButton button(QStringLiteral("Count"));
        connect(&button, &QPushButton::clicked, this,
                [&message] { throw lexiquant::Error(message.toStdString()); });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // The click is delivered before this call returns and the exception is caught on the way,
        // so `shown` can be compared at once, without waiting.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, App()->title());
        QCOMPARE(shown[0].text, text);
    }

    void loopGoesOnAfterAnError() {
        // Two errors from queued handlers, then an ordinary handler: all three run.
        bool laterHandlerRan = false;
        // Timers with the same timeout fire in the order they were started, which fixes the order
        // of the two texts below. The second error is a standard exception and gets its full stop
        // in the same way.
        QTimer::singleShot(0, this, [] { throw lexiquant::FileError(5); });
        QTimer::singleShot(0, this, [] { throw std::runtime_error("Out of range"); });
        QTimer::singleShot(0, this, [&laterHandlerRan] { laterHandlerRan = true; });
        QTRY_VERIFY(laterHandlerRan);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].text, QStringLiteral("File access denied."));
        QCOMPARE(shown[1].text, QStringLiteral("Out of range."));
    }

    void errorOfUnknownTypeIsShownToo() {
        // An int carries no message, so the test asks only that the box has some text.
        QTimer::singleShot(0, this, [] { throw 42; });
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(!shown[0].text.isEmpty());
    }

    void mouseGrabIsCancelled() {
        QPushButton button(QStringLiteral("Drag"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.grabMouse();
        // Checked first, so that the null grabber at the end shows that the error ended the grab.
        // While a grab lasts, mouse events go to the button and the user could not click the error
        // box.
        QCOMPARE(QWidget::mouseGrabber(), &button);
        QTimer::singleShot(0, this, [] { throw lexiquant::Error("Stopped"); });
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void hourglassLeftUpIsTakenDown() {
        QTimer::singleShot(0, this, [] {
            // Override cursors form a stack and the handler throws before restoring its own; a
            // null override cursor afterwards means that the stack is empty again.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            throw lexiquant::Error("No result to print!");
        });
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // A collation locale that ICU refuses: the window counts in the root collation, and the
    // error box names the locale once the loop runs.
    void rejectedLocaleGivesRootCollationAndTheErrorBox() {
        const QByteArray locale = "de_DE" + QByteArray(200, 'x') + ".UTF-8";
        const QByteArray saved = qgetenv("LC_ALL");
        // The variable is changed only while the UserLocale is constructed and put back at once,
        // so later tests see the former value.
        qputenv("LC_ALL", locale);
        QObject window;
        auto* userLocale = new UserLocale(&window);
        qputenv("LC_ALL", saved);
        QCOMPARE(userLocale->collator().localeName(), std::string());
        // Tells collation from plain character codes: by code "B" (66) would come before "a" (97).
        QCOMPARE(userLocale->collator().compare("a", "B"), -1);
        // The error arrives only once the loop runs, hence the wait. Its text ends in a quote,
        // which gets no full stop.
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, App()->title());
        QCOMPARE(shown[0].text, "Cannot compare words in the locale \"" + locale + "\"");
    }

    // The caption stays readable above a short message; a long one, even a path with nothing
    // to break it at, wraps inside the box.
    void errorBoxFitsCaptionAndMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << "No text to count!";
        // 250 letters without a space force a break inside a word.
        QTest::newRow("long path without a break")
            << "Cannot open file \"/tmp/" + QString(250, 'x') + ".txt\". No such file or directory";
        // 400 characters ending in a space, which sorts before the full stop, so nothing is added
        // to the text.
        QTest::newRow("long sentence") << QString("word ").repeated(80);
    }
    void errorBoxFitsCaptionAndMessage() {
        QFETCH(QString, message);
        // Without a presenter the Application shows its real box.
        App()->setErrorPresenter({});
        QString shownText;
        QStringList lines;
        int lineRoom = 0;
        bool inside = false;
        int width = 0;
        // Called by a timer, because the box runs its own modal loop while the error is being
        // handled. Until the text is visible it returns and the next tick tries again; then it
        // measures everything before its click on OK closes the box.
        auto inspect = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            auto* text = box ? box->findChild<WrappingText*>() : nullptr;
            if (!text || !text->isVisible())
                return;
            shownText = box->text();
            lines = text->lines();
            lineRoom = text->width();
            // Finds the smallest space left beside a line: lines of 280 and 295 in a width of 300
            // give 5, and a negative value means that a line sticks out. Spaces at the ends are
            // not counted, as they may hang over the edge unseen.
            for (const QString& line : lines)
                lineRoom =
                    std::min(lineRoom,
                             text->width() - text->fontMetrics().horizontalAdvance(line.trimmed()));
            // The text's corner is mapped to the box's coordinates before comparing. The height
            // must also suffice for the width, or the last lines would be cut off.
            inside = box->rect().contains(QRect(text->mapTo(box, QPoint(0, 0)), text->size())) &&
                     text->height() >= text->heightForWidth(text->width());
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        };
        const std::string utf8 = message.toStdString();
        QTimer::singleShot(0, this, [utf8] { throw lexiquant::Error(utf8); });
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, inspect);
        poll.start(10);
        QTRY_VERIFY(!shownText.isEmpty());
        poll.stop();
        QCOMPARE(shownText, QString::fromStdString(lexiquant::ErrorBoxText(utf8)));
        QCOMPARE(lines.join(QString()), shownText); // nothing lost in the wrapping
        QVERIFY2(lineRoom >= 0, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(inside);
        // The box may be no narrower than its caption needs and, whatever the message, no wider
        // than 520.
        QVERIFY(width >= WidthForCaption(App()->title(), QApplication::font()));
        QVERIFY(width <= 520);
        // The click was made from inside the modal loop, so the box may take a moment to be gone.
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void errorBoxIsCriticalWithOneOkButton() {
        App()->setErrorPresenter({});
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        Qt::TextFormat format = Qt::AutoText;
        auto inspect = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons();
            modal = box->windowModality() == Qt::ApplicationModal;
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        };
        // The tags must come through as typed. The closing bracket sorts after the full stop, so
        // one is added.
        QTimer::singleShot(0, this, [] { throw lexiquant::Error("Invalid <b>filename</b>"); });
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, inspect);
        poll.start(10);
        // Waits on the text, which inspect sets before it clicks OK; by then the other values are
        // filled in or follow in the same call.
        QTRY_VERIFY(!text.isEmpty());
        poll.stop();
        QCOMPARE(caption, App()->title());
        QCOMPARE(text, QStringLiteral("Invalid <b>filename</b>."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(format, Qt::PlainText); // a message is never read as markup
        QVERIFY(modal);
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

// Written out because QTEST_MAIN would create a plain QApplication, which neither handles the
// thrown errors nor fits the cast in App(). The application is created first and so outlives the
// test object.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
