#include "ui/Application.h"

#include <QFileInfo>
#include <QIcon>
#include <QWidget>
#include <exception>
#include <string>

#include "platform/errors.h"
#include "ui/ErrorBox.h"

namespace lexiquant {

QString ApplicationTitle(const QString& programPath) {
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.isEmpty())
        return name;
    // Linux program files are lower-case by custom, so the first character is raised: the
    // program file "lexiquant" is titled "Lexiquant" as "Lexiquant.exe" would be.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first).toUpper() + name.mid(first).toLower();
}

} // namespace lexiquant

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      title_(lexiquant::ApplicationTitle(QCoreApplication::applicationFilePath())) {
    // The title names the program on the desktop: the window class the task bar groups by.
    setApplicationName(title_);
    setDesktopFileName(QStringLiteral("lexiquant"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/lexiquant.svg")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showError(error.what());
    } catch (...) {
        showError(tr("An unexpected error stopped the command").toStdString());
    }
    return true;
}

void Application::showError(std::string_view message) {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The command that failed has stopped: an hourglass it left up would stay over a window
    // that is ready again.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    const QString text = QString::fromStdString(lexiquant::ErrorBoxText(message));
    if (presenter_)
        presenter_(title_, text);
    else
        showErrorBox(title_, text);
}

void Application::setErrorPresenter(ErrorPresenter presenter) {
    presenter_ = std::move(presenter);
}

void Application::showErrorBox(const QString& caption, const QString& text) {
    ErrorBox box(caption, text);
    box.exec();
}
