// What the zipped formats (Word, OpenDocument text, EPUB) share: the format a zip's entries
// name, the entries' hrefs, and the bad documents every reader refuses in words within 20 s and
// 2 GB of address space: no zip, a cut or damaged one, an entry that unpacks to more than it
// declares or than a document of its size may hold, a password, XML that declares entities,
// nests too deep, is not UTF-8 or not well-formed; and the progress that can stop a reading.
#include <QTest>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/zip_archive.h"
#include "bounded_child.h"
#include "platform/operation_progress.h"
#include "zip_fixture.h"

using namespace lexiquant;

// Lets QVariant hold a DocumentFormat, which addColumn and QFETCH need for the `format` columns
// below. The macro specialises a template of Qt's, so it stands at global scope, outside the
// anonymous namespace, and spells the type's full name.
Q_DECLARE_METATYPE(lexiquant::DocumentFormat)

namespace {

// Binds the prefix w on the root element; the markup that the rows pass as a body relies on it.
const std::string kWord =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// The prologue goes between the XML declaration and the root element, the one place where a
// DOCTYPE may stand. The body goes in as it is, so a row can pass broken markup.
std::string WordDocument(const std::string& prologue, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prologue + "<w:document " + kWord +
           "><w:body>" + body + "</w:body></w:document>";
}

// The text is not escaped: "&e;" stays an entity reference and a stray byte such as 0xE9 reaches
// the parser unchanged. Several rows depend on that.
std::string WordParagraph(const std::string& text) {
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// The zip has this one entry and no [Content_Types].xml, so ZipArchiveFormat would call it Text.
// The tests therefore hand it to the Word reader directly. With `stored` the markup is kept
// uncompressed.
std::string Docx(const std::string& document, bool stored = false) {
    return test::MakeZip({{"word/document.xml", document, stored}});
}

std::string OdtContent(const std::string& prologue, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prologue +
           "<office:document-content "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
           "<office:text>" +
           body + "</office:text></office:body></office:document-content>";
}

std::string Odt(const std::string& content, bool stored = false) {
    return test::MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                          {"content.xml", content, stored}});
}

// Names content.opf at the zip's top, so a manifest's href "a.xhtml" means the entry a.xhtml.
// Epub() has to write its package under this very name.
const std::string kContainer =
    "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
    "<rootfile full-path=\"content.opf\"/></rootfiles></container>";

// `stored` applies to the package only, not to the chapters, which carry their own flag. The
// chapters' names must match the hrefs in the package's manifest.
std::string Epub(const std::string& package, std::vector<test::ZipEntry> chapters = {},
                 bool stored = false) {
    std::vector<test::ZipEntry> entries{{"mimetype", "application/epub+zip", true},
                                        {"META-INF/container.xml", kContainer},
                                        {"content.opf", package, stored}};
    entries.insert(entries.end(), chapters.begin(), chapters.end());
    return test::MakeZip(entries);
}

std::string Package(const std::string& prologue, const std::string& manifest,
                    const std::string& spine) {
    return "<?xml version=\"1.0\"?>" + prologue +
           "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><manifest>" + manifest +
           "</manifest><spine>" + spine + "</spine></package>";
}

// Writes every opening before the first closing: "<x>", "</x>" and 2 give "<x><x></x></x>". With
// an empty `close` it merely repeats `open`, which is how the zip bombs and the entity definitions
// get their long runs of siblings. The reserve spares the copies of a string that grows to tens of
// megabytes.
std::string Nested(const std::string& open, const std::string& close, std::size_t depth) {
    std::string xml;
    xml.reserve((open.size() + close.size()) * depth);
    for (std::size_t i = 0; i < depth; ++i)
        xml += open;
    for (std::size_t i = 0; i < depth; ++i)
        xml += close;
    return xml;
}

// Zip numbers are little-endian, so the highest byte is taken first and shifted up: 10 27 00 00
// gives 0x2710, or 10000. Without the cast to unsigned char, a byte from 0x80 up could be
// sign-extended and overwrite the higher bits. The caller makes sure that four bytes follow `at`.
std::uint32_t Read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}
std::uint16_t Read16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}
// The inverse of Read32: overwrites four bytes in place, lowest first, so the zip's length and all
// its offsets stay valid.
void Write32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

/// Where the local header and the central directory's header of entry `name` start.
std::pair<std::size_t, std::size_t> HeadersOf(const std::string& zip, const std::string& name) {
    // The four signature bytes may also turn up by chance in compressed data, so a hit counts only
    // if the name stands at its fixed distance. The length is tested before the comparison,
    // because compare() throws when its start lies beyond the string. Gives npos if no header has
    // the name.
    const auto find = [&](const std::string& signature, std::size_t nameAt) {
        std::size_t at = zip.find(signature);
        while (at != std::string::npos && (at + nameAt + name.size() > zip.size() ||
                                           zip.compare(at + nameAt, name.size(), name) != 0))
            at = zip.find(signature, at + 4);
        return at;
    };
    // The name follows 30 fixed bytes in a local header and 46 in a central one.
    return {find(std::string("PK\x03\x04", 4), 30), find(std::string("PK\x01\x02", 4), 46)};
}

/// The zip with its entry's compressed bytes spoilt in the middle.
std::string WithSpoiltData(std::string zip, const std::string& name) {
    // The entry has to exist: the offset is used without a test for npos.
    const std::size_t local = HeadersOf(zip, name).first;
    // The data follows the 30 fixed bytes, the name (its length at 26) and the extra field (its
    // length at 28). For word/document.xml, 17 characters long, and no extra field, it starts 47
    // bytes after the header.
    const std::size_t data = local + 30 + Read16(zip, local + 26) + Read16(zip, local + 28);
    // The compressed size from the local header. It must be filled in there: with 0 the loop below
    // would change nothing.
    const std::size_t size = Read32(zip, local + 18);
    // Changes up to 16 bytes from a third of the way in, bytes 100 to 115 of 300. XOR with a
    // nonzero value is sure to alter each of them. Headers and directory stay intact, so the
    // archive still opens and the damage shows only when the entry is unpacked.
    for (std::size_t i = size / 3; i < size / 3 + 16 && i < size; ++i)
        zip[data + i] = static_cast<char>(zip[data + i] ^ 0x5A);
    return zip;
}

/// The zip with its entry declared (in both headers) to unpack to `size` bytes.
std::string WithDeclaredSize(std::string zip, const std::string& name, std::uint32_t size) {
    const auto [local, central] = HeadersOf(zip, name);
    // The unpacked size is at 22 in the local header and at 24 in the central one. Both are
    // changed so that they agree, whichever a reader goes by; the data itself is left alone.
    Write32(zip, local + 22, size);
    Write32(zip, central + 24, size);
    return zip;
}

using Reader = std::string (*)(const DocumentInput&);

// The default branch serves Epub; the rows use no format besides the three.
Reader ReaderOf(DocumentFormat format) {
    switch (format) {
    case DocumentFormat::Docx:
        return &ReadDocxText;
    case DocumentFormat::Odt:
        return &ReadOdtText;
    default:
        return &ReadEpubText;
    }
}

/// The outcomes that a reader run in a child reports by its exit status.
enum ChildStatus {
    // Zero, the usual exit status of success, is what badDocuments() asks for; the other values
    // tell apart the ways in which a refusal can miss.
    kRefusedAsExpected = 0,
    kReadWithoutError = 1,
    kOtherProblem = 2,
    kOtherError = 3
};

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name and _data, and a slot
// without one just once. The zips are built in memory by the helpers above.
class TestZipDocuments : public QObject {
    Q_OBJECT

private slots:
    void zipArchiveFormat_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<DocumentFormat>("format");
        const auto zip = [](std::vector<test::ZipEntry> entries) {
            return QByteArray::fromStdString(test::MakeZip(entries));
        };
        // Word's format is told by this content type of the main part, not by the name of the
        // entry: the zip below that has word/document.xml but no content types counts as Text.
        const std::string wordTypes =
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
        QTest::newRow("OpenDocument text")
            << zip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                    {"content.xml", "<x/>"}})
            << DocumentFormat::Odt;
        // The byte-order mark and the white space on both sides must be ignored when the type is
        // compared.
        QTest::newRow("EPUB, its type after a byte-order mark and blanks")
            << zip({{"mimetype", "\xEF\xBB\xBF \napplication/epub+zip\r\n"}})
            << DocumentFormat::Epub;
        QTest::newRow("Word, by its content types")
            << zip({{"[Content_Types].xml", wordTypes}, {"word/document.xml", "<x/>"}})
            << DocumentFormat::Docx;
        // A mimetype that names no known format does not settle the matter; the content types are
        // still looked at.
        QTest::newRow("a spreadsheet's mimetype, then Word's content types")
            << zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                    {"[Content_Types].xml", wordTypes}})
            << DocumentFormat::Docx;
        QTest::newRow("a spreadsheet")
            << zip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}})
            << DocumentFormat::Text;
        QTest::newRow("a zip that names nothing")
            << zip({{"word/document.xml", "<x/>"}}) << DocumentFormat::Text;
        QTest::newRow("a zip's signature before no zip")
            << QByteArray("PK\x03\x04 not a zip at all", 22) << DocumentFormat::Text;
        const QByteArray epub = zip(
            {{"mimetype", "application/epub+zip", true}, {"META-INF/container.xml", kContainer}});
        // A zip's directory stands at its end, so the first half has lost it, though the entries
        // at the front are still there.
        QTest::newRow("a zip cut in half") << epub.left(epub.size() / 2) << DocumentFormat::Text;
        QTest::newRow("nothing") << QByteArray() << DocumentFormat::Text;
    }
    void zipArchiveFormat() {
        QFETCH(QByteArray, bytes);
        QFETCH(DocumentFormat, format);
        // The view is given its length, as a zip holds zero bytes that would end a C string early.
        QCOMPARE(ZipArchiveFormat(
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
                 format);
    }

    // An href is resolved against the folder of the entry that holds it, `from`, and an empty
    // `from` means the zip's top. Hrefs that cannot name an entry of the zip give none.
    void resolveZipHref_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("entry"); // null: none
        QTest::newRow("beside") << "OEBPS/content.opf"
                                << "ch1.xhtml"
                                << "OEBPS/ch1.xhtml";
        QTest::newRow("from the top") << ""
                                      << "word/document.xml"
                                      << "word/document.xml";
        QTest::newRow("absolute") << "word/document.xml"
                                  << "/media/a.png"
                                  << "media/a.png";
        // From the folder a/b the ".." leaves a, "x" is added and "." is dropped: a/x/y.html.
        QTest::newRow("up and down") << "a/b/c.opf"
                                     << "../x/./y.html"
                                     << "a/x/y.html";
        QTest::newRow("up beyond the top stays there") << "a.opf"
                                                       << "../../b.html"
                                                       << "b.html";
        // The fragment #p2 is cut off, %C3%A9 becomes the two UTF-8 bytes of é and %20 a blank.
        QTest::newRow("percent-decoded") << "t/p.opf"
                                         << "caf%C3%A9%20au%20lait.xhtml#p2"
                                         << "t/caf\u00e9 au lait.xhtml";
        // The two characters after the percent sign, ".h", are not hex digits, so the sign is
        // taken literally.
        QTest::newRow("a lone percent kept") << "p.opf"
                                             << "100%.html"
                                             << "100%.html";
        // E9 opens a three-byte UTF-8 character, but a full stop follows it.
        QTest::newRow("decoded into no UTF-8") << "p.opf"
                                               << "caf%E9.html" << QString();
        QTest::newRow("a web address") << "p.opf"
                                       << "https://example.org/a.html" << QString();
        // Two slashes start the name of a host, while the single slash of "/media/a.png" above
        // means the zip's top.
        QTest::newRow("network path") << "p.opf"
                                      << "//example.org/a.html" << QString();
        QTest::newRow("a fragment alone") << "p.opf"
                                          << "#note1" << QString();
        QTest::newRow("a folder") << "p.opf"
                                  << "text/" << QString();
        // It leads to a folder, and a folder is no entry to read.
        QTest::newRow("dot-dot alone") << "a/p.opf"
                                       << ".." << QString();
    }
    void resolveZipHref() {
        QFETCH(QString, from);
        QFETCH(QString, href);
        QFETCH(QString, entry);
        const std::optional<std::string> resolved =
            ResolveZipHref(from.toStdString(), href.toStdString());
        // The rows mark "none" with a null QString, which isNull() tells from an empty one. The
        // condition in the message keeps an empty optional from being dereferenced.
        if (entry.isNull())
            QVERIFY2(!resolved, resolved ? resolved->c_str() : "");
        else
            QCOMPARE(QString::fromStdString(resolved.value_or("(none)")), entry);
    }

    // A DOCTYPE by itself is no ground for refusal, whether it points to an outside DTD or
    // declares elements inside; badDocuments has those that declare entities.
    void doctypeIsIgnored() {
        // Never fetched: the address would fail, and a fetch would take its time.
        const std::string docx =
            Docx(WordDocument("<!DOCTYPE w:document SYSTEM \"http://127.0.0.1:9/never.dtd\">",
                              WordParagraph("kept")));
        QCOMPARE(ReadDocxText(DocumentInput{docx, {}, {}}), std::string("kept\n"));
        const std::string odt = Odt(OdtContent("<!DOCTYPE office:document-content [\n"
                                               "<!ELEMENT office:document-content ANY>]>",
                                               "<text:p>kept</text:p>"));
        QCOMPARE(ReadOdtText(DocumentInput{odt, {}, {}}), std::string("kept\n"));
    }

    // A row gives only the start of the problem, so that the rest of the message, such as the
    // parser's own words, is left open where it does not matter.
    void badDocuments_data() {
        QTest::addColumn<DocumentFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem"); // how the problem starts
        const auto row = [](const char* name, DocumentFormat format, const std::string& bytes,
                            const QString& problem) {
            QTest::newRow(name) << format << QByteArray::fromStdString(bytes) << problem;
        };
        const DocumentFormat docx = DocumentFormat::Docx;
        const DocumentFormat odt = DocumentFormat::Odt;
        const DocumentFormat epub = DocumentFormat::Epub;
        const QString unreadable = QStringLiteral("is not a readable zip archive");

        const std::string garbage = std::string("PK\x03\x04", 4) + std::string(3000, 'x');
        row("docx: no zip", docx, garbage, unreadable);
        row("odt: no zip", odt, garbage, unreadable);
        row("epub: no zip", epub, garbage, unreadable);
        row("docx: nothing", docx, "", unreadable);
        // 20,000 letters make the part much larger than the 1000 bytes that a row below declares
        // for it. The rows for cut, damaged and misdeclared documents all start from this one
        // sound document.
        const std::string longText = WordParagraph(std::string(20000, 'a'));
        const std::string whole = Docx(WordDocument("", longText));
        row("docx: cut in half", docx, whole.substr(0, whole.size() / 2), unreadable);
        // The record that closes a zip's directory takes the last 22 bytes when there is no
        // comment, so losing 10 breaks it and the directory cannot be found.
        row("docx: its end cut off", docx, whole.substr(0, whole.size() - 10), unreadable);
        const std::string bookText =
            Epub(Package("", "<item id=\"a\" href=\"a.xhtml\"/>", "<itemref idref=\"a\"/>"),
                 {{"a.xhtml", "<html><body><p>" + std::string(20000, 'b') + "</p></body></html>"}});
        row("epub: cut in half", epub, bookText.substr(0, bookText.size() / 2), unreadable);

        row("docx: damaged data", docx, WithSpoiltData(whole, "word/document.xml"),
            "is damaged: word/document.xml cannot be unpacked");
        row("epub: damaged chapter", epub, WithSpoiltData(bookText, "a.xhtml"),
            "is damaged: a.xhtml cannot be unpacked");
        row("docx: unpacks to more than it declares", docx,
            WithDeclaredSize(whole, "word/document.xml", 1000),
            "is damaged: word/document.xml unpacks to more than its declared size");
        // The size is just under 4 GiB, while the real content is a few hundred bytes: the refusal
        // must come from the declared size.
        row("odt: declares far more than it holds", odt,
            WithDeclaredSize(Odt(OdtContent("", "<text:p>x</text:p>")), "content.xml", 0xFFFF0000u),
            "is too large");

        // Zip bombs: some 50 MB of markup in some 50 KB.
        const std::string manyParagraphs = Nested("<w:p/>", "", 64 << 20 >> 3);
        // 64 << 20 >> 3 is 8,388,608 repetitions. At 6 bytes for "<w:p/>" that makes 50,331,648
        // bytes; the longer tags of the OpenDocument and EPUB rows come to more.
        row("docx: zip bomb", docx, Docx(WordDocument("", manyParagraphs)), "is too large");
        row("odt: zip bomb", odt, Odt(OdtContent("", Nested("<text:p/>", "", 64 << 20 >> 3))),
            "is too large");
        row("epub: zip bomb", epub,
            Epub(Package("", "<item id=\"a\" href=\"a.xhtml\"/>", "<itemref idref=\"a\"/>"),
                 {{"a.xhtml",
                   "<html><body>" + Nested("<p></p>", "", 64 << 20 >> 3) + "</body></html>"}}),
            "is too large");

        // The entry's last field is the password that it is encrypted with.
        row("docx: password", docx,
            test::MakeZip({{"word/document.xml", WordDocument("", WordParagraph("secret")), false,
                            "password"}}),
            "is protected by a password");

        // A single harmless entity is refused as well: the declaration decides, not what it would
        // expand to.
        const std::string entities = "<!DOCTYPE w:document [<!ENTITY e \"expanded\">]>";
        row("docx: an internal entity", docx, Docx(WordDocument(entities, WordParagraph("&e;"))),
            "is damaged: word/document.xml declares XML entities");
        // Each entity is ten times the one before, so l9 would expand to 10^9 times "lol", some 3
        // GB, from about a kilobyte of declarations.
        std::string laughs = "<!DOCTYPE w:document [<!ENTITY l0 \"lol\">";
        for (int i = 1; i < 10; ++i)
            laughs += "<!ENTITY l" + std::to_string(i) + " \"" +
                      Nested("&l" + std::to_string(i - 1) + ";", "", 10) + "\">";
        laughs += "]>";
        row("docx: a billion laughs", docx, Docx(WordDocument(laughs, WordParagraph("&l9;"))),
            "is damaged: word/document.xml declares XML entities");
        row("odt: an external entity", odt,
            Odt(OdtContent("<!DOCTYPE office:document-content [<!ENTITY x SYSTEM "
                           "\"file:///etc/passwd\">]>",
                           "<text:p>&x;</text:p>")),
            "is damaged: content.xml declares XML entities");
        // A parameter entity is used inside the DTD itself, so this package is refused although
        // its manifest and spine are empty.
        row("epub: a parameter entity", epub,
            Epub(Package("<!DOCTYPE package [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/p\"> %p;]>",
                         "", "")),
            "is damaged: content.opf declares XML entities");

        // Stored, not deflated: so deep a nesting deflates to less than its limit allows.
        row("docx: nested 100,000 deep", docx,
            Docx(
                WordDocument("", Nested("<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>", 50000)),
                true),
            "is damaged: word/document.xml is nested more than 10000 elements deep");
        // Ten times the limit of 10,000 elements. The Word row above gets the same depth from
        // 50,000 pairs of elements.
        row("odt: nested 100,000 deep", odt,
            Odt(OdtContent("", Nested("<text:span>", "</text:span>", 100000)), true),
            "is damaged: content.xml is nested more than 10000 elements deep");
        // The nesting is in the package, so the container has to be read properly first. The empty
        // chapter list is there only to reach the `stored` argument.
        row("epub: nested 100,000 deep", epub,
            Epub(Package("", Nested("<x>", "</x>", 100000), ""), {}, true),
            "is damaged: content.opf is nested more than 10000 elements deep");

        row("docx: invalid UTF-8", docx, Docx(WordDocument("", WordParagraph("caf\xE9"))),
            "is damaged: word/document.xml is not well-formed XML (line 1: not well-formed "
            "(invalid token))");
        // E2 82 are the first two bytes of a three-byte character; the closing tag comes where the
        // third should be.
        row("odt: a cut UTF-8 character", odt, Odt(OdtContent("", "<text:p>\xE2\x82</text:p>")),
            "is damaged: content.xml is not well-formed XML");
        row("docx: not well-formed", docx, Docx(WordDocument("", "<w:p><w:r></w:p>")),
            "is damaged: word/document.xml is not well-formed XML (line 1: mismatched tag)");
        row("odt: unfinished", odt, Odt("<office:document-content><office:body>"),
            "is damaged: content.xml is not well-formed XML");
        // The zip holds no package at all, yet the reader must name the container as the problem,
        // as it is read first.
        row("epub: the container not well-formed", epub,
            test::MakeZip({{"META-INF/container.xml", "<container><rootfiles>"}}),
            "is damaged: META-INF/container.xml is not well-formed XML");
    }
    // Each reader runs in a bounded child, so that one that hangs, crashes or eats memory fails
    // its own row and does not take the other tests with it.
    void badDocuments() {
        QFETCH(DocumentFormat, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const std::string document = bytes.toStdString();
        const Reader reader = ReaderOf(format);
        std::string found;
        // The value that the lambda returns becomes the child's exit status. The wording of an
        // unexpected error goes to stderr, since a status is only a number.
        const test::ChildEnd end = test::RunBounded([&] {
            try {
                reader(DocumentInput{document, {}, {}});
                return int{kReadWithoutError};
            } catch (const DocumentError& error) {
                if (error.problem().starts_with(problem.toStdString()))
                    return int{kRefusedAsExpected};
                std::fprintf(stderr, "refused otherwise: %s\n", error.problem().c_str());
                return int{kOtherProblem};
            } catch (const std::exception& error) {
                std::fprintf(stderr, "failed otherwise: %s\n", error.what());
                return int{kOtherError};
            }
        });
        // Must come before the comparison of the status: after a signal, such as a crash, `status`
        // holds the signal's number and not a ChildStatus.
        QVERIFY2(
            end.exited,
            qPrintable(
                QStringLiteral("ended by signal %1 after %2 s").arg(end.status).arg(end.seconds)));
        QCOMPARE(end.status, int{kRefusedAsExpected});
    }

    void progressCanStopEachReader_data() {
        QTest::addColumn<DocumentFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries"); // that the reader unpacks
        const std::string chapter = "<html><body><p>words</p></body></html>";
        QTest::newRow("docx") << DocumentFormat::Docx
                              << QByteArray::fromStdString(
                                     Docx(WordDocument("", WordParagraph("words"))))
                              << 1;
        QTest::newRow("odt") << DocumentFormat::Odt
                             << QByteArray::fromStdString(
                                    Odt(OdtContent("", "<text:p>words</text:p>")))
                             << 1;
        QTest::newRow("epub") << DocumentFormat::Epub
                              << QByteArray::fromStdString(
                                     Epub(Package("",
                                                  "<item id=\"a\" href=\"a.xhtml\"/>"
                                                  "<item id=\"b\" href=\"b.xhtml\"/>",
                                                  "<itemref idref=\"a\"/><itemref idref=\"b\"/>"),
                                          {{"a.xhtml", chapter}, {"b.xhtml", chapter}}))
                              << 4; // the container, the package and two chapters
    }
    // Reads the document once to the end to see what is asked, then once more for each entry,
    // stopping one question later each time.
    void progressCanStopEachReader() {
        QFETCH(DocumentFormat, format);
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        const std::string document = bytes.toStdString();
        const Reader reader = ReaderOf(format);

        std::vector<double> asked;
        reader(DocumentInput{document, {}, [&](double done) {
                                 asked.push_back(done);
                                 return true;
                             }});
        // At least one question for each unpacked entry. The second part of the test relies on
        // this: a stop at question `entries` has to be reached.
        QVERIFY(static_cast<int>(asked.size()) >= entries);
        for (std::size_t i = 0; i < asked.size(); ++i) {
            // The share done stays within 0 and 1 and never goes back, though it may stand still.
            // The test for i == 0 comes first, as i - 1 would wrap around.
            QVERIFY(asked[i] >= 0.0 && asked[i] <= 1.0);
            QVERIFY(i == 0 || asked[i] >= asked[i - 1]);
        }

        // The callback says yes stopAt - 1 times and then no: for stopAt 3 it answers true, true,
        // false. With 1 the very first question stops the reading.
        for (int stopAt = 1; stopAt <= entries; ++stopAt) {
            int calls = 0;
            QVERIFY_THROWS_EXCEPTION(
                OperationCancelled,
                reader(DocumentInput{document, {}, [&](double) { return ++calls < stopAt; }}));
            // An equal count shows that the reader asked nothing more once it was refused.
            QCOMPARE(calls, stopAt);
        }
    }

    void progressIsAskedEveryFewMegabytes() {
        // One large part: asked again while it is unpacked, not only before it.
        std::string paragraphs;
        // Each paragraph is 33 bytes of markup and 11 to 16 of text, together about 14.6 MB in one
        // entry.
        for (int i = 0; i < 300000; ++i)
            paragraphs += WordParagraph("paragraph " + std::to_string(i));
        const std::string docx = Docx(WordDocument("", paragraphs));
        int calls = 0;
        ReadDocxText(DocumentInput{docx, {}, [&](double) {
                                       ++calls;
                                       return true;
                                   }});
        // A reader that asked only before each entry would come to one call here, as there is one
        // entry; four need questions during the unpacking.
        QVERIFY2(calls >= 4, qPrintable(QString::number(calls)));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestZipDocuments)
#include "test_zip_documents.moc"
