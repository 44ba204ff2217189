// The View menu's word choices: the Word Forms submenu with its stem languages, Leave Out
// Numbers, Match Case and Filter Phrases at Their Edges; what each item says was chosen, the
// checks it shows, the access letters of every list and the keys that reach the submenus.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

#include "analysis/forms/stem_languages.h"
#include "ui/Startup.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/MenuBand.h"
#include "ui/main/ResultsModel.h"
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

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        menu = form->wordFormsMenu;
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
};

QTEST_MAIN(TestWordFormsMenu)
#include "test_word_forms_menu.moc"
