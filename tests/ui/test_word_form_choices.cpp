// The rules of the View menu's word choices: what each item makes of the choices in force, which
// items show checked, the stem languages' names and order, and the access letters of lists of
// names.
#include <QTest>

#include <memory>

#include "analysis/forms/lemma_list.h"
#include "ui/main/MenuAccessLetters.h"
#include "ui/main/WordFormChoices.h"

using lexiquant::WordFormChoice;
using lexiquant::WordFormItem;
using lexiquant::WordForms;

// The test tables below keep this type in a column, which needs it known to Qt's meta-type system.
// The declaration has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(WordFormItem)

namespace {

// Two lists read, told apart by their place.
const auto kListInUse = std::make_shared<const lexiquant::LemmaList>();
// Both lists are empty and so equal in content. What tells them apart is their address, as each is
// an object of its own.
const auto kListRead = std::make_shared<const lexiquant::LemmaList>();

/// Choices written as "keep,stem=english,lemmas,numbers,edges,case"; "lemmas=read" is the list
/// just read, "lemmas" the one in use.
WordForms FormsOf(const QString& spec) {
    // A part that is not named keeps its default, so an empty spec gives the choices of a program
    // as written. The order of the parts makes no difference here.
    WordForms forms;
    // Without SkipEmptyParts an empty spec would yield one empty part and end in the qFatal below.
    for (const QString& part : spec.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Names are compared whole, except "stem=", whose five characters are cut off to leave the
        // language. An unknown name ends the run, so a misspelt row cannot pass as one with fewer
        // choices.
        if (part == "keep")
            forms.keepApostrophesHyphens = true;
        else if (part.startsWith("stem="))
            forms.stemLanguage = part.mid(5).toStdString();
        else if (part == "lemmas")
            forms.lemmas = kListInUse;
        else if (part == "lemmas=read")
            forms.lemmas = kListRead;
        else if (part == "numbers")
            forms.leaveOutNumbers = true;
        else if (part == "edges")
            forms.filterPhraseEdges = true;
        else if (part == "case")
            forms.matchCase = true;
        else
            qFatal("unknown choice %s", qPrintable(part));
    }
    return forms;
}

// Turns choices back into the notation that FormsOf reads, always in the order below. Expected
// values must keep that order: "keep,numbers" can match, "numbers,keep" cannot.
QString SpecOf(const WordForms& forms) {
    QStringList parts;
    if (forms.keepApostrophesHyphens)
        parts << "keep";
    if (!forms.stemLanguage.empty())
        parts << "stem=" + QString::fromStdString(forms.stemLanguage);
    // The pointers are compared, not the lists' contents. A list other than the one just read is
    // written as "lemmas".
    if (forms.lemmas)
        parts << (forms.lemmas == kListRead ? "lemmas=read" : "lemmas");
    if (forms.leaveOutNumbers)
        parts << "numbers";
    if (forms.filterPhraseEdges)
        parts << "edges";
    if (forms.matchCase)
        parts << "case";
    return parts.join(QLatin1Char(','));
}

// Lists the checked items under their menu names in a fixed order, which the expected lists must
// follow. Match Case comes before Filter Phrases here, although SpecOf has the edges before the
// case.
QStringList CheckedOf(const lexiquant::WordFormChecks& checks) {
    QStringList checked;
    if (checks.asWritten)
        checked << "As written";
    if (checks.keepApostrophesHyphens)
        checked << "Keep Apostrophes and Hyphens";
    if (checks.stems)
        checked << "Stems";
    // The language is added as the engine's own key, such as "german", and not as its readable
    // name.
    if (!checks.stemLanguage.empty())
        checked << QString::fromStdString(checks.stemLanguage);
    if (checks.lemmaList)
        checked << "Lemma List";
    if (checks.leaveOutNumbers)
        checked << "Leave Out Numbers";
    if (checks.matchCase)
        checked << "Match Case";
    if (checks.filterPhraseEdges)
        checked << "Filter Phrases at Their Edges";
    return checked;
}

} // namespace

// The rules are plain functions from values to values, so each test feeds them rows of a table and
// opens no window.
class TestWordFormChoices : public QObject {
    Q_OBJECT
private slots:
    void afterChoice_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<WordFormItem>("item");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("listRead");
        QTest::addColumn<QString>("after");
        // The values are streamed in the order in which the columns were added, since QTest
        // matches them by place and type. The lambda turns the plain literals into the QString the
        // columns ask for.
        const auto row = [](const char* name, const char* before, WordFormItem item,
                            const char* language, bool listRead, const char* after) {
            QTest::newRow(name) << QString(before) << item << QString(language) << listRead
                                << QString(after);
        };
        // Of six choices three go, the apostrophes, the stems and the list, and three stay:
        // numbers, edges and case.
        row("As written clears the word forms, not the other View items",
            "keep,stem=english,lemmas,numbers,edges,case", WordFormItem::AsWritten, "", false,
            "numbers,edges,case");
        row("As written while as written", "", WordFormItem::AsWritten, "", false, "");
        // The item is a switch: chosen while off it turns on, chosen while on it turns off, and
        // each time the other choices stay as they were.
        row("Keep Apostrophes and Hyphens on", "stem=english", WordFormItem::KeepApostrophesHyphens,
            "", false, "keep,stem=english");
        row("Keep Apostrophes and Hyphens off", "keep,numbers",
            WordFormItem::KeepApostrophesHyphens, "", false, "numbers");
        row("a stem language picked", "keep", WordFormItem::Stems, "english", false,
            "keep,stem=english");
        // Only one stem language can be in force, so German takes English's place. The lemma list
        // beside it is not touched.
        row("another language replaces the one in use", "stem=english,lemmas", WordFormItem::Stems,
            "german", false, "stem=german,lemmas");
        // Picking the language in use again is the way to turn stems off from the list of
        // languages; "keep" stays.
        row("the language in use picked again gives stems up", "keep,stem=english",
            WordFormItem::Stems, "english", false, "keep");
        // The result says "lemmas=read", which shows that the list handed over is the one taken.
        row("a lemma list read is taken beside stems", "stem=english", WordFormItem::LemmaList, "",
            true, "stem=english,lemmas=read");
        row("Lemma List while a list is on drops it", "lemmas,keep", WordFormItem::LemmaList, "",
            false, "keep");
        // Whether a list is on decides before the list handed over does: with both present the old
        // one is dropped and the new one is not taken.
        row("Lemma List while a list is on drops it, whatever was read", "lemmas",
            WordFormItem::LemmaList, "", true, "");
        // Without a list in the choice there is nothing to turn on, so the choices come back as
        // they were.
        row("Lemma List with no list read changes nothing", "keep", WordFormItem::LemmaList, "",
            false, "keep");
        row("Leave Out Numbers on", "keep", WordFormItem::LeaveOutNumbers, "", false,
            "keep,numbers");
        row("Leave Out Numbers off", "numbers,case", WordFormItem::LeaveOutNumbers, "", false,
            "case");
        row("Filter Phrases at Their Edges on", "", WordFormItem::FilterPhraseEdges, "", false,
            "edges");
        row("Match Case on", "stem=english", WordFormItem::MatchCase, "", false,
            "stem=english,case");
        row("Match Case off", "case", WordFormItem::MatchCase, "", false, "");
    }
    void afterChoice() {
        QFETCH(QString, before);
        QFETCH(WordFormItem, item);
        QFETCH(QString, language);
        QFETCH(bool, listRead);
        QFETCH(QString, after);
        // Where the row has no list read, the choice carries a null pointer.
        const WordFormChoice choice{item, language.toStdString(), listRead ? kListRead : nullptr};
        // The result is compared in written form, so a failure shows both sets of choices in
        // words.
        QCOMPARE(SpecOf(lexiquant::AfterChoice(FormsOf(before), choice)), after);
    }

    void sameWordForms_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("as written") << ""
                                    << "" << true;
        // FormsOf builds the two sides separately, so equal choices must count as the same
        // although the objects differ.
        QTest::newRow("every choice") << "keep,stem=english,lemmas,numbers,edges,case"
                                      << "keep,stem=english,lemmas,numbers,edges,case" << true;
        QTest::newRow("another language") << "stem=english"
                                          << "stem=german" << false;
        // Two lists with the same content still count as different, because being the same list
        // means being the same object.
        QTest::newRow("another list read") << "lemmas"
                                           << "lemmas=read" << false;
        // The edges, the letter case and the numbers take part in the comparison too, although As
        // written leaves them alone.
        QTest::newRow("the filter's edges") << ""
                                            << "edges" << false;
        QTest::newRow("letter case") << "keep"
                                     << "keep,case" << false;
        QTest::newRow("numbers") << "numbers"
                                 << "" << false;
    }
    void sameWordForms() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(lexiquant::SameWordForms(FormsOf(a), FormsOf(b)), same);
        // Asked the other way round, the answer must be the same.
        QCOMPARE(lexiquant::SameWordForms(FormsOf(b), FormsOf(a)), same);
    }

    void checksOf_data() {
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("none on: As written") << "" << QStringList{"As written"};
        // As written speaks only for apostrophes, stems and lemmas, so it stays checked beside
        // these three items.
        QTest::newRow("the other View items leave As written checked")
            << "numbers,edges,case"
            << QStringList{"As written", "Leave Out Numbers", "Match Case",
                           "Filter Phrases at Their Edges"};
        QTest::newRow("apostrophes and hyphens")
            << "keep" << QStringList{"Keep Apostrophes and Hyphens"};
        // Two marks belong to one choice: the Stems item itself and the language inside it.
        QTest::newRow("stems: the item and its language")
            << "stem=german" << QStringList{"Stems", "german"};
        QTest::newRow("a lemma list") << "lemmas" << QStringList{"Lemma List"};
        // The three word forms can be in force together, and As written is then no longer checked.
        QTest::newRow("all three combined")
            << "keep,stem=english,lemmas"
            << QStringList{"Keep Apostrophes and Hyphens", "Stems", "english", "Lemma List"};
    }
    void checksOf() {
        QFETCH(QString, forms);
        QFETCH(QStringList, checked);
        QCOMPARE(CheckedOf(lexiquant::ChecksOf(FormsOf(forms))), checked);
    }

    void readableStemLanguage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readable");
        QTest::newRow("capitalised") << "english"
                                     << "English";
        // The key "porter" names no language, so its readable name cannot be had by capitalising
        // it.
        QTest::newRow("Porter's English stemmer") << "porter"
                                                  << "English (Porter)";
        // What follows the underscore goes into brackets, and both parts get a capital:
        // "dutch_porter" becomes "Dutch (Porter)".
        QTest::newRow("a variant in brackets") << "dutch_porter"
                                               << "Dutch (Porter)";
        // An empty name has no first letter to capitalise and must come back empty.
        QTest::newRow("empty") << ""
                               << "";
    }
    void readableStemLanguage() {
        QFETCH(QString, name);
        QFETCH(QString, readable);
        QCOMPARE(QString::fromStdString(lexiquant::ReadableStemLanguage(name.toStdString())),
                 readable);
    }

    void stemLanguagesForMenu_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("defaultLanguage");
        QTest::addColumn<QStringList>("order");
        // The list is out of order on purpose, so a function that only moved the default to the
        // front would fail.
        const QStringList unordered{"turkish", "porter", "german", "english", "arabic"};
        QTest::newRow("the default first, the others by name")
            << unordered << "german"
            << QStringList{"german", "arabic", "english", "porter", "turkish"};
        // With German no longer in front, the sorting by readable name shows: "porter" reads
        // "English (Porter)" and so comes before "german". Sorted by key it would come after.
        QTest::newRow("English's variant beside it")
            << unordered << "turkish"
            << QStringList{"turkish", "arabic", "english", "porter", "german"};
        // A default that is not in the list is not added to it; all five languages are simply
        // sorted.
        QTest::newRow("a default the list lacks")
            << unordered << "klingon"
            << QStringList{"arabic", "english", "porter", "german", "turkish"};
        QTest::newRow("no languages") << QStringList{} << "english" << QStringList{};
    }
    void stemLanguagesForMenu() {
        QFETCH(QStringList, languages);
        QFETCH(QString, defaultLanguage);
        QFETCH(QStringList, order);
        std::vector<std::string> names;
        for (const QString& language : languages)
            names.push_back(language.toStdString());
        QStringList ordered;
        for (const std::string& language :
             lexiquant::StemLanguagesForMenu(names, defaultLanguage.toStdString()))
            ordered << QString::fromStdString(language);
        QCOMPARE(ordered, order);
    }

    void accessLetters_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first letters")
            << QStringList{"Arabic", "Basque"} << "" << QStringList{"&Arabic", "&Basque"};
        // The first caption takes E. In the second E is gone, so the first letter of its next
        // word, P, is marked.
        QTest::newRow("the next word's first letter")
            << QStringList{"English", "English (Porter)"} << ""
            << QStringList{"&English", "English (&Porter)"};
        // "Danish" finds D taken and has no second word, so it takes its first free letter, a.
        // "dad" has only d and a, both taken by then, and stays unmarked.
        QTest::newRow("else the first free letter, case ignored")
            << QStringList{"Dutch", "Danish", "dad"} << ""
            << QStringList{"&Dutch", "D&anish", "dad"};
        // Letters taken elsewhere count in either case: "aR" rules out a and r, so in "Arabic" the
        // first free letter is b.
        QTest::newRow("letters taken elsewhere")
            << QStringList{"Arabic"} << "aR" << QStringList{"Ara&bic"};
        QTest::newRow("none free") << QStringList{"a", "A"} << "" << QStringList{"&a", "A"};
        // An ampersand marks the letter after it, so one that belongs to the name is doubled to be
        // shown. R is marked as usual, which gives "&R&&D".
        QTest::newRow("an ampersand shows") << QStringList{"R&D"} << "" << QStringList{"&R&&D"};
    }
    void accessLetters() {
        QFETCH(QStringList, captions);
        QFETCH(QString, taken);
        QFETCH(QStringList, marked);
        QCOMPARE(WithAccessLetters(captions, taken), marked);
    }
};

// Nothing here needs a widget, so an application without a graphical interface is enough.
QTEST_GUILESS_MAIN(TestWordFormChoices)
#include "test_word_form_choices.moc"
