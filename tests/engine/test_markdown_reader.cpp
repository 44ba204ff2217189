// The Markdown reader: the text of the rendered document, one rule per row of the table; the
// file's bytes decoded as a text file's are; markup nested 100,000 deep read within the time and
// memory that a bad document may take; the progress asked and heard.
#include <QTest>

#include <sys/mman.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "bounded_child.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

namespace {

// The members left empty include the third, the progress function, so these reads report nothing
// and cannot be cancelled.
std::string Read(std::string_view markdown) {
    return ReadMarkdownText(DocumentInput{markdown, {}, {}});
}

// Builds the large inputs; reserving the full size first avoids copying the text again as it
// grows.
std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Depth or repeat count of the nesting cases. Cases whose piece opens several levels, or whose
// text grows with the square of the depth, use less.
constexpr std::size_t kDeep = 100000;

} // namespace

// Most tests compare the text returned for a small document. The nesting tests instead run the
// reader in a child process, where running out of stack, memory or time ends the child and not the
// test program.
class TestMarkdownReader : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<QByteArray>("markdown");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a soft line break is a blank")
            << QByteArray("one\ntwo") << QByteArray("one two\n");
        // Both forms of a hard break are here: two blanks before the line end, and a backslash
        // before it.
        QTest::newRow("hard breaks end a line")
            << QByteArray("a  \nb\\\nc") << QByteArray("a\nb\nc\n");
        QTest::newRow("headings lose their marks")
            << QByteArray("# Head *one* #\n\nSetext\n======\nunder")
            << QByteArray("Head one\nSetext\nunder\n");
        QTest::newRow("emphasis and strikethrough marks")
            << QByteArray("*em* **strong** ~~gone~~ ***both*** _u_")
            << QByteArray("em strong gone both u\n");
        QTest::newRow("link text without its destination")
            << QByteArray("[link *text*](http://example.org \"title\") and <http://example.org/x>")
            << QByteArray("link text and http://example.org/x\n");
        // Only [x] has a definition and loses its brackets; [y] has none and stays as written.
        QTest::newRow("a reference link and its definition")
            << QByteArray("[x]: http://example.org\n\n[x] and [y]") << QByteArray("x and [y]\n");
        // The blanks on both sides of the image remain, which is why two stand together.
        QTest::newRow("an image's description is no text")
            << QByteArray("see ![a *cat*](c.png \"t\") here") << QByteArray("see  here\n");
        QTest::newRow("inline HTML and comments")
            << QByteArray("a <b>bold</b> c <!-- a note --> d") << QByteArray("a bold c  d\n");
        // Text inside an HTML block is dropped along with its tags, whereas text between inline
        // tags is kept.
        QTest::newRow("an HTML block")
            << QByteArray("<div>\nblock html\n</div>\n\nafter") << QByteArray("after\n");
        QTest::newRow("code spans are text, their line ends blanks")
            << QByteArray("`code span` and `` two\nlines ``")
            << QByteArray("code span and two lines\n");
        // The word after the opening fence is not text. The empty line inside the block is kept,
        // unlike empty lines between blocks.
        QTest::newRow("each line of a fenced code block")
            << QByteArray("```c\nint x;\n\nreturn;\n```\nafter")
            << QByteArray("int x;\n\nreturn;\nafter\n");
        QTest::newRow("an indented code block")
            << QByteArray("    indented\n      code") << QByteArray("indented\n  code\n");
        // One entity may give two code points, as &nGt; does. Zero, a surrogate and 1114112, which
        // is one past the last code point 0x10FFFF, each become U+FFFD.
        QTest::newRow("entities decoded")
            << QByteArray("&copy; &nGt; &#65;&#x42; &#0; &#xD800; &#1114112;")
            << QByteArray("\xC2\xA9 \xE2\x89\xAB\xE2\x83\x92 AB \xEF\xBF\xBD \xEF\xBF\xBD "
                          "\xEF\xBF\xBD\n");
        QTest::newRow("an unknown entity as written, none in code")
            << QByteArray("&nosuch; `&amp;`") << QByteArray("&nosuch; &amp;\n");
        QTest::newRow("front matter at the start")
            << QByteArray("---\ntitle: x\nlist: [a, b]\n---\nbody") << QByteArray("body\n");
        QTest::newRow("front matter with CR LF")
            << QByteArray("---  \r\ntitle: x\r\n---\r\nbody\r\n") << QByteArray("body\n");
        // Without a closing line the opening --- is read as a thematic break, which adds no line
        // of its own.
        QTest::newRow("front matter unclosed is text")
            << QByteArray("---\nunclosed: x") << QByteArray("unclosed: x\n");
        // The first line is empty, so the first --- is a thematic break, and the second one
        // underlines "a: b" as a Setext heading, whose text is kept.
        QTest::newRow("front matter only on the very first line")
            << QByteArray("\n---\na: b\n---\ntext") << QByteArray("a: b\ntext\n");
        QTest::newRow("a thematic break adds no line")
            << QByteArray("a\n\n***\n\nb") << QByteArray("a\nb\n");
        QTest::newRow("blank lines between blocks are not added")
            << QByteArray("a\n\n\n\nb") << QByteArray("a\nb\n");
        QTest::newRow("tight list items, nested") << QByteArray("- one\n- two\n  - nested\n- three")
                                                  << QByteArray("one\ntwo\nnested\nthree\n");
        QTest::newRow("a list item's paragraphs")
            << QByteArray("1. first\n\n   second *paragraph*\n2. next")
            << QByteArray("first\nsecond paragraph\nnext\n");
        QTest::newRow("block quotes, nested")
            << QByteArray("> quote\n> > nested\n\nout") << QByteArray("quote\nnested\nout\n");
        // An escaped bar belongs to its cell. A row with too few cells is filled up to the width
        // of the header, hence the tab after the 3.
        QTest::newRow("table rows with tab-separated cells")
            << QByteArray("| a | *b* |\n|:--|--:|\n| 1 | 2 \\| x |\n| 3 |")
            << QByteArray("a\tb\n1\t2 | x\n3\t\n");
        QTest::newRow("no delimiter row, no table")
            << QByteArray("a | b\nno delimiter row") << QByteArray("a | b no delimiter row\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void text() {
        QFETCH(QByteArray, markdown);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(Read(markdown.toStdString())), text);
    }

    void bytesDecodedAsText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        // The mark has to be removed before front matter is looked for, or the --- would not stand
        // at the very start.
        QTest::newRow("UTF-8 with a byte-order mark before front matter")
            << QByteArray("\xEF\xBB\xBF---\na: b\n---\n*caf\xC3\xA9*")
            << QByteArray("caf\xC3\xA9\n");
        QTest::newRow("Windows-1252") << QByteArray("*caf\xE9* \x93q\x94")
                                      << QByteArray("caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D\n");
        // Ten bytes: the mark and four characters of two bytes. The # is taken as a heading only
        // if decoding comes before parsing.
        QTest::newRow("UTF-16 LE")
            << QByteArray("\xFF\xFE#\0 \0h\0\xE9\0", 10) << QByteArray("h\xC3\xA9\n");
        QTest::newRow("the text ends at a zero byte")
            << QByteArray("one\0two", 7) << QByteArray("one\n");
    }
    void bytesDecodedAsText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(Read(bytes.toStdString())), text);
    }

    void deepNesting_data() {
        QTest::addColumn<QByteArray>("markdown");
        QTest::newRow("block quotes") << QByteArray::fromStdString(
            Repeated(">", kDeep) + " deep\n" + Repeated(">", kDeep) + " deeper");
        QTest::newRow("list items") << QByteArray::fromStdString(Repeated("- ", kDeep) + "x");
        QTest::newRow("ordered list items")
            << QByteArray::fromStdString(Repeated("1. ", kDeep) + "x");
        QTest::newRow("emphasis") << QByteArray::fromStdString(Repeated("*", kDeep) + "a" +
                                                               Repeated("*", kDeep));
        QTest::newRow("emphasis opened in turn") << QByteArray::fromStdString(
            Repeated("*a **a ", kDeep / 4) + Repeated("a** a*", kDeep / 4));
        // In Markdown a link cannot contain another link, so the reader has to settle all the
        // outer brackets without making links of them.
        QTest::newRow("links") << QByteArray::fromStdString(Repeated("[", kDeep) + "a" +
                                                            Repeated("](b)", kDeep));
        QTest::newRow("images") << QByteArray::fromStdString(Repeated("![", kDeep) + "a" +
                                                             Repeated("](b)", kDeep));
        QTest::newRow("brackets never closed") << QByteArray::fromStdString(Repeated("[a", kDeep));
        QTest::newRow("code span ticks")
            << QByteArray::fromStdString(Repeated("`a", kDeep) + Repeated("``b", kDeep / 2));
        // No > ever comes, so every < begins a tag that cannot be completed; searching the rest of
        // the text anew for each would take quadratic time.
        QTest::newRow("inline HTML never closed")
            << QByteArray::fromStdString(Repeated("<a x='", kDeep));
        // The indentation makes the text grow with the square of the depth: 2000 levels already
        // take 2000 x 1999 + 2000 x 4 = 4,006,000 bytes, and kDeep levels would need about 10^10.
        QTest::newRow("list items by indentation") << QByteArray::fromStdString([] {
            std::string text;
            for (std::size_t level = 0; level < 2000; ++level)
                text += std::string(level * 2, ' ') + "- x\n";
            return text;
        }());
    }
    void deepNesting() {
        QFETCH(QByteArray, markdown);
        const std::string bytes = markdown.toStdString();
        // Only the way the child ends is checked here, not the text. An exception becomes exit
        // status 1, so that it can be told from an end by a signal.
        const test::ChildEnd end = test::RunBounded([&] {
            try {
                Read(bytes);
                return 0;
            } catch (...) {
                return 1;
            }
        });
        // When the child did not exit by itself, status holds the signal's number; otherwise it is
        // the lambda's return value, checked next.
        QVERIFY2(
            end.exited,
            qPrintable(
                QStringLiteral("ended by signal %1 after %2 s").arg(end.status).arg(end.seconds)));
        QCOMPARE(end.status, 0);
    }

    void deepBlockQuoteKeepsItsText() {
        QCOMPARE(Read(Repeated(">", kDeep) + " deep"), std::string("deep\n"));
    }

    void documentOf2GiBIsRefused() {
        // Address space only: the reader refuses it before reading a byte.
        const std::size_t size = std::size_t{1} << 31;
        // Exactly 2^31 bytes, the smallest size refused. Anonymous pages read as zero, and a zero
        // byte ends the text, so a reader that decoded first would find an empty document and not
        // complain.
        void* reserved =
            mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        QVERIFY(reserved != MAP_FAILED);
        try {
            Read(std::string_view(static_cast<const char*>(reserved), size));
            QFAIL("read");
        } catch (const DocumentError& error) {
            QCOMPARE(QString::fromStdString(error.problem()),
                     QStringLiteral("is too large: a Markdown document of 2 GiB or more cannot be "
                                    "read"));
        }
        munmap(reserved, size);
    }

    void progress() {
        const std::string markdown = Repeated("word *word* [link](x)\n\n", 100000);
        std::vector<double> asked;
        ReadMarkdownText(DocumentInput{markdown, {}, [&](double done) {
                                           asked.push_back(done);
                                           return true;
                                       }});
        // Checked first because back() needs a value. As the values never fall, the last is the
        // largest, and the bound of 1.0 then holds for all.
        QVERIFY(asked.size() > 2);
        QVERIFY(std::is_sorted(asked.begin(), asked.end()));
        QVERIFY(asked.back() <= 1.0);

        int calls = 0;
        // The function agrees at its first call and declines at its second. The reader must then
        // throw, and the count of 2 shows that it did not ask again.
        QVERIFY_THROWS_EXCEPTION(
            OperationCancelled,
            ReadMarkdownText(DocumentInput{markdown, {}, [&](double) { return ++calls < 2; }}));
        QCOMPARE(calls, 2);
    }
};

QTEST_GUILESS_MAIN(TestMarkdownReader)
#include "test_markdown_reader.moc"
