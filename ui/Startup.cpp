/*
 * Creates the main window first, because the other two take it as their parent, and puts off
 * loading files until the event loop runs.
 */
#include "ui/Startup.h"

#include <QFileInfo>
#include <QTimer>

#include "ui/about/Unit2.h"
#include "ui/filter/Unit3.h"
#include "ui/main/Unit1.h"

StartedWindows StartWindows(const std::function<void(QWidget*)>& created) {
    auto report = [&created](QWidget* window) {
        if (created)
            created(window);
    };
    StartedWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    report(windows.form1.get());
    windows.aboutBox = new TAboutBox(windows.form1.get());
    report(windows.aboutBox);
    windows.frmFilter = new TfrmFilter(windows.form1.get());
    report(windows.frmFilter);
    windows.form1->setSecondaryWindows(windows.aboutBox, windows.frmFilter);
    windows.form1->show();
    return windows;
}

void OpenGivenFiles(TForm1& form, const QStringList& files) {
    if (files.isEmpty())
        return;
    QStringList paths;
    for (const QString& file : files)
        paths.append(QFileInfo(file).absoluteFilePath()); // "-" is a file named "-", as dropped
    // The form is also the timer's context, so the call is dropped if the form is destroyed first.
    // The paths are copied because this function has returned by then.
    QTimer::singleShot(0, &form, [&form, paths] { form.openFiles(paths); });
}
