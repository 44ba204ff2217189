// Fetching web pages: each case is served by a server the test starts itself
// (web_fetch_server.py, on 127.0.0.1 only; over TLS with a certificate made here by openssl),
// so nothing leaves the machine. Which reader a fetched page gets is tested without a server.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "analysis/documents/document_module.h"
#include "analysis/documents/web_fetch.h"
#include "analysis/documents/web_page.h"
#include "platform/errors.h"
#include "platform/operation_progress.h"
#include "tests/engine/local_web_server.h"

using lexiquant::DocumentFormat;
using lexiquant::FetchAddress;
using lexiquant::FetchedPage;
using lexiquant::FetchSettings;
using lexiquant::test::LocalServer;

// Checks web fetching from end to end: the bytes, type, charset and final address of a page, and
// the exact error text when a fetch fails. Most cases ask a local server for an address whose path
// and query say what to answer, pass it to FetchAddress, and compare the page, or the message that
// ErrorOf catches, with what is expected. initTestCase starts both servers and makes the
// certificate that secure() later names as its authority, so it has to succeed first. Proxy
// variables belong to the whole process: they are cleared at the start, and proxy() removes those
// it sets.
Q_DECLARE_METATYPE(lexiquant::DocumentFormat)

namespace {

/// A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
int UnusedPort() {
    // The leading :: is needed because the variable has the same name as the system call and
    // already hides it here.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces zero the whole structure, so the port stays 0. Binding to port 0 makes the system
    // pick a free one, and getsockname then writes the chosen port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Goes in as the room available and comes back as the size written, so it must be set before
    // getsockname.
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    // The port is stored in network byte order, so it has to be turned round before it can be
    // printed into an address.
    return ntohs(address.sin_port);
}

/// The message of the Error that `fetch` throws; empty when it throws none.
QString ErrorOf(const std::function<void()>& fetch) {
    // Only lexiquant::Error is turned into text. Any other exception leaves the helper, so a test
    // cannot mistake it for a proper fetch error. Where an error is expected, a fetch that
    // succeeds gives an empty string, which differs from every text CannotOpen builds.
    try {
        fetch();
    } catch (const lexiquant::Error& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// Builds the full message a failed fetch must carry. Both values go into one arg call on purpose:
// addresses here hold escapes such as %2F, and with two calls in a row the second would take the
// %2 in the address for its own place marker.
QString CannotOpen(const std::string& address, const char* reason) {
    return QStringLiteral("Cannot open %1: %2").arg(QString::fromStdString(address), reason);
}

// The length is passed along so that zero bytes inside a page survive; built from the pointer
// alone, the array would end at the first one.
QByteArray BytesOf(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Sets the two limits the tests vary and leaves the other settings at their defaults, so no
// certificate authority is named here.
FetchSettings Limits(quint64 maxBytes, int silenceSeconds) {
    FetchSettings settings;
    settings.maxBytes = maxBytes;
    settings.silenceSeconds = silenceSeconds;
    return settings;
}

// 1048576 as a 64-bit value, so that products such as 64 * kMiB already have the type of maxBytes
// and of the quint64 test column.
constexpr quint64 kMiB = quint64{1} << 20;

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once for each row and reads its
// columns with QFETCH, by the exact name and type given to addColumn.
class TestWebFetch : public QObject {
    Q_OBJECT
private slots:
    // Runs before the tests; when one of its checks fails, Qt Test runs none of them. The
    // certificate has to exist before the secure server starts, because that server is given the
    // paths of both files.
    void initTestCase() {
        // The tests' own servers are reached directly, whatever proxy the machine names.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                 "ALL_PROXY", "no_proxy", "NO_PROXY"})
            qunsetenv(name);
        QVERIFY2(plain_.start(QStringLiteral("http")), "python3 must be on the path");
        QVERIFY(folder_.isValid());
        certificate_ = folder_.filePath(QStringLiteral("server.pem"));
        const QString key = folder_.filePath(QStringLiteral("server.key"));
        const int made = QProcess::execute(
            QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
             "-keyout", key, "-out", certificate_});
        QVERIFY2(made == 0, "openssl must make the test server's certificate");
        QVERIFY(secure_.start(QStringLiteral("https"), {"--tls", certificate_, key}));
    }

    void isWebAddress_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("web");
        QTest::newRow("http") << "http://example.org/a" << true;
        QTest::newRow("https") << "https://example.org" << true;
        QTest::newRow("scheme in capitals") << "HTTPS://example.org" << true;
        QTest::newRow("scheme in mixed case") << "hTTp://example.org" << true;
        // Only the beginning of the argument decides: an address with nothing after the scheme
        // still counts as a web address. Whether it can be fetched is a separate question,
        // answered by FetchAddress with an error such as the one for a blank in the address.
        QTest::newRow("the scheme alone") << "http://" << true;
        QTest::newRow("a file") << "page.html" << false;
        // One slash is not enough, so a relative path through a folder called "http:" stays a
        // file.
        QTest::newRow("a file named like a scheme") << "http:/example.org" << false;
        QTest::newRow("ftp") << "ftp://example.org" << false;
        QTest::newRow("file address") << "file:///etc/hosts" << false;
        QTest::newRow("blank before it") << " http://example.org" << false;
        QTest::newRow("www without scheme") << "www.example.org" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isWebAddress() {
        QFETCH(QString, argument);
        QFETCH(bool, web);
        QCOMPARE(lexiquant::IsWebAddress(argument.toStdString()), web);
    }

    void formatOfPage_data() {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("address");
        // Stands for the look inside a zip that the real caller supplies; Text means that the
        // entries name no known format.
        QTest::addColumn<DocumentFormat>("zipNames"); // what the zip's entries name, if one
        QTest::addColumn<DocumentFormat>("format");
        const QByteArray zip("PK\x03\x04rest", 8);
        const QString plainAddress = "https://example.org/";
        QTest::newRow("HTML") << "text/html" << QByteArray("<p>") << plainAddress
                              << DocumentFormat::Text << DocumentFormat::Html;
        QTest::newRow("XHTML") << "application/xhtml+xml" << QByteArray("<?xml") << plainAddress
                               << DocumentFormat::Text << DocumentFormat::Html;
        QTest::newRow("PDF") << "application/pdf" << QByteArray("%PDF-1.4") << plainAddress
                             << DocumentFormat::Text << DocumentFormat::Pdf;
        QTest::newRow("Markdown") << "text/markdown" << QByteArray("# Title")
                                  << "https://example.org/readme" << DocumentFormat::Text
                                  << DocumentFormat::Markdown;
        // This row and the next show that a type the server states clearly beats both the address
        // and the bytes. Signature, zip entries and extension count only when the type is missing
        // or says too little.
        QTest::newRow("plain text wins over the extension")
            << "text/plain" << QByteArray("<p>") << "https://example.org/page.html"
            << DocumentFormat::Text << DocumentFormat::Text;
        QTest::newRow("HTML wins over a PDF's bytes")
            << "text/html" << QByteArray("%PDF-1.4") << "https://example.org/a.pdf"
            << DocumentFormat::Text << DocumentFormat::Html;
        // The line break before %PDF matters: the signature is found although it is not at the
        // very first byte.
        QTest::newRow("unnamed type: a PDF's signature")
            << "application/octet-stream" << QByteArray("\n%PDF-1.7") << plainAddress
            << DocumentFormat::Text << DocumentFormat::Pdf;
        // The path ends in "download", without an extension, so only the zip callback can give the
        // answer here.
        QTest::newRow("unnamed type: a zip that names Word")
            << "application/octet-stream" << zip << "https://example.org/download?id=3"
            << DocumentFormat::Docx << DocumentFormat::Docx;
        // application/zip is treated like an unnamed type, since several document formats are
        // zips. The callback answers Text, so the extension decides, and it is matched without
        // regard to case: EPUB gives Epub.
        QTest::newRow("unnamed type: a zip that names nothing, by the extension")
            << "application/zip" << zip << "https://example.org/books/Novel.EPUB"
            << DocumentFormat::Text << DocumentFormat::Epub;
        // Three extensions compete: .htm in the path, .pdf in the query and .md in the fragment.
        // The expected Html shows that only the path is looked at.
        QTest::newRow("no type: the path's extension, query and fragment left out")
            << "" << QByteArray("x") << "https://example.org/a/page.htm?file=b.pdf#c.md"
            << DocumentFormat::Text << DocumentFormat::Html;
        // There is no path at all, so a search for the last dot in the whole address would wrongly
        // find "md" and choose Markdown.
        QTest::newRow("an extension in the server's name is none")
            << "" << QByteArray("x") << "https://notes.md" << DocumentFormat::Text
            << DocumentFormat::Text;
        QTest::newRow("an extension in the query alone is none")
            << "" << QByteArray("x") << "https://example.org?page.pdf" << DocumentFormat::Text
            << DocumentFormat::Text;
        QTest::newRow("anything else is text")
            << "application/json" << QByteArray("{}") << "https://example.org/api"
            << DocumentFormat::Text << DocumentFormat::Text;
    }
    void formatOfPage() {
        QFETCH(QString, contentType);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, address);
        QFETCH(DocumentFormat, zipNames);
        QFETCH(DocumentFormat, format);
        // The page is filled in by hand, without a fetch. The zip callback just returns the row's
        // value, so the test settles what the entries would have said.
        FetchedPage page;
        page.contentType = contentType.toStdString();
        page.bytes = bytes.toStdString();
        page.address = address.toStdString();
        QCOMPARE(lexiquant::FormatOfPage(page, [&] { return zipNames; }), format);
    }

    /// The body comes as sent (no character set applied), the Content-Type split into its type
    /// and its charset.
    void contentType_data() {
        QTest::addColumn<QString>("header"); // the Content-Type as sent, escaped for the query
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("charset");
        QTest::newRow("Latin-1") << "text/html;%20charset=ISO-8859-1"
                                 << "text/html"
                                 << "ISO-8859-1";
        // The type is expected in small letters whatever the server sent, while the charset keeps
        // its spelling and loses only its quotes (%22 in the query).
        QTest::newRow("capitals and a quoted charset") << "Text/HTML;Charset=%22KOI8-R%22"
                                                       << "text/html"
                                                       << "KOI8-R";
        QTest::newRow("charset after another parameter")
            << "text/plain;%20format=flowed;%20charset=windows-1251"
            << "text/plain"
            << "windows-1251";
        // The plus sign is sent as %2B because a bare one in a query is commonly read as a blank.
        QTest::newRow("no charset") << "application/xhtml%2Bxml"
                                    << "application/xhtml+xml"
                                    << "";
        QTest::newRow("no Content-Type") << ""
                                         << ""
                                         << "";
    }
    void contentType() {
        QFETCH(QString, header);
        QFETCH(QString, type);
        QFETCH(QString, charset);
        const QString query = header.isEmpty() ? QString() : "&type=" + header;
        // The body is given as escapes and compared below as raw bytes: %C9 must come back as the
        // single byte C9. Had the text been converted to UTF-8 on the way, it would be two bytes,
        // C3 89.
        const std::string address = plain_.at("/page?body=%C9t%E9%20%F0%0A" + query);
        const FetchedPage page = FetchAddress(address, {});
        QCOMPARE(BytesOf(page.bytes), QByteArray("\xC9t\xE9 \xF0\n"));
        QCOMPARE(QString::fromStdString(page.contentType), type);
        QCOMPARE(QString::fromStdString(page.charset), charset);
        QCOMPARE(page.address, address);
    }

    /// A PDF arrives byte for byte, zero bytes and all, and gets the PDF reader.
    void pdfPage() {
        const FetchedPage page = FetchAddress(
            plain_.at("/page?type=application/pdf&body=%25PDF-1.4%0A%00%FF%E2%E3%0A"), {});
        // The length 14 is spelled out because the literal holds a zero byte as its tenth; without
        // it the expected array would stop after the line break.
        QCOMPARE(BytesOf(page.bytes), QByteArray("%PDF-1.4\n\0\xFF\xE2\xE3\n", 14));
        QCOMPARE(QString::fromStdString(page.contentType), QStringLiteral("application/pdf"));
        // No zip callback is passed: the stated type alone is enough to choose the PDF reader.
        QCOMPARE(lexiquant::FormatOfPage(page, {}), DocumentFormat::Pdf);
    }

    void compressed_data() {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("gzip") << "gzip";
        QTest::newRow("deflate") << "deflate";
    }
    void compressed() {
        QFETCH(QString, encoding);
        const FetchedPage page = FetchAddress(
            plain_.at("/compressed?body=words%20once%20packed&encoding=" + encoding), {});
        // The packed body must already be unpacked in page.bytes, so callers never deal with the
        // transfer's compression themselves.
        QCOMPARE(BytesOf(page.bytes), QByteArray("words once packed"));
        QCOMPARE(QString::fromStdString(page.charset), QStringLiteral("utf-8"));
    }

    void userAgent() {
        const FetchedPage page = FetchAddress(plain_.at("/agent"), {});
        QVERIFY2(BytesOf(page.bytes).startsWith("Lexiquant/1."), page.bytes.c_str());
    }

    /// Up to five redirects are followed, each kind of them, relative ones too; the page's
    /// address is the last one.
    void redirects_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("arrivesAt"); // empty: refused
        QTest::newRow("none") << "/hops?n=0"
                              << "/hops?n=0";
        QTest::newRow("one") << "/hops?n=1"
                             << "/hops?n=0";
        // Each hop leads to the address with n one lower, so n=5 takes five redirects to reach
        // n=0. That is the most allowed, and n=6 fails.
        QTest::newRow("five") << "/hops?n=5"
                              << "/hops?n=0";
        QTest::newRow("six") << "/hops?n=6"
                             << "";
        for (const char* code : {"301", "303", "307", "308"})
            QTest::newRow(code) << QStringLiteral("/redirect?code=%1&to=/hops?n=0").arg(code)
                                << "/hops?n=0";
    }
    void redirects() {
        QFETCH(QString, path);
        QFETCH(QString, arrivesAt);
        const std::string address = plain_.at(path);
        if (arrivesAt.isEmpty()) {
            // The error names the address the fetch began with, not the hop at which it gave up.
            QCOMPARE(ErrorOf([&] { FetchAddress(address, {}); }),
                     CannotOpen(address, "too many redirects"));
            return;
        }
        const FetchedPage page = FetchAddress(address, {});
        QCOMPARE(BytesOf(page.bytes), QByteArray("arrived"));
        // After redirects page.address is the place of arrival, so starting at /hops?n=5 yields
        // /hops?n=0. FormatOfPage reads the extension from this field, so it judges the page that
        // was really delivered.
        QCOMPARE(page.address, plain_.at(arrivesAt));
    }

    /// A redirect may lead to web addresses only: never to a file or to another protocol.
    void redirectToAnotherProtocol_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("file") << "file:///etc/hosts";
        QTest::newRow("ftp") << "ftp://127.0.0.1/x";
    }
    void redirectToAnotherProtocol() {
        QFETCH(QString, target);
        const std::string address = plain_.at("/redirect?to=" + target);
        QCOMPARE(ErrorOf([&] { FetchAddress(address, {}); }),
                 CannotOpen(address, "it leads to an address that is not a web page"));
    }

    /// The status line's own phrase, else the standard one (HTTP/2 sends none), and always the
    /// address as the user gave it.
    void serverAnswers_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << "/nothing-here"
                             << "the server answered 404 Not Found";
        QTest::newRow("the server's own phrase") << "/status?code=404&reason=Nothing%20Here"
                                                 << "the server answered 404 Nothing Here";
        QTest::newRow("no phrase: the standard one")
            << "/status?code=503&reason="
            << "the server answered 503 Service Unavailable";
        QTest::newRow("no phrase, no standard one") << "/status?code=599&reason="
                                                    << "the server answered 599";
        // The question mark and equals sign of the target are escaped so that they belong to the
        // value of "to". The expected error still names the redirect's address, although the 410
        // comes from the page behind it.
        QTest::newRow("after a redirect") << "/redirect?to=/status%3Fcode%3D410"
                                          << "the server answered 410 Gone";
        // A redirect status without a target cannot be followed, so it is reported like any other
        // unsuccessful answer, here with the standard phrase because the row sends an empty one.
        QTest::newRow("a redirect that leads nowhere") << "/status?code=302&reason="
                                                       << "the server answered 302 Found";
        QTest::newRow("304 is no redirect") << "/status?code=304"
                                            << "the server answered 304 Not Modified";
    }
    void serverAnswers() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const std::string address = plain_.at(path);
        QCOMPARE(ErrorOf([&] { FetchAddress(address, {}); }),
                 CannotOpen(address, reason.toUtf8().constData()));
    }

    /// A server that stops sending ends the fetch after the silence allowed (1 s here).
    void silentServer_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("after the head") << "/silent";
        QTest::newRow("after part of the page") << "/announced?length=1000&send=1";
        QTest::newRow("before the head") << "/mute";
    }
    void silentServer() {
        QFETCH(QString, path);
        const std::string address = plain_.at(path);
        // The size limit of 1 MiB is far above the 1000 bytes that one of the rows announces, so
        // only the silence can end these fetches. The message uses the singular for a limit of 1.
        QCOMPARE(ErrorOf([&] { FetchAddress(address, {}, Limits(kMiB, 1)); }),
                 CannotOpen(address, "no answer in 1 second"));
    }

    /// The size limit holds for the page as it is read (its compression undone), and an
    /// announced length above it is refused before the body: the server here would then fall
    /// silent, so waiting for the body would end with the silence instead.
    void tooLarge_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint64>("maxBytes");
        QTest::addColumn<qint64>("size"); // -1: too large
        QTest::newRow("just fits") << "/stream?bytes=1000" << quint64{1000} << qint64{1000};
        QTest::newRow("a byte too many") << "/stream?bytes=1001" << quint64{1000} << qint64{-1};
        QTest::newRow("announced too large")
            << "/announced?length=1001&send=10" << quint64{1000} << qint64{-1};
        // The number has more digits than 64 bits can hold. It must count as too large rather than
        // wrap round or be ignored, for then the fetch would wait for a body.
        QTest::newRow("announced beyond any size")
            << "/announced?length=99999999999999999999999" << quint64{1000} << qint64{-1};
        // The limit also covers the body that comes with a redirect, but that body is not part of
        // the result: the page has 10 bytes, without the 900 of padding.
        QTest::newRow("a redirect's own page within the limit")
            << "/redirect?to=/stream%3Fbytes%3D10&pad=900" << quint64{1000} << qint64{10};
        QTest::newRow("a redirect's own page beyond it")
            << "/redirect?to=/stream%3Fbytes%3D10&pad=1000" << quint64{1000} << qint64{-1};
        // 1048577 is one byte more than 1 MiB. That many zeros pack into very little, so a limit
        // on the transferred bytes alone would let them through; the next row is exactly 1 MiB and
        // passes.
        QTest::newRow("compressed small, too large unpacked")
            << "/compressed?encoding=gzip&zeros=1048577" << kMiB << qint64{-1};
        QTest::newRow("compressed, fits unpacked")
            << "/compressed?encoding=gzip&zeros=1048576" << kMiB << qint64{1048576};
        QTest::newRow("the program's limit: 64 MiB fits")
            << "/stream?bytes=67108864" << 64 * kMiB << qint64{64 * kMiB};
        QTest::newRow("the program's limit: a byte more")
            << "/stream?bytes=67108865" << 64 * kMiB << qint64{-1};
        QTest::newRow("the program's limit: announced")
            << "/announced?length=67108865" << 64 * kMiB << qint64{-1};
    }
    void tooLarge() {
        QFETCH(QString, path);
        QFETCH(quint64, maxBytes);
        QFETCH(qint64, size);
        const std::string address = plain_.at(path);
        FetchSettings settings = Limits(maxBytes, 10);
        // The rows at 64 MiB run with untouched default settings, so they also pin the default
        // limit: 67108864 bytes must pass and 67108865 must fail. Changing the default means
        // changing these rows.
        if (maxBytes == 64 * kMiB)
            settings = FetchSettings{}; // what the program uses
        if (size >= 0) {
            QCOMPARE(static_cast<qint64>(FetchAddress(address, {}, settings).bytes.size()), size);
            return;
        }
        // Mirrors how the message words the limit: 1000 is no whole number of MiB and is given in
        // bytes, while 1048576 becomes "1 MiB" and 67108864 becomes "64 MiB".
        const QString limit =
            maxBytes == 1000 ? "1000 bytes" : QString::number(maxBytes / kMiB) + " MiB";
        QCOMPARE(ErrorOf([&] { FetchAddress(address, {}, settings); }),
                 CannotOpen(address, ("the page is larger than " + limit).toUtf8().constData()));
    }

    void connectionRefused() {
        // The port comes from UnusedPort, so the machine itself turns the connection down and no
        // server is involved.
        const std::string address = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/page";
        QCOMPARE(ErrorOf([&] { FetchAddress(address, {}); }),
                 CannotOpen(address, "the connection was refused"));
    }

    /// A server name that the resolver refuses at once (a label over 63 letters cannot be put
    /// into a DNS query), so that no query leaves the machine.
    void serverNotFound() {
        const std::string address = "http://" + std::string(64, 'a') + ".invalid/page";
        QCOMPARE(ErrorOf([&] { FetchAddress(address, {}); }),
                 CannotOpen(address, "the server cannot be found"));
    }

    void notAWebAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ftp") << "ftp://127.0.0.1/"
                             << "only http and https addresses can be opened";
        QTest::newRow("a blank in it") << "http://127.0.0.1/a b"
                                       << "the address is not valid";
        // The zero character is put in through arg because a plain literal streamed into the row
        // would end at it. toStdString keeps it, so the fetch receives the address at its full
        // length.
        QTest::newRow("a zero byte in it (shown as ?)")
            << QStringLiteral("http://127.0.0.1/a%1b").arg(QChar(0)) << "the address is not valid";
    }
    void notAWebAddress() {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        const std::string given = address.toStdString();
        // The message shows a question mark in place of the zero character, which would otherwise
        // cut the text short wherever it is read as a C string.
        const QString shown = QString(address).replace(QChar(0), QLatin1Char('?'));
        QCOMPARE(ErrorOf([&] { FetchAddress(given, {}); }),
                 CannotOpen(shown.toStdString(), reason.toUtf8().constData()));
    }

    /// The share of the announced length, from 0 to 1; 0 throughout when none is announced.
    void progress_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("last");
        // Four million zeros arrive as a much smaller packed body. The share is therefore measured
        // on the bytes transferred; measured on the unpacked ones it would run far past 1.
        QTest::newRow("length announced") << "/compressed?encoding=gzip&zeros=4000000" << 1.0;
        QTest::newRow("no length") << "/stream?bytes=4000000" << 0.0;
    }
    void progress() {
        QFETCH(QString, path);
        QFETCH(double, last);
        std::vector<double> told;
        // Returning true lets the fetch go on; cancel() covers false and a thrown exception.
        FetchAddress(plain_.at(path), [&](double fraction) {
            told.push_back(fraction);
            return true;
        });
        QVERIFY(!told.empty());
        for (double fraction : told)
            QVERIFY2(fraction >= 0 && fraction <= 1, QByteArray::number(fraction));
        QCOMPARE(told.back(), last);
    }

    /// Cancelling stops a fetch that waits for a silent server at once, and what the progress
    /// throws comes out of the fetch as it was thrown.
    void cancel() {
        // The server sends nothing more, so this passes only if the progress function is also
        // called while no data arrives.
        QVERIFY_THROWS_EXCEPTION(lexiquant::OperationCancelled,
                                 FetchAddress(plain_.at("/silent"), [](double) { return false; }));
        // ErrorOf would not do here, since it catches only lexiquant::Error. The exception has to
        // arrive with its own type and message, and QFAIL covers the case in which the fetch
        // returns normally.
        try {
            FetchAddress(plain_.at("/silent"),
                         [](double) -> bool { throw std::logic_error("the progress failed"); });
            QFAIL("the fetch went on");
        } catch (const std::logic_error& error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("the progress failed"));
        }
    }

    /// A secure page: a certificate the system does not know is refused; one trusted is read,
    /// and from there redirects stay secure, hop by hop.
    void secure_data() {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("start");    // "http" or "https"
        QTest::addColumn<QStringList>("hops"); // the schemes of the redirects' targets
        QTest::addColumn<QString>("reason");   // empty: the page is read
        // No authority is named in this row, so the self-signed certificate is unknown and the
        // fetch must fail.
        QTest::newRow("not trusted")
            << false << "https" << QStringList{} << "the certificate is not trusted";
        QTest::newRow("trusted") << true << "https" << QStringList{} << "";
        QTest::newRow("secure to secure") << true << "https" << QStringList{"https"} << "";
        QTest::newRow("insecure to secure") << true << "http" << QStringList{"https"} << "";
        QTest::newRow("secure to insecure") << true << "https" << QStringList{"http"}
                                            << "a secure page may not lead to an insecure one";
        // The first step is insecure, so comparing only the start with the end would miss the
        // fault; the rule has to be applied to each hop.
        QTest::newRow("insecure to secure to insecure")
            << true << "http" << QStringList{"https", "http"}
            << "a secure page may not lead to an insecure one";
    }
    void secure() {
        QFETCH(bool, trusted);
        QFETCH(QString, start);
        QFETCH(QStringList, hops);
        QFETCH(QString, reason);
        // Built from the end: the page, then each redirect to what follows it.
        const auto server = [&](const QString& scheme) -> const LocalServer& {
            return scheme == QLatin1String("https") ? secure_ : plain_;
        };
        QString path = QStringLiteral("/page?body=secure");
        QString target =
            QString::fromStdString(server(hops.isEmpty() ? start : hops.back()).at(path));
        // Each round wraps the target in a redirect served by the hop before it. For start http
        // and hops https, http: the page is on the plain server, hop 1 puts a redirect to it on
        // the secure server, and hop 0 puts a redirect to that on the plain one, where the fetch
        // begins. The target is escaped anew each time, so its own ? and = stay inside the one
        // "to" value.
        for (qsizetype hop = hops.size() - 1; hop >= 0; --hop) {
            const QString from = hop == 0 ? start : hops[hop - 1];
            target = QString::fromStdString(server(from).at(
                "/redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(target))));
        }
        const std::string address = target.toStdString();
        FetchSettings settings;
        if (trusted)
            settings.certificateAuthorities = certificate_.toStdString();
        if (!reason.isEmpty()) {
            QCOMPARE(ErrorOf([&] { FetchAddress(address, {}, settings); }),
                     CannotOpen(address, reason.toUtf8().constData()));
            return;
        }
        const FetchedPage page = FetchAddress(address, {}, settings);
        QCOMPARE(BytesOf(page.bytes), QByteArray("secure"));
        // The scheme of the final address must be that of the last hop, or of the start when there
        // are no hops, which proves that the whole chain was walked.
        QVERIFY2(page.address.starts_with(hops.isEmpty() ? start.toStdString() + "://"
                                                         : hops.back().toStdString() + "://"),
                 page.address.c_str());
    }

    /// The proxy that the environment names is used, except for the servers that no_proxy
    /// names.
    void proxy() {
        const std::string proxied = plain_.at(QString()) + "/";
        qputenv("http_proxy", QByteArray::fromStdString(proxied));
        // The .invalid name cannot be resolved, so the page can only come through the proxy. The
        // proxy here is the plain server itself, which answers with the full address it was asked
        // for.
        const FetchedPage page = FetchAddress("http://lexiquant.invalid/page", {});
        QCOMPARE(BytesOf(page.bytes), QByteArray("proxied http://lexiquant.invalid/page"));

        // Now the proxy is a port where nothing listens. A fetch that used it would be refused, so
        // an empty error proves that no_proxy led straight to the server.
        qputenv("http_proxy", "http://127.0.0.1:" + QByteArray::number(UnusedPort()));
        qputenv("no_proxy", "127.0.0.1");
        const QString direct = ErrorOf([&] { FetchAddress(plain_.at("/hops?n=0"), {}); });
        // Both variables are removed before the comparison, because a failing QCOMPARE leaves the
        // test at once and the tests after it would inherit the dead proxy.
        qunsetenv("http_proxy");
        qunsetenv("no_proxy");
        QCOMPARE(direct, QString());
    }

    /// The module's fetch: the same page, the same errors, the cancel as a cancel.
    void throughTheModule() {
        const std::string address = plain_.at("/page?type=text/html;charset=KOI8-R&body=%F0");
        const FetchedPage page = lexiquant::FetchAddressOnDemand(address, {});
        QCOMPARE(BytesOf(page.bytes), QByteArray("\xF0"));
        QCOMPARE(QString::fromStdString(page.charset), QStringLiteral("KOI8-R"));
        QCOMPARE(lexiquant::FormatOfPage(page, {}), DocumentFormat::Html);

        const std::string missing = plain_.at("/nothing-here");
        QCOMPARE(ErrorOf([&] { lexiquant::FetchAddressOnDemand(missing, {}); }),
                 CannotOpen(missing, "the server answered 404 Not Found"));
        // The exception must still be an OperationCancelled when it comes out of the module; one
        // of an unrelated type would fail the test.
        QVERIFY_THROWS_EXCEPTION(
            lexiquant::OperationCancelled,
            lexiquant::FetchAddressOnDemand(plain_.at("/silent"), [](double) { return false; }));
    }

private:
    // Started in initTestCase and shared by the tests, which differ only in the address they ask
    // for. It speaks plain http; secure_ does the same over TLS.
    LocalServer plain_;
    LocalServer secure_;
    // Holds the key and the certificate, and deletes them together with itself when the test
    // object goes.
    QTemporaryDir folder_;
    QString certificate_;
};

// Supplies main with an application object that needs no display, so the tests run on a machine
// without a screen.
QTEST_GUILESS_MAIN(TestWebFetch)
#include "test_web_fetch.moc"
