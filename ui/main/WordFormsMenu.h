// The View menu's word choices: the Word Forms submenu (As written, Keep Apostrophes and
// Hyphens, Stems ▸ LANGUAGE, Lemma List ...), Leave Out Numbers, Match Case and Filter Phrases
// at Their Edges. It shows the checks it is given and says which item was chosen; what a choice
// makes of the choices in force is AfterChoice's.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "ui/main/WordFormChoices.h"

class QAction;
class QActionGroup;
class QMenu;

class WordFormsMenu : public QObject {
    Q_OBJECT
public:
    /// Adds the items to the end of `view`; Stems lists `stemLanguages` (libstemmer's names) by
    /// their readable names, `defaultLanguage` first, and is disabled when there is none.
    WordFormsMenu(QMenu* view, const std::vector<std::string>& stemLanguages,
                  const std::string& defaultLanguage);

    /// Checks the items as `checks` says.
    void showChecks(const lexiquant::WordFormChecks& checks);

    /// The item of a stem language; null when Stems has none for it.
    QAction* stemLanguageItem(const std::string& language) const;
    /// The languages of Stems' items, in the menu's order.
    const std::vector<std::string>& stemLanguages() const noexcept { return languages_; }

    QMenu* WordForms1 = nullptr;
    QAction* AsWritten1 = nullptr;
    QAction* KeepApostrophesHyphens1 = nullptr;
    QMenu* Stems1 = nullptr; ///< its item shows checked while stems are on
    QAction* LemmaList1 = nullptr;
    QAction* LeaveOutNumbers1 = nullptr;
    QAction* MatchCase1 = nullptr;
    QAction* FilterPhraseEdges1 = nullptr;

signals:
    /// An item was chosen (its check has not changed yet: the owner shows the checks).
    void chosen(const lexiquant::WordFormChoice& choice);

private:
    QAction* addCheckItem(QMenu* menu, const QString& name, const QString& caption,
                          lexiquant::WordFormItem item);
    void addStemLanguages(const std::string& defaultLanguage);

    std::vector<std::string> languages_;
    std::vector<QAction*> languageItems_; ///< in the order of languages_
};
