// The main window's File › Compare Texts ...: the Compare window, made the first time, which
// takes the editor's text, the View menu's choices and the filter list from this window, and
// shows its rows in context in the editor's text.
#include "analysis/context/occurrences.h"
#include "analysis/text/text_fingerprint.h"
#include "ui/compare/CompareWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/Unit1.h"

void TForm1::CompareTexts1Click() {
    if (!frmCompare) {
        CompareSource source;
        source.editorText = [this] { return AdvMemo1->snapshot(); };
        source.choices = [this] {
            return CountChoices{wordForms_, countLength_, frmFilter->filterList()};
        };
        source.showInContext = [this](const ContextRequest& request) {
            // A text that the comparison did not count has not changed since for the list.
            const bool editorText = request.editorTextCounted;
            const std::uint64_t bytes = request.countedBytes;
            const std::uint64_t fingerprint = request.countedFingerprint;
            showInContext(request.rowText, lexiquant::WordsOf(request.countedText, request.forms),
                          request.forms, static_cast<std::size_t>(request.expected),
                          [=](const lexiquant::TextSnapshot& text) {
                              return !editorText || (text.byteCount() == bytes &&
                                                     lexiquant::FingerprintOf(text) == fingerprint);
                          });
        };
        frmCompare = new CompareWindow(this, userLocale, std::move(source));
    }
    frmCompare->present();
}
