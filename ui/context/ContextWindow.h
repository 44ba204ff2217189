// The Context window: the occurrences of one results row in their lines (keyword in context),
// a dispersion strip over the whole text, a jump to each occurrence in the editor, and the list
// copied or saved as text; beside the lines, the tab of the row's collocates, whose choice of a
// collocate lists only the lines whose span holds it. Not modal: a tool window of the main
// window, it stays above it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "analysis/context/listed_occurrences.h"
#include "analysis/forms/word_forms.h"
#include "analysis/words/result_row.h"

class CollocatesPane;
class ContextModel;
class DispersionStrip;
class MenuShortcutStyle;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTableView;
class UserLocale;

class ContextWindow : public QWidget {
    Q_OBJECT
public:
    /// Asks for the name of the file to save the list to; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    ContextWindow(QWidget* mainWindow, const UserLocale* locale);

    /// Lists the occurrences (in text order) of a row whose text is shown as `rowText`, found
    /// under the word choices `forms`, which the Left and Right orders cut words by;
    /// `textChanged`: the text is no longer the one that was counted. The row is a word or a
    /// phrase of `length` words, counted with the filter list `filter`: its collocates are
    /// counted so too.
    void showOccurrences(const QString& rowText, lexiquant::ListedOccurrences occurrences,
                         bool textChanged, const lexiquant::WordForms& forms = {},
                         std::size_t length = 1, lexiquant::FilterList filter = {});
    /// Shows the window above the main window and activates it; the first time, over the lower
    /// half of the main window and wholly on its screen.
    void present();
    /// The editor's text changed after the list was made.
    void markTextChanged();
    /// The text at an occurrence no longer holds it: the jump is refused.
    void refuseJump();

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    /// Lists only the occurrences `kept` (in text order), those whose span holds `collocate`,
    /// and brings the lines to the front.
    void keepLinesHolding(const QString& collocate, const std::vector<std::size_t>& kept);

    // For the tests.
    ContextModel* model() const { return model_; }
    QTableView* list() const { return list_; }
    DispersionStrip* strip() const { return strip_; }
    QTabWidget* tabs() const { return tabs_; }
    CollocatesPane* collocates() const { return collocates_; }
    /// "Show all lines": shown while the lines leave some occurrences out.
    QPushButton* showAllButton() const { return showAll_; }
    /// What the line above the list says of the lines kept.
    QString keptText() const;
    QMenu* fileMenu() const { return fileMenu_; }
    QString statusText() const;

public slots:
    void Saveas1Click();
    void copySelectedLines();
    /// Lists every occurrence again.
    void showAllLines();

signals:
    /// The user asked to see this occurrence in the editor.
    void occurrenceChosen(const lexiquant::Occurrence& occurrence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenu();
    void createTabs();
    void createList();
    /// The strip shows the occurrences that the lines list.
    void showListedInStrip();
    /// The size the window first has: room for the columns of a list of short words.
    QSize defaultSize() const;
    /// Pixels of `characters` characters of the list's font.
    int textWidth(std::size_t characters) const;
    /// Pixels of a cell beside its text.
    int cellMargin() const;
    /// Pixels of the list's width that its cells cannot use.
    int listChrome() const;
    /// Sizes the columns to what they show, within the list's width.
    void sizeColumns();
    void sortByColumn(int column);
    void chooseLine(const QModelIndex& index);
    void selectOccurrence(std::ptrdiff_t index);
    QString linesOf(const std::vector<int>& lines) const;

    const UserLocale* locale_;
    MenuShortcutStyle* menuStyle_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    ContextModel* model_ = nullptr;
    QTableView* list_ = nullptr;
    DispersionStrip* strip_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* keptBar_ = nullptr; ///< says which lines are kept, with Show all lines
    QLabel* kept_ = nullptr;
    QPushButton* showAll_ = nullptr;
    CollocatesPane* collocates_ = nullptr;
    /// While the lines leave some occurrences out: the places of those listed, which the strip
    /// shows, and the occurrence (in text order) of each.
    std::vector<lexiquant::OccurrencePlace> stripPlaces_;
    std::vector<std::size_t> stripOccurrences_;
    QLabel* status_ = nullptr;
    FileChooser chooser_;
    QString lastSaveName_;
    bool placed_ = false; ///< shown before: it keeps the place the user gave it
};
