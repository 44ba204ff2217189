/*
 * Keeps an ordered list of texts in one vector, whose positions are the indexes that names, word
 * totals and roles go by. An empty path is the sole mark of the editor's text. Paths go through
 * newFiles first, since appendFiles stores what it is given without making it absolute or looking
 * for repeats.
 */
#include "ui/compare/ComparedTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <stdexcept>

QString ComparedTexts::EditorTextName() {
    return QCoreApplication::translate("CompareWindow", "The editor's text");
}

QString ComparedTexts::SavedEditorTextName() {
    return QStringLiteral("The editor's text");
}

ComparedTexts::ComparedTexts() {
    texts_.push_back(ComparedText{{}, std::nullopt, KeywordRole::Target});
}

QString ComparedTexts::shownName(std::size_t i) const {
    const ComparedText& text = at(i);
    // Files of the same name in different folders look alike here; fullName tells them apart.
    return text.isEditorText() ? EditorTextName() : QFileInfo(text.path).fileName();
}

QString ComparedTexts::savedName(std::size_t i) const {
    const ComparedText& text = at(i);
    return text.isEditorText() ? SavedEditorTextName() : text.path;
}

QString ComparedTexts::fullName(std::size_t i) const {
    const ComparedText& text = at(i);
    return text.isEditorText() ? EditorTextName() : text.path;
}

QStringList ComparedTexts::newFiles(const QStringList& paths) const {
    QSet<QString> held;
    for (const ComparedText& text : texts_)
        if (!text.isEditorText())
            held.insert(text.path);
    QStringList fresh;
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (held.contains(absolute))
            continue;
        // Repeats within `paths` are dropped too: a, b, a gives a, b.
        held.insert(absolute);
        fresh.append(absolute);
    }
    return fresh;
}

void ComparedTexts::appendFiles(const QStringList& paths, const std::vector<std::int64_t>& words) {
    // Checked before the loop, so a mismatch throws with the list unchanged.
    if (words.size() != static_cast<std::size_t>(paths.size()))
        throw std::invalid_argument("a word total for each file");
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Asked anew for each file: three files added to an empty list become one target and two
        // references.
        const bool firstText = texts_.empty();
        texts_.push_back(ComparedText{paths[i], words[static_cast<std::size_t>(i)],
                                      firstText ? KeywordRole::Target : KeywordRole::Reference});
    }
}

bool ComparedTexts::hasEditorText() const noexcept {
    return std::any_of(texts_.begin(), texts_.end(),
                       [](const ComparedText& text) { return text.isEditorText(); });
}

void ComparedTexts::addEditorText() {
    if (hasEditorText())
        return;
    // The editor's text is what the other texts are mostly compared with: the target.
    for (ComparedText& text : texts_)
        if (text.role == KeywordRole::Target)
            text.role = KeywordRole::Reference;
    // Every other text moves down one, so indexes taken before this call no longer fit.
    texts_.insert(texts_.begin(), ComparedText{{}, std::nullopt, KeywordRole::Target});
}

void ComparedTexts::remove(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    // A row given twice would otherwise also take out the text that moved into its place: 1, 1 on
    // a, b, c would remove b and then c.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the highest row down, so that no removal shifts a row still to come. Roles stay as they
    // are, which can leave no target.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (*row >= 0 && static_cast<std::size_t>(*row) < texts_.size())
            texts_.erase(texts_.begin() + *row);
}

void ComparedTexts::setWords(const std::vector<std::int64_t>& words) {
    if (words.size() != texts_.size())
        throw std::invalid_argument("a word total for each text");
    for (std::size_t i = 0; i < words.size(); ++i)
        texts_[i].words = words[i];
}

void ComparedTexts::setEditorTextWords(std::int64_t words) {
    for (ComparedText& text : texts_)
        if (text.isEditorText())
            text.words = words;
}

void ComparedTexts::setRole(std::size_t i, KeywordRole role) {
    // Other texts keep their roles, so several can be targets at once. An index out of range
    // throws.
    texts_.at(i).role = role;
}

std::vector<std::size_t> ComparedTexts::withRole(KeywordRole role) const {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (texts_[i].role == role)
            found.push_back(i);
    return found;
}
