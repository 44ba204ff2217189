// The program's start-up: the three windows made in their order, the main one shown, and the
// files given on the command line loaded into it.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class TAboutBox;
class TForm1;
class TfrmFilter;

/// The windows that live for the whole run. The About and filter windows belong to the main
/// window and go with it.
struct StartedWindows {
    std::unique_ptr<TForm1> form1;
    TAboutBox* aboutBox = nullptr;
    TfrmFilter* frmFilter = nullptr;
};

/// Creates Form1 (the main window), AboutBox and frmFilter, in that order, the last two hidden;
/// hands the secondary windows to the main window and shows it. `created` hears of each window
/// as soon as it exists.
StartedWindows StartWindows(const std::function<void(QWidget*)>& created = {});

/// Loads the files given on the command line into the main window's editor once the message
/// loop runs, as dropping them would; an error shows in the error box. Relative paths are taken
/// from the working folder now.
void OpenGivenFiles(TForm1& form, const QStringList& files);
