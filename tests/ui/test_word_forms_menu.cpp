// The View menu's word choices in the main window: the Word Forms submenu, Leave Out Numbers,
// Match Case and Filter Phrases at Their Edges; a choice counts again at once when the editor
// holds text and only sets the choice when it is blank; Lemma List through its dialog, its
// errors; the stem languages' items; Show in context under the choices; the menus' access
// letters and the keys that reach the submenus.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

#include "analysis/forms/lemma_list.h"
#include "analysis/forms/stem_languages.h"
#include "platform/errors.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/common/LongOperation.h"
#include "ui/common/UserLocale.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/MenuBand.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"
#include "ui/main/WordFormsMenu.h"

using lexiquant::WordFormChoice;
using lexiquant::WordFormItem;

Q_DECLARE_METATYPE(WordFormItem)

namespace {

/// libstemmer 2.2's languages.
const std::vector<std::string> kLibstemmerLanguages{
    "arabic",    "armenian",   "basque",     "catalan",  "danish",     "dutch",
    "english",   "finnish",    "french",     "german",   "greek",      "hindi",
    "hungarian", "indonesian", "irish",      "italian",  "lithuanian", "nepali",
    "norwegian", "porter",     "portuguese", "romanian", "russian",    "serbian",
    "spanish",   "swedish",    "tamil",      "turkish",  "yiddish"};

/// The access letters of a list's items, each once: what clashes is named.
QString AccessLetterClashes(const QMenu& menu) {
    std::set<int> seen;
    QStringList clashes;
    for (const QAction* action : menu.actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (letter.isEmpty())
            continue;
        if (!seen.insert(letter[0].toCombined()).second)
            clashes << action->text();
    }
    return clashes.join(", ");
}

/// Closes the lists still open once `timer` fires, so that a test whose keys leave them open
/// fails instead of waiting for ever; `forced` says that it had to.
void CloseOpenListsOnTimeout(QTimer& timer, bool& forced) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&forced] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<QMenu*>(window); list && list->isVisible()) {
                forced = true;
                list->close();
            }
    });
    timer.start(3000);
}

} // namespace

class TestWordFormsMenu : public QObject {
    Q_OBJECT
    StartedWindows windows;
    TForm1* form = nullptr;
    WordFormsMenu* menu = nullptr;
    QTemporaryDir dir;
    QString lemmaAnswer; ///< what the stand-in lemma list dialog answers
    QStringList lemmaProposals;
    int counts = 0; ///< the window's long commands run: counts, and lemma lists read

    void type(const QString& text) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
    }
    /// The results rows as "text count".
    QStringList rows() const {
        QStringList list;
        for (const auto& row : form->resultsModel->rows())
            list << QString::fromStdString(row.word + " " + row.count);
        return list;
    }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }
    QAction* item(const QString& name) const {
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
        form->chooseLemmaList = [this](const QString& proposed) {
            lemmaProposals << proposed;
            return lemmaAnswer;
        };
        form->longOperation->setWorkPrelude([this](lexiquant::OperationProgress&) { ++counts; });
    }
    void cleanup() { windows = {}; }

    void viewMenuHoldsTheWordChoices() {
        QVERIFY(menu);
        const QList<QAction*> items = form->View1->actions();
        const qsizetype first = items.indexOf(form->CountMode.back()) + 1;
        QStringList captions;
        for (qsizetype i = first; i < items.size(); ++i)
            captions << (items[i]->isSeparator() ? "|" : items[i]->text());
        QCOMPARE(captions, (QStringList{"|", "Word &Forms", "Leave Out &Numbers", "&Match Case",
                                        "|", "Filter Phrases at Their &Edges"}));
        QCOMPARE(items[first + 1]->menu(), menu->WordForms1);
        QStringList forms;
        for (QAction* action : menu->WordForms1->actions())
            forms << (action->isSeparator() ? "|" : action->text());
        QCOMPARE(forms, (QStringList{"&As written", "|", "&Keep Apostrophes and Hyphens", "&Stems",
                                     "&Lemma List ..."}));
        QCOMPARE(menu->Stems1->menuAction(), menu->WordForms1->actions()[3]);
        // Every choice is a check item, As written checked at the start.
        for (QAction* action :
             {menu->AsWritten1, menu->KeepApostrophesHyphens1, menu->Stems1->menuAction(),
              menu->LemmaList1, menu->LeaveOutNumbers1, menu->MatchCase1,
              menu->FilterPhraseEdges1}) {
            QVERIFY2(action->isCheckable(), qPrintable(action->text()));
            QCOMPARE(action->isChecked(), action == menu->AsWritten1);
        }
        // The program's stem languages, the collation locale's first (LC_ALL=C.UTF-8: English).
        QCOMPARE(menu->stemLanguages().size(), lexiquant::StemLanguages().size());
        QVERIFY(menu->Stems1->isEnabled());
        QCOMPARE(menu->stemLanguages().front(), std::string("english"));
    }

    void stemLanguagesByReadableName() {
        QMenu view;
        WordFormsMenu languages(&view, {"turkish", "porter", "english", "german"}, "german");
        QStringList captions;
        for (QAction* action : languages.Stems1->actions())
            captions << (action->isSeparator() ? "|" : action->text());
        QCOMPARE(captions,
                 (QStringList{"&German", "|", "&English", "English (&Porter)", "&Turkish"}));
        QVERIFY(languages.Stems1->isEnabled());
        for (const std::string& language : languages.stemLanguages())
            QVERIFY(languages.stemLanguageItem(language)->isCheckable());
        QCOMPARE(languages.stemLanguageItem("klingon"), nullptr);

        QMenu bare;
        WordFormsMenu none(&bare, {}, "english");
        QVERIFY(!none.Stems1->isEnabled());
        QVERIFY(none.Stems1->actions().isEmpty());
    }

    // Each item says what was chosen; the checks are what the window shows.
    void itemsSayWhatWasChosen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WordFormItem>("chosen");
        QTest::addColumn<QString>("language");
        QTest::newRow("As written") << "AsWritten1" << WordFormItem::AsWritten << "";
        QTest::newRow("Keep Apostrophes and Hyphens")
            << "KeepApostrophesHyphens1" << WordFormItem::KeepApostrophesHyphens << "";
        QTest::newRow("a stem language") << "Stem_porter" << WordFormItem::Stems << "porter";
        QTest::newRow("Lemma List") << "LemmaList1" << WordFormItem::LemmaList << "";
        QTest::newRow("Leave Out Numbers")
            << "LeaveOutNumbers1" << WordFormItem::LeaveOutNumbers << "";
        QTest::newRow("Match Case") << "MatchCase1" << WordFormItem::MatchCase << "";
        QTest::newRow("Filter Phrases at Their Edges")
            << "FilterPhraseEdges1" << WordFormItem::FilterPhraseEdges << "";
    }
    void itemsSayWhatWasChosen() {
        QFETCH(QString, name);
        QFETCH(WordFormItem, chosen);
        QFETCH(QString, language);
        QMenu view;
        WordFormsMenu items(&view, {"english", "porter"}, "english");
        std::vector<WordFormChoice> heard;
        connect(&items, &WordFormsMenu::chosen, this,
                [&heard](const WordFormChoice& choice) { heard.push_back(choice); });
        auto* action = view.findChild<QAction*>(name);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(heard.size(), std::size_t{1});
        QCOMPARE(heard[0].item, chosen);
        QCOMPARE(QString::fromStdString(heard[0].stemLanguage), language);
        QVERIFY(!heard[0].lemmas);
    }

    void checksShowTheChoices() {
        QMenu view;
        WordFormsMenu items(&view, {"english", "german"}, "english");
        lexiquant::WordForms forms;
        forms.stemLanguage = "german";
        forms.matchCase = true;
        items.showChecks(lexiquant::ChecksOf(forms));
        QVERIFY(!items.AsWritten1->isChecked());
        QVERIFY(items.Stems1->menuAction()->isChecked());
        QVERIFY(items.stemLanguageItem("german")->isChecked());
        QVERIFY(!items.stemLanguageItem("english")->isChecked());
        QVERIFY(items.MatchCase1->isChecked());
        items.showChecks(lexiquant::ChecksOf({}));
        QVERIFY(items.AsWritten1->isChecked());
        QVERIFY(!items.Stems1->menuAction()->isChecked());
        QVERIFY(!items.stemLanguageItem("german")->isChecked());
        QVERIFY(!items.MatchCase1->isChecked());
    }

    void accessLettersDoNotClash() {
        QCOMPARE(AccessLetterClashes(*form->View1), QString());
        QCOMPARE(AccessLetterClashes(*menu->WordForms1), QString());
        QCOMPARE(AccessLetterClashes(*menu->Stems1), QString());
        QMenu view;
        WordFormsMenu all(&view, kLibstemmerLanguages, "turkish");
        QCOMPARE(AccessLetterClashes(*all.Stems1), QString());
        QCOMPARE(all.Stems1->actions().front()->text(), QString("&Turkish"));
    }

    // From the View list: F opens Word Forms, K there chooses Keep Apostrophes and Hyphens.
    void accessLettersReachTheItems() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        type("don't");
        form->View1->popup(form->mapToGlobal(QPoint(40, 40)));
        QTRY_VERIFY(form->View1->isVisible());
        QTest::keyClick(form->View1, Qt::Key_F);
        QTRY_VERIFY(menu->WordForms1->isVisible());
        QTest::keyClick(menu->WordForms1, Qt::Key_K);
        QTRY_VERIFY(!form->View1->isVisible());
        QVERIFY(form->wordForms().keepApostrophesHyphens);
        QVERIFY(menu->KeepApostrophesHyphens1->isChecked());
        QCOMPARE(rows(), QStringList{"don't 1"});
    }

    // Right on Word Forms in the band's View list opens the submenu instead of the Help list;
    // Left there comes back to the View list.
    void rightOpensTheSubmenu() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        bool helpShown = false;
        bool submenuShown = false;
        connect(form->Help1, &QMenu::aboutToShow, this, [&] { helpShown = true; });
        QTimer poll;
        int step = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (step == 0 && form->View1->isVisible()) {
                form->View1->setActiveAction(menu->WordForms1->menuAction());
                QTest::keyClick(form->View1, Qt::Key_Right);
                step = 1;
            } else if (step == 1 && menu->WordForms1->isVisible()) {
                submenuShown = true;
                QTest::keyClick(menu->WordForms1, Qt::Key_Left);
                step = 2;
            } else if (step == 2 && !menu->WordForms1->isVisible()) {
                QTest::keyClick(form->View1, Qt::Key_Escape);
                step = 3;
            }
        });
        poll.start(10);
        QTimer guard;
        bool forced = false;
        CloseOpenListsOnTimeout(guard, forced);
        form->ToolBar2->buttons()[2]->showMenu(); // returns when the View list closes
        QTRY_COMPARE(step, 3);
        QVERIFY(submenuShown);
        QVERIFY(!helpShown);
        QVERIFY(!forced);
    }

    // Alt pressed and released alone in a submenu leaves the whole menu, as in the lists.
    void altInASubmenuLeavesTheMenu() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTimer poll;
        bool altSent = false;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (form->View1->isVisible() && !menu->WordForms1->isVisible() && !altSent) {
                form->View1->setActiveAction(menu->WordForms1->menuAction());
                QTest::keyClick(form->View1, Qt::Key_Right);
            } else if (menu->WordForms1->isVisible() && !altSent) {
                altSent = true;
                QTest::keyPress(menu->WordForms1, Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(menu->WordForms1, Qt::Key_Alt, Qt::NoModifier);
            }
        });
        poll.start(10);
        QTimer guard;
        bool forced = false;
        CloseOpenListsOnTimeout(guard, forced);
        form->ToolBar2->buttons()[2]->showMenu(); // returns when the View list closes
        QVERIFY(altSent);
        QVERIFY(!forced);
        QTRY_VERIFY(!menu->WordForms1->isVisible());
        QVERIFY(!form->View1->isVisible());
        QVERIFY(!form->File1->isVisible()); // not opened again
    }

    // Each choice counts again at once, and again when it is turned off.
    void aChoiceCountsAgainAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("asWritten");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("Keep Apostrophes and Hyphens: don't is one word")
            << "KeepApostrophesHyphens1"
            << "don't don't" << 1 << QStringList{"don 2", "t 2"} << QStringList{"don't 2"};
        QTest::newRow("Keep Apostrophes and Hyphens, phrases")
            << "KeepApostrophesHyphens1"
            << "well-known don't" << 2 << QStringList{"don t 1", "known don 1", "well known 1"}
            << QStringList{"well-known don't 1"};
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
        form->CountMode[static_cast<std::size_t>(length - 1)]->trigger();
        QCOMPARE(rows(), asWritten);
        counts = 0;
        item(name)->trigger();
        QCOMPARE(counts, 1);
        QVERIFY(item(name)->isChecked());
        QVERIFY(!lexiquant::SameWordForms(form->countedWordForms(), lexiquant::WordForms{}));
        QVERIFY(lexiquant::SameWordForms(form->countedWordForms(), form->wordForms()));
        QCOMPARE(rows(), chosen);
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        item(name)->trigger();
        QVERIFY(!item(name)->isChecked());
        QVERIFY(lexiquant::SameWordForms(form->countedWordForms(), lexiquant::WordForms{}));
        QCOMPARE(rows(), asWritten);
    }

    // A stop word inside a phrase hides it only without Filter Phrases at Their Edges.
    void filterPhrasesAtTheirEdges() {
        windows.frmFilter->appendWord("the");
        type("state of the art");
        form->CountMode[3]->trigger();
        QCOMPARE(rows(), QStringList{});
        menu->FilterPhraseEdges1->trigger();
        QCOMPARE(rows(), QStringList{"state of the art 1"});
        QCOMPARE(form->Label4->text(), QString("Total Phrase Count: 1"));
        form->CountMode[1]->trigger(); // the choice stays for the other lengths
        QCOMPARE(rows(), QStringList{"state of 1"});
    }

    void aBlankEditorOnlySetsTheChoice() {
        type("don't");
        form->ToolButton9Click();
        QCOMPARE(rows(), (QStringList{"don 1", "t 1"}));
        type(" \t ");
        counts = 0;
        menu->KeepApostrophesHyphens1->trigger(); // no message, the table stays
        QCOMPARE(counts, 0);
        QVERIFY(menu->KeepApostrophesHyphens1->isChecked());
        QCOMPARE(rows(), (QStringList{"don 1", "t 1"}));
        QVERIFY(!form->countedWordForms().keepApostrophesHyphens);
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
        QCOMPARE(rows(), (QStringList{"don 2", "t 2"}));
        counts = 0;
        menu->AsWritten1->trigger();
        QVERIFY(menu->AsWritten1->isChecked());
        QCOMPARE(counts, 0);
    }

    void stemsMergeTheFormsOfAWord() {
        type("running runs running run");
        form->ToolButton9Click();
        QAction* english = menu->stemLanguageItem("english");
        english->trigger();
        QVERIFY(english->isChecked());
        QVERIFY(menu->Stems1->menuAction()->isChecked());
        QVERIFY(!menu->AsWritten1->isChecked());
        QCOMPARE(form->countedWordForms().stemLanguage, std::string("english"));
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
        QCOMPARE(lemmaProposals, QStringList{""});
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
        QVERIFY(!form->wordForms().lemmas);
        QCOMPARE(counts, 0);
    }

    // Escape while the list is read (on the worker thread, under the progress bar).
    void lemmaListReadCancelledChangesNothing() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        lemmaAnswer = write("lemmas.txt", "go -> went\n");
        type("went go");
        form->ToolButton9Click();
        form->longOperation->setProgressDelay(std::chrono::milliseconds(0));
        HeldWork held;
        held.hold(*form->longOperation);
        HeldWork::OnceTheBarShows(form->ProgressBar1, [&held] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            held.release(); // a count after a list wrongly kept is not held up
        });
        menu->LemmaList1->trigger();
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
        QVERIFY(!form->wordForms().lemmas);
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
        lemmaAnswer = bytes.isEmpty() ? dir.filePath(file) : write(file, bytes);
        type("went go");
        form->ToolButton9Click();
        QString thrown;
        try {
            menu->LemmaList1->trigger();
        } catch (const lexiquant::Error& error) {
            thrown = QString::fromUtf8(error.what());
        }
        QVERIFY2(thrown.startsWith(message.arg(lemmaAnswer)), qPrintable(thrown));
        if (!bytes.isEmpty()) // the whole message, as lexiquant-count gives it
            QCOMPARE(thrown, message.arg(lemmaAnswer));
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(menu->AsWritten1->isChecked());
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
        QCOMPARE(rows(), (QStringList{"go 4", "going 1"}));
        menu->LemmaList1->trigger(); // unchecked: the list is dropped, no dialog
        QCOMPARE(lemmaProposals.size(), 1);
        QVERIFY(!menu->LemmaList1->isChecked());
        QVERIFY(!form->wordForms().lemmas);
        QCOMPARE(rows(), (QStringList{"go 1", "going 1", "gone 1", "went 2"}));
        menu->LemmaList1->trigger(); // the dialog proposes the list read last
        QCOMPARE(lemmaProposals.last(), lemmaAnswer);
    }

    // Show in context lists every occurrence that the row counts under the choices.
    void showInContextListsEveryForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("apostrophes inside words") << "KeepApostrophesHyphens1"
                                                  << "don't stop. Don’t, don t"
                                                  << "don't" << QStringList{"don't", "Don’t"};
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
        item(name)->trigger();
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
        QCOMPARE(form->resultsModel->rows()[0].word, std::string("cat"));
        form->Showincontext1Click();
        ContextModel* model = form->frmContext->model();
        model->sortByColumn(ContextModel::LeftColumn, form->userLocale->collator());
        QStringList order;
        for (int line = 0; line < model->rowCount(); ++line)
            order << model->index(line, ContextModel::RowColumn).data().toString();
        QCOMPARE(order, (QStringList{"1", "2"}));
    }
};

QTEST_MAIN(TestWordFormsMenu)
#include "test_word_forms_menu.moc"
