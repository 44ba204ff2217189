// The Compare window: several texts side by side — the editor's text and files — with each
// word's count in each, its range and dispersion (the Texts tab), and the keywords of a target
// against a reference with the bars of the strongest (the Keywords tab). Not modal: a tool
// window of the main window, it stays above it. Its code lives in three files: CompareWindow.cpp
// (the window, its menu and keys), CompareTextCommands.cpp (the texts: adding, removing,
// counting them side by side, saving, Show in context) and CompareKeywordCommands.cpp (the
// keywords).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/compare/CompareCounting.h"
#include "ui/compare/CompareSource.h"

class ByTextModel;
class KeywordModel;
class KeywordsPane;
class LongOperation;
class MenuShortcutStyle;
class QAction;
class QMenu;
class QMenuBar;
class QProgressBar;
class QTabWidget;
class TextListModel;
class TextsPane;
class UserLocale;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    /// Asks for files to add; empty when cancelled. `filters`: the dialog's file types.
    using FilesChooser = std::function<QStringList(QWidget* parent, const QStringList& filters)>;
    /// Asks for a folder, or for the name of a file to save; empty when cancelled.
    using NameChooser = std::function<QString(QWidget* parent)>;

    CompareWindow(QWidget* mainWindow, const UserLocale* locale, CompareSource source);
    ~CompareWindow() override;

    /// Shows the window above the main window and activates it; the first time, centred over
    /// the main window and wholly on its screen, with the editor's text counted.
    void present();

    // The choosers the commands ask; tests replace them so that no dialog opens.
    FilesChooser chooseFiles;
    NameChooser chooseFolder;
    NameChooser chooseTableFile;   ///< Save as CSV ... of either tab
    NameChooser choosePictureFile; ///< Save picture ... of the Keywords tab

    /// Adds files (their word totals counted on the worker thread) and the comparable files of
    /// folders, as Add Files ..., Add Folder ... and a drop do. The files counted before an
    /// error or a cancel are added; an error names its file.
    void addPaths(const QStringList& paths);

    // For the tests and the main window.
    TextListModel* texts() const noexcept { return texts_; }
    ByTextModel* byTextModel() const noexcept { return byText_; }
    KeywordModel* keywordModel() const noexcept { return keywords_; }
    TextsPane* textsPane() const noexcept { return textsPane_; }
    KeywordsPane* keywordsPane() const noexcept { return keywordsPane_; }
    QTabWidget* tabs() const noexcept { return tabs_; }
    QMenu* fileMenu() const noexcept { return fileMenu_; }
    QProgressBar* progressBar() const noexcept { return progressBar_; }
    LongOperation* longOperation() const noexcept { return longOperation_; }

public slots:
    // CompareTextCommands.cpp
    void AddFiles1Click();
    void AddFolder1Click();
    void AddEditorText1Click();
    void Remove1Click();
    void Compare1Click();
    void SaveTable1Click();
    void ShowInContext1Click();
    // CompareKeywordCommands.cpp
    void AddCountsFile1Click();
    void FindKeywords1Click();
    void SaveKeywords1Click();
    void SavePicture1Click();
    void ShowKeywordInContext1Click();
    void KeywordBarClick(std::size_t place);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenu();
    void createTabs();
    void createProgressLine();
    void connectCommands();
    void updateCommands();
    void followLocale();
    void sortByTextTable(int column);
    void sortKeywordTable(int column);

    /// What a count was made with, for Show in context: the choices, and the editor's text
    /// (its place among the texts counted, its size and fingerprint) when it was counted.
    struct CountedEditorText {
        CountChoices choices;
        bool counted = false;
        std::optional<std::size_t> column; ///< among the texts whose counts a row shows
        std::uint64_t bytes = 0;
        std::uint64_t fingerprint = 0;
    };
    /// The texts at `which` (rows of the list) as the counts take them.
    std::vector<TextToCount> textsToCount(const std::vector<std::size_t>& which) const;
    /// What a count of `texts` under `choices` was made with; reads the editor's text (on the
    /// worker thread).
    static CountedEditorText countedEditorText(const CountChoices& choices,
                                               const std::vector<TextToCount>& texts);
    /// Counts the word total of the editor's text on the worker thread and shows it; false when
    /// cancelled.
    bool countEditorTextTotal();
    /// Show in context of `word` (as counted) shown as `rowText`, with its count in the
    /// editor's text of that count.
    void showInContext(const QString& rowText, const std::string& word, std::int64_t expected,
                       const CountedEditorText& counted);

    const UserLocale* locale_;
    CompareSource source_;
    MenuShortcutStyle* menuStyle_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* addEditorText_ = nullptr;
    QAction* remove_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    TextListModel* texts_ = nullptr;
    ByTextModel* byText_ = nullptr;
    KeywordModel* keywords_ = nullptr;
    TextsPane* textsPane_ = nullptr;
    KeywordsPane* keywordsPane_ = nullptr;
    QWidget* progressLine_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    LongOperation* longOperation_ = nullptr;
    bool placed_ = false; ///< shown before: it keeps the place the user gave it

    CountedEditorText byTextCounted_;
    std::vector<std::string> byTextNames_; ///< the CSV's headings of the texts' columns
    CountedEditorText keywordsCounted_;
    bool keywordsFound_ = false;
};
