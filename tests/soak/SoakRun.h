// One soak run: the real main window with its filter and About windows, driven through user
// actions, with the invariants that must hold after each of them checked.
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SoakActions.h"
#include "analysis/context/occurrences.h"
#include "analysis/figures/chart_bars.h"
#include "analysis/words/result_row.h"
#include "ui/Application.h"
#include "ui/Startup.h"
#include "ui/editor/EditorModel.h"

/// The application object of the soak test: errors are shown as the program shows them, and an
/// exception that is not one of the program's own errors is noted as a fault.
class SoakApplication : public Application {
    Q_OBJECT
public:
    using Application::Application;
    bool notify(QObject* receiver, QEvent* event) override;

    int programErrors = 0;     ///< the program's own errors shown since the last action began
    QStringList foreignErrors; ///< anything else that left a handler
    QStringList shownBoxes;    ///< the texts of the error boxes shown
};

/// How often the checks that need a particular state ran, to show what a run covered.
struct SoakCoverage {
    int counts = 0;         ///< counts compared with the engine
    int savedFiles = 0;     ///< results files compared with the table
    int counterMatches = 0; ///< results files compared with lexiquant-count
    int undoChecks = 0;     ///< Undo and Redo compared with the text around a step
    int errorBoxes = 0;     ///< the program's errors shown
    int prints = 0;         ///< reports printed to a PDF file
    int contexts = 0;       ///< Context windows compared with their row's count
    int jumps = 0;          ///< jumps to an occurrence compared with the editor's selection
    int charts = 0;         ///< charts compared with the table's rows, and their clicked bars
};

class SoakRun {
public:
    /// Makes the windows afresh; files of the run go into `workDir`.
    SoakRun(SoakApplication& app, const QString& workDir);
    ~SoakRun();

    /// Performs the action and checks every invariant; the failure, or nothing when all held.
    std::optional<QString> step(const Action& action);

    const SoakCoverage& coverage() const { return coverage_; }

private:
    struct CountSnapshot {
        int mode = 1;
        QString lines; ///< the editor's lines joined by LF
        std::vector<std::string> filter;
        bool editedInPlace = false;
        enum class Order { Count, ByCount, Other } order = Order::Count;
    };
    struct UndoEntry {
        std::vector<lexiquant::EditorRow> before, after;
    };

    void perform(const Action& action);
    void act(const Action& action);
    void typeText(const QString& text);
    /// Keys pressed through the main window into the editor, which must keep the focus.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeCharacter(const QString& character);
    void sendToWindow(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    void showTab(int index);
    QString writeFile(const SoakFile& file);
    void countWords(int mode);
    void editWordInPlace(const Action& action);
    void editFilterList(const Action& action);
    void saveResults(const Action& action);
    void print();
    void showChart(const Action& action);

    void checkEditor();
    void trackEdit();
    void checkUndo(const Action& action);
    void checkCount(const Action& action);
    void checkSavedFile(const QString& path);
    void checkAgainstCounter(const QString& path);
    void checkErrors(const Action& action, int boxesBefore);
    void checkContext(const Action& action);
    void checkJump();
    void checkChart();

    std::vector<lexiquant::EditorRow> editorRows() const;
    QString editorLines() const;
    std::string expectedCsv() const;

    SoakApplication& app_;
    QDir dir_;
    StartedWindows windows_;
    int fileNumber_ = 0;
    std::optional<CountSnapshot> count_;
    std::vector<UndoEntry> undo_, redo_;
    bool undoKnown_ = true;
    std::vector<lexiquant::EditorRow> trackedRows_; ///< the text when the history was last seen
    int trackedDepth_ = 0;
    QString lastSaved_;
    QString lastPrinted_;
    SoakCoverage coverage_;
    std::optional<lexiquant::Occurrence> jumpedTo_;
    QString listedLines_; ///< the editor's lines when the Context window was last filled
    std::vector<lexiquant::ChartBar> chartBars_;    ///< the bars in view when the chart was shown
    std::optional<lexiquant::ChartBar> clickedBar_; ///< and the one clicked
};
