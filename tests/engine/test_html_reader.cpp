// The HTML reader: the text a reader of the rendered page sees, one rule per row of the tables
// (the title line, what is hidden, blanks and lines, blocks, cells, inline elements, character
// references, attributes); the page's character set from its byte-order mark, the HTTP header,
// its own declaration or the plain-text rules; the size limits; markup nested 100,000 deep and
// other pages that cost the parser dear, read or refused within the time and memory a bad
// document may take; the EPUB chapters' contract; the progress asked and heard.
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/html_charset_labels.h"
#include "analysis/documents/html_text.h"
#include "bounded_child.h"
#include "platform/operation_progress.h"

#include <unicode/ucnv.h>

using namespace lexiquant;

namespace {

// The third field is the progress callback, left empty here; the progress test fills it in. An
// empty charset stands for a page that came without one in its HTTP header.
std::string Read(std::string_view html, std::string_view charset = {}) {
    return ReadHtmlText(DocumentInput{html, charset, {}});
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    // The pages built here reach 64 MiB, so the space is taken once instead of growing piece by
    // piece.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

/// `text` in UTF-16 with its byte-order mark.
QByteArray Utf16(const QString& text, bool bigEndian) {
    // The mark is written in the byte order of the text that follows. The loop then goes by UTF-16
    // code unit: é, U+00E9, becomes E9 00 in little-endian and 00 E9 in big-endian order.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8), low = static_cast<char>(c.unicode());
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// The base for the sizes of the nested pages; some rows take a multiple or a fraction of it.
constexpr std::size_t kDeep = 100000;

} // namespace

// Most slots read small pages and compare the whole text, so a stray blank or line break fails
// them. The costly pages run in a child process with limits, and the slots after them check in
// this process which reason a refusal gives.
class TestHtmlReader : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("the title is the first line")
            << QByteArray("<title> A \n title </title><p>body") << QByteArray("A title\nbody\n");
        QTest::newRow("an empty title gives no line")
            << QByteArray("<title> </title><p>body") << QByteArray("body\n");
        // The second title is hidden without ending the line, so the a and b around it join.
        QTest::newRow("the first title only; one in the body is hidden")
            << QByteArray("<head><title>T</title></head><body>a<title>again</title>b")
            << QByteArray("T\nab\n");
        // A title inside svg names the picture. It gives neither the title line nor visible text,
        // while the svg's text element does show, on a line of its own.
        QTest::newRow("an SVG title is no page title")
            << QByteArray("<svg><title>picture</title><text>label</text></svg>text")
            << QByteArray("label\ntext\n");
        QTest::newRow("head, script, style, template, noscript and comments are left out")
            << QByteArray("<head><meta charset=utf-8><style>p{}</style><script>var h;</script>"
                          "</head><p>a</p><script>var b;</script><style>b{}</style>"
                          "<template><p>t</p></template><noscript>n</noscript><!-- c --><p>d")
            << QByteArray("a\nd\n");
        QTest::newRow("the hidden attribute hides all inside")
            << QByteArray("<p>a<span hidden>no</span>b</p><div hidden=hidden><p>deep</p></div>")
            << QByteArray("ab\n");
        // The property name and its value match in any letter case, with blanks around the colon
        // and with !important. Only the value none hides, so the inline paragraph is shown.
        QTest::newRow("display: none, blanks and letter case as they come")
            << QByteArray("<p style=\"display:none\">x</p><p style=\"color: red; DISPLAY : None \">"
                          "y</p><p style=\"display: none !important\">z</p><div style="
                          "'display:none'><p>inside</p></div><p style=\"display: inline\">shown")
            << QByteArray("shown\n");
        // The later declaration wins, as in CSS: a ends as block and shows, b ends as none and is
        // hidden.
        QTest::newRow("display: the last declaration counts")
            << QByteArray("<p style=\"display:none; display:block\">a</p>"
                          "<p style=\"display:block;display:none\">b</p>")
            << QByteArray("a\n");
        QTest::newRow("a dialog shows only when open")
            << QByteArray("<dialog>no</dialog><dialog open>yes</dialog>") << QByteArray("yes\n");
        QTest::newRow("media and frames' fallback is hidden")
            << QByteArray("<video>no video</video><iframe>no frames</iframe>a<canvas>c</canvas>")
            << QByteArray("a\n");
        // HTML drops one line break directly after the pre tag; everything else stays, even the
        // two blanks after c that would be trimmed elsewhere. The d after the block starts a new
        // line.
        QTest::newRow("pre keeps blanks and lines")
            << QByteArray("<pre>\n  a   b\n\n\tc  </pre>d") << QByteArray("  a   b\n\n\tc  \nd\n");
        QTest::newRow("pre with CR LF")
            << QByteArray("<pre>a\r\n\r\nb</pre>") << QByteArray("a\n\nb\n");
        QTest::newRow("blank runs are one blank, lines trimmed")
            << QByteArray("<p>  a \n\t b  </p>\n\n<p> c </p>") << QByteArray("a b\nc\n");
        // The blanks lie on both sides of the tags, so runs have to be joined across text nodes:
        // "a " and " b " give one blank between a and b.
        QTest::newRow("a blank across inline elements")
            << QByteArray("<p>a <b> b </b> c</p>") << QByteArray("a b c\n");
        // U+00A0 is neither trimmed at the edges nor merged with the ordinary blank after it, so
        // both remain before the b.
        QTest::newRow("the no-break space is no blank") << QByteArray("<p>&nbsp;a&nbsp; b</p>")
                                                        << QByteArray("\xC2\xA0"
                                                                      "a\xC2\xA0 b\n");
        QTest::newRow("br ends a line, two give an empty one")
            << QByteArray("a<br>b<br><br>c") << QByteArray("a\nb\n\nc\n");
        // The br and the end of the paragraph ask for the same line break, and only one is
        // written.
        QTest::newRow("br at a block's end adds no empty line")
            << QByteArray("<p>a<br></p><p>b</p>") << QByteArray("a\nb\n");
        // A nested block ends the line before it as well as its own: a, b and c come from one
        // outer div. The blank lines between the tags add nothing.
        QTest::newRow("blocks end lines and add no blank lines")
            << QByteArray("<div>a<div>b</div>c</div>\n\n<p>d</p><h1>e</h1><ul><li>f<li>g</ul>"
                          "<blockquote>h</blockquote>")
            << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\n");
        QTest::newRow("sections, definitions, rules and details are blocks")
            << QByteArray("<section>a</section><article>b</article><header>c</header>"
                          "<footer>d</footer><nav>e</nav><aside>f</aside><main>g</main>"
                          "<address>h</address><details><summary>i</summary>j</details>"
                          "<figure>k<figcaption>l</figcaption></figure><dl><dt>m<dd>n</dl>o<hr>p")
            << QByteArray("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\nm\nn\no\np\n");
        // The empty cell between "a b" and c gives no empty line. The end tags of rows and cells
        // are left out, so the parser has to supply them.
        QTest::newRow("every table cell ends a line, an empty one adds none")
            << QByteArray("<table><caption>cap</caption><tr><th>h1<th>h2<tr><td>a b<td><td>c"
                          "</table>")
            << QByteArray("cap\nh1\nh2\na b\nc\n");
        QTest::newRow("inline elements join")
            << QByteArray("a<b>b</b>c <span>d</span><em>e</em><a href=\"x\">f</a> <i>g</i>")
            << QByteArray("abc def g\n");
        // &#0; becomes U+FFFD, because a zero character may not stand in the text, and the last
        // &amp is decoded without its semicolon.
        QTest::newRow("character references decoded")
            << QByteArray("&amp;&lt;&gt;&quot;&#39; &copy;&eacute; &#x263A;&#9731; &#0; &amp")
            << QByteArray("&<>\"' \xC2\xA9\xC3\xA9 \xE2\x98\xBA\xE2\x98\x83 \xEF\xBF\xBD &\n");
        // The first is one above the last code point, the second fills 64 bits, the third does not
        // fit in 32. Each gives a single U+FFFD, and the x after the last reference is kept.
        QTest::newRow("character references far out of range")
            << QByteArray("&#x110000; &#xCCCCCCCCCCCCCCCC; &#99999999999;x")
            << QByteArray("\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBDx\n");
        QTest::newRow("attribute texts are no text")
            << QByteArray(
                   "<img alt=\"alt text\" title=\"t\"><input value=\"v\">"
                   "<abbr title=\"abbreviation\">abbr</abbr> <a title=\"x\" href=\"y\">link</a>")
            << QByteArray("abbr link\n");
        // The div closes the open paragraph, the stray </span> is ignored, and </p> with no
        // paragraph open makes an empty one, which puts "four" on a new line.
        QTest::newRow("broken markup mended as browsers do")
            << QByteArray("<p>one<p>two <b>bold <i>both</b> italic</i><div>three</span></p>four")
            << QByteArray("one\ntwo bold both italic\nthree\nfour\n");
        QTest::newRow("lists and tables left open")
            << QByteArray("<ul><li>a<li>b</ul><table><tr><td>1<td>2") << QByteArray("a\nb\n1\n2\n");
        // Both spellings of U+00AD, the named reference and the bytes C2 AD, vanish without
        // parting the word.
        QTest::newRow("a soft hyphen is removed")
            << QByteArray("in&shy;vis\xC2\xADible") << QByteArray("invisible\n");
        QTest::newRow("XHTML with its XML declaration")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>X</title>"
                          "</head><body><p>a<br/>b</p><p/>c</body></html>")
            << QByteArray("X\na\nb\nc\n");
        // Each option ends a line, and the text goes on after the select on a new one. The text
        // area keeps its blanks and lines, except for the line break directly after its tag.
        QTest::newRow("options and text areas are boxes of their own")
            << QByteArray("pick <select><option>red<option>green</select> or "
                          "<textarea>\n two\nlines</textarea>")
            << QByteArray("pick\nred\ngreen\nor\n two\nlines\n");
        QTest::newRow("text without markup, trimmed")
            << QByteArray("  just  text\n here ") << QByteArray("just text here\n");
        // No text gives an empty result, not a single line break.
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void text() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(Read(html.toStdString())), text);
    }

    // The header column is the charset from HTTP, empty where none was sent. The rows fix the
    // order in which sources count: byte-order mark, then header, then the page's own declaration,
    // then the plain-text rules.
    void encodings_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("text");
        const QByteArray cafe("caf\xC3\xA9\n");
        QTest::newRow("UTF-8 byte-order mark")
            << QByteArray("\xEF\xBB\xBF<p>caf\xC3\xA9") << QByteArray() << cafe;
        QTest::newRow("UTF-16 LE byte-order mark")
            << Utf16(QStringLiteral("<p>caf\u00E9</p>"), false) << QByteArray() << cafe;
        QTest::newRow("UTF-16 BE byte-order mark")
            << Utf16(QStringLiteral("<p>caf\u00E9</p>"), true) << QByteArray() << cafe;
        // Three sources disagree here and the mark wins; read by either of the others, the two
        // bytes of é would come out as two characters.
        QTest::newRow("the byte-order mark before the header and the page's declaration")
            << QByteArray("\xEF\xBB\xBF<meta charset=windows-1251>caf\xC3\xA9")
            << QByteArray("koi8-r") << cafe;
        QTest::newRow("meta charset")
            << QByteArray("<meta charset=\"windows-1251\"><p>\xCF\xF0\xE8\xE2\xE5\xF2")
            << QByteArray() << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n");
        QTest::newRow("meta charset: letter case and blanks")
            << QByteArray("<META CHARSET = ' KOI8-R '>\xF0\xD2\xC9\xD7\xC5\xD4") << QByteArray()
            << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n");
        QTest::newRow("http-equiv Content-Type")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=iso-8859-2\">\xB1")
            << QByteArray() << QByteArray("\xC4\x85\n");
        // Without http-equiv the content is no declaration, so byte B1 falls to Windows-1252 and
        // is ± instead of the ą of the row above.
        QTest::newRow("content without http-equiv declares nothing")
            << QByteArray("<meta content=\"text/html; charset=iso-8859-2\">\xB1") << QByteArray()
            << QByteArray("\xC2\xB1\n");
        // F0 would be a Cyrillic letter in KOI8-R; the ð expected here shows that neither
        // lookalike was taken for a declaration.
        QTest::newRow("a meta in a comment or an attribute declares nothing")
            << QByteArray("<!-- <meta charset=koi8-r> --><p title='<meta charset=koi8-r>'>\xF0")
            << QByteArray() << QByteArray("\xC3\xB0\n");
        // 3 + 1100 bytes come before the tag, which puts it past the first 1,024.
        QTest::newRow("a meta after the first 1,024 bytes is not seen")
            << QByteArray("<p>" + QByteArray(1100, 'x') + "<meta charset=koi8-r>\xF0")
            << QByteArray() << QByteArray(QByteArray(1100, 'x') + "\xC3\xB0\n");
        QTest::newRow("the header's charset before the page's")
            << QByteArray("<meta charset=koi8-r>\xCF\xF0\xE8\xE2\xE5\xF2")
            << QByteArray("Windows-1251")
            << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n");
        // The unknown label does not count as a choice, so the search goes on to the page's
        // declaration, which makes B1 an ą.
        QTest::newRow("a header charset browsers do not know is ignored")
            << QByteArray("<meta charset=iso-8859-2>\xB1") << QByteArray("no-such-set")
            << QByteArray("\xC4\x85\n");
        // In ISO-8859-1 proper, 93, 94 and 80 are control codes. Browsers read the label as
        // windows-1252, where they are the curly quotes and the euro sign.
        QTest::newRow("latin1 means windows-1252")
            << QByteArray("<meta charset=latin1>\x93q\x94 \x80") << QByteArray()
            << QByteArray("\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC\n");
        QTest::newRow("us-ascii means windows-1252")
            << QByteArray("<meta charset=us-ascii>caf\xE9") << QByteArray() << cafe;
        // The tag could only be found by reading it as single bytes, so the page cannot be UTF-16,
        // whatever it says.
        QTest::newRow("a page that declares UTF-16 is UTF-8")
            << QByteArray("<meta charset=utf-16>caf\xC3\xA9") << QByteArray() << cafe;
        // FF gives one U+FFFD, and the cut-off E2 82 gives one for both bytes. The letter after
        // each is kept, so the decoder must not swallow it as part of the bad sequence.
        QTest::newRow("declared UTF-8: an ill-formed sequence is U+FFFD")
            << QByteArray("<meta charset=utf-8>a\xFF"
                          "b\xE2\x82"
                          "c")
            << QByteArray()
            << QByteArray("a\xEF\xBF\xBD"
                          "b\xEF\xBF\xBD"
                          "c\n");
        QTest::newRow("nothing declared, valid UTF-8")
            << QByteArray("<p>caf\xC3\xA9") << QByteArray() << cafe;
        // E9 opens a three-byte sequence in UTF-8, but a blank follows, so the page is not valid
        // UTF-8 and every byte is read as Windows-1252.
        QTest::newRow("nothing declared, not UTF-8: Windows-1252")
            << QByteArray("<p>caf\xE9 \x80") << QByteArray()
            << QByteArray("caf\xC3\xA9 \xE2\x82\xAC\n");
        // The length is given because the literal holds a zero byte, at which the array would
        // otherwise end: 3 + 3 + 1 + 3 = 10.
        QTest::newRow("nothing declared: the text ends at a zero byte")
            << QByteArray("<p>one\0two", 10) << QByteArray() << QByteArray("one\n");
        QTest::newRow("an XML declaration's encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-7\"?><p>\xE1\xE2")
            << QByteArray() << QByteArray("\xCE\xB1\xCE\xB2\n");
        // The second byte of the last character is 7B, an ASCII brace by itself, so the bytes have
        // to be decoded in pairs.
        QTest::newRow("Shift_JIS") << QByteArray("<meta charset=sjis><p>\x93\xFA\x96\x7B")
                                   << QByteArray() << QByteArray("\xE6\x97\xA5\xE6\x9C\xAC\n");
        QTest::newRow("gb2312 read as GB18030")
            << QByteArray("<meta charset=gb2312><p>\xD6\xD0\xCE\xC4") << QByteArray()
            << QByteArray("\xE4\xB8\xAD\xE6\x96\x87\n");
        QTest::newRow("ISO-8859-16, which ICU lacks here")
            << QByteArray("<meta charset=iso-8859-16>\xAA\xA4") << QByteArray()
            << QByteArray("\xC8\x98\xE2\x82\xAC\n");
        // This set maps the bytes from 80 up to U+F780 and on, so 80 becomes U+F780 in the private
        // use area.
        QTest::newRow("x-user-defined from the header")
            << QByteArray("a\x80") << QByteArray("x-user-defined") << QByteArray("a\xEF\x9E\x80\n");
        // A whole page with the declaration, the title and the body in one encoding. The title is
        // decoded like the rest, though it supplies the first line of the text.
        QTest::newRow("a Windows-1252 page")
            << QByteArray("<html><head><meta http-equiv=Content-Type content='text/html; "
                          "charset=windows-1252'><title>Caf\xE9 \x96 menu</title></head><body>"
                          "<h1>\x93"
                          "Caf\xE9\x94</h1><p>Cr\xE8me br\xFBl\xE9"
                          "e \x80"
                          "5</p>")
            << QByteArray()
            << QByteArray("Caf\xC3\xA9 \xE2\x80\x93 menu\n\xE2\x80\x9C"
                          "Caf\xC3\xA9\xE2\x80\x9D\n"
                          "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                          "e \xE2\x82\xAC"
                          "5\n");
        QTest::newRow("a KOI8-R page")
            << QByteArray("<!DOCTYPE html><html><head><meta charset=\"koi8-r\"><title>\xf7\xcf\xca"
                          "\xce\xc1 \xc9 \xcd\xc9\xd2</title></head><body><p>\xe7\xcc\xc1\xd7"
                          "\xc1 \xd0\xc5\xd2\xd7\xc1\xd1</p></body></html>")
            << QByteArray()
            << QByteArray("\xd0\x92\xd0\xbe\xd0\xb9\xd0\xbd\xd0\xb0 \xd0\xb8 \xd0\xbc\xd0\xb8\xd1"
                          "\x80\n\xd0\x93\xd0\xbb\xd0\xb0\xd0\xb2\xd0\xb0 \xd0\xbf\xd0\xb5\xd1\x80"
                          "\xd0\xb2\xd0\xb0\xd1\x8f\n");
    }
    void encodings() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(Read(html.toStdString(), header.toStdString())), text);
    }

    void everyCharacterSetHasItsConverter() {
        for (const detail::WebEncoding* e = detail::WebEncodingsBegin();
             e != detail::WebEncodingsEnd(); ++e) {
            // An entry without a name for ICU has no converter to open, so there is nothing to
            // check for it.
            if (e->converter == nullptr)
                continue;
            // ICU functions do nothing when handed a status that already holds an error, so each
            // entry starts with a fresh one.
            UErrorCode status = U_ZERO_ERROR;
            UConverter* converter = ucnv_open(e->converter, &status);
            QVERIFY2(U_SUCCESS(status), e->converter);
            ucnv_close(converter);
        }
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("problem");
        // Unlike an unknown label, which is passed over, this one is known and refused: the page
        // gives an error instead of text in a wrong encoding.
        QTest::newRow("a character set browsers refuse")
            << QByteArray("<meta charset=iso-2022-kr>\x1B$)C") << "which web browsers do not read";
    }
    void refused() {
        QFETCH(QByteArray, html);
        QFETCH(QString, problem);
        try {
            Read(html.toStdString());
            QFAIL("read");
        } catch (const DocumentError& error) {
            QVERIFY2(QString::fromStdString(error.problem()).contains(problem),
                     error.problem().c_str());
        }
    }

    void tooLarge() {
        // The tag takes 3 bytes and the text 64 MiB less 2, which makes the page one byte larger
        // than the limit.
        const std::string page = "<p>" + std::string((std::size_t{64} << 20) - 2, 'a');
        try {
            Read(page);
            QFAIL("read");
        } catch (const DocumentError& error) {
            QCOMPARE(error.problem(),
                     std::string("is too large: web pages of more than 64 MiB are not read"));
        }
    }

    /// Each page is read, or refused with a DocumentError, within 20 s in 2 GB.
    void costlyPages_data() {
        QTest::addColumn<QByteArray>("html");
        auto row = [](const char* name, const std::string& html) {
            QTest::newRow(name) << QByteArray::fromStdString(html);
        };
        row("divs nested 100,000 deep", Repeated("<div>", kDeep) + "x" + Repeated("</div>", kDeep));
        row("spans nested 1,000,000 deep", Repeated("<span>", 10 * kDeep) + "deep");
        // Five million bytes of text at the bottom of the nesting, so that work done once per open
        // element for each piece of text would show.
        row("bold nested 100,000 deep, then text",
            Repeated("<b>", kDeep) + Repeated("text ", 1000000));
        // Every size is different because HTML parsers keep only the last three identical
        // formatting elements to reopen; distinct ones all stay on that list.
        row("fonts, each other, never closed", [] {
            std::string html;
            for (std::size_t i = 0; i < kDeep; ++i)
                html += "<font size=" + std::to_string(i) + ">a";
            return html;
        }());
        row("tables nested 100,000 deep",
            Repeated("<table><tr><td>", kDeep) + "x" + Repeated("</td></tr></table>", kDeep));
        row("lists nested 100,000 deep", Repeated("<ul><li>", kDeep) + "x");
        row("SVG nested 100,000 deep", "<svg>" + Repeated("<g>", kDeep) + "x");
        // A div or a p is not allowed inside svg or math, so each one makes the parser leave the
        // foreign content, 25,000 times over for each kind.
        row("foreign content broken out of again and again",
            Repeated("<svg><div><math><p>", kDeep / 4));
        // The b elements are never closed, so paragraph i has to reopen the i before it: about 200
        // million elements in all if nothing stopped it.
        row("formatting reopened in each paragraph", [] {
            std::string html;
            for (std::size_t i = 0; i < 20000; ++i)
                html += "<p><b id=" + std::to_string(i) + "></p>";
            return html + "x";
        }());
        // A parser drops repeated attribute names. Comparing each new name with all earlier ones
        // would take some 20 billion comparisons here.
        row("200,000 attributes in one tag", [] {
            std::string html = "<p";
            for (std::size_t i = 0; i < 200000; ++i)
                html += " a" + std::to_string(i) + "=1";
            return html + ">x";
        }());
        // A further html tag adds its new attributes to the one html element. All 300,000 names
        // differ, so that element keeps growing and every tag is checked against a longer list.
        row("html's attributes joined again and again", [] {
            std::string html;
            for (std::size_t j = 0; j < 1000; ++j) {
                html += "<html";
                for (std::size_t i = 0; i < 300; ++i)
                    html += " a" + std::to_string(j) + "_" + std::to_string(i);
                html += ">";
            }
            return html;
        }());
        // The division rounds down, so the page ends one byte short of 64 MiB: it passes the size
        // limit and has to be dealt with as markup.
        row("64 MiB of elements", Repeated("<p>", (std::size_t{64} << 20) / 3));
        row("64 MiB of text", Repeated("lorem ipsum ", (std::size_t{64} << 20) / 12));
        // The first comment is never closed, so the other openings lie inside it.
        row("unclosed comments and tags", Repeated("<!--<a x='", kDeep));
    }
    void costlyPages() {
        QFETCH(QByteArray, html);
        const std::string bytes = html.toStdString();
        // Running in a child keeps a crash, an endless loop or exhausted memory from ending the
        // whole test program; its end is then reported for this row alone.
        const test::ChildEnd end = test::RunBounded([&] {
            try {
                Read(bytes);
                return 0;
            } catch (const DocumentError&) {
                // A refusal counts as much as a reading. Only another exception, such as one for
                // memory that ran out, ends the child with 1.
                return 0;
            } catch (...) {
                return 1;
            }
        });
        // Checked before the status, which holds a signal number when the child did not exit by
        // itself.
        QVERIFY2(
            end.exited,
            qPrintable(
                QStringLiteral("ended by signal %1 after %2 s").arg(end.status).arg(end.seconds)));
        QCOMPARE(end.status, 0);
    }

    void deepNesting() {
        // Too deep for the parser's time: refused, saying so.
        try {
            Read(Repeated("<div>", kDeep) + "x");
            QFAIL("read");
        } catch (const DocumentError& error) {
            QVERIFY2(error.problem().starts_with("is nested too deeply"), error.problem().c_str());
        }
        // Deep, but cheap for the parser: read, though its tree is too deep to free recursively.
        QCOMPARE(Read(Repeated("<span>", 10 * kDeep) + "deep"), std::string("deep\n"));
        // Marks the other side for divs: 20,000 deep must still be read, so a stricter limit would
        // fail here.
        QCOMPARE(Read(Repeated("<div>", 20000) + "deep"), std::string("deep\n"));
    }

    // The page is one byte below the 64 MiB limit, so the refusal must come from the estimate for
    // its markup: over 22 million elements at three bytes each. The start of the message tells
    // this reason from the one for size.
    void manyElementsAreRefusedForTheirMemory() {
        try {
            Read(Repeated("<p>", (std::size_t{64} << 20) / 3));
            QFAIL("read");
        } catch (const DocumentError& error) {
            QVERIFY2(error.problem().starts_with("is too large: its markup would take more than"),
                     error.problem().c_str());
        }
    }

    void chaptersAppendToOneText() {
        // As EPUB reads its chapters: no titles, each chapter's text on lines of its own.
        DocumentText text(1 << 20);
        // The false leaves out the title line. The paragraph and the b stay open at the end of
        // this chapter and must not reach into the next, which still starts on a new line.
        AppendHtmlText("<html><head><title>Chapter 1</title></head><body><p>one <b>two", {}, false,
                       text);
        AppendHtmlText("three<br>four", {}, false, text);
        // The character set is settled for each chapter by itself: this one is KOI8-R, although
        // the chapters before it were not.
        AppendHtmlText("<meta charset=koi8-r>\xF0\xD2\xC9", {}, false, text);
        QCOMPARE(text.take(), std::string("one two\nthree\nfour\n\xD0\x9F\xD1\x80\xD0\xB8\n"));
    }

    void textLimit() {
        // A document's text may not outgrow its limit, whatever the page.
        DocumentText text(4096);
        // 2,000 paragraphs give 2,000 lines of "word", 10,000 bytes with their line breaks,
        // against a limit of 4,096. The page itself is small, so it is the text that is refused.
        QVERIFY_THROWS_EXCEPTION(DocumentError,
                                 AppendHtmlText(Repeated("<p>word", 2000), {}, true, text));
    }

    void progress() {
        const std::string html = Repeated("<p>word <b>word</b> <a href=x>link</a></p>\n", 200000);
        std::vector<double> asked;
        // Returning true lets the reading go on. The shares are kept to check that they never go
        // back and that the last one is exactly 1.0, so a progress bar ends full.
        ReadHtmlText(DocumentInput{html, {}, [&](double done) {
                                       asked.push_back(done);
                                       return true;
                                   }});
        // More than three calls for a page of 8.6 million bytes: a reader that reported only its
        // start and its end would fail.
        QVERIFY(asked.size() > 3);
        QVERIFY(std::is_sorted(asked.begin(), asked.end()));
        QCOMPARE(asked.back(), 1.0);

        for (const int stopAt : {1, 3, 5}) {
            int calls = 0;
            // The callback says false at call number stopAt, so with 1 the very first question
            // already cancels. Cancelling ends in OperationCancelled, not in a DocumentError,
            // which would blame the page.
            QVERIFY_THROWS_EXCEPTION(
                OperationCancelled,
                ReadHtmlText(DocumentInput{html, {}, [&](double) { return ++calls < stopAt; }}));
            // After the first false the reader may not ask again, so the count stops exactly
            // there.
            QCOMPARE(calls, stopAt);
        }
    }
};

// The reader needs no window system, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestHtmlReader)
#include "test_html_reader.moc"
