// The Compare window and its list of texts: File › Compare Texts ... and Ctrl+T, a tool window
// of the main window; the editor's text first, files, folders and drops added with their word
// totals under the main window's choices (counted on the worker thread, cancelled by Escape,
// an unreadable file named with the files before it kept), removing texts, the editor's text
// put back, the target and reference check boxes, and the keyboard through the window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "platform/errors.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/compare/CompareWindow.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextListModel.h"
#include "ui/compare/TextsPane.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/Unit1.h"

class TestCompareWindow : public QObject {
    Q_OBJECT
    StartedWindows windows;
    TForm1* form = nullptr;
    QTemporaryDir dir;
    HeldWork held;

    /// A file in a folder of the test function's own.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString folder = dir.filePath(QTest::currentTestFunction());
        QDir().mkpath(folder);
        const QString path = folder + "/" + name;
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    CompareWindow* open() {
        form->activateWindow();
        form->AdvMemo1->setFocus();
        QTest::keyClick(form->AdvMemo1, Qt::Key_T, Qt::ControlModifier);
        return form->frmCompare;
    }
    QStringList names(CompareWindow* window) const {
        QStringList shown;
        for (int row = 0; row < window->texts()->rowCount(); ++row)
            shown << window->texts()->index(row, TextListModel::NameColumn).data().toString();
        return shown;
    }
    QStringList totals(CompareWindow* window) const {
        QStringList shown;
        for (int row = 0; row < window->texts()->rowCount(); ++row)
            shown << window->texts()->index(row, TextListModel::WordsColumn).data().toString();
        return shown;
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        windows = StartWindows();
        form = windows.form1.get();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void cleanup() { windows = {}; }

    void fileMenuItemAndKey() {
        QCOMPARE(form->CompareTexts1->text(), QString("Compare Texts ..."));
        QCOMPARE(form->CompareTexts1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QVERIFY(form->File1->actions().contains(form->CompareTexts1));
        form->AdvMemo1->pasteText("one two three");
        CompareWindow* window = open();
        QVERIFY(window && window->isVisible());
        // The key was the window's, not a character typed into the editor.
        QCOMPARE(QString::fromStdString(form->AdvMemo1->snapshot().text()),
                 QString("one two three\r\n"));
        QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QCOMPARE(window->windowHandle()->transientParent(), form->windowHandle());
        QCOMPARE(names(window), QStringList{"The editor's text"});
        QCOMPARE(totals(window), QStringList{"3"});
        // Chosen again, the same window comes to the front.
        form->CompareTexts1->trigger();
        QCOMPARE(form->frmCompare, window);
    }

    // The totals follow the View menu's choices and the phrase length.
    void filesComeWithTheirTotalsUnderTheChoices_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("noNumbers");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("words") << 1 << false << QStringList{"0", "5", "5"};
        QTest::newRow("numbers left out") << 1 << true << QStringList{"0", "4", "5"};
        QTest::newRow("phrases of 2 words") << 2 << false << QStringList{"0", "3", "3"};
    }
    void filesComeWithTheirTotalsUnderTheChoices() {
        QFETCH(int, length);
        QFETCH(bool, noNumbers);
        QFETCH(QStringList, expected);
        form->CountMode[static_cast<std::size_t>(length - 1)]->trigger();
        if (noNumbers)
            form->findChild<QAction*>("LeaveOutNumbers1")->trigger();
        CompareWindow* window = open();
        window->chooseFiles = [&](QWidget*, const QStringList&) {
            return QStringList{file("a.txt", "The cat. Sat 2024 times"),
                               file("b.md", "# A dog\n\nran *far* away")};
        };
        window->textsPane()->addFilesButton()->click();
        QCOMPARE(names(window), (QStringList{"The editor's text", "a.txt", "b.md"}));
        QCOMPARE(totals(window), expected);
        const QString heading =
            window->texts()->headerData(TextListModel::WordsColumn, Qt::Horizontal).toString();
        QCOMPARE(heading, length > 1 ? QString("Phrases") : QString("Words"));
    }

    void aFolderAndDropsAddWhatIsNotListedYet() {
        CompareWindow* window = open();
        const QString a = file("a.txt", "one");
        file("b.log", "two words");
        file("picture.png", "\x89PNG");
        window->chooseFolder = [a](QWidget*) { return QFileInfo(a).path(); };
        window->textsPane()->addFolderButton()->click();
        QCOMPARE(names(window), (QStringList{"The editor's text", "a.txt", "b.log"}));

        // A drop of a file already listed, a new one whatever its name, and nothing else.
        const QString c = file("c.data", "three of them");
        QMimeData data;
        data.setUrls(
            {QUrl::fromLocalFile(a), QUrl::fromLocalFile(c), QUrl("https://example.org/")});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QCOMPARE(names(window), (QStringList{"The editor's text", "a.txt", "b.log", "c.data"}));
        QCOMPARE(totals(window).mid(1), (QStringList{"1", "2", "3"}));
    }

    // A file that cannot be read is named; the files before it stay added, those after it not.
    void anUnreadableFileIsNamed() {
        CompareWindow* window = open();
        const QString good = file("good.txt", "fine words");
        const QString missing = QFileInfo(good).dir().filePath("missing.txt");
        const QString after = file("after.txt", "never counted");
        try {
            window->addPaths({good, missing, after});
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QVERIFY2(QString(error.what()).contains(missing), error.what());
        }
        QCOMPARE(names(window), (QStringList{"The editor's text", "good.txt"}));
    }

    // Escape cancels the count of a long add: what was counted before stays, nothing after.
    void escapeCancelsAnAdd() {
        CompareWindow* window = open();
        window->longOperation()->setProgressDelay(std::chrono::milliseconds(0));
        const QString first = file("first.txt", "one two");
        const QString second = file("second.txt", "three");
        held.hold(*window->longOperation());
        HeldWork::OnceTheBarShows(window->progressBar(),
                                  [window] { QTest::keyClick(window, Qt::Key_Escape); });
        window->addPaths({first, second});
        QCOMPARE(names(window), QStringList{"The editor's text"});
        QVERIFY(window->isVisible());
        QVERIFY(!window->progressBar()->isVisible());
    }

    void removeAndPutTheEditorsTextBack() {
        CompareWindow* window = open();
        window->addPaths({file("a.txt", "a"), file("b.txt", "b"), file("c.txt", "c")});
        QTableView* list = window->textsPane()->textList();
        list->selectionModel()->select(window->texts()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list->selectionModel()->select(window->texts()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(names(window), (QStringList{"a.txt", "c.txt"}));
        QAction* putBack = window->findChild<QAction*>("AddEditorText1");
        QVERIFY(putBack->isEnabled());
        putBack->trigger();
        QCOMPARE(names(window), (QStringList{"The editor's text", "a.txt", "c.txt"}));
        QVERIFY(!putBack->isEnabled());
    }

    // A text is in the target or the reference or neither: checking one box clears the other.
    void targetAndReferenceExcludeEachOther() {
        CompareWindow* window = open();
        window->addPaths({file("a.txt", "a"), file("b.txt", "b")});
        TextListModel* texts = window->texts();
        const auto checked = [texts](int row, int column) {
            return texts->index(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        };
        QVERIFY(checked(0, TextListModel::TargetColumn));
        QVERIFY(checked(1, TextListModel::ReferenceColumn));
        QTableView* roles = window->keywordsPane()->roleList();
        window->tabs()->setCurrentWidget(window->keywordsPane());
        roles->setFocus();
        roles->setCurrentIndex(texts->index(1, TextListModel::TargetColumn));
        QTest::keyClick(roles, Qt::Key_Space);
        QVERIFY(checked(1, TextListModel::TargetColumn));
        QVERIFY(!checked(1, TextListModel::ReferenceColumn));
        texts->setData(texts->index(0, TextListModel::TargetColumn), Qt::Unchecked,
                       Qt::CheckStateRole);
        QVERIFY(!checked(0, TextListModel::TargetColumn));
        QVERIFY(!checked(0, TextListModel::ReferenceColumn));
        QCOMPARE(window->texts()->texts().withRole(KeywordRole::Target),
                 std::vector<std::size_t>{1});
    }

    void keywordChoicesGiveTheCountersOptions() {
        CompareWindow* window = open();
        KeywordsPane* pane = window->keywordsPane();
        QCOMPARE(pane->options(), lexiquant::KeywordOptions{});
        pane->significanceChoice()->setCurrentIndex(0);
        pane->bonferroniChoice()->setChecked(true);
        pane->minimumCountChoice()->setValue(7);
        pane->negativeChoice()->setChecked(true);
        const lexiquant::KeywordOptions options{lexiquant::Significance::P05, true, 7, true};
        QCOMPARE(pane->options(), options);
        QCOMPARE(pane->significanceChoice()->currentText(), QString("p < 0.05"));
    }

    // Tab goes through every control in the order of the layout; Ctrl+Page Down switches the
    // window's own tabs, Escape closes it.
    void keyboardThroughTheWindow() {
        form->AdvMemo1->pasteText("some words to compare");
        CompareWindow* window = open();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->addPaths({file("a.txt", "other words")});
        window->textsPane()->compareButton()->click();
        TextsPane* texts = window->textsPane();
        texts->textList()->setFocus();
        const QList<QWidget*> expected{texts->addFilesButton(), texts->addFolderButton(),
                                       texts->compareButton(), texts->table()};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Also from a table of many rows, which would take the key to move by a page.
        texts->table()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window->tabs()->currentWidget(), window->keywordsPane());
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        KeywordsPane* keywords = window->keywordsPane();
        keywords->roleList()->setFocus();
        const QList<QWidget*> choices{keywords->addCountsButton(),
                                      keywords->significanceChoice(),
                                      keywords->bonferroniChoice(),
                                      keywords->minimumCountChoice(),
                                      keywords->negativeChoice(),
                                      keywords->findButton(),
                                      keywords->table()};
        for (QWidget* next : choices) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Access keys reach the choices.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(keywords->negativeChoice()->isChecked()); // a button clicks a moment later
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(window->fileMenu()->isVisible());
        QVERIFY(!form->File1->isVisible());
        QTest::keyClick(window->fileMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!window->fileMenu()->isVisible());
        // The next Escape leaves the menu bar, as in any window; the one after closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::focusWidget(), keywords->negativeChoice());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestCompareWindow)
#include "test_compare_window.moc"
