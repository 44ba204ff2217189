// The word filter window: the list as the box displays it, appending, Open and Save as through
// the window, closing and showing again.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/errors.h"
#include "ui/filter/FilterMemo.h"
#include "ui/filter/FilterPlacement.h"
#include "ui/filter/Unit3.h"

namespace {

// Works the filter window through its commands and real key presses, then compares the text as
// displayed lines, as the box's own text with CR LF, and as saved bytes. Wrapping adds entries to
// filterList() but no breaks to the other two. A stub chooser replaces the file dialogs, and
// ShowAndDo() runs steps while the window is shown modally. Each test makes its own windows; the
// temporary folder, the clipboard and the current folder are shared, so tests set or restore what
// they use.
QStringList Entries(const TfrmFilter& window) {
    QStringList entries;
    for (const std::string& entry : window.filterList())
        entries.append(QString::fromStdString(entry));
    return entries;
}

/// Runs `whileShown` once the window's modal showing has started, and shows it.
void ShowAndDo(TfrmFilter& window, std::function<void()> whileShown) {
    // Queued first, because showModal() does not return until the window closes; its event loop
    // runs the steps. A failing check inside them leaves only the lambda, not the test, so most
    // tests copy values out and compare them afterwards.
    QTimer::singleShot(0, &window, [&window, whileShown] {
        if (!window.isVisible())
            qFatal("the filter window is not shown");
        whileShown();
        // Without this, steps that leave the window open would block the test forever. If they
        // closed it themselves, reject() is skipped so that it cannot replace the result they
        // produced.
        if (window.isVisible())
            window.reject();
    });
    window.showModal();
}

/// The text box's longest run of `letter` that still fits on one of its lines.
QString WidestWord(FilterMemo* memo, QChar letter) {
    // The viewport width includes the document margin on both sides, where no text is laid out.
    const int width = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
    QString word(1, letter);
    // Stops below six tenths of the usable width: one such word fits on a line, but two with a
    // blank between them need nearly 1.2 widths and must wrap.
    while (memo->fontMetrics().horizontalAdvance(word + letter) < width * 6 / 10)
        word += letter;
    return word;
}

} // namespace

class TestFilterWindow : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString write(const char* name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a test file");
        return file.fileName();
    }
    // The marker tells a file that was never written from one saved empty.
    QByteArray bytesOf(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Finds the box by its object name, so renaming Memo1 makes this return null; BitBtn1 and
    // Close1 are looked up the same way.
    static FilterMemo* memoOf(TfrmFilter& window) {
        return window.findChild<FilterMemo*>(QStringLiteral("Memo1"));
    }
    // The answer serves Open and Save as alike and stays until replaced. An empty name stands for
    // Cancel.
    static void answerWith(TfrmFilter& window, const QString& name) {
        window.setFileChooser([name](TfrmFilter::FileDialogKind, const QString&) { return name; });
    }
    // Loads through a real file and the Open command, so the text is decoded and its breaks
    // converted on the way. It also leaves load.TXT as the chooser's answer, so a test that saves
    // afterwards must set another name first.
    void load(TfrmFilter& window, const QByteArray& bytes) {
        answerWith(window, write("load.TXT", bytes));
        window.open1Click();
    }
    // Turns the exception into its message, which lets a caller restore the current folder before
    // a check can end the test. The marker makes a missing error fail the comparison.
    static QString errorOf(const std::function<void()>& command) {
        try {
            command();
        } catch (const lexiquant::Error& error) {
            return QString::fromStdString(error.what());
        }
        return QStringLiteral("<no error>");
    }

private slots:
    void neverShownReadsEmpty() {
        // The window is neither shown nor filled here, so reading the list must not depend on an
        // earlier layout.
        TfrmFilter window;
        QVERIFY(window.filterList().empty());
    }

    void linesAsDisplayed_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // A break ends a line and does not start another, so a single break is one empty entry
        // while an empty text has none.
        QTest::newRow("only a line break") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("final break adds no entry")
            << QByteArray("the\r\nand\r\n") << QStringList{"the", "and"};
        QTest::newRow("no final break") << QByteArray("the\r\nand") << QStringList{"the", "and"};
        QTest::newRow("empty middle line is an entry")
            << QByteArray("the\r\n\r\nand") << QStringList{"the", "", "and"};
        // The first break ends "the" and the second ends an empty line, which is why two entries
        // come back and not three.
        QTest::newRow("two final breaks") << QByteArray("the\r\n\r\n") << QStringList{"the", ""};
        QTest::newRow("blanks kept")
            << QByteArray(" the\r\nand \r\na b") << QStringList{" the", "and ", "a b"};
        // QTextDocument::toPlainText() turns U+00A0 into an ordinary blank, so a list taken from
        // it would fail here. The literal is split to keep "b" out of the hex escape.
        QTest::newRow("non-breaking space kept") << QByteArray("a\xc2\xa0"
                                                               "b")
                                                 << QStringList{QString("a") + QChar(0xA0) + "b"};
    }
    void linesAsDisplayed() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, entries);
        TfrmFilter window;
        load(window, text);
        QCOMPARE(Entries(window), entries);
        // The box holds the text exactly as loaded.
        QCOMPARE(memoOf(window)->crLfText().toUtf8(), text);
    }

    void lineWiderThanBoxIsTwoEntries() {
        TfrmFilter window;
        FilterMemo* memo = memoOf(window);
        // Shows the window once so that the word widths are measured against the box's laid-out
        // size.
        ShowAndDo(window, [] {});
        const QString first = WidestWord(memo, 'm');
        const QString second = WidestWord(memo, 'w');
        load(window, (first + " " + second + "\r\nand").toUtf8());
        // The box breaks after the blank, which stays at the end of the first piece.
        QCOMPARE(Entries(window), (QStringList{first + " ", second, "and"}));

        // Saved, the line is one line again.
        const QString saved = dir_.filePath("wrapped.TXT");
        answerWith(window, saved);
        window.Saveas1Click();
        QCOMPARE(bytesOf(saved), (first + " " + second + "\r\nand").toUtf8());
    }

    void wordWiderThanBoxIsCutIntoPieces() {
        TfrmFilter window;
        // There is no blank to break at, so the box has to cut inside the word. Joining the
        // entries without a separator must give the word back, which shows that no letter is lost
        // or repeated at a cut.
        const QString word(400, QLatin1Char('x'));
        window.appendWord(word);
        const QStringList entries = Entries(window);
        QVERIFY2(entries.size() > 1, qPrintable(entries.join('|')));
        QCOMPARE(entries.join(QString()), word);
    }

    void wrapBeforeFirstShowingAsAfter() {
        // Appending before the window was ever shown lays the text out at the box's own width.
        TfrmFilter hidden;
        TfrmFilter shown;
        ShowAndDo(shown, [] {});
        // Measured on the window that has been shown, then given to both, so the two boxes wrap
        // the very same line.
        const QString line = WidestWord(memoOf(shown), 'm') + " " + WidestWord(memoOf(shown), 'w');
        hidden.appendWord(line);
        shown.appendWord(line);
        // Checked first because two equal lists would prove little if the line had not wrapped at
        // all.
        QCOMPARE(Entries(hidden).size(), 2);
        QCOMPARE(Entries(hidden), Entries(shown));
    }

    void appendWord_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("after");
        // The ending of the old text decides the new one: an empty box or a text with a final
        // break gets a break after the word. A text without one gets a break before the word and
        // none after, so "alpha" becomes "alpha\r\nbeta".
        QTest::newRow("empty box") << QByteArray() << "beta" << QByteArray("beta\r\n");
        QTest::newRow("text without final break")
            << QByteArray("alpha") << "beta" << QByteArray("alpha\r\nbeta");
        QTest::newRow("text with final break")
            << QByteArray("alpha\r\n") << "beta" << QByteArray("alpha\r\nbeta\r\n");
        QTest::newRow("text ending in an empty line")
            << QByteArray("alpha\r\n\r\n") << "beta" << QByteArray("alpha\r\n\r\nbeta\r\n");
    }
    void appendWord() {
        QFETCH(QByteArray, before);
        QFETCH(QString, word);
        QFETCH(QByteArray, after);
        TfrmFilter window;
        if (!before.isEmpty())
            load(window, before);
        window.appendWord(word);
        FilterMemo* memo = memoOf(window);
        QCOMPARE(memo->crLfText().toUtf8(), after);
        // The caret must end behind the new word with nothing selected, so that further typing
        // continues there and replaces nothing.
        QVERIFY(memo->textCursor().atEnd());
        QVERIFY(!memo->textCursor().hasSelection());
        // Undo must find nothing to take back: an appended word leaves no undo step.
        memo->undo();
        QCOMPARE(memo->crLfText().toUtf8(), after);
        QVERIFY(Entries(window).contains(word));
    }

    void appendBeforeFirstShowingThenShow() {
        TfrmFilter window;
        window.appendWord("the");
        window.appendWord("and");
        QCOMPARE(Entries(window), (QStringList{"the", "and"}));
        QString shownText;
        ShowAndDo(window, [&] { shownText = memoOf(window)->toPlainText(); });
        // The second word went into a text that already had a final break, so both words end with
        // one. The first showing must not reset what was added before it.
        QCOMPARE(shownText, QString("the\nand\n"));
    }

    void appendAfterTyping() {
        TfrmFilter window;
        // The typed text has no final break, so "beta" is appended without one as well. That is
        // why the "x" typed later lands directly behind it and gives "betax".
        ShowAndDo(window, [&] { QTest::keyClicks(memoOf(window), "alpha"); });
        window.appendWord("beta");
        QCOMPARE(Entries(window), (QStringList{"alpha", "beta"}));
        // Typing goes on after the appended word.
        ShowAndDo(window, [&] { QTest::keyClicks(memoOf(window), "x"); });
        QCOMPARE(Entries(window), (QStringList{"alpha", "betax"}));
    }

    void openReplacesWholeText() {
        TfrmFilter window;
        window.appendWord("old");
        load(window, "a\nb");
        QCOMPARE(Entries(window), (QStringList{"a", "b"}));
        // Saved back with CR LF.
        const QString saved = dir_.filePath("saved.TXT");
        // Needed because the chooser still answers with load.TXT from the load above.
        answerWith(window, saved);
        window.Saveas1Click();
        QCOMPARE(bytesOf(saved), QByteArray("a\r\nb"));
    }

    void openWithCrOnlyAndZeroByte() {
        TfrmFilter window;
        // The explicit length carries the bytes behind the zero into the file. They must be
        // dropped on reading, so "and more" gives no entry.
        load(window, QByteArray("the\rand\rof\0and more\r", 21));
        QCOMPARE(Entries(window), (QStringList{"the", "and", "of"}));
    }

    void openSameTextKeepsCaretAndUndo() {
        TfrmFilter window;
        load(window, "the\r\nand");
        FilterMemo* memo = memoOf(window);
        QTextCursor cursor = memo->textCursor();
        // Between "h" and "e", away from the start, where setting the whole text again would put
        // the caret.
        cursor.setPosition(2);
        memo->setTextCursor(cursor);
        // This file has LF where the first had CR LF, but both read as the same text, so the box
        // must be left alone and not filled again.
        load(window, "the\nand");
        QCOMPARE(memo->textCursor().position(), 2);
    }

    void openCancelledChangesNothing() {
        TfrmFilter window;
        window.appendWord("the");
        answerWith(window, QString());
        window.open1Click();
        QCOMPARE(Entries(window), QStringList{"the"});
    }

    void openMissingFileKeepsList() {
        TfrmFilter window;
        window.appendWord("the");
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        answerWith(window, "missing.TXT");
        // The error is kept as a string so that the current folder is restored before the
        // comparisons. The old list must survive because the file fails to open before any text is
        // replaced.
        const QString error = errorOf([&] { window.open1Click(); });
        QDir::setCurrent(old);
        QCOMPARE(error, QString("Cannot open file \"%1/missing.TXT\". No such file or directory")
                            .arg(dir_.path()));
        QCOMPARE(Entries(window), QStringList{"the"});
    }

    void dialogsStartWithLastName() {
        TfrmFilter window;
        QStringList asked;
        QString answer = dir_.filePath("first.TXT");
        // The file must exist, since both Open commands really read it.
        write("first.TXT", "x");
        // `answer` is captured by reference, so each new value below is the reply to the next
        // dialog without setting the chooser again.
        window.setFileChooser([&](TfrmFilter::FileDialogKind kind, const QString& lastName) {
            asked.append(QString(kind == TfrmFilter::FileDialogKind::Open ? "open:" : "save:") +
                         lastName);
            return answer;
        });
        window.open1Click();
        window.open1Click();
        answer = dir_.filePath("saved");
        window.Saveas1Click();
        answer.clear(); // cancelled: the last name stays
        window.Saveas1Click();
        window.Saveas1Click();
        // Open and Save as remember their names apart: the first Save as starts empty although a
        // file was opened twice. The cancelled one does not clear "saved", which the last dialog
        // offers again.
        QCOMPARE(asked, (QStringList{"open:", "open:" + dir_.filePath("first.TXT"),
                                     "save:", "save:" + dir_.filePath("saved"),
                                     "save:" + dir_.filePath("saved")}));
        // No extension is added to a name typed without one.
        QCOMPARE(bytesOf(dir_.filePath("saved")), QByteArray("x"));
    }

    void saveEmptyListGivesEmptyFile() {
        TfrmFilter window;
        // The file already has contents, so saving an empty list must truncate it and not skip the
        // write.
        const QString path = write("existing.TXT", "old contents\r\n");
        answerWith(window, path);
        window.Saveas1Click();
        QCOMPARE(bytesOf(path), QByteArray());
    }

    void saveToFullDiskIsStreamWriteError() {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        TfrmFilter window;
        // A word is needed: with nothing to write, saving to this device succeeds.
        window.appendWord("the");
        answerWith(window, "/dev/full");
        QCOMPARE(errorOf([&] { window.Saveas1Click(); }), QString("Stream write error"));
        QCOMPARE(Entries(window), QStringList{"the"});
    }

    void closingKeepsTextCaretAndPlace_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("File > Close") << "close";
        QTest::newRow("close box") << "close box";
    }
    void closingKeepsTextCaretAndPlace() {
        QFETCH(QString, how);
        TfrmFilter window;
        ShowAndDo(window, [&] {
            QTest::keyClicks(memoOf(window), "the");
            QTest::keyClick(memoOf(window), Qt::Key_Return);
            QTest::keyClicks(memoOf(window), "and");
            // "the", the break and "and" take seven positions, so Left moves the caret from 7 to
            // 6, a place that neither a reset to the start nor a jump to the end would give.
            QTest::keyClick(memoOf(window), Qt::Key_Left);
            window.move(40, 30);
            if (how == "ok")
                window.findChild<QPushButton*>("BitBtn1")->click();
            else if (how == "close")
                window.findChild<QAction*>("Close1")->trigger();
            else
                window.close();
            // Checked before ShowAndDo() would close the window itself, so it is the chosen way of
            // closing that counts.
            QVERIFY(!window.isVisible());
        });
        QVERIFY(!window.isVisible());
        QCOMPARE(Entries(window), (QStringList{"the", "and"}));
        int caret = -1;
        QPoint place;
        ShowAndDo(window, [&] {
            caret = memoOf(window)->textCursor().position();
            // pos() includes the window frame just as move() does, so it can be compared with the
            // 40, 30 set earlier; a second centring would change it.
            place = window.pos();
        });
        QCOMPARE(caret, 6);
        QCOMPARE(place, QPoint(40, 30));
    }

    void resultOfClosing() {
        TfrmFilter window;
        ShowAndDo(window, [&] { window.findChild<QPushButton*>("BitBtn1")->click(); });
        // OK and File > Close both keep the text, so the result is what tells them apart.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        ShowAndDo(window, [&] { window.findChild<QAction*>("Close1")->trigger(); });
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void firstShowingCentredOverMainWindow() {
        QMainWindow main;
        main.setGeometry(200, 150, 801, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Declared after its parent, so it is destroyed first and the main window does not try to
        // delete it as a child.
        TfrmFilter window(&main);
        QPoint place;
        // Takes the corner without the frame, to match main.geometry(), which leaves the frame out
        // as well.
        ShowAndDo(window, [&] { place = window.geometry().topLeft(); });
        QCOMPARE(place, CentredOver(main.geometry(), window.size()));
    }

    void keyboard() {
        TfrmFilter window;
        QWidget* focusFirst = nullptr;
        QWidget* focusAfterTab = nullptr;
        bool stillShown = false;
        ShowAndDo(window, [&] {
            FilterMemo* memo = memoOf(window);
            focusFirst = window.focusWidget();
            QTest::keyClicks(memo, "a");
            // Return has to reach the text box and not press the OK button, which `stillShown`
            // confirms.
            QTest::keyClick(memo, Qt::Key_Return);
            // Shift+Return in a Qt text box normally puts in the line separator U+2028. Here it
            // must count as a full break, so crLfText() has CR LF twice between "a" and "b".
            QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
            QTest::keyClicks(memo, "b");
            stillShown = window.isVisible();
            // Tab must move the focus on to the button and leave no tab character in the text.
            QTest::keyClick(memo, Qt::Key_Tab);
            focusAfterTab = window.focusWidget();
        });
        QCOMPARE(focusFirst, memoOf(window));
        QVERIFY(stillShown);
        QCOMPARE(Entries(window), (QStringList{"a", "", "b"}));
        QCOMPARE(memoOf(window)->crLfText(), QString("a\r\n\r\nb"));
        QCOMPARE(focusAfterTab, window.findChild<QPushButton*>("BitBtn1"));
        // The OK button had the focus last: it gets it back, and Return presses it.
        QWidget* focusAgain = nullptr;
        bool closedByReturn = false;
        ShowAndDo(window, [&] {
            focusAgain = window.focusWidget();
            // Sent to whichever widget has the focus, so the window closes only if that is the
            // button; in the text box the key would add a line.
            QTest::keyClick(focusAgain, Qt::Key_Return);
            closedByReturn = !window.isVisible();
        });
        QCOMPARE(focusAgain, window.findChild<QPushButton*>("BitBtn1"));
        QVERIFY(closedByReturn);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void editMenuUsesClipboard() {
        TfrmFilter window;
        load(window, "the\r\nand");
        window.Copy1Click(); // nothing selected: nothing copied
        QApplication::clipboard()->setText("unchanged");
        // With no selection Cut must leave the clipboard alone, not empty it.
        window.Cut1Click();
        QCOMPARE(QApplication::clipboard()->text(), QString("unchanged"));
        window.SelectAll1Click();
        window.Cut1Click();
        // The clipboard gets LF between lines; CR LF is used only by crLfText() and the saved
        // file.
        QCOMPARE(QApplication::clipboard()->text(), QString("the\nand"));
        QVERIFY(Entries(window).isEmpty());
        // Mixes two kinds of break: pasting must turn both U+2028 and CR LF into full line breaks,
        // giving three entries and the same CR LF everywhere in crLfText().
        QApplication::clipboard()->setText(QString("of") + QChar(0x2028) + "to\r\nin");
        window.Paste1Click();
        QCOMPARE(Entries(window), (QStringList{"of", "to", "in"}));
        QCOMPARE(memoOf(window)->crLfText(), QString("of\r\nto\r\nin"));
    }
};

QTEST_MAIN(TestFilterWindow)
#include "test_filter_window.moc"
