// The main window: menu band, tool band, title band, the Words, Results and Chart tabs, status
// band. Its command handlers live in five files: Unit1.cpp (the window itself, Exit, About, Word
// Filter, web link), Unit1Editor.cpp (the editor commands), Unit1Results.cpp (Count Words,
// sorting, Add to filter list, Save results, Print), Unit1WordForms.cpp (the View menu's word
// choices) and Unit1Chart.cpp (the Chart tab).
#pragma once

#include <array>

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/main/WordFormChoices.h"

class MenuBand;
class PictureBand;
class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QToolButton;
class ResultsListView;
class ResultsModel;
class UserLocale;
class TAboutBox;
class TAdvMemo;
class TfrmFilter;
class ContextWindow;
class ChartPane;
class LongOperation;
class StatusProgressBar;
class WordFormsMenu;
class CompareWindow;
namespace lexiquant {
struct CountResult;
class LemmaList;
struct Occurrence;
class TextSnapshot;
} // namespace lexiquant

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// The secondary windows made at start-up after this one.
    void setSecondaryWindows(TAboutBox* aboutBox, TfrmFilter* filterWindow);

    /// Loads the files into the editor one after the other, as dropping them would: the last
    /// one stays. Throws lexiquant::Error for the first file that cannot be read.
    void openFiles(const QStringList& paths);

    // Controls that the panes and the tests reach, named as in the window's design.
    TAdvMemo* AdvMemo1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    ResultsListView* ListView1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QLabel* Label4 = nullptr; ///< "Total Word Count: "
    QLabel* Label1 = nullptr; ///< "Total Unique Words: "
    QLabel* Label2 = nullptr; ///< the web link
    TAboutBox* AboutBox = nullptr;
    TfrmFilter* frmFilter = nullptr;
    ContextWindow* frmContext = nullptr; ///< made the first time Show in context is chosen
    ChartPane* ChartPane1 = nullptr;     ///< the Chart tab's bars and statistics
    CompareWindow* frmCompare = nullptr; ///< made the first time Compare Texts is chosen

    // The menu: shown only as the buttons of the menu band ToolBar2, never as a menu bar.
    MenuBand* ToolBar2 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* View1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* OpenAddress1 = nullptr;  ///< File › Open Address ...: a web page into the editor
    QAction* CompareTexts1 = nullptr; ///< File › Compare Texts ... (Ctrl+T): the Compare window
    QAction* Exit1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* SelectAll1 = nullptr;
    QAction* DeleteLine1 = nullptr;
    QAction* WordWrap1 = nullptr;
    /// View › Words, Phrases of 2 Words ... Phrases of 5 Words: what Count Words counts, one
    /// item checked at a time (the index is the number of words less one).
    std::array<QAction*, 5> CountMode{};
    /// View › Word Forms (As written, Keep Apostrophes and Hyphens, Stems, Lemma List ...),
    /// Leave Out Numbers, Match Case, Filter Phrases at Their Edges: what a word is.
    WordFormsMenu* wordFormsMenu = nullptr;
    QAction* About1 = nullptr;

    // The tool band ToolBar1, left to right.
    PictureBand* ToolBar1 = nullptr;
    QToolButton* ToolButton1 = nullptr;  ///< "Open File"
    QToolButton* ToolButton6 = nullptr;  ///< "Save results"
    QToolButton* ToolButton2 = nullptr;  ///< "Paste"
    QToolButton* ToolButton11 = nullptr; ///< "Word Filter"
    QToolButton* ToolButton9 = nullptr;  ///< "Count Words"
    QToolButton* ToolButton8 = nullptr;  ///< "Print"
    QToolButton* ToolButton3 = nullptr;  ///< "About"
    QToolButton* ToolButton5 = nullptr;  ///< "Exit"

    // The title band, the tabs' bands and the status band.
    PictureBand* Panel1 = nullptr;
    QLabel* Label5 = nullptr; ///< "Lexiquant"
    PictureBand* Panel3 = nullptr;
    PictureBand* Panel4 = nullptr;
    PictureBand* Panel5 = nullptr;
    PictureBand* Panel2 = nullptr;
    /// In the status band between the totals and the web link, while a long command works.
    StatusProgressBar* ProgressBar1 = nullptr;
    /// Runs the long commands (Count Words) on a worker thread with ProgressBar1; tests set
    /// its delay and hold its work up.
    LongOperation* longOperation = nullptr;

    // The results pane: the rows of ListView1, and the locale they are counted and sorted in.
    ResultsModel* resultsModel = nullptr;
    UserLocale* userLocale = nullptr;
    /// Asks for the results file's name, proposing the one chosen last; empty when cancelled.
    /// Tests replace it so that no dialog opens.
    std::function<QString(const QString& proposed)> chooseResultsFile;
    /// Asks for a web address to open, proposing the one opened last; empty when cancelled.
    /// Tests replace it so that no dialog opens.
    std::function<QString(const QString& proposed)> chooseAddress;
    /// Asks for a lemma list file to open, proposing the one opened last; empty when cancelled.
    /// Tests replace it so that no dialog opens.
    std::function<QString(const QString& proposed)> chooseLemmaList;

    /// The word choices of the View menu, which the next count uses.
    const lexiquant::WordForms& wordForms() const noexcept { return wordForms_; }
    /// The word choices of the count that the table shows.
    const lexiquant::WordForms& countedWordForms() const noexcept { return countedForms_; }
    /// The number of words that the next count counts together: 1 for words, 2 to 5 phrases.
    int phraseLength() const noexcept { return countLength_; }

    /// Show in context for a row counted elsewhere too: lists in the Context window, titled by
    /// `rowText`, every occurrence in the editor's text of `words` (a row's words as cut under
    /// `forms`), found on the worker thread with room made for `expected` of them;
    /// `isCounted` tells whether a text is still the one the row was counted in (it runs on a
    /// thread of its own). A cancel leaves the Context window as it was.
    void showInContext(const QString& rowText, const std::vector<std::string>& words,
                       const lexiquant::WordForms& forms, std::size_t expected,
                       std::function<bool(const lexiquant::TextSnapshot&)> isCounted);

public slots:
    // Unit1.cpp
    void Exit1Click();
    void ToolButton5Click();
    void ToolButton3Click();
    void About1Click();
    void ToolButton11Click();
    void Label2Click();
    void FormActivate();

    // Unit1Editor.cpp
    void ToolButton1Click();
    void OpenAddress1Click();
    void ToolButton2Click();
    void Paste1Click();
    void Cut1Click();
    void Copy1Click();
    void Delete1Click();
    void SelectAll1Click();
    void DeleteLine1Click();
    void WordWrap1Click();

    // Unit1Results.cpp
    void ToolButton9Click();
    void CountModeClick(int phraseLength);
    void ListView1ColumnClick(int column);
    void Addtofilterlist1Click();
    void Showincontext1Click();
    void ToolButton6Click();
    void ToolButton8Click();

    // Unit1WordForms.cpp
    void WordFormChoiceClick(const lexiquant::WordFormChoice& choice);

    // Unit1Compare.cpp
    void CompareTexts1Click();

    // Unit1Chart.cpp
    void ChartBarClick(std::size_t place);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void keepWordWrapChecked();

private:
    // Unit1.cpp: the window's parts, top to bottom.
    void setUpFrame();
    void createMenus();
    void createMenuBand();
    void createToolBand();
    void createTitleBand();
    void createPageControl();
    /// Ctrl+Page Down and Ctrl+Page Up: the next and the previous tab.
    void createTabKeys();
    void createStatusBand();
    void arrangeBands();
    QToolButton* addToolButton(const QString& name, const QString& caption, const QString& picture,
                               void (TForm1::*handler)());
    void addToolSeparator();

    bool shownBefore_ = false;
    bool activatedBefore_ = false;

    // Unit1Editor.cpp: makes AdvMemo1 and what belongs to the editor pane.
    void setupEditorPane(QWidget* tab);
    // Unit1Results.cpp: makes ListView1, PopupMenu1 and what belongs to the results pane.
    void setupResultsPane(QWidget* tab);
    void showResultsContextMenu(const QPoint& position);
    // Unit1Chart.cpp: makes ChartPane1, which follows the results table's rows and edits.
    void setupChartPane(QWidget* tab);
    // Unit1WordForms.cpp: adds the word choices to View1.
    void createWordFormsMenu();
    /// Asks for a lemma list and reads it on the worker thread; null when the dialog or the
    /// read was cancelled. Throws lexiquant::Error for a file that cannot be read.
    std::shared_ptr<const lexiquant::LemmaList> readChosenLemmaList();
    /// Counts again at once when the editor holds text, as a View menu choice does.
    void countAgainIfText();
    /// Shows the count that the table has just taken in the Chart tab.
    void showCountInChart(const lexiquant::CountResult& result);
    QString lastResultsPath_;
    QString lastAddress_;
    QString lastLemmaList_;
    int countLength_ = 1;   ///< words counted together: 1 counts words, 2 to 5 phrases
    int countedLength_ = 1; ///< the same for the count that the table shows
    /// The View menu's word choices, and those of the count that the table shows.
    lexiquant::WordForms wordForms_, countedForms_;
    /// The filter list of the count that the table shows: its collocates leave out the same.
    std::vector<std::string> countedFilter_;
    /// The size and fingerprint of the text that the table's count counted.
    struct CountedText {
        std::uint64_t bytes = 0;
        std::uint64_t fingerprint = 0;
    } countedText_;
    bool isCountedText(const lexiquant::TextSnapshot& text) const;
    /// Whether a text is still the one that the rows listed in the Context window counted.
    std::function<bool(const lexiquant::TextSnapshot&)> contextCounted_;
    void showOccurrenceInEditor(const lexiquant::Occurrence& occurrence);
    void noteEditorChange();
};
