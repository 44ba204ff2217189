// The application object: the program's title and icon, and the error box that shows every
// error leaving an event handler before the message loop goes on.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <string_view>

namespace lexiquant {

/// The application title made from the program file's path: the name without its folder, cut
/// at its first full stop, its first character upper-cased and every later one lower-cased
/// ("lexiquant" gives "Lexiquant", "ABC.EXE" gives "Abc").
QString ApplicationTitle(const QString& programPath);

} // namespace lexiquant

class Application : public QApplication {
    Q_OBJECT
public:
    /// Shows one error: the box's caption and its text.
    using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;

    /// Sets the title from the program file's name and the program's icon.
    Application(int& argc, char** argv);

    /// The title: the caption of the error box and the name the desktop shows.
    QString title() const { return title_; }

    /// Delivers the event; an exception that leaves the handler is shown in the error box and
    /// the event counts as handled.
    bool notify(QObject* receiver, QEvent* event) override;

    /// Cancels any mouse grab, takes down an hourglass left up, and shows the message in the
    /// error box: critical icon, one OK button, the title as caption, the text after
    /// lexiquant::ErrorBoxText.
    void showError(std::string_view message);

    /// Replaces how the error box is shown (tests record it); empty restores the message box.
    void setErrorPresenter(ErrorPresenter presenter);

private:
    void showErrorBox(const QString& caption, const QString& text);

    QString title_;
    ErrorPresenter presenter_;
};
