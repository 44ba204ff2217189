// Groups of written forms: stems in several languages and the locale's lowercasing before them,
// the lemma list's entries (letter case ignored, the first headword wins), the two together,
// and the plain collation key without either.
#include <QTest>

#include <thread>

#include "analysis/forms/form_groups.h"
#include "analysis/forms/lemma_list.h"
#include "analysis/forms/word_stemmer.h"
#include "platform/collation.h"

using namespace lexiquant;

namespace {

// Sets the stem language alone and leaves the other choices at their defaults, so a grouper made
// from this has no lemma list. The name is not checked here; an unknown one shows when the grouper
// is constructed.
WordForms Stems(const char* language) {
    WordForms forms;
    forms.stemLanguage = language;
    return forms;
}

// The entries come from the text passed in, and the last argument is just a name handed to the
// parser. The parsed list sits behind a shared pointer, so it can be carried along when the
// choices are copied.
WordForms Lemmas(std::string_view list) {
    WordForms forms;
    forms.lemmas = std::make_shared<LemmaList>(LemmaList::Parse(list, "lemmas.txt"));
    return forms;
}

// Each oddity here backs a row of lemmas_data: a comment line, one CRLF ending, a blank line, WENT
// repeated under a second headword, Go repeated in another case, and gone as a headword after it
// was a form. Changing a line changes what those rows expect.
const char* const kEnglishLemmas = "# irregular verbs\n"
                                   "go -> went, gone, goes, going\r\n"
                                   "be -> is, was, were, WENT\n"
                                   "\n"
                                   "Go -> gos\n"
                                   "gone -> gonest\n";

// Turns a missing headword into the text "none", so that one QCOMPARE covers both outcomes and
// prints them. A test list must therefore not use "none" as a headword.
QString Headword(const FormGrouper& grouper, const char* word) {
    const std::optional<std::string> headword = grouper.headword(word);
    return headword ? QString::fromStdString(*headword) : QString("none");
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name, which then runs once for each row. The column names in addColumn and QFETCH
// have to agree, as do their types.
class TestFormGroups : public QObject {
    Q_OBJECT
private slots:
    // Locale and stem language are separate columns because the first decides the lowercasing and
    // the second the stemmer. The plain literals become QStrings read as UTF-8, so this source has
    // to stay in UTF-8.
    void stems_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("oneGroup");
        QTest::newRow("English -ing") << "en"
                                      << "english"
                                      << "running"
                                      << "runs" << true;
        QTest::newRow("English -ion") << "en"
                                      << "english"
                                      << "connection"
                                      << "connected" << true;
        QTest::newRow("English letter case") << "en"
                                             << "english"
                                             << "Running"
                                             << "running" << true;
        // A stemmer cuts endings and does not know irregular forms, so ran never becomes run.
        // Joining such pairs is the work of the lemma list.
        QTest::newRow("English irregular forms stay apart") << "en"
                                                            << "english"
                                                            << "run"
                                                            << "ran" << false;
        // The words share their first letters but not their stem: universe gives univers and
        // united gives unit.
        QTest::newRow("English different words") << "en"
                                                 << "english"
                                                 << "universe"
                                                 << "united" << false;
        // Two changes are needed to meet: the ending -er is cut and the umlaut is taken off, so
        // Häuser becomes haus.
        QTest::newRow("German umlaut plural") << "de"
                                              << "german"
                                              << "Häuser"
                                              << "Haus" << true;
        QTest::newRow("German sharp s") << "de"
                                        << "german"
                                        << "Straße"
                                        << "Strasse" << true;
        QTest::newRow("German different words") << "de"
                                                << "german"
                                                << "Haus"
                                                << "Hand" << false;
        QTest::newRow("Russian cases") << "ru"
                                       << "russian"
                                       << "книга"
                                       << "книгу" << true;
        QTest::newRow("Russian plural") << "ru"
                                        << "russian"
                                        << "Книги"
                                        << "книгой" << true;
        // The stems are книг and кин, so a shared beginning is not enough for one group.
        QTest::newRow("Russian different words") << "ru"
                                                 << "russian"
                                                 << "книга"
                                                 << "кино" << false;
        QTest::newRow("French verb") << "fr"
                                     << "french"
                                     << "continuer"
                                     << "continuait" << true;
        // The same two words and locale as in the German plural row, with only the stem language
        // changed. That the answer turns to false shows that the language comes from the choices
        // and not from the collator's locale.
        QTest::newRow("English stems are not German ones") << "de"
                                                           << "english"
                                                           << "Häuser"
                                                           << "Haus" << false;
        QTest::newRow("ISO code for the language") << "en"
                                                   << "en"
                                                   << "running"
                                                   << "runs" << true;
        // Written forms that the comparison takes for one word are one group.
        QTest::newRow("full-width letters") << "en"
                                            << "english"
                                            << "ｒｕｎｎｉｎｇ"
                                            << "runs" << true;
        // The first word has a plain e followed by a combining accent, and a plural s as well, so
        // the grouper has to see past both the way the accent is written and the ending.
        QTest::newRow("decomposed accent") << "fr"
                                           << "french"
                                           << "cafe\u0301s"
                                           << "café" << true;
        // The first character is a single ligature code point. It has to count as the letters f
        // and i before finding and finds can both come down to find.
        QTest::newRow("ligature") << "en"
                                  << "english"
                                  << "ﬁnding"
                                  << "finds" << true;
        // Turkish lowercasing: I is ı and İ is i, in the Turkish locale alone.
        QTest::newRow("Turkish dotless I") << "tr_TR"
                                           << "turkish"
                                           << "KIZLAR"
                                           << "kız" << true;
        QTest::newRow("Turkish dotted İ") << "tr_TR"
                                          << "turkish"
                                          << "KİTAPLAR"
                                          << "kitap" << true;
        // KIZLAR lowercases to kızlar and stems to kız. The dotless ı and the dotted i are
        // different letters, so kiz is another word.
        QTest::newRow("Turkish I is no i") << "tr_TR"
                                           << "turkish"
                                           << "KIZLAR"
                                           << "kiz" << false;
        QTest::newRow("Turkish stems in the root locale") << ""
                                                          << "turkish"
                                                          << "KIZLAR"
                                                          << "kız" << false;
    }
    // Keys are compared with each other and not with fixed bytes, because only their equality says
    // that two words share a group.
    void stems() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, oneGroup);
        const WordCollator collator(locale.toStdString());
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // good while the choices and the grouper are made.
        const FormGrouper grouper(Stems(language.toUtf8().constData()), collator);
        QCOMPARE(grouper.groupKey(first.toStdString()) == grouper.groupKey(second.toStdString()),
                 oneGroup);
        // Headwords come from the lemma list alone. A word that does have a stem still reports
        // none when no list is set.
        QCOMPARE(Headword(grouper, "running"), "none");
    }

    // Here the stem itself is expected, not just a shared group. Both tr and tr_TR have to give
    // Turkish lowercasing.
    void lowercasesInTheLocalesRules_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("stem");
        QTest::newRow("Turkish") << "tr_TR"
                                 << "KIZLAR"
                                 << "kız";
        QTest::newRow("Turkish dotted İ") << "tr"
                                          << "İSTANBUL"
                                          << "istanbul";
        QTest::newRow("root") << ""
                              << "KIZLAR"
                              << "kizlar";
    }
    void lowercasesInTheLocalesRules() {
        QFETCH(QString, locale);
        QFETCH(QString, word);
        QFETCH(QString, stem);
        // The stemmer is used directly because a group key would not show how the word was
        // lowercased. The language stays Turkish in all rows, so the locale is the only thing that
        // can change the result for KIZLAR.
        WordStemmer stemmer("turkish", locale.toStdString());
        QCOMPARE(QString::fromStdString(std::string(stemmer.stem(word.toStdString()))), stem);
    }

    void stemsAreOneGroupPerWrittenForm() {
        // Each of these spellings is the same word to the comparison, so the same group.
        const WordCollator collator("en");
        const FormGrouper grouper(Stems("english"), collator);
        const std::string key = grouper.groupKey("connections");
        for (const char* spelling : {"CONNECTIONS", "Connections", "ＣＯＮＮＥＣＴＩＯＮＳ"}) {
            // First the premise, that the collator takes both spellings for one word, then the
            // claim that the grouper follows it. If the premise fails, the fault lies in the
            // collation and not in the stems.
            QCOMPARE(collator.wordKey(spelling), collator.wordKey("connections"));
            QVERIFY2(grouper.groupKey(spelling) == key, spelling);
        }
    }

    // The constructor has to throw, since groupKey is never called here. QFAIL is reached only if
    // it returns normally.
    void unknownStemLanguageIsRefused() {
        const WordCollator collator("");
        try {
            FormGrouper grouper(Stems("klingon"), collator);
            QFAIL("made stems in a language libstemmer lacks");
        } catch (const Error& error) {
            // The whole message is compared, including the quoted language name, so a change of
            // its wording has to be made here too.
            QCOMPARE(QString::fromUtf8(error.what()),
                     "There is no stemmer for the language \"klingon\"");
        }
    }

    void lemmas_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("headword");
        QTest::newRow("a form") << "went"
                                << "go";
        QTest::newRow("letter case ignored") << "GOING"
                                             << "go";
        QTest::newRow("the headword itself") << "go"
                                             << "go";
        QTest::newRow("the headword in capitals") << "GO"
                                                  << "go";
        QTest::newRow("a form of a later line") << "were"
                                                << "be";
        // The list has went under go and WENT under be. With letter case ignored these are one
        // form, and the earlier line keeps it.
        QTest::newRow("a form under two headwords counts for the first") << "Went"
                                                                         << "go";
        // Go is the same headword as the earlier go, so gos joins that group, and the headword is
        // reported in its first spelling, go and not Go.
        QTest::newRow("a headword met again keeps the first line's") << "gos"
                                                                     << "go";
        // The list has gone as a form of go before it appears as a headword. Its own forms follow
        // it there, so gonest leads to go and not to gone.
        QTest::newRow("a headword that was a form before") << "gonest"
                                                           << "go";
        QTest::newRow("not listed") << "run"
                                    << "none";
        // Matching against the list drops letter case but keeps accents, so wént is not found as
        // went.
        QTest::newRow("accents are not letter case") << "wént"
                                                     << "none";
    }
    void lemmas() {
        QFETCH(QString, word);
        QFETCH(QString, headword);
        const WordCollator collator("en");
        const FormGrouper grouper(Lemmas(kEnglishLemmas), collator);
        QCOMPARE(Headword(grouper, word.toUtf8().constData()), headword);
        const std::string key = grouper.groupKey(word.toStdString());
        // A listed word has to share the key of its headword, while an unlisted one has to stay
        // out of both groups in the list.
        if (headword != "none")
            QVERIFY(key == grouper.groupKey(headword.toStdString()));
        else
            QVERIFY(key != grouper.groupKey("go") && key != grouper.groupKey("be"));
    }

    void lemmasIgnoreCaseWhenItIsMatched() {
        const WordCollator collator("en");
        WordForms forms = Lemmas(kEnglishLemmas);
        // Matching case governs only the words that the list does not hold. Looking a word up in
        // the list ignores case either way, so GONE still finds go.
        forms.matchCase = true;
        const FormGrouper grouper(forms, collator);
        QCOMPARE(Headword(grouper, "GONE"), "go");
        QVERIFY(grouper.groupKey("GONE") == grouper.groupKey("went"));
        // What the list leaves is compared with its case.
        QVERIFY(grouper.groupKey("Run") != grouper.groupKey("run"));
    }

    void lemmasBeforeStems_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("oneGroup");
        QTest::newRow("listed forms") << "is"
                                      << "were" << true;
        QTest::newRow("stems of what the list leaves") << "running"
                                                       << "runs" << true;
        // The list has going but not goings, so the first takes the key of go and the second goes
        // on to the stemmer. A word found in the list must not be stemmed as well.
        QTest::newRow("a listed form is not stemmed with the rest") << "going"
                                                                    << "goings" << false;
        // The list gives no being under be, so it is stemmed, and its stem reads be. Keys from
        // stems and keys from headwords have to stay apart even when their text is the same.
        QTest::newRow("a stem equal to a headword is no form of it") << "being"
                                                                     << "be" << false;
    }
    void lemmasBeforeStems() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, oneGroup);
        const WordCollator collator("en");
        WordForms forms = Lemmas(kEnglishLemmas);
        // With both choices set the list is asked first, and only the words it leaves reach the
        // stemmer.
        forms.stemLanguage = "english";
        const FormGrouper grouper(forms, collator);
        QCOMPARE(grouper.groupKey(first.toStdString()) == grouper.groupKey(second.toStdString()),
                 oneGroup);
    }

    void apostrophesAndHyphensAreWrittenOneWay_data() {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("stems");
        QTest::newRow("kept, lemma list") << true << false;
        QTest::newRow("kept, lemma list and stems") << true << true;
    }
    void apostrophesAndHyphensAreWrittenOneWay() {
        QFETCH(bool, kept);
        QFETCH(bool, stems);
        const WordCollator collator("en");
        // The list is written with the plain apostrophe and hyphen, and the lookups below use
        // typographic ones, so both sides have to be brought to one spelling before they are
        // compared.
        WordForms forms = Lemmas("do -> don't, well-done");
        forms.keepApostrophesHyphens = kept;
        if (stems)
            forms.stemLanguage = "english";
        const FormGrouper grouper(forms, collator);
        QCOMPARE(Headword(grouper, "don’t"), "do");
        QCOMPARE(Headword(grouper, "well‐done"), "do");
        // This hyphen looks like the one above but is another code point, the non-breaking hyphen.
        // An editor that replaces such characters would quietly empty the check.
        QCOMPARE(Headword(grouper, "well‑done"), "do");
        // Neither o'clock nor well-known is in the list, so these two checks cover the words that
        // the list leaves, with and without stems.
        QVERIFY(grouper.groupKey("o’clock") == grouper.groupKey("o'clock"));
        QVERIFY(grouper.groupKey("well‑known") == grouper.groupKey("well-known"));
    }

    void withoutGroupsTheKeyIsTheCollationKey() {
        const WordCollator collator("en");
        const FormGrouper grouper(WordForms{}, collator);
        // With no list and no stems the key is exactly the collator's own, byte for byte, so it
        // can be compared with keys taken straight from the collator.
        QCOMPARE(grouper.groupKey("Running"), collator.wordKey("Running"));
        QCOMPARE(Headword(grouper, "Running"), "none");
        WordForms matched;
        matched.matchCase = true;
        const FormGrouper caseGrouper(matched, collator);
        // Matching case is no grouping in itself. It only swaps the plain key for the
        // case-sensitive one.
        QCOMPARE(caseGrouper.groupKey("Running"), collator.caseSensitiveKey("Running"));
    }

    // A word that the list leaves, with no stems, keeps its own group, whatever its key's bytes.
    void keysOfTheKindsNeverMeet() {
        const WordCollator collator("en");
        const FormGrouper grouper(Lemmas("go -> went"), collator);
        // Once a list is set, even a word it does not hold gets a key that differs from the
        // collator's. Keys are therefore comparable only between groupers with the same choices.
        QVERIFY(grouper.groupKey("run") != collator.wordKey("run"));
        QVERIFY(grouper.groupKey("run") == grouper.groupKey("RUN"));
        QVERIFY(grouper.groupKey("run") != grouper.groupKey("go"));
    }

    // The counter's threads: each with a copy, or all of them with one grouper.
    void servesSeveralThreads_data() {
        QTest::addColumn<bool>("copies");
        QTest::newRow("a copy each") << true;
        QTest::newRow("one for all") << false;
    }
    void servesSeveralThreads() {
        QFETCH(bool, copies);
        const WordCollator collator("en");
        WordForms forms = Lemmas(kEnglishLemmas);
        forms.stemLanguage = "english";
        const FormGrouper grouper(forms, collator);
        std::vector<std::string> words;
        // The words run from went0ings and connection1ings onwards and come to 100 different ones,
        // each repeated many times. None is in the list, so every one of them goes past it to the
        // stemmer.
        for (int i = 0; i < 2000; ++i)
            words.push_back((i % 3 ? "connection" : "went") + std::to_string(i % 50) + "ings");
        // The expected keys are made on this thread before the others start, so they do not depend
        // on how the threads interleave.
        std::vector<std::string> expected;
        for (const std::string& word : words)
            expected.push_back(grouper.groupKey(word));
        // All four result vectors exist before the first thread starts, so the references to them
        // stay valid, and each thread writes only to its own.
        std::vector<std::vector<std::string>> found(4);
        std::vector<std::thread> threads;
        for (std::vector<std::string>& keys : found) {
            threads.emplace_back([&] {
                // The copy is made inside the thread, so in that row the copying of the shared
                // grouper happens side by side as well.
                const std::optional<FormGrouper> copy =
                    copies ? std::optional<FormGrouper>(grouper) : std::nullopt;
                const FormGrouper& mine = copy ? *copy : grouper;
                for (const std::string& word : words)
                    keys.push_back(mine.groupKey(word));
            });
        }
        // Every thread is joined before the first check. A failing QVERIFY returns at once, and
        // destroying a thread that is still joinable would end the program.
        for (std::thread& thread : threads)
            thread.join();
        for (const std::vector<std::string>& keys : found)
            QVERIFY(keys == expected);
        const FormGrouper copy(grouper);
        // The generated words are not in the list, so this separate lookup is what shows that a
        // copy keeps the lemmas.
        QCOMPARE(Headword(copy, "went"), "go");
    }

    void aMovedGrouperKeepsItsGroups() {
        const WordCollator collator("en");
        WordForms forms = Lemmas(kEnglishLemmas);
        forms.stemLanguage = "english";
        FormGrouper first(forms, collator);
        // The key is taken before the move, and first is not used after it. The moved grouper has
        // to give the same key for running, which shares the stem run, so the stemmer must have
        // come along.
        const std::string key = first.groupKey("runs");
        const FormGrouper moved(std::move(first));
        QCOMPARE(moved.groupKey("running"), key);
        QCOMPARE(Headword(moved, "went"), "go");
    }
};

// Runs the tests with a core application and no GUI. Since the class is declared in a source file,
// its moc output has to be included below.
QTEST_GUILESS_MAIN(TestFormGroups)
#include "test_form_groups.moc"
