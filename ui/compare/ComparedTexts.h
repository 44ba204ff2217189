// The texts of the Compare window, in the order of their columns: the editor's text and files
// (texts, documents, partial counts), each with its word total once counted and its part in a
// keyword comparison.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

/// A text's part when keywords are sought: in the target, in the reference, or in neither.
enum class KeywordRole { Target, Reference, Neither };

struct ComparedText {
    QString path; ///< absolute; empty for the editor's text
    /// Words (or phrases) counted in it under the choices of the last count; none before.
    std::optional<std::int64_t> words;
    KeywordRole role = KeywordRole::Reference;

    bool isEditorText() const noexcept { return path.isEmpty(); }
    bool operator==(const ComparedText&) const = default;
};

class ComparedTexts {
public:
    /// The caption of the editor's text in the list and the table, in the user's language.
    static QString EditorTextName();
    /// Its caption in a saved table's header, the same in every language.
    static QString SavedEditorTextName();

    /// The editor's text alone, the target of a keyword comparison.
    ComparedTexts();

    std::size_t size() const noexcept { return texts_.size(); }
    const ComparedText& at(std::size_t i) const { return texts_.at(i); }
    const std::vector<ComparedText>& texts() const noexcept { return texts_; }

    /// What a text is called in the list and the table's heading: "The editor's text", or the
    /// file's name without its folder.
    QString shownName(std::size_t i) const;
    /// What it is called in a saved table: "The editor's text" (in English), or its absolute
    /// path.
    QString savedName(std::size_t i) const;
    /// What it is called where the whole name shows (a tooltip): the editor's text as the list
    /// calls it, or the file's absolute path.
    QString fullName(std::size_t i) const;

    /// The absolute paths of `paths` that the list does not hold yet, each once, in order.
    QStringList newFiles(const QStringList& paths) const;
    /// Adds files at the end with their word totals, in the reference (in the target while the
    /// target is empty and the list holds no other text).
    void appendFiles(const QStringList& paths, const std::vector<std::int64_t>& words);
    /// Whether the editor's text is in the list.
    bool hasEditorText() const noexcept;
    /// Puts the editor's text back at the top, in the target, when it is not in the list.
    void addEditorText();
    /// Takes out the texts at `rows` (any order; rows out of range are ignored).
    void remove(std::vector<int> rows);

    /// Sets each text's word total, in list order (one per text).
    void setWords(const std::vector<std::int64_t>& words);
    /// Sets the word total of the editor's text, when it is in the list.
    void setEditorTextWords(std::int64_t words);
    /// Sets text i's part in a keyword comparison.
    void setRole(std::size_t i, KeywordRole role);
    /// The texts (their indexes) whose part is `role`, in list order.
    std::vector<std::size_t> withRole(KeywordRole role) const;

private:
    std::vector<ComparedText> texts_;
};
