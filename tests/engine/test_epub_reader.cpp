// The EPUB reader: the package document that container.xml names first, its spine's documents
// in spine order (linear="no" ones too, the navigation document only when the spine names it,
// another kind of document through its fallback), hrefs relative to the package document and
// percent-decoded, EPUB 2 and 3 alike; each document read as a web page without its title. A
// book whose spine names what is not there is refused.
#include <QTest>

#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/epub_spine.h"
#include "analysis/documents/zip_archive.h"
#include "zip_fixture.h"

using namespace lexiquant;

namespace {

// The rootfiles markup is spliced in as given, so one string can hold several rootfile elements in
// a chosen order, and an empty string gives a well-formed container that names nothing, as one of
// the refused rows needs.
std::string Container(const std::string& rootfiles) {
    return R"(<?xml version="1.0"?>)"
           R"(<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">)"
           "<rootfiles>" +
           rootfiles + "</rootfiles></container>";
}

// The path counts from the root of the archive, not from META-INF, and must match the package
// document's entry name exactly. It is not XML-escaped, so keep quotes and ampersands out of it.
std::string Rootfile(const std::string& path) {
    return "<rootfile full-path=\"" + path + "\" media-type=\"application/oebps-package+xml\"/>";
}

/// A package document of the given version, manifest items and spine item references.
std::string Package(const std::string& version, const std::string& items,
                    const std::string& itemrefs, const std::string& spineAttributes = {}) {
    // spineAttributes lands directly behind "<spine", so a non-empty value must begin with a
    // space, as in " toc=\"ncx\"". The title in the metadata is the same for each book and must
    // not turn up in the text that is read.
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"" +
           version +
           "\" unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
           "<dc:title>A Book</dc:title><dc:identifier id=\"id\">x</dc:identifier></metadata>"
           "<manifest>" +
           items + "</manifest><spine" + spineAttributes + ">" + itemrefs + "</spine></package>";
}

// One manifest entry. The last argument replaces the default media type rather than adding to it,
// so a caller that wants properties or a fallback has to repeat media-type, and it must start with
// a space.
std::string Item(const std::string& id, const std::string& href,
                 const std::string& more = " media-type=\"application/xhtml+xml\"") {
    return "<item id=\"" + id + "\" href=\"" + href + "\"" + more + "/>";
}

// The title goes into the head alone and the body is inserted as markup, so a test can give the
// two different words and tell whether the title leaked into the text.
std::string Chapter(const std::string& title, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html "
           "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" +
           title + "</title></head><body>" + body + "</body></html>";
}

// The EPUB container format wants the mimetype entry first in the archive, so it is put ahead of
// whatever the caller lists. The vector is taken by value because of this insertion.
std::string Book(std::vector<test::ZipEntry> entries) {
    entries.insert(entries.begin(), {"mimetype", "application/epub+zip", true});
    return test::MakeZip(entries);
}

// Resolves the reading order only, without turning chapters into text. The result holds archive
// entry names, with folders joined and percent signs decoded, not the hrefs of the manifest.
std::vector<std::string> Spine(const std::string& book) {
    ZipArchive archive(book);
    return EpubSpine(archive);
}

using Entries = std::vector<std::string>;

} // namespace

// The spine tests compare entry names through Spine(); the text and refusal tests go through
// ReadEpubText. Qt Test runs each private slot and pairs refused with refused_data by name.
class TestEpubReader : public QObject {
    Q_OBJECT

private slots:
    void spineOrderOfEpub3() {
        // Manifest order is not reading order; linear="no" items are read in their place, the
        // navigation document only when the spine names it.
        const std::string book = Book(
            {{"META-INF/container.xml",
              Container(Rootfile("OEBPS/package.opf") + Rootfile("OEBPS/other.opf"))},
             {"OEBPS/package.opf",
              Package("3.0",
                      Item("nav", "nav.xhtml",
                           " media-type=\"application/xhtml+xml\" properties=\"nav\"") +
                          Item("c2", "text/ch2.xhtml") + Item("c1", "text/ch1.xhtml") +
                          Item("notes", "text/notes.xhtml") +
                          Item("css", "style.css", " media-type=\"text/css\""),
                      "<itemref idref=\"c1\"/><itemref idref=\"notes\" linear=\"no\"/>"
                      "<itemref idref=\"c2\"/>")},
             {"OEBPS/nav.xhtml", Chapter("Contents", "<nav>Contents</nav>")},
             {"OEBPS/text/ch1.xhtml", Chapter("One", "<p>one</p>")},
             {"OEBPS/text/ch2.xhtml", Chapter("Two", "<p>two</p>")},
             {"OEBPS/text/notes.xhtml", Chapter("Notes", "<p>notes</p>")},
             {"OEBPS/style.css", "p {}"},
             {"OEBPS/other.opf", Package("3.0", Item("x", "x.xhtml"), "<itemref idref=\"x\"/>")}});
        // The manifest lists nav, c2, c1, notes while the spine says c1, notes, c2. Each href
        // gains the package document's folder: text/ch1.xhtml becomes OEBPS/text/ch1.xhtml. Taking
        // the second rootfile instead would lead to x.xhtml, which the archive does not hold.
        QCOMPARE(Spine(book), (Entries{"OEBPS/text/ch1.xhtml", "OEBPS/text/notes.xhtml",
                                       "OEBPS/text/ch2.xhtml"}));

        // Here the package document sits at the root of the archive, so hrefs gain no folder
        // prefix.
        const std::string withNav =
            Book({{"META-INF/container.xml", Container(Rootfile("package.opf"))},
                  {"package.opf", Package("3.0",
                                          Item("nav", "nav.xhtml",
                                               " media-type=\"application/xhtml+xml\" "
                                               "properties=\"nav\"") +
                                              Item("c1", "ch1.xhtml"),
                                          "<itemref idref=\"nav\"/><itemref idref=\"c1\"/>")},
                  {"nav.xhtml", Chapter("Contents", "<nav>Contents</nav>")},
                  {"ch1.xhtml", Chapter("One", "<p>one</p>")}});
        QCOMPARE(Spine(withNav), (Entries{"nav.xhtml", "ch1.xhtml"}));
    }

    void spineOfEpub2() {
        // EPUB 2: the spine names its NCX table of contents, which is not read; hrefs go up
        // from the package document's folder and are percent-decoded.
        const std::string book = Book(
            {{"META-INF/container.xml", Container(Rootfile("book/meta/content.opf"))},
             {"book/meta/content.opf",
              Package("2.0",
                      Item("ncx", "toc.ncx", " media-type=\"application/x-dtbncx+xml\"") +
                          Item("a", "../Text/Chapter%20One.xhtml") +
                          Item("b", "./../Text/caf%C3%A9.html#start", " media-type=\"text/html\"") +
                          Item("c", "sub/./../Last.xhtml"),
                      "<itemref idref=\"a\"/><itemref idref=\"b\"/><itemref idref=\"c\"/>",
                      " toc=\"ncx\"")},
             {"book/meta/toc.ncx", "<ncx/>"},
             {"book/Text/Chapter One.xhtml", Chapter("1", "<p>1</p>")},
             {"book/Text/caf\xC3\xA9.html", Chapter("2", "<p>2</p>")},
             {"book/meta/Last.xhtml", Chapter("3", "<p>3</p>")}});
        // From book/meta/, "../Text/Chapter%20One.xhtml" climbs to book/ and %20 becomes a space.
        // In the second href %C3%A9 becomes the two UTF-8 bytes of one letter and #start is
        // dropped. In "sub/./../Last.xhtml" the sub folder is cancelled, which leaves
        // book/meta/Last.xhtml.
        QCOMPARE(Spine(book), (Entries{"book/Text/Chapter One.xhtml", "book/Text/caf\xC3\xA9.html",
                                       "book/meta/Last.xhtml"}));
    }

    void anotherKindOfDocumentGivesWayToItsFallback() {
        const std::string book = Book(
            {{"META-INF/container.xml", Container(Rootfile("p.opf"))},
             {"p.opf",
              Package("3.0",
                      Item("pic", "cover.svg", " media-type=\"image/svg+xml\" fallback=\"page\"") +
                          Item("page", "cover.xhtml") +
                          Item("img", "plate.png", " media-type=\"image/png\"") +
                          Item("c1", "ch1.xhtml"),
                      "<itemref idref=\"pic\"/><itemref idref=\"img\"/>"
                      "<itemref idref=\"c1\"/>")},
             {"cover.svg", "<svg/>"},
             {"cover.xhtml", Chapter("Cover", "<p>cover</p>")},
             {"plate.png", "\x89PNG"},
             {"ch1.xhtml", Chapter("One", "<p>one</p>")}});
        // The SVG item leads through its fallback id to cover.xhtml, though the spine never names
        // that page itself. The PNG has no fallback and is left out without refusing the book.
        QCOMPARE(Spine(book), (Entries{"cover.xhtml", "ch1.xhtml"}));
    }

    void chaptersAreReadAsWebPagesWithoutTitles() {
        const std::string book = Book(
            {{"META-INF/container.xml", Container(Rootfile("OEBPS/content.opf"))},
             {"OEBPS/content.opf", Package("3.0", Item("c1", "ch1.xhtml") + Item("c2", "ch2.xhtml"),
                                           "<itemref idref=\"c1\"/><itemref idref=\"c2\"/>")},
             {"OEBPS/ch1.xhtml", Chapter("Chapter One", "<h1>One</h1><p>First words.</p>")},
             {"OEBPS/ch2.xhtml", Chapter("Chapter Two", "<p>Second words</p>")}});
        // Each heading and paragraph ends its own line, and the second chapter follows with no
        // blank line between. "Chapter One" and "Chapter Two" stand only in the titles, so they
        // must be absent.
        QCOMPARE(QByteArray::fromStdString(ReadEpubText(DocumentInput{book, {}, {}})),
                 QByteArray("One\nFirst words.\nSecond words\n"));
    }

    // Each row is a whole book with the exact problem text expected, so rewording an error message
    // means changing its row too.
    void refused_data() {
        QTest::addColumn<QByteArray>("book");
        QTest::addColumn<QString>("problem");
        // QByteArray is a type that Qt Test columns know already. The conversion goes by length,
        // so zero bytes inside the archive survive.
        const auto bytes = [](const std::string& zip) { return QByteArray::fromStdString(zip); };
        const std::string container = Container(Rootfile("OEBPS/content.opf"));
        // The first chapter is present, so only the second can cause the refusal. The message
        // gives the resolved entry name, not the href.
        QTest::newRow("a spine document missing")
            << bytes(Book({{"META-INF/container.xml", container},
                           {"OEBPS/content.opf",
                            Package("3.0", Item("c1", "ch1.xhtml") + Item("c2", "ch2.xhtml"),
                                    "<itemref idref=\"c1\"/><itemref idref=\"c2\"/>")},
                           {"OEBPS/ch1.xhtml", Chapter("1", "<p>1</p>")}}))
            << "is damaged: the book's OEBPS/ch2.xhtml is missing";
        // An unlisted id has no href to resolve, so the message quotes the id itself.
        QTest::newRow("a spine item the manifest does not list")
            << bytes(Book({{"META-INF/container.xml", container},
                           {"OEBPS/content.opf",
                            Package("3.0", Item("c1", "ch1.xhtml"), "<itemref idref=\"c9\"/>")},
                           {"OEBPS/ch1.xhtml", Chapter("1", "<p>1</p>")}}))
            << "is damaged: the book's spine names \"c9\", which its manifest does not list";
        // An absolute address is reported unchanged, without OEBPS/ in front.
        QTest::newRow("a spine document outside the book")
            << bytes(Book({{"META-INF/container.xml", container},
                           {"OEBPS/content.opf",
                            Package("3.0", Item("c1", "https://example.org/ch1.xhtml"),
                                    "<itemref idref=\"c1\"/>")}}))
            << "is damaged: the book's https://example.org/ch1.xhtml is missing";
        // The package document is there, but the reader does not go looking for it without a
        // container.
        QTest::newRow("no container")
            << bytes(Book({{"OEBPS/content.opf", Package("3.0", "", "")}}))
            << "is damaged: META-INF/container.xml is missing";
        QTest::newRow("a container without a rootfile")
            << bytes(Book({{"META-INF/container.xml", Container("")}}))
            << "is damaged: META-INF/container.xml names no package document";
        QTest::newRow("the package document missing")
            << bytes(Book({{"META-INF/container.xml", container}}))
            << "is damaged: the book's OEBPS/content.opf is missing";
    }
    void refused() {
        QFETCH(QByteArray, book);
        QFETCH(QString, problem);
        try {
            ReadEpubText(DocumentInput{book.toStdString(), {}, {}});
            // Without this line, a book that was read successfully would pass the test.
            QFAIL("read without an error");
        } catch (const DocumentError& error) {
            QCOMPARE(QString::fromStdString(error.problem()), problem);
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestEpubReader)
#include "test_epub_reader.moc"
