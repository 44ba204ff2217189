// Lemma lists: the lines of a list, the faults that name their line, reading the file as a filter
// list is read, and the hash that names the list.
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "analysis/forms/lemma_list.h"

using namespace lexiquant;

namespace {

/// The entries as "headword:form,form|headword:form".
QString Entries(const LemmaList& list) {
    QStringList entries;
    // Nothing is sorted or merged here, so the expected strings also check the order and the
    // repeats of entries and forms.
    for (const LemmaEntry& entry : list.entries()) {
        QStringList forms;
        for (const std::string& form : entry.forms)
            forms << QString::fromStdString(form);
        entries << QString::fromStdString(entry.headword) + ":" + forms.join(',');
    }
    return entries.join('|');
}

// Turns the outcome of a parse into text: the message of a LemmaListError, or "no fault" when the
// list is accepted, so that a missing error shows up as a readable mismatch. An exception of
// another type is not caught and fails the test.
QString Fault(const QByteArray& text) {
    try {
        LemmaList::Parse(text.toStdString(), "lemmas.txt");
    } catch (const LemmaListError& error) {
        return QString::fromUtf8(error.what());
    }
    return "no fault";
}

} // namespace

// The parsing tests give bytes straight to Parse; those on encodings, the size limit and file
// errors write a file into a temporary directory and go through Read. Both ways are expected to
// raise the same wording, with the name they were given.
class TestLemmaList : public QObject {
    Q_OBJECT
private slots:
    void parses_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("entries");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("one entry")
            << QByteArray("go -> went, gone, goes, going") << "go:went,gone,goes,going";
        QTest::newRow("no blanks") << QByteArray("go->went,gone") << "go:went,gone";
        QTest::newRow("blanks and tabs around")
            << QByteArray(" \tgo\t->  went ,\tgone \t") << "go:went,gone";
        // The blanks are U+00A0, U+3000 and U+2003 in UTF-8: trimming has to know more than ASCII
        // blanks.
        QTest::newRow("Unicode blanks around")
            << QByteArray("\xc2\xa0go\xe3\x80\x80->\xe2\x80\x83went") << "go:went";
        // A comment may follow leading blanks, and a line of blanks alone counts as empty, not as
        // a line without an arrow. The last # has neither text nor a line end after it.
        QTest::newRow("blank lines and comments")
            << QByteArray("# verbs\n\ngo -> went\n   \n  # be\nbe -> is, was\n#")
            << "go:went|be:is,was";
        QTest::newRow("CR LF") << QByteArray("go -> went\r\nbe -> is\r\n") << "go:went|be:is";
        QTest::newRow("lone CR") << QByteArray("go -> went\rbe -> is") << "go:went|be:is";
        QTest::newRow("all line ends")
            << QByteArray("a -> b\r\nc -> d\re -> f\ng -> h") << "a:b|c:d|e:f|g:h";
        // Empty places are dropped as long as one form remains; with none left the line is
        // refused, as "commas alone" shows below.
        QTest::newRow("empty places between commas")
            << QByteArray("go -> went,, gone,") << "go:went,gone";
        QTest::newRow("a # inside a line") << QByteArray("c# -> c#s") << "c#:c#s";
        // Neither case folding nor merging takes place: Go and go stay two entries, WENT and went
        // two forms.
        QTest::newRow("forms kept as written, repeats too")
            << QByteArray("Go -> WENT, went\ngo -> goes") << "Go:WENT,went|go:goes";
        QTest::newRow("apostrophes and hyphens")
            << QByteArray("do -> don't, well-done") << "do:don't,well-done";
        QTest::newRow("non-ASCII") << QByteArray("книга -> книги, книгу") << "книга:книги,книгу";
    }
    void parses() {
        QFETCH(QByteArray, text);
        QFETCH(QString, entries);
        const LemmaList list = LemmaList::Parse(text.toStdString(), "lemmas.txt");
        QCOMPARE(Entries(list), entries);
        QCOMPARE(QString::fromStdString(list.fileName()), "lemmas.txt");
    }

    void namesTheBadLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("no arrow") << QByteArray("go went gone") << "Line 1: no \"->\".";
        // Skipped lines still count: the comment is 1, the blank lines are 2 and 4, and so "be =
        // is" is 5.
        QTest::newRow("line counted past comments and blank lines")
            << QByteArray("# list\n\ngo -> went\n\nbe = is") << "Line 5: no \"->\".";
        QTest::newRow("CR LF is one line end")
            << QByteArray("go -> went\r\nbe -> is\r\nrun") << "Line 3: no \"->\".";
        QTest::newRow("LF CR is two") << QByteArray("go -> went\n\rrun") << "Line 3: no \"->\".";
        QTest::newRow("arrow twice")
            << QByteArray("go -> went -> gone") << "Line 1: more than one \"->\".";
        QTest::newRow("no headword") << QByteArray("go -> went\n  -> is") << "Line 2: no headword.";
        QTest::newRow("headwords listed")
            << QByteArray("go, went -> gone") << "Line 1: more than one headword.";
        // A blank inside the headword is treated like a comma: both give the same message.
        QTest::newRow("headword of two words")
            << QByteArray("ice cream -> ice creams") << "Line 1: more than one headword.";
        QTest::newRow("no forms") << QByteArray("go ->") << "Line 1: no forms.";
        QTest::newRow("commas alone") << QByteArray("go -> , ,") << "Line 1: no forms.";
        QTest::newRow("forms not separated by commas")
            << QByteArray("go -> went gone")
            << "Line 1: a form has a blank inside (forms are separated by commas).";
        QTest::newRow("the first bad line")
            << QByteArray("a -> b\nc\nd -> ") << "Line 2: no \"->\".";
    }
    void namesTheBadLine() {
        QFETCH(QByteArray, text);
        QFETCH(QString, fault);
        QCOMPARE(Fault(text), "Cannot read the lemma list \"lemmas.txt\". " + fault);
    }

    // The list file is decoded as a filter list file: byte-order marks, UTF-16, the zero byte
    // that ends the text, Windows-1252 where the bytes are not UTF-8.
    void readsTheFileAsAFilterList_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("entries");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 -> caf\xc3\xa9s") << "café:cafés";
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows, and the c of "caf" is one.
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                  "caf\xc3\xa9 -> caf\xc3\xa9s")
                                                    << "café:cafés";
        // The byte E9 followed by a plain letter or a blank is not valid UTF-8, which brings in
        // the fallback to Windows-1252.
        QTest::newRow("Latin-1") << QByteArray("caf\xe9 -> caf\xe9s\r\nna\xefve -> na\xefves")
                                 << "café:cafés|naïve:naïves";
        // 9C is a letter in Windows-1252 but a control character in Latin-1, so this row tells the
        // two decodings apart.
        QTest::newRow("Windows-1252") << QByteArray("\x9c"
                                                    "uvre -> \x9cuvres")
                                      << "œuvre:œuvres";
        // The length must be given, as the constructor would otherwise stop at the first zero
        // byte: 2 bytes of mark and 10 characters of 2 bytes make 22.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                                 "a\0-\0>\0\xe9\0\r\0\n\0b\0-\0>\0c\0",
                                                 22)
                                   << "a:é|b:c";
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0a\0-\0>\0\xe9", 10) << "a:é";
        // Eight bytes with the zero and the c after it; without the length the zero would never
        // reach the file.
        QTest::newRow("zero byte ends the text") << QByteArray("a -> b\0c", 8) << "a:b";
    }
    void readsTheFileAsAFilterList() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, entries);
        QTemporaryDir dir;
        const std::string path = dir.filePath("lemmas.txt").toStdString();
        // The stream is a temporary, closed and flushed at the end of this statement, so Read
        // finds the whole file. Binary mode keeps line ends and zero bytes as given.
        std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
        const LemmaList list = LemmaList::Read(path);
        QCOMPARE(Entries(list), entries);
        QCOMPARE(list.fileName(), path);
    }

    void readFaultsNameTheFile() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("lemmas.txt").toStdString();
        std::ofstream(path, std::ios::binary) << "go -> went\r\nbe";
        try {
            LemmaList::Read(path);
            QFAIL("read a bad list");
        } catch (const LemmaListError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString::fromStdString("Cannot read the lemma list \"" + path +
                                            "\". Line 2: no \"->\"."));
        }
    }

    void missingFileIsAFileError() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("missing.txt").toStdString();
        try {
            LemmaList::Read(path);
            // Handlers are tried in order, so a LemmaListError lands in this first one even if it
            // is also an Error. A file that cannot be opened has to arrive as a plain Error.
            QFAIL("read a missing file");
        } catch (const LemmaListError&) {
            QFAIL("a missing file is no fault of the list");
        } catch (const Error& error) {
            // The end of the message is the system's own text for a missing file, so this
            // comparison depends on its wording.
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString::fromStdString("Cannot open file \"" + path +
                                            "\". No such file or directory"));
        }
    }

    void refusesAListOverTheLimit_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        const QByteArray line = "go -> went\n"; // 11 bytes
        QTest::newRow("at the limit") << line.repeated(10) << false;
        // 111 bytes against a limit of 110. The lone "a" would also be a line without an arrow, so
        // the message expected below shows that the size is judged first.
        QTest::newRow("a byte over") << line.repeated(10) + "a" << true;
        QTest::newRow("far over") << line.repeated(100000) << true;
        // The file has 110 + 1 + 1100 = 1211 bytes, but its text ends at the zero byte after 110,
        // just within the limit.
        QTest::newRow("bytes after the text's end do not count")
            << line.repeated(10) + QByteArray(1, '\0') + line.repeated(100) << false;
    }
    void refusesAListOverTheLimit() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const std::string path = dir.filePath("lemmas.txt").toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
        try {
            const LemmaList list = LemmaList::Read(path, 110);
            QVERIFY(!refused);
            // Ten equal lines give ten entries: a repeated headword is not merged with the earlier
            // one.
            QCOMPARE(list.entries().size(), std::size_t{10});
        } catch (const LemmaListError& error) {
            QVERIFY(refused);
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString::fromStdString("Cannot read the lemma list \"" + path +
                                            "\". It is larger than 110 bytes."));
        }
    }

    void theLimitIsInMebibytes() { QCOMPARE(kMaxLemmaListBytes % (1 << 20), std::uint64_t{0}); }

    // The hash names the list in counts files, which are merged across runs and machines: it
    // must stay the same function (64-bit FNV-1a) and tell different bytes apart.
    void hashesTheBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("hash");
        // With no bytes to mix in, FNV-1a returns its starting value, so this row fixes that
        // constant; the next ones fix the multiplier and the order of xor and multiply.
        QTest::newRow("empty") << QByteArray() << "cbf29ce484222325";
        QTest::newRow("one letter") << QByteArray("a") << "af63dc4c8601ec8c";
        QTest::newRow("foobar") << QByteArray("foobar") << "85944171f73967e8";
    }
    void hashesTheBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, hash);
        QCOMPARE(QString::fromStdString(LemmaListHash(bytes.toStdString())), hash);
    }

    void hashDiffersForDifferentBytes_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("one letter") << QByteArray("go -> went") << QByteArray("go -> want");
        // In this row and the next two the lists have the same entries and still need different
        // hashes: the bytes are hashed, not what they mean.
        QTest::newRow("a comment") << QByteArray("go -> went") << QByteArray("go -> went\n#");
        QTest::newRow("line ends")
            << QByteArray("a -> b\nc -> d") << QByteArray("a -> b\r\nc -> d");
        QTest::newRow("encodings") << QByteArray("caf\xc3\xa9 -> x") << QByteArray("caf\xe9 -> x");
    }
    void hashDiffersForDifferentBytes() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QTemporaryDir dir;
        const std::string one = dir.filePath("one.txt").toStdString();
        const std::string two = dir.filePath("two.txt").toStdString();
        std::ofstream(one, std::ios::binary).write(first.constData(), first.size());
        std::ofstream(two, std::ios::binary).write(second.constData(), second.size());
        const LemmaList firstList = LemmaList::Read(one);
        QCOMPARE(LemmaList::Read(one).hash(), firstList.hash()); // the same bytes, the same hash
        QCOMPARE(firstList.hash(), LemmaListHash(first.toStdString()));
        // For the "encodings" pair both files decode to the same text, so this holds only if the
        // hash is taken before decoding.
        QVERIFY(firstList.hash() != LemmaList::Read(two).hash());
    }
};

QTEST_GUILESS_MAIN(TestLemmaList)
#include "test_lemma_list.moc"
