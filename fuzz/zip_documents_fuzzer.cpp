// The zipped formats' readers (Word, OpenDocument text, EPUB) and ZipArchiveFormat on any
// bytes, and on valid zips built around fuzzed XML so that the XML layer and each reader's
// handling of its parts are reached: each reader ends with its text, a DocumentError, or
// OperationCancelled when the progress said stop; never anything else. The text is well-formed
// UTF-8 without zero characters, every line ended, within its limit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "fuzz/fuzz_support.h"
#include "platform/operation_progress.h"
#include "tests/engine/zip_fixture.h"

using namespace lexiquant;

namespace {

const std::string kContainer =
    "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
    "<rootfile full-path=\"OEBPS/content.opf\"/></rootfiles></container>";
const std::string kPackage =
    "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><manifest>"
    "<item id=\"a\" href=\"a.xhtml\" media-type=\"application/xhtml+xml\"/>"
    "<item id=\"b\" href=\"b%20c.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
    "<spine><itemref idref=\"a\"/><itemref idref=\"b\" linear=\"no\"/></spine></package>";
const std::string kChapter = "<html><head><title>T</title></head><body><p>words</p></body></html>";
const std::string kWordDocument =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p><w:r><w:t>words</w:t></w:r></w:p></w:body></w:document>";
const std::string kRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/footnotes\" Target=\"footnotes.xml\"/></Relationships>";

/// The archive to read, by the mode the fuzzer chose: its own bytes, or a zip of stored
/// entries (so that the XML is read as it came) with one or two parts made of its bytes.
std::string ArchiveOf(int mode, std::string_view first, std::string_view second) {
    const std::string a(first);
    const std::string b(second);
    switch (mode) {
    case 1: // a Word body and its footnotes
        return test::MakeZip({{"word/document.xml", a, true},
                              {"word/_rels/document.xml.rels", kRelationships, true},
                              {"word/footnotes.xml", b, true}});
    case 2: // the relationships that lead to a Word document's parts
        return test::MakeZip({{"_rels/.rels", a, true},
                              {"word/_rels/document.xml.rels", b, true},
                              {"word/document.xml", kWordDocument, true},
                              {"word/footnotes.xml", kWordDocument, true}});
    case 3: // OpenDocument content
        return test::MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                              {"content.xml", a + b, true}});
    case 4: // an EPUB package document
        return test::MakeZip({{"mimetype", "application/epub+zip", true},
                              {"META-INF/container.xml", kContainer, true},
                              {"OEBPS/content.opf", a, true},
                              {"OEBPS/a.xhtml", kChapter, true},
                              {"OEBPS/b c.xhtml", b, true}});
    case 5: // an EPUB container
        return test::MakeZip({{"mimetype", "application/epub+zip", true},
                              {"META-INF/container.xml", a, true},
                              {"OEBPS/content.opf", kPackage, true},
                              {"OEBPS/a.xhtml", kChapter, true},
                              {"OEBPS/b c.xhtml", kChapter, true}});
    default:
        return a + b;
    }
}

void CheckReader(std::string (*reader)(const DocumentInput&), std::string_view archive,
                 unsigned stopAfter) {
    unsigned asked = 0;
    bool stopped = false;
    ReadProgress progress;
    if (stopAfter > 0)
        progress = [&](double done) {
            FUZZ_CHECK(done >= 0.0 && done <= 1.0);
            stopped = ++asked >= stopAfter;
            return !stopped;
        };
    std::string text;
    try {
        text = reader(DocumentInput{archive, {}, progress});
    } catch (const DocumentError& error) {
        FUZZ_CHECK(!error.problem().empty());
        FUZZ_CHECK(fuzz::IsValidUtf8(error.problem()));
        return;
    } catch (const OperationCancelled&) {
        FUZZ_CHECK(stopped);
        return;
    } catch (...) {
        FUZZ_CHECK(!"a reader threw something other than DocumentError");
    }
    FUZZ_CHECK(fuzz::IsValidUtf8(text));
    FUZZ_CHECK(!fuzz::Contains(text, '\0'));
    FUZZ_CHECK(text.empty() || text.back() == '\n');
    FUZZ_CHECK(text.size() <= DocumentTextLimit(archive.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const int mode = provider.ConsumeIntegralInRange<int>(0, 5);
    const unsigned stopAfter = provider.ConsumeIntegralInRange<unsigned>(0, 7);
    const std::size_t firstLength = provider.ConsumeIntegral<std::uint16_t>();
    const std::string rest = provider.ConsumeRemainingBytesAsString();
    const std::string_view bytes(rest);
    const std::string archive = ArchiveOf(mode, bytes.substr(0, firstLength),
                                          bytes.substr(std::min(firstLength, bytes.size())));

    const DocumentFormat format = ZipArchiveFormat(archive);
    FUZZ_CHECK(format == DocumentFormat::Text || format == DocumentFormat::Docx ||
               format == DocumentFormat::Odt || format == DocumentFormat::Epub);
    CheckReader(&ReadDocxText, archive, stopAfter);
    CheckReader(&ReadOdtText, archive, stopAfter);
    CheckReader(&ReadEpubText, archive, stopAfter);
    return 0;
}
