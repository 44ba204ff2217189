// The main window's word choices: View › Word Forms (As written, Keep Apostrophes and Hyphens,
// Stems ▸ LANGUAGE, Lemma List ...), Leave Out Numbers, Match Case and Filter Phrases at Their
// Edges. A choice counts again at once when the editor holds text, as the phrase lengths do;
// the program keeps no settings, so every run starts with the words as written.
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <optional>

#include "analysis/forms/lemma_list.h"
#include "analysis/forms/stem_languages.h"
#include "platform/locale_env.h"
#include "platform/operation_progress.h"
#include "ui/common/LongOperation.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/Unit1.h"
#include "ui/main/WordFormsMenu.h"

void TForm1::createWordFormsMenu() {
    wordFormsMenu = new WordFormsMenu(
        View1, lexiquant::StemLanguages(),
        lexiquant::DefaultStemLanguage(lexiquant::EnvironmentLocale("LC_COLLATE")));
    connect(wordFormsMenu, &WordFormsMenu::chosen, this, &TForm1::WordFormChoiceClick);
    chooseLemmaList = [this](const QString& proposed) {
        //: %1 is a file name pattern.
        const QString textFiles = tr("Text files (%1)").arg(QStringLiteral("*.txt"));
        //: %1 is a file name pattern.
        const QString allFiles = tr("All files (%1)").arg(QStringLiteral("*"));
        return QFileDialog::getOpenFileName(this, tr("Lemma List"), proposed,
                                            textFiles + QStringLiteral(";;") + allFiles);
    };
}

void TForm1::WordFormChoiceClick(const lexiquant::WordFormChoice& choice) {
    // Qt has flipped the chosen item's check already; on every way out the items show the
    // choices in force (a cancelled dialog or a list that cannot be read changes nothing).
    const auto showChoices =
        qScopeGuard([this] { wordFormsMenu->showChecks(lexiquant::ChecksOf(wordForms_)); });
    lexiquant::WordFormChoice made = choice;
    if (made.item == lexiquant::WordFormItem::LemmaList && !wordForms_.lemmas) {
        made.lemmas = readChosenLemmaList();
        if (!made.lemmas)
            return;
    }
    lexiquant::WordForms chosen = lexiquant::AfterChoice(wordForms_, made);
    if (lexiquant::SameWordForms(chosen, wordForms_))
        return;
    wordForms_ = std::move(chosen);
    wordFormsMenu->showChecks(lexiquant::ChecksOf(wordForms_));
    countAgainIfText();
}

std::shared_ptr<const lexiquant::LemmaList> TForm1::readChosenLemmaList() {
    const QString chosen = chooseLemmaList(lastLemmaList_);
    if (chosen.isEmpty())
        return nullptr;
    // Errors name the file by its full path, as the editor's and the filter list's do.
    const QString path = QFileInfo(chosen).absoluteFilePath();
    lastLemmaList_ = path;
    const std::string file = QFile::encodeName(path).toStdString();
    std::optional<lexiquant::LemmaList> read =
        longOperation->compute([&](lexiquant::OperationProgress& progress) {
            lexiquant::LemmaList list = lexiquant::LemmaList::Read(file);
            // Escape pressed while a long list was read leaves the choice as it was.
            progress.stopIfCancelled();
            return list;
        });
    if (!read)
        return nullptr;
    return std::make_shared<const lexiquant::LemmaList>(std::move(*read));
}

void TForm1::countAgainIfText() {
    if (!AdvMemo1->snapshot().isBlank())
        ToolButton9Click();
}
