// The word filter window: the list of words that Count Words leaves out of the results, typed,
// pasted, loaded from a text file or saved to one, or added from the built-in stop lists.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>

#include "analysis/words/result_row.h"

class FilterMemo;
class QMenu;
class QPushButton;
class QToolButton;

class TfrmFilter : public QDialog {
    Q_OBJECT
public:
    /// Which of the window's file dialogs asks for a name.
    enum class FileDialogKind { Open, Save };
    /// Asks the user for a file name, starting with the name last chosen in that dialog;
    /// returns an empty string when the user cancels.
    using FileChooser = std::function<QString(FileDialogKind kind, const QString& lastName)>;

    explicit TfrmFilter(QWidget* mainWindow = nullptr);

    /// Shows the window modally (its inside centred over the main window's inside the first
    /// time, where it was left afterwards) and returns when it is closed; it is then only hidden.
    void showModal();

    /// The lines of the text box as it displays them; empty while the box was never made.
    lexiquant::FilterList filterList() const;
    /// Adds a word as a new last line; works while the window is hidden, also before it was
    /// ever shown.
    void appendWord(const QString& word);

    /// Replaces the file dialogs (the tests answer them without a user).
    void setFileChooser(FileChooser chooser);

public slots:
    void open1Click();
    /// File › Load stop list › LANGUAGE: appends the words of the stop list of the language with
    /// the ISO 639-1 code `code` that the list lacks, one a line, as one edit that undo takes back.
    void Loadstoplist1Click(const QString& code);
    void Saveas1Click();
    void Close1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void SelectAll1Click();

public:
    void done(int result) override;

private:
    void createMenuBand();
    QMenu* createStopListMenu();
    void createHeadingBand();
    void createTextBox();
    void createButtonBand();
    QString chooseFile(FileDialogKind kind);

    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    FilterMemo* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QWidget* lastFocus_ = nullptr; ///< the text box or OK, whichever had the focus last
    bool shownBefore_ = false;
    QPoint lastPosition_; ///< the top-left corner of the window's inside when it was closed
    QString lastOpenName_;
    QString lastSaveName_;
    FileChooser chooser_;
};
