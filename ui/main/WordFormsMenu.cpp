// The View menu's word choices.
#include "ui/main/WordFormsMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "ui/main/MenuAccessLetters.h"

using lexiquant::WordFormItem;

// The languages are put in menu order before the body runs, because addStemLanguages builds its
// items from them. The order of the calls below is the order of the items in the menus, and `view`
// owns this object as its parent.
WordFormsMenu::WordFormsMenu(QMenu* view, const std::vector<std::string>& stemLanguages,
                             const std::string& defaultLanguage)
    : QObject(view), languages_(lexiquant::StemLanguagesForMenu(stemLanguages, defaultLanguage)) {
    WordForms1 = view->addMenu(tr("Word &Forms"));
    WordForms1->setObjectName(QStringLiteral("WordForms1"));
    AsWritten1 = addCheckItem(WordForms1, QStringLiteral("AsWritten1"), tr("&As written"),
                              WordFormItem::AsWritten);
    WordForms1->addSeparator();
    KeepApostrophesHyphens1 =
        addCheckItem(WordForms1, QStringLiteral("KeepApostrophesHyphens1"),
                     tr("&Keep Apostrophes and Hyphens"), WordFormItem::KeepApostrophesHyphens);
    Stems1 = WordForms1->addMenu(tr("&Stems"));
    Stems1->setObjectName(QStringLiteral("Stems1"));
    // The submenu's own entry needs to be checkable for showChecks to mark it while stems are on.
    Stems1->menuAction()->setCheckable(true);
    addStemLanguages(defaultLanguage);
    LemmaList1 = addCheckItem(WordForms1, QStringLiteral("LemmaList1"), tr("&Lemma List ..."),
                              WordFormItem::LemmaList);

    LeaveOutNumbers1 = addCheckItem(view, QStringLiteral("LeaveOutNumbers1"),
                                    tr("Leave Out &Numbers"), WordFormItem::LeaveOutNumbers);
    MatchCase1 = addCheckItem(view, QStringLiteral("MatchCase1"), tr("&Match Case"),
                              WordFormItem::MatchCase);
    view->addSeparator();
    FilterPhraseEdges1 =
        addCheckItem(view, QStringLiteral("FilterPhraseEdges1"),
                     tr("Filter Phrases at Their &Edges"), WordFormItem::FilterPhraseEdges);
    // Has to stay last: showChecks uses every item pointer without testing it, so all items must
    // exist by now.
    showChecks(lexiquant::ChecksOf({}));
}

QAction* WordFormsMenu::addCheckItem(QMenu* menu, const QString& name, const QString& caption,
                                     WordFormItem item) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setCheckable(true);
    // Connected to triggered, not toggled: setChecked in showChecks does not emit triggered, so
    // showing the checks never reports a choice. The language and the list are left empty here;
    // for Lemma List the main window reads the file itself.
    connect(action, &QAction::triggered, this, [this, item] { emit chosen({item, {}, {}}); });
    return action;
}

void WordFormsMenu::addStemLanguages(const std::string& defaultLanguage) {
    QStringList captions;
    for (const std::string& language : languages_)
        captions.append(QString::fromStdString(lexiquant::ReadableStemLanguage(language)));
    // The captions are read below by the index of languages_, so there must still be one for each
    // language, in the same order.
    captions = WithAccessLetters(captions);
    // One language at a time, and none: the checked one picked again gives stems up.
    auto* group = new QActionGroup(Stems1);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        QAction* action = Stems1->addAction(captions[static_cast<qsizetype>(i)]);
        // Named after libstemmer's name, not the caption, so the object name is the same whatever
        // the translation or access letter: "Stem_porter" for "English (Porter)".
        action->setObjectName(QStringLiteral("Stem_") + QString::fromStdString(languages_[i]));
        action->setCheckable(true);
        group->addAction(action);
        // The lambda keeps its own copy of the name. It reports the language whether the click
        // checked or unchecked the item; AfterChoice decides if that turns stems on or off.
        connect(action, &QAction::triggered, this, [this, language = languages_[i]] {
            emit chosen({WordFormItem::Stems, language, {}});
        });
        // Added once per pass, so item i belongs to languages_[i]; showChecks and stemLanguageItem
        // rely on that pairing.
        languageItems_.push_back(action);
        // The language of the collation locale stands apart at the top.
        if (i == 0 && languages_[0] == defaultLanguage && languages_.size() > 1)
            Stems1->addSeparator();
    }
    Stems1->setEnabled(!languages_.empty());
}

// Overwrites whatever Qt did to the checks on the click. As written chosen while already on is
// unchecked by Qt, yet AfterChoice changes nothing, so this call puts the check back.
void WordFormsMenu::showChecks(const lexiquant::WordFormChecks& checks) {
    AsWritten1->setChecked(checks.asWritten);
    KeepApostrophesHyphens1->setChecked(checks.keepApostrophesHyphens);
    Stems1->menuAction()->setChecked(checks.stems);
    // At most the one matching item ends up checked; a language without an item leaves them all
    // unchecked, though Stems itself still follows checks.stems.
    for (std::size_t i = 0; i < languages_.size(); ++i)
        languageItems_[i]->setChecked(languages_[i] == checks.stemLanguage);
    LemmaList1->setChecked(checks.lemmaList);
    LeaveOutNumbers1->setChecked(checks.leaveOutNumbers);
    MatchCase1->setChecked(checks.matchCase);
    FilterPhraseEdges1->setChecked(checks.filterPhraseEdges);
}

// Looks for libstemmer's exact name, such as "porter", not for the caption shown in the menu.
QAction* WordFormsMenu::stemLanguageItem(const std::string& language) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == language)
            return languageItems_[i];
    return nullptr;
}
