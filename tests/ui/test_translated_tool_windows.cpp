// The texts of the Context window (with its Collocates tab), the Chart tab and the Compare window
// in the user's language: with a translator that marks every text it is asked for, each text
// these windows show (titles, menus, tabs, labels, buttons, lists' items, headings, tooltips,
// accessible names, captions, picture headings, errors) comes through it; the engine's English
// statistics and shares reach the window translated; and with no translation every text is the
// English it was, byte for byte.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "analysis/collocates/collocate_measures.h"
#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"
#include "platform/errors.h"
#include "tests/engine/counter_process.h"
#include "ui/Startup.h"
#include "ui/chart/BarChart.h"
#include "ui/chart/ChartItemTexts.h"
#include "ui/chart/ChartPane.h"
#include "ui/chart/ChartTexts.h"
#include "ui/chart/StatisticsPanel.h"
#include "ui/collocates/CollocatesPane.h"
#include "ui/collocates/ShownMeasureName.h"
#include "ui/compare/ByTextModel.h"
#include "ui/compare/ComparableFiles.h"
#include "ui/compare/CompareWindow.h"
#include "ui/compare/KeywordBars.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextListModel.h"
#include "ui/compare/TextsPane.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

// Each repetition ends in a line break, so the result has `times` lines: "a dog" twice gives "a
// dog\na dog\n". With `times` at 0 the text is empty.
QByteArray Repeated(const QByteArray& words, int times) {
    QByteArray text;
    for (int i = 0; i < times; ++i)
        text += words + "\n";
    return text;
}

/// A target ("cat" far more often) and a reference ("dog" far more often).
const QByteArray kTarget = Repeated("the cat and the cat saw a bird", 40) + Repeated("a dog", 2);
// Against the target, "cat" stands 80 times in 324 words there and 5 times in 505 here, while
// "dog" stands twice there and 120 times here. One word therefore leans strongly each way, which
// gives the keyword tests a positive and a negative keyword to find.
const QByteArray kReference =
    Repeated("the dog and the dog saw a tree", 60) + Repeated("a cat and a bird", 5);

// The marks are brackets, not letters, so they never make a text without words look like one with
// words in HoldsWords.
const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

/// Gives every text of the program's own contexts back between marks; Qt's own texts (whose
/// contexts are its classes: QShortcut, QFileDialog ...) stay as they are.
class MarkingTranslator : public QTranslator {
public:
    // No translation file is loaded, so the base class would report an empty translator, and
    // installTranslator sends no LanguageChange event for one of those.
    bool isEmpty() const override { return false; }
    // The disambiguation and the plural number are ignored: the answer depends on the context and
    // the source text alone.
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        // A null string tells Qt that this translator has no answer, so the source text is used as
        // it is. Both letters are looked at: the context "QShortcut" is passed over, while one
        // that merely begins with Q and a small letter would be marked.
        if (!context || !sourceText || !*sourceText ||
            (context[0] == 'Q' && QChar::isUpper(context[1])))
            return {};
        // Placeholders such as %1 stay between the marks, so a text whose arguments are filled in
        // after translation still ends up wholly enclosed. The exact comparisons in the tests
        // below rely on this.
        return kOpen + QString::fromUtf8(sourceText) + kClose;
    }
};

// The opening mark must come first, but the closing one may stand anywhere, because a file filter
// carries its patterns after the translated name. English put in front of a translated piece
// fails; whatever follows the closing mark is not looked at.
bool IsMarked(const QString& text) {
    return text.startsWith(kOpen) && text.contains(kClose);
}

/// Whether a text holds words that a translation would change (not a number, not empty).
bool HoldsWords(const QString& text) {
    // "40.00%" and "12" hold no letter and may therefore stay unmarked; "12 words" may not.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

/// The texts of `root` and its children that a user reads and that did not come through the
/// translator, each with the widget's object name: for the failure's message.
QStringList UnmarkedTexts(QWidget* root) {
    // Everything found is collected before the caller judges it, so one failed run names all the
    // texts at fault rather than the first.
    QStringList unmarked;
    // The three-string form of arg fills its places in one pass, so a "%1" inside a reported text
    // is printed as it stands and not filled again.
    const auto check = [&](const QObject* owner, const QString& what, const QString& text) {
        if (HoldsWords(text) && !IsMarked(text))
            unmarked << QStringLiteral("%1 %2: %3").arg(owner->objectName(), what, text);
    };
    // A pane handed in as the root sits inside a window and shows no title of its own, so the
    // title is checked for real windows only.
    if (root->isWindow())
        check(root, QStringLiteral("title"), root->windowTitle());
    // The search goes through all levels and takes hidden widgets too, so pages behind the front
    // tab are checked without being opened.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the widget it starts from, whose own tooltip and accessible texts
    // count as well.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // The tab bar's scroll buttons are Qt's, named in Qt's own translations.
        if (qobject_cast<QTabBar*>(widget->parentWidget()))
            continue;
        check(widget, QStringLiteral("tooltip"), widget->toolTip());
        check(widget, QStringLiteral("accessible name"), widget->accessibleName());
        check(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            check(label, QStringLiteral("label"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            check(button, QStringLiteral("button"), button->text());
        // The number in a spin box needs no translation; only the unit written after it does.
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            check(spin, QStringLiteral("suffix"), spin->suffix());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                check(tabs, QStringLiteral("tab"), tabs->tabText(tab));
        // Separators and menus without a title have empty texts, which hold no letters and so
        // pass.
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            check(menu, QStringLiteral("menu"), menu->title());
            for (const QAction* action : menu->actions())
                check(menu, QStringLiteral("menu item"), action->text());
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int item = 0; item < combo->count(); ++item)
                check(combo, QStringLiteral("item"), combo->itemText(item));
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        // Only headings are read here, not cells, since cells can hold the user's own words. A
        // model without headings of its own answers with column numbers, which pass as texts
        // without words.
        if (view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    check(view, QStringLiteral("heading"),
                          view->model()->headerData(column, Qt::Horizontal, role).toString());
    }
    return unmarked;
}

// This is a macro because QVERIFY2 returns from the function it stands in: here that is the test
// itself, which stops at the failure and is reported with its own line. The do-while makes it one
// statement that takes a semicolon.
#define ExpectMarked(root)                                                                         \
    do {                                                                                           \
        const QStringList unmarked = UnmarkedTexts(root);                                          \
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));                \
    } while (false)

} // namespace

// Each test that needs windows calls startMarked() or start() first, and cleanup() takes them down
// again. A test that compares plain functions with the engine's texts needs neither call.
class TestTranslatedToolWindows : public QObject {
    Q_OBJECT
    MarkingTranslator marking;
    StartedWindows windows;
    // Borrowed from `windows`: it is good only from start() until the next cleanup().
    TForm1* form = nullptr;
    QTemporaryDir dir;

    // The translator goes in before the windows are made, so that texts set while they are being
    // built pass through it too.
    void startMarked() {
        QCoreApplication::installTranslator(&marking);
        start();
    }
    void start() {
        windows = StartWindows();
        form = windows.form1.get();
        form->activateWindow();
        // The tests send shortcuts such as Ctrl+K, which reach their action only in an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // The editor is emptied first so that the count covers `text` alone, and the mode is set to
    // single words.
    void count(const QString& text) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
        form->CountMode[0]->trigger();
        form->ToolButton9Click();
    }
    /// The Compare window with the editor's text as the target and a reference file, its
    /// keywords found (with the negative ones when `negative`) and the two texts compared.
    CompareWindow* compareAndFindKeywords(bool negative, bool bonferroni) {
        form->AdvMemo1->pasteText(QString::fromUtf8(kTarget));
        form->CompareTexts1->trigger();
        CompareWindow* window = form->frmCompare;
        // Only the reference is added by path, since the editor's text already stands in the
        // window's list.
        window->addPaths({lexiquant::test::WriteFile(dir, "reference.txt", kReference)});
        window->keywordsPane()->negativeChoice()->setChecked(negative);
        window->keywordsPane()->bonferroniChoice()->setChecked(bonferroni);
        // A minimum of 1 keeps rare words in play: "dog", wanted as a negative keyword, occurs
        // only twice in the target. The choices are all made before the click that uses them.
        window->keywordsPane()->minimumCountChoice()->setValue(1);
        window->keywordsPane()->findButton()->click();
        window->textsPane()->compareButton()->click();
        return window;
    }

private slots:
    void cleanup() {
        // The windows go first: removing an installed translator sends a LanguageChange event,
        // which no living window should then receive. After a test without the translator the
        // removal does nothing.
        windows = {};
        QCoreApplication::removeTranslator(&marking);
    }

    // With no translation the texts made from the engine's are the engine's own.
    void englishStaysAsItWas_data() {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("phraseLength");
        // None, one and many are the numbers at which a heading's wording can change, each tried
        // for words and for phrases: six rows in all.
        for (int bars : {0, 1, 20})
            for (int length : {1, 3})
                QTest::addRow("%d bars, length %d", bars, length) << bars << length;
    }
    void englishStaysAsItWas() {
        QFETCH(int, bars);
        QFETCH(int, phraseLength);
        QCOMPARE(ChartHeadingText(static_cast<std::size_t>(bars), phraseLength),
                 QString::fromStdString(
                     lexiquant::ChartHeading(static_cast<std::size_t>(bars), phraseLength)));
        // A length of 1 and one of 18 bring out both the singular and the plural of "character".
        // "Mahershalalhashbaz" has 18 letters, in step with the length set below.
        for (std::int64_t longest : {1, 18}) {
            lexiquant::CountFigures figures;
            figures.phrases = phraseLength > 1;
            // The figures agree with one another: 7 unique of 12 is 0.5833, and 3 words of the 7
            // is 42.86 percent.
            figures.total = 12;
            figures.unique = 7;
            figures.typeTokenRatio = "0.5833";
            figures.hapaxLegomena = 3;
            figures.hapaxShare = "42.86";
            // The figures on word length are set for single words only; for phrases they keep
            // their defaults.
            if (!figures.phrases) {
                figures.averageWordLength = "4.25";
                figures.longestWord = longest == 1 ? "a" : "Mahershalalhashbaz";
                figures.longestWordLength = longest;
            }
            // The whole line is compared, label and value together, so a change in either one
            // fails.
            for (const lexiquant::FigureLine& line : lexiquant::FigureLines(figures))
                QCOMPARE(ShownFigureLine(line), line);
        }
        // The shares follow from the counts, 2 and 1 of 3, and carry leading spaces, so the
        // comparison also covers a padded share.
        const std::vector<lexiquant::ResultRow> rows{{"cat", "2", "   66.67%"},
                                                     {"dog", "1", "   33.33%"}};
        for (const lexiquant::ChartBar& bar :
             lexiquant::ChartBars(rows, {0, 1}, 10, phraseLength > 1))
            QCOMPARE(ShownBar(bar), bar);
        // The name is handed over with its length rather than as a C string, so nothing here
        // depends on a terminating zero.
        for (lexiquant::CollocateMeasure measure : lexiquant::kCollocateMeasures)
            QCOMPARE(
                ShownMeasureName(measure),
                QString::fromUtf8(lexiquant::MeasureName(measure).data(),
                                  static_cast<qsizetype>(lexiquant::MeasureName(measure).size())));
    }

    // The keywords' caption, once made of pieces, reads as it did.
    void keywordsCaptionReadsAsBefore_data() {
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("bonferroni");
        QTest::addColumn<QString>("pattern");
        // The pattern is tied to the caption's end and asks for exactly four decimals, so text
        // added after the threshold would fail.
        const QString end = QStringLiteral(": log-likelihood at least \\d+\\.\\d{4}$");
        QTest::newRow("positive") << false << false
                                  << "^\\d+ positive keywords at p < 0\\.\\d+" + end;
        QTest::newRow("both signs")
            << true << false << "^\\d+ positive and \\d+ negative keywords at p < 0\\.\\d+" + end;
        QTest::newRow("Bonferroni") << false << true
                                    << "^\\d+ positive keywords at p < 0\\.\\d+ with Bonferroni's "
                                       "correction" +
                                           end;
    }
    // start() is used without the translator, since it is the English wording that is matched.
    void keywordsCaptionReadsAsBefore() {
        QFETCH(bool, negative);
        QFETCH(bool, bonferroni);
        QFETCH(QString, pattern);
        start();
        CompareWindow* window = compareAndFindKeywords(negative, bonferroni);
        const QString caption = window->keywordsPane()->tableCaption()->text();
        QVERIFY2(QRegularExpression(pattern).match(caption).hasMatch(), qPrintable(caption));
        // The pattern's \d+ would accept "0 positive keywords" as well. This line makes sure that
        // keywords were really found.
        QVERIFY(!caption.startsWith(QLatin1String("0 ")));
    }

    void chartTabIsTranslated() {
        startMarked();
        // Five words with "cat" twice give the first bar its 40.00%, and the long name gives the
        // longest word of 18 characters. Both numbers are expected below.
        count("cat Mahershalalhashbaz cat dog bird");
        ChartPane* pane = form->ChartPane1;
        ExpectMarked(pane);
        // The labels start as the engine's English, so a mark here shows that they were translated
        // on the way to the panel.
        for (const lexiquant::FigureLine& line : pane->statistics()->lines())
            QVERIFY2(IsMarked(QString::fromStdString(line.label)), line.label.c_str());
        // The longest word is the last figure. The word and its length are filled into one
        // translatable text, so the marks enclose the whole value.
        QCOMPARE(QString::fromStdString(pane->statistics()->lines().back().value),
                 kOpen + "Mahershalalhashbaz (18 characters)" + kClose);
        QVERIFY(IsMarked(StatisticsPanel::heading()));
        const lexiquant::ChartBar bar = pane->shownBars().front();
        QCOMPARE(QString::fromStdString(bar.tip), kOpen + "40.00% of all words" + kClose);
        // The label is the user's own word and must come through untouched, unlike the tip beside
        // it.
        QCOMPARE(QString::fromStdString(bar.label), QString("cat"));
        QVERIFY(IsMarked(BarItemText(bar)));
        QVERIFY(IsMarked(pane->chart()->accessibleItemText(0)));
        QVERIFY(IsMarked(pane->chart()->toolTipAt(pane->chart()->barRect(0).center())));
        // These two headings are asked for directly, because the single count above brings neither
        // the heading without bars nor the one for twenty.
        QVERIFY(IsMarked(ChartHeadingText(0, 2)));
        QVERIFY(IsMarked(ChartHeadingText(20, 1)));
    }

    void contextWindowIsTranslated() {
        startMarked();
        count("the cat and the dog and the bird");
        form->ListView1->setCurrentIndex(form->resultsModel->index(0, 0));
        form->ListView1->setFocus();
        // The shortcut goes to the results list, which has the focus and a current row, so the
        // window opens for that row's word.
        QTest::keyClick(form->ListView1, Qt::Key_K, Qt::ControlModifier);
        ContextWindow* window = form->frmContext;
        QVERIFY(window && window->isVisible());
        // This first check sees the window as it opens. It is repeated at the end, because the
        // collocates bring their status and headings only once they are found.
        ExpectMarked(window);
        QVERIFY(IsMarked(window->strip()->accessibleItemText(0)));
        // The collocates, once found, with their status and headings.
        window->tabs()->setCurrentWidget(window->collocates());
        CollocatesPane* pane = window->collocates();
        // The collocates are not ready the moment the tab comes to the front, so the test waits up
        // to ten seconds for a result that is current with no work still running.
        QVERIFY(QTest::qWaitFor([pane] { return pane->isCurrent() && !pane->isBusy(); }, 10000));
        QVERIFY(IsMarked(pane->statusText()));
        ExpectMarked(window);
    }

    void compareWindowIsTranslated() {
        startMarked();
        form->AdvMemo1->pasteText("one two three");
        form->activateWindow();
        form->AdvMemo1->setFocus();
        QTest::keyClick(form->AdvMemo1, Qt::Key_T, Qt::ControlModifier);
        CompareWindow* window = form->frmCompare;
        QVERIFY(window && window->isVisible());
        ExpectMarked(window);
        // The list calls the editor's text in the user's language.
        QVERIFY(IsMarked(window->texts()->index(0, 0).data().toString()));
        // An error a user's step causes.
        try {
            // The list holds only the editor's text here, too little for a comparison. The method
            // is called directly so that its exception reaches the catch below without passing
            // through Qt's event handling.
            window->Compare1Click();
            QFAIL("one text compared");
        } catch (const lexiquant::Error& error) {
            QVERIFY2(IsMarked(QString::fromUtf8(error.what())), error.what());
        }
        // The file types' names, their patterns as they are.
        for (const QString& filter : ComparableFileFilters()) {
            QVERIFY2(IsMarked(filter), qPrintable(filter));
            // The closing mark must stand right before " (*", as in a name between marks followed
            // by " (*.txt)". A file dialog takes its patterns from those brackets, so they must
            // not be part of what is translated.
            QVERIFY2(filter.endsWith(')') && filter.contains(kClose + " (*"), qPrintable(filter));
        }
        // The heading for a picture without keywords is a case of its own and must be translated
        // as well.
        QVERIFY(IsMarked(QString::fromStdString(KeywordPictureHeading({}, false))));
        // The captions and headings that a count and the keywords bring.
        window = compareAndFindKeywords(true, true);
        // These captions depend on results, so they are checked only after the keywords are found
        // and the texts compared.
        QVERIFY(IsMarked(window->keywordsPane()->tableCaption()->text()));
        QVERIFY(IsMarked(window->textsPane()->tableCaption()->text()));
        ByTextModel* byText = window->byTextModel();
        // Apart from the first, the columns' places are asked of the model, so the test does not
        // depend on how many columns stand between them.
        for (int column : {0, byText->totalColumn(), byText->rangeColumn(), byText->dpColumn(),
                           byText->dpNormColumn()})
            QVERIFY(IsMarked(byText->headerData(column, Qt::Horizontal).toString()));
        const std::vector<KeywordBar> bars{{"cat", 2.5, "2.5000", false, 0}};
        // The number of keywords is a translated text of its own, put into another translated
        // text. The marks are therefore nested, and two closing ones end the heading. One bar
        // calls for the singular "keyword".
        QCOMPARE(QString::fromStdString(KeywordPictureHeading(bars, false)),
                 kOpen + "The strongest keywords by Log Ratio: " + kOpen + "1 positive keyword" +
                     kClose + kClose);
    }
};

// The tests open real widgets, so the main function has to create a full QApplication.
QTEST_MAIN(TestTranslatedToolWindows)
#include "test_translated_tool_windows.moc"
