#include "ui/Application.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>
#include <exception>
#include <string>

#include "platform/errors.h"

namespace lexiquant {

QString ApplicationTitle(const QString& programPath) {
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size()
                                                     : name.indexOf(QLatin1Char('.')));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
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
        showError("An unexpected error stopped the command");
    }
    return true;
}

void Application::showError(std::string_view message) {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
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
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a file name may hold '<'
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
