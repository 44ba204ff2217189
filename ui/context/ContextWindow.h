// The Context window: the occurrences of one results row in their lines (keyword in context),
// a dispersion strip over the whole text, a jump to each occurrence in the editor, and the list
// copied or saved as text. Not modal; it stays above the main window.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "analysis/occurrences.h"

class ContextModel;
class DispersionStrip;
class QLabel;
class QTableView;
class UserLocale;

class ContextWindow : public QWidget {
    Q_OBJECT
public:
    /// Asks for the name of the file to save the list to; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    ContextWindow(QWidget* mainWindow, const UserLocale* locale);

    /// Lists the occurrences (in text order) of a row whose text is shown as `rowText`, in a
    /// text of `rowCount` rows; `textChanged`: the text is no longer the one that was counted.
    void showOccurrences(const QString& rowText, std::vector<lexiquant::Occurrence> occurrences,
                         std::int64_t rowCount, bool textChanged);
    /// The editor's text changed after the list was made.
    void markTextChanged();
    /// The text at an occurrence no longer holds it: the jump is refused.
    void refuseJump();

    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    // For the tests.
    ContextModel* model() const { return model_; }
    QTableView* list() const { return list_; }
    DispersionStrip* strip() const { return strip_; }
    QString statusText() const;

public slots:
    void Saveas1Click();
    void copySelectedLines();

signals:
    /// The user asked to see this occurrence in the editor.
    void occurrenceChosen(const lexiquant::Occurrence& occurrence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void createList();
    void chooseLine(const QModelIndex& index);
    void selectOccurrence(std::ptrdiff_t index);
    QString linesOf(const std::vector<int>& lines) const;

    const UserLocale* locale_;
    ContextModel* model_ = nullptr;
    QTableView* list_ = nullptr;
    DispersionStrip* strip_ = nullptr;
    QLabel* status_ = nullptr;
    FileChooser chooser_;
    QString lastSaveName_;
};
