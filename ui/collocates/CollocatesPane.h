// The Context window's Collocates tab: the span, the measure and the minimums; the table of the
// node's collocates (sortable, copied with Ctrl+C, saved as CSV) beside their network picture
// (saved as PNG or SVG). The collocates are found on a worker thread when the tab shows or a
// choice changes, the window taking input meanwhile; choosing a collocate (a click in the
// picture, Return there or on a table row) asks for the lines whose span holds it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/collocates/collocate_tally.h"
#include "ui/collocates/CollocatesNode.h"

class BackgroundWork;
class CollocateNetwork;
class CollocatesModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableView;
class QTimer;
class UserLocale;

class CollocatesPane : public QWidget {
    Q_OBJECT
public:
    /// Asks for a file name to save to; empty when cancelled. Tests replace them so that no
    /// dialog opens.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit CollocatesPane(const UserLocale* locale, QWidget* parent = nullptr);
    ~CollocatesPane() override;

    /// The node whose collocates the tab shows from now on; they are found when the tab shows.
    void setNode(CollocatesNode node);
    /// No node: the work that runs is cancelled and what was found let go.
    void clear();
    /// Marks no collocate as the one whose lines are listed.
    void clearChosen();

    /// The span, the stop at line ends, the measure and the minimums as chosen.
    lexiquant::CollocateSpan span() const;
    lexiquant::CollocateSelection selection() const;

    /// Whether collocates are being found (or the lines of one).
    bool isBusy() const;
    /// Whether the table shows the collocates of the node for the choices made.
    bool isCurrent() const;

    void setCsvFileChooser(FileChooser chooser) { chooseCsvFile_ = std::move(chooser); }
    void setPictureFileChooser(FileChooser chooser) { choosePictureFile_ = std::move(chooser); }

    // For the tests.
    QSpinBox* leftSpan() const noexcept { return leftSpan_; }
    QSpinBox* rightSpan() const noexcept { return rightSpan_; }
    QComboBox* measureChoice() const noexcept { return measure_; }
    QSpinBox* minimumCooccurrence() const noexcept { return minimumCooccurrence_; }
    QSpinBox* minimumFrequency() const noexcept { return minimumFrequency_; }
    QCheckBox* stopAtLineEnds() const noexcept { return stopAtLineEnds_; }
    QTableView* table() const noexcept { return table_; }
    CollocatesModel* model() const noexcept { return model_; }
    CollocateNetwork* network() const noexcept { return network_; }
    QPushButton* saveCsvButton() const noexcept { return saveCsv_; }
    QPushButton* savePictureButton() const noexcept { return savePicture_; }
    QString statusText() const;
    BackgroundWork* work() const noexcept { return work_; }
    BackgroundWork* linesWork() const noexcept { return linesWork_; }

public slots:
    /// Save as CSV ...: the table in its rank, as lexiquant-count --collocates writes it.
    void saveCsv();
    /// Ctrl+C: the selected rows in the table's order, as the lines of the CSV file.
    /// Save picture ...: the network picture as PNG or SVG.
    void savePicture();
    void copySelectedRows();

signals:
    /// The lines whose span holds `collocate` are the node's occurrences `occurrences` (their
    /// numbers in text order).
    void linesChosen(const QString& collocate, const std::vector<std::size_t>& occurrences);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What the table shows or is being made to show.
    struct Shown {
        std::uint64_t node = 0;
        lexiquant::CollocateSpan span;
        lexiquant::CollocateSelection selection;
        bool operator==(const Shown&) const = default;
    };
    struct Ranked {
        std::shared_ptr<const lexiquant::NodeSpans> spans;
        std::vector<lexiquant::Collocate> rows;
    };

    void createChoices();
    void createTable();
    void createButtons();
    /// Finds the collocates for the choices made, unless the table shows them or the tab is
    /// hidden.
    void refresh();
    /// A choice changed: the collocates are found again once the changes of this moment are in.
    void choicesChanged();
    void showRanked(const Shown& shown, Ranked& ranked);
    void showMessage(const QString& message);
    /// Sizes the columns to what they show and, until the user moves the split, the table to
    /// its columns.
    void fitTable();
    void chooseCollocate(std::size_t rank);
    void sortByColumn(int column);
    void noteBusy();
    QString pictureHeading() const;

    const UserLocale* locale_;
    QSpinBox* leftSpan_ = nullptr;
    QSpinBox* rightSpan_ = nullptr;
    QComboBox* measure_ = nullptr;
    QSpinBox* minimumCooccurrence_ = nullptr;
    QSpinBox* minimumFrequency_ = nullptr;
    QCheckBox* stopAtLineEnds_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* savePicture_ = nullptr;
    QSplitter* split_ = nullptr;
    CollocatesModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    CollocateNetwork* network_ = nullptr;
    BackgroundWork* work_ = nullptr;
    BackgroundWork* linesWork_ = nullptr;
    QTimer* changes_ = nullptr; ///< gathers the changes of one moment into one search
    QTimer* progressTimer_ = nullptr;
    FileChooser chooseCsvFile_;
    FileChooser choosePictureFile_;

    std::shared_ptr<const CollocatesNode> node_;
    std::uint64_t nodeNumber_ = 0; ///< counts the nodes set, so that a result knows its node
    /// The words around node_'s occurrences, once read: every span is tallied from them.
    std::shared_ptr<const lexiquant::NodeSpans> spans_;
    std::optional<Shown> shown_;  ///< what the table shows
    std::optional<Shown> wanted_; ///< what the work running makes
    bool splitMoved_ = false;     ///< the user has moved the split between table and picture
};
