// Counting under the View menu's word choices in the main window: a choice counts again at once
// when the editor holds text and only sets the choice when it is blank; As written; Filter
// Phrases at Their Edges; stems; Lemma List through its dialog, on the worker thread, its errors;
// Show in context and the Context window's orders under the choices.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "platform/errors.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/common/LongOperation.h"
#include "ui/common/UserLocale.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"
#include "ui/main/WordFormsMenu.h"

class TestWordFormsCounts : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // This pointer and the menu's belong to the windows; init() sets both anew, and they are not
    // to be used after cleanup().
    TForm1* form = nullptr;
    WordFormsMenu* menu = nullptr;
    QTemporaryDir dir;
    // An empty answer stands for a dialog that was cancelled.
    QString lemmaAnswer; ///< what the stand-in lemma list dialog answers
    // One entry for each time the dialog was asked for, holding the path it was given to start
    // with. The size therefore tells how often it opened.
    QStringList lemmaProposals;
    int counts = 0; ///< the window's long commands run: counts, and lemma lists read

    // Changes the text only. The table keeps the rows of the last count until something counts
    // again.
    void type(const QString& text) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
    }
    /// The results rows as "text count".
    QStringList rows() const {
        // The rows come in the order of the table, so the comparisons below check the sorting as
        // well as the counts.
        QStringList list;
        for (const auto& row : form->resultsModel->rows())
            list << QString::fromStdString(row.word + " " + row.count);
        return list;
    }
    // The file is closed when `file` goes out of scope, so its bytes are written out before the
    // path is used. Failing to open it ends the run, since the test would otherwise look at the
    // wrong error.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }
    QAction* item(const QString& name) const {
        // Items are found by object name at any depth below the View menu. A name that is not
        // there ends the run instead of handing back a null pointer.
        auto* action = form->View1->findChild<QAction*>(name);
        if (!action)
            qFatal("no item %s", qPrintable(name));
        return action;
    }

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        menu = form->wordFormsMenu;
        lemmaAnswer.clear();
        lemmaProposals.clear();
        counts = 0;
        // Takes the place of the file dialog, which would wait for a user. It notes the proposed
        // path and gives back whatever the test has put in `lemmaAnswer`.
        form->chooseLemmaList = [this](const QString& proposed) {
            lemmaProposals << proposed;
            return lemmaAnswer;
        };
        // The prelude runs with each long command, so a test sets `counts` to 0 and afterwards
        // reads how many commands its step caused.
        form->longOperation->setWorkPrelude([this](lexiquant::OperationProgress&) { ++counts; });
    }
    void cleanup() { windows = {}; }

    void aChoiceCountsAgainAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("asWritten");
        QTest::addColumn<QStringList>("chosen");
        // As written, the apostrophe parts the word: two times "don't" gives "don" twice and "t"
        // twice. With the choice on, the same text is one row of 2.
        QTest::newRow("Keep Apostrophes and Hyphens: don't is one word")
            << "KeepApostrophesHyphens1"
            << "don't don't" << 1 << QStringList{"don 2", "t 2"} << QStringList{"don't 2"};
        // As written the text is four words, well, known, don and t, which make three pairs. With
        // the choice on it is two words and so a single pair.
        QTest::newRow("Keep Apostrophes and Hyphens, phrases")
            << "KeepApostrophesHyphens1"
            << "well-known don't" << 2 << QStringList{"don t 1", "known don 1", "well known 1"}
            << QStringList{"well-known don't 1"};
        // The number is taken out before phrases are formed, so its neighbours meet: "in" and "we"
        // become the phrase "in we", which the text does not hold as written.
        QTest::newRow("Leave Out Numbers: gone from the phrases too")
            << "LeaveOutNumbers1"
            << "in 2024 we" << 2 << QStringList{"2024 we 1", "in 2024 1"} << QStringList{"in we 1"};
        QTest::newRow("Match Case: two rows") << "MatchCase1"
                                              << "Apple apple Apple" << 1 << QStringList{"Apple 3"}
                                              << QStringList{"apple 1", "Apple 2"};
    }
    void aChoiceCountsAgainAtOnce() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QStringList, asWritten);
        QFETCH(QStringList, chosen);
        type(text);
        // The modes are numbered from 0 and the lengths from 1, so length 2 is CountMode[1].
        form->CountMode[static_cast<std::size_t>(length - 1)]->trigger();
        QCOMPARE(rows(), asWritten);
        // The count just made is not the one to be measured. From here exactly one more is
        // expected, so a choice that counted twice would fail.
        counts = 0;
        item(name)->trigger();
        QCOMPARE(counts, 1);
        QVERIFY(item(name)->isChecked());
        // countedWordForms() is what the table was counted under and wordForms() is what is in
        // force now. After a count at once the two agree and are no longer the defaults.
        QVERIFY(!lexiquant::SameWordForms(form->countedWordForms(), lexiquant::WordForms{}));
        QVERIFY(lexiquant::SameWordForms(form->countedWordForms(), form->wordForms()));
        QCOMPARE(rows(), chosen);
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        // Choosing the item again must bring back both the choices and the rows of the first
        // count.
        item(name)->trigger();
        QVERIFY(!item(name)->isChecked());
        QVERIFY(lexiquant::SameWordForms(form->countedWordForms(), lexiquant::WordForms{}));
        QCOMPARE(rows(), asWritten);
    }

    // A stop word inside a phrase hides it only without Filter Phrases at Their Edges.
    void filterPhrasesAtTheirEdges() {
        // "the" becomes a stop word, and the text has it inside its only phrase of four words,
        // with "state" and "art" at the edges.
        windows.frmFilter->appendWord("the");
        type("state of the art");
        form->CountMode[3]->trigger();
        QCOMPARE(rows(), QStringList{});
        // Now only the first and the last word are held against the filter, so the phrase appears.
        menu->FilterPhraseEdges1->trigger();
        QCOMPARE(rows(), QStringList{"state of the art 1"});
        QCOMPARE(form->Label4->text(), QString("Total Phrase Count: 1"));
        form->CountMode[1]->trigger(); // the choice stays for the other lengths
        // Of the three pairs "of the" and "the art" have the stop word at an edge and stay hidden;
        // only "state of" is left.
        QCOMPARE(rows(), QStringList{"state of 1"});
    }

    void aBlankEditorOnlySetsTheChoice() {
        type("don't");
        form->ToolButton9Click();
        QCOMPARE(rows(), (QStringList{"don 1", "t 1"}));
        // Spaces and a tab count as blank, although the editor is not empty.
        type(" \t ");
        counts = 0;
        menu->KeepApostrophesHyphens1->trigger(); // no message, the table stays
        QCOMPARE(counts, 0);
        QVERIFY(menu->KeepApostrophesHyphens1->isChecked());
        QCOMPARE(rows(), (QStringList{"don 1", "t 1"}));
        // The table still shows the old count, so the forms it was counted under must stay the old
        // ones, although the item is already checked.
        QVERIFY(!form->countedWordForms().keepApostrophesHyphens);
        // With text in the editor again, the choice made while it was blank takes effect at the
        // next count.
        type("don't");
        form->ToolButton9Click();
        QCOMPARE(rows(), QStringList{"don't 1"});
    }

    // As written turns off the word forms, not the other View items; chosen while checked it
    // stays checked and counts nothing.
    void asWrittenClearsTheWordForms() {
        type("don't 2024 don't");
        menu->KeepApostrophesHyphens1->trigger();
        menu->LeaveOutNumbers1->trigger();
        QCOMPARE(rows(), QStringList{"don't 2"});
        QVERIFY(!menu->AsWritten1->isChecked());
        menu->AsWritten1->trigger();
        QVERIFY(menu->AsWritten1->isChecked());
        QVERIFY(!menu->KeepApostrophesHyphens1->isChecked());
        QVERIFY(menu->LeaveOutNumbers1->isChecked());
        // The apostrophe parts the words again, while 2024 stays out because Leave Out Numbers is
        // still in force.
        QCOMPARE(rows(), (QStringList{"don 2", "t 2"}));
        counts = 0;
        // Qt unticks a checkable item when it is chosen while checked, so the tick has to be put
        // back. The word forms have not changed, so there is nothing to count.
        menu->AsWritten1->trigger();
        QVERIFY(menu->AsWritten1->isChecked());
        QCOMPARE(counts, 0);
    }

    void stemsMergeTheFormsOfAWord() {
        type("running runs running run");
        form->ToolButton9Click();
        // The language is looked up by the engine's key, not by the name that the menu shows.
        QAction* english = menu->stemLanguageItem("english");
        english->trigger();
        QVERIFY(english->isChecked());
        // Stems is a submenu, so its own tick sits on the action that stands for it in the View
        // menu.
        QVERIFY(menu->Stems1->menuAction()->isChecked());
        QVERIFY(!menu->AsWritten1->isChecked());
        QCOMPARE(form->countedWordForms().stemLanguage, std::string("english"));
        // Two "running", one "runs" and one "run" make 4. The row is shown under a word of the
        // text, "running", and not under the stem.
        QCOMPARE(rows(), QStringList{"running 4"});
        english->trigger(); // the language in use again: stems off
        QVERIFY(!english->isChecked());
        QVERIFY(!menu->Stems1->menuAction()->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
        QCOMPARE(rows(), (QStringList{"run 1", "running 2", "runs 1"}));
    }

    void lemmaListCancelledChangesNothing() {
        type("went go");
        form->ToolButton9Click();
        counts = 0;
        menu->LemmaList1->trigger(); // the dialog answers nothing
        // One entry, and an empty one: the dialog was opened once and, with no list read so far,
        // had no path to propose.
        QCOMPARE(lemmaProposals, QStringList{""});
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
        QVERIFY(!form->wordForms().lemmas);
        // Zero covers both kinds of long command: no list was read and no text counted.
        QCOMPARE(counts, 0);
    }

    // Escape while the list is read (on the worker thread, under the progress bar).
    void lemmaListReadCancelledChangesNothing() {
        // The Escape key below goes to the widget with the focus, and there is one only when the
        // window is active.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        lemmaAnswer = write("lemmas.txt", "go -> went\n");
        type("went go");
        form->ToolButton9Click();
        // Without a delay the progress bar shows as soon as the command starts; otherwise a short
        // read could end before there was a bar to wait for.
        form->longOperation->setProgressDelay(std::chrono::milliseconds(0));
        HeldWork held;
        // The work is held back so that the small file cannot be read to its end before Escape is
        // pressed.
        held.hold(*form->longOperation);
        // This is arranged before the trigger, because the trigger comes back only when the
        // command is over.
        HeldWork::OnceTheBarShows(form->ProgressBar1, [&held] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            held.release(); // a count after a list wrongly kept is not held up
        });
        menu->LemmaList1->trigger();
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
        QVERIFY(!form->wordForms().lemmas);
        // The rows are those of the count made before the list was asked for.
        QCOMPARE(rows(), (QStringList{"go 1", "went 1"}));
    }

    void lemmaListThatCannotBeRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.txt" << QByteArray() << "Cannot open file \"%1\"";
        QTest::newRow("a line without an arrow")
            << "lemmas.txt" << QByteArray("# forms\ngo -> went, gone\n\nrun runs\n")
            << "Cannot read the lemma list \"%1\". Line 4: no \"->\".";
    }
    void lemmaListThatCannotBeRead() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // Empty bytes mean that the file is not to exist: its path is only named, not written. The
        // folder serves all tests of the class, so the missing file has a name that no other test
        // writes.
        lemmaAnswer = bytes.isEmpty() ? dir.filePath(file) : write(file, bytes);
        type("went go");
        form->ToolButton9Click();
        QString thrown;
        try {
            menu->LemmaList1->trigger();
        } catch (const lexiquant::Error& error) {
            thrown = QString::fromUtf8(error.what());
        }
        // For the missing file only the beginning is compared, since a reason may follow it.
        QVERIFY2(thrown.startsWith(message.arg(lemmaAnswer)), qPrintable(thrown));
        if (!bytes.isEmpty()) // the whole message, as lexiquant-count gives it
            QCOMPARE(thrown, message.arg(lemmaAnswer));
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
        // The second line of the faulty file is a good entry, yet nothing of the list is kept: it
        // is taken whole or not at all.
        QVERIFY(!form->wordForms().lemmas);
        QCOMPARE(rows(), (QStringList{"go 1", "went 1"}));
    }

    void lemmaListMergesTheFormsUntilUnchecked() {
        lemmaAnswer = write("lemmas.txt", "go -> went, gone, goes\n");
        type("went go gone going Went");
        form->ToolButton9Click();
        menu->LemmaList1->trigger();
        QVERIFY(menu->LemmaList1->isChecked());
        QVERIFY(!menu->AsWritten1->isChecked());
        QVERIFY(form->countedWordForms().lemmas);
        // "went", "go", "gone" and "Went" fall together under the headword, which makes 4. "going"
        // is not in the list and keeps a row of its own.
        QCOMPARE(rows(), (QStringList{"go 4", "going 1"}));
        menu->LemmaList1->trigger(); // unchecked: the list is dropped, no dialog
        QCOMPARE(lemmaProposals.size(), 1);
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(!form->wordForms().lemmas);
        // Without the list each form has its own row again, but "went" and "Went" still share one,
        // because letter case is not matched.
        QCOMPARE(rows(), (QStringList{"go 1", "going 1", "gone 1", "went 2"}));
        menu->LemmaList1->trigger(); // the dialog proposes the list read last
        // Dropping the list does not forget where it came from: the path of the last list read is
        // proposed again.
        QCOMPARE(lemmaProposals.last(), lemmaAnswer);
    }

    // Show in context lists every occurrence that the row counts under the choices.
    void showInContextListsEveryForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("matches");
        // The straight and the curved apostrophe count as the same word, so both are listed, each
        // as the text writes it. "don t" is two words and is not.
        QTest::newRow("apostrophes inside words") << "KeepApostrophesHyphens1"
                                                  << "don't stop. Don’t, don t"
                                                  << "don't" << QStringList{"don't", "Don’t"};
        // Only the first and the last word are written "Apple"; the other two belong to different
        // rows.
        QTest::newRow("letter case matched") << "MatchCase1"
                                             << "Apple apple APPLE Apple"
                                             << "Apple" << QStringList{"Apple", "Apple"};
    }
    void showInContextListsEveryForm() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, row);
        QFETCH(QStringList, matches);
        type(text);
        // Choosing the item counts at once, so the rows are ready without a click on the count
        // button.
        item(name)->trigger();
        // The row is looked for by its exact text, and -1 left over means that the count has no
        // such row, which the check below reports.
        int place = -1;
        for (int i = 0; i < form->resultsModel->rowCount(); ++i)
            if (QString::fromStdString(form->resultsModel->rows()[std::size_t(i)].word) == row)
                place = i;
        QVERIFY(place >= 0);
        form->ListView1->setCurrentIndex(form->resultsModel->index(place, 0));
        form->Showincontext1Click();
        QVERIFY(form->frmContext);
        ContextModel* model = form->frmContext->model();
        QStringList listed;
        for (int line = 0; line < model->rowCount(); ++line)
            listed << model->index(line, ContextModel::WordColumn).data().toString();
        QCOMPARE(listed, matches);
    }

    // The Left order takes the nearest word as the count cut it: "don't", not "t".
    void contextOrdersByTheNearestWordUnderTheChoices() {
        type("don't cat\nm cat");
        menu->KeepApostrophesHyphens1->trigger();
        form->ListView1->setCurrentIndex(form->resultsModel->index(0, 0));
        // Makes sure that the row just selected is "cat", the word that both lines share.
        QCOMPARE(form->resultsModel->rows()[0].word, std::string("cat"));
        form->Showincontext1Click();
        ContextModel* model = form->frmContext->model();
        // The collator of the user's locale decides the order, so letters sort as the user's
        // language has them.
        model->sortByColumn(ContextModel::LeftColumn, form->userLocale->collator());
        QStringList order;
        for (int line = 0; line < model->rowCount(); ++line)
            order << model->index(line, ContextModel::RowColumn).data().toString();
        // The row numbers name the lines by their place in the text, which makes the order easy to
        // read here.
        QCOMPARE(order, (QStringList{"1", "2"}));
    }
};

QTEST_MAIN(TestWordFormsCounts)
#include "test_word_forms_counts.moc"
