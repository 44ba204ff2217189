/*
 * Builds the word filter window and runs it as a modal dialog that is hidden, not destroyed,
 * between showings, so the text box itself holds the filter list. The constructor stacks the menu
 * band, heading band, text box and button band at fixed positions. Menu actions lead to the slots,
 * which work on the text box; opening and saving first get a name through chooseFile. When the
 * window closes, done records its position and focus, and the next showModal puts them back.
 */
#include "ui/filter/Unit3.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <new>

#include "analysis/stoplists/stop_list_addition.h"
#include "analysis/stoplists/stop_lists.h"
#include "platform/errors.h"
#include "ui/common/DialogFrame.h"
#include "ui/common/MenuButtonKeys.h"
#include "ui/common/ReadableColours.h"
#include "ui/common/WaitCursor.h"
#include "ui/filter/FilterBand.h"
#include "ui/filter/FilterFile.h"
#include "ui/filter/FilterMemo.h"
#include "ui/filter/FilterMenuButton.h"
#include "ui/filter/FilterPictures.h"
#include "ui/filter/FilterPlacement.h"

namespace {

// The parts share the 350 pixels of height: menu band 0 to 27, heading to 68, text box to 309,
// button band to 350. The text box's edges are derived from the band heights, so a taller band
// makes the box smaller, not the window bigger.
constexpr int kClientWidth = 363;
constexpr int kClientHeight = 350;
constexpr int kMenuBandHeight = 27;
constexpr int kHeadingBandHeight = 41;
constexpr int kButtonBandHeight = 41;
constexpr int kMemoTop = kMenuBandHeight + kHeadingBandHeight;
constexpr int kMemoBottom = kClientHeight - kButtonBandHeight;

/// The darkest colour of the bands' gradient, on which their texts must read.
QColor DarkestBandColour() {
    const QImage picture = FilterGradientPicture();
    // The gradient darkens downward and its columns are alike, so one pixel of the bottom row is
    // enough.
    return picture.pixelColor(0, picture.height() - 1);
}

/// The platform's file dialog, offering "Text File (*.TXT)" and starting with `lastName`.
QString AskForFileName(QWidget* parent, TfrmFilter::FileDialogKind kind, const QString& lastName) {
    QFileDialog dialog(parent);
    //: %1 is the file name pattern.
    dialog.setNameFilter(
        QCoreApplication::translate("TfrmFilter", "Text File (%1)").arg(QStringLiteral("*.TXT")));
    if (kind == TfrmFilter::FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is accepted; opening it then reports why it failed.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // With this option the dialog returns an existing file's name without asking about it.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    // Before the first choice in a dialog of this kind there is no last name, and the dialog opens
    // with nothing selected.
    if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TfrmFilter::TfrmFilter(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmFilter"));
    setWindowTitle(tr("Filter"));
    setAccessibleDescription(tr("The words that Count Words leaves out, one a line"));
    // No icon in the title bar.
    setWindowIcon(NoWindowIcon());
    // The bands and the text box are placed by coordinates, not by a layout, so nothing would
    // follow a change of size.
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // MS Sans Serif where the system has it, else Liberation Sans, whose letters are about as
    // wide, else the system's sans font.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    font.setPointSize(8);
    setFont(font);

    // The tab order needs the text box and the OK button, so it is set after both exist. The menu
    // band can come before the text box because its actions use the box only when they are
    // triggered.
    createMenuBand();
    createHeadingBand();
    createTextBox();
    createButtonBand();
    setTabOrder(Memo1, BitBtn1);
}

void TfrmFilter::createMenuBand() {
    // The menu is stored before createStopListMenu is called below, since that method takes
    // fileMenu_ as its submenu's parent.
    fileMenu_ = new QMenu(tr("File"), this);
    fileMenu_->setObjectName(QStringLiteral("File1"));
    QAction* open1 = fileMenu_->addAction(tr("Open"));
    open1->setObjectName(QStringLiteral("open1"));
    connect(open1, &QAction::triggered, this, &TfrmFilter::open1Click);
    fileMenu_->addMenu(createStopListMenu());
    QAction* saveas1 = fileMenu_->addAction(tr("Save as ..."));
    saveas1->setObjectName(QStringLiteral("Saveas1"));
    connect(saveas1, &QAction::triggered, this, &TfrmFilter::Saveas1Click);
    fileMenu_->addSeparator();
    QAction* close1 = fileMenu_->addAction(tr("Close"));
    close1->setObjectName(QStringLiteral("Close1"));
    connect(close1, &QAction::triggered, this, &TfrmFilter::Close1Click);

    editMenu_ = new QMenu(tr("Edit"), this);
    editMenu_->setObjectName(QStringLiteral("Edit1"));
    QAction* cut1 = editMenu_->addAction(tr("Cut"));
    cut1->setObjectName(QStringLiteral("Cut1"));
    connect(cut1, &QAction::triggered, this, &TfrmFilter::Cut1Click);
    QAction* copy1 = editMenu_->addAction(tr("Copy"));
    copy1->setObjectName(QStringLiteral("Copy1"));
    connect(copy1, &QAction::triggered, this, &TfrmFilter::Copy1Click);
    QAction* paste1 = editMenu_->addAction(tr("Paste"));
    paste1->setObjectName(QStringLiteral("Paste1"));
    connect(paste1, &QAction::triggered, this, &TfrmFilter::Paste1Click);
    editMenu_->addSeparator();
    QAction* selectAll1 = editMenu_->addAction(tr("Select All"));
    selectAll1->setObjectName(QStringLiteral("SelectAll1"));
    connect(selectAll1, &QAction::triggered, this, &TfrmFilter::SelectAll1Click);

    auto* coolBar1 = new FilterBand(this);
    coolBar1->setObjectName(QStringLiteral("CoolBar1"));
    coolBar1->setFrameStyle(QFrame::NoFrame);
    coolBar1->setGeometry(0, 0, kClientWidth, kMenuBandHeight);
    auto* toolBar1 = new QWidget(coolBar1);
    toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1->setGeometry(2, 1, kClientWidth - 2, 25);
    auto* buttons = new QHBoxLayout(toolBar1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    auto* toolButton1 = new FilterMenuButton(fileMenu_, toolBar1);
    toolButton1->setObjectName(QStringLiteral("ToolButton1"));
    auto* toolButton2 = new FilterMenuButton(editMenu_, toolBar1);
    toolButton2->setObjectName(QStringLiteral("ToolButton2"));
    buttons->addWidget(toolButton1);
    buttons->addWidget(toolButton2);
    // The stretch takes up the spare width, which keeps the two buttons together at the left.
    buttons->addStretch();
    for (FilterMenuButton* button : {toolButton1, toolButton2})
        lexiquant::SetReadableTextColour(button, button->palette().color(QPalette::ButtonText),
                                         DarkestBandColour());
    coolBar1->setAccessibleName(tr("Menu"));
    coolBar1->setAccessibleDescription(
        tr("F10 opens the menus; Left and Right move from one to the next"));
    new MenuButtonKeys(this, {toolButton1, toolButton2});
}

QMenu* TfrmFilter::createStopListMenu() {
    auto* menu = new QMenu(tr("Load stop list"), fileMenu_);
    menu->setObjectName(QStringLiteral("Loadstoplist1"));
    for (const lexiquant::StopListLanguage& language : lexiquant::StopListLanguages()) {
        // The length goes with the pointer, so the conversion does not rely on a terminating zero.
        const QString code =
            QString::fromUtf8(language.code.data(), qsizetype(language.code.size()));
        QAction* item = menu->addAction(
            QString::fromUtf8(language.name.data(), qsizetype(language.name.size())));
        item->setObjectName(QStringLiteral("Loadstoplist_") + code);
        // The code is captured by value: the action fires long after this pass of the loop, when
        // the local string is gone.
        connect(item, &QAction::triggered, this, [this, code] { Loadstoplist1Click(code); });
    }
    return menu;
}

void TfrmFilter::createHeadingBand() {
    auto* panel1 = new FilterBand(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::NoFrame);
    panel1->setGeometry(0, kMenuBandHeight, kClientWidth, kHeadingBandHeight);
    auto* label1 = new QLabel(tr("Filter words from the results display"), panel1);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(QFont(QStringLiteral("Verdana"), 9));
    // Drawn in the button text's colour, as the window's background is the buttons' colour.
    lexiquant::SetReadableTextColour(label1, Qt::black, DarkestBandColour());
    label1->move(9, 10);
    // No layout sizes the label, so it is fitted to its text here, after the font that decides its
    // width has been set.
    label1->adjustSize();
}

void TfrmFilter::createTextBox() {
    Memo1 = new FilterMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(QFont(QStringLiteral("Verdana"), 8));
    // This is a copy; the box keeps its old colours until setPalette hands the changed copy back.
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Text,
                     lexiquant::ReadableColour(Qt::black, colours.color(QPalette::Base),
                                               colours.color(QPalette::Text)));
    Memo1->setPalette(colours);
    Memo1->setAccessibleName(tr("Filter list"));
    Memo1->setAccessibleDescription(tr("One word a line; Tab moves to OK, F10 opens the menus"));
    Memo1->setGeometry(0, kMemoTop, kClientWidth, kMemoBottom - kMemoTop);
}

void TfrmFilter::createButtonBand() {
    auto* panel2 = new FilterBand(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel2->setLineWidth(1);
    panel2->setGeometry(0, kMemoBottom, kClientWidth, kButtonBandHeight);
    BitBtn1 = new QPushButton(FilterOkGlyph(), tr("OK"), panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(136, 8, 75, 25);
    // Enter presses OK when the widget with the focus leaves that key to the dialog.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmFilter::showModal() {
    if (!shownBefore_) {
        // The window's inside is centred over the main window's inside. The frames are left out:
        // the window manager tells their size some time after a window appears, so a centring
        // that counts them would differ from run to run by a title bar's height.
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        QRect over;
        if (owner)
            over = owner->geometry();
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        // For a main window's inside at (100, 50) of 800 x 600 the left edge is 100 + (800 - 363)
        // / 2 = 318 and the top 50 + (600 - 350) / 2 = 175. With neither an owner nor a screen,
        // `over` stays empty and the corner comes out as (0, 0).
        setGeometry(QRect(CentredOver(over, size()), size()));
        // The window is still hidden here; Qt remembers the widget and gives it the keyboard once
        // exec shows the window.
        Memo1->setFocus();
        shownBefore_ = true;
    } else {
        // lastPosition_ is valid in this branch, because the first showing ended in done, which
        // set it. lastFocus_ may still be null, and then the text box gets the focus.
        setGeometry(QRect(lastPosition_, size()));
        (lastFocus_ ? lastFocus_ : Memo1)->setFocus();
    }
    // The result is not used: OK and Close both leave the text as edited, and no earlier copy is
    // kept to go back to.
    exec();
}

void TfrmFilter::done(int result) {
    // OK and Close both arrive here, through accept and reject. If some other widget has the
    // focus, the earlier lastFocus_ stands.
    QWidget* focus = focusWidget();
    if (focus == Memo1 || focus == BitBtn1)
        lastFocus_ = focus;
    // geometry leaves the frame out, as setGeometry in showModal does. Mixing in pos, which counts
    // the frame, would shift the window at each showing.
    lastPosition_ = geometry().topLeft();
    QDialog::done(result);
}

lexiquant::FilterList TfrmFilter::filterList() const {
    lexiquant::FilterList entries;
    // A line that the box wraps yields several entries, so the result depends on the box's width
    // and font. Each entry is UTF-8.
    for (const QString& line : Memo1->displayedLines())
        entries.push_back(line.toStdString());
    return entries;
}

void TfrmFilter::appendWord(const QString& word) {
    Memo1->appendLine(word);
}

void TfrmFilter::setFileChooser(FileChooser chooser) {
    // An empty function brings the real file dialogs back, since chooseFile tests chooser_ before
    // calling it.
    chooser_ = std::move(chooser);
}

QString TfrmFilter::chooseFile(FileDialogKind kind) {
    // A reference, so that the assignment below updates the name belonging to this kind of dialog;
    // opening and saving remember theirs separately.
    QString& lastName = kind == FileDialogKind::Open ? lastOpenName_ : lastSaveName_;
    const QString name = chooser_ ? chooser_(kind, lastName) : AskForFileName(this, kind, lastName);
    // A cancelled dialog keeps the earlier name. A chosen one is remembered before the file is
    // touched, so it is offered again even if reading or writing then fails.
    if (!name.isEmpty())
        lastName = name;
    return name;
}

void TfrmFilter::open1Click() {
    const QString name = chooseFile(FileDialogKind::Open);
    if (name.isEmpty())
        return;
    WaitCursor busy;
    // The file is read before the box is changed, so a read that throws leaves the list as it was.
    const std::string text = ReadFilterFile(QFile::encodeName(name).toStdString());
    try {
        Memo1->replaceText(QString::fromStdString(text));
    } catch (const std::bad_alloc&) {
        // Only converting the text and putting it into the box are covered; running out of memory
        // while reading the file passes through unchanged.
        throw lexiquant::Error(tr("Text exceeds memo capacity").toStdString());
    }
}

void TfrmFilter::Loadstoplist1Click(const QString& code) {
    // The comparison uses the text as typed, not displayedLines, so a word that the box wraps is
    // not taken for two.
    const std::string addition = lexiquant::StopListAddition(
        Memo1->crLfText().toStdString(), lexiquant::StopListOf(code.toStdString()));
    Memo1->appendText(QString::fromStdString(addition));
}

void TfrmFilter::Saveas1Click() {
    const QString name = chooseFile(FileDialogKind::Save);
    if (name.isEmpty())
        return;
    WaitCursor busy;
    // What is saved is also the text as typed: a wrapped line stays one line in the file, though
    // filterList returns its pieces separately.
    WriteFilterFile(QFile::encodeName(name).toStdString(), Memo1->crLfText().toStdString());
}

void TfrmFilter::Close1Click() {
    reject();
}

void TfrmFilter::Cut1Click() {
    // Without a selection, cutting and copying do nothing.
    Memo1->cut();
}

void TfrmFilter::Copy1Click() {
    Memo1->copy();
}

void TfrmFilter::Paste1Click() {
    // QPlainTextEdit passes the clipboard's contents to insertFromMimeData, which FilterMemo
    // overrides.
    Memo1->paste();
}

void TfrmFilter::SelectAll1Click() {
    Memo1->selectAll();
}
