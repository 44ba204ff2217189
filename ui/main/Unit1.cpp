// The main window itself: its frame and bands, the menu and tool bar with the table that sends
// each command to its handler, Exit, the secondary windows, the web link and the first
// activation.
#include "ui/main/Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/about/Unit2.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/LongOperation.h"
#include "ui/common/MakerSettings.h"
#include "ui/common/ReadableColours.h"
#include "ui/common/TextRoom.h"
#include "ui/common/WebLink.h"
#include "ui/common/WindowPlacement.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/MenuBand.h"
#include "ui/main/PictureBand.h"
#include "ui/main/StatusProgressBar.h"

namespace {

// Includes the window's frame; showEvent works out the client size from it.
constexpr QSize kOuterSize(789, 555);
constexpr int kMenuBandHeight = 22;
constexpr int kToolBandHeight = 59;
constexpr int kTitleBandHeight = 36;
constexpr int kTabBandHeight = 36;
constexpr int kStatusBandHeight = 33;
constexpr int kLinkRightGap = 24; // the web link's distance from the window's right edge
const QColor kNavy(0, 0, 128);

// The size is in points, so the height of the text in pixels depends on the screen's resolution,
// while the band heights above are fixed in pixels.
QFont DesignFont(const QString& family, int pointSize, bool bold = false) {
    QFont font(family, pointSize);
    font.setBold(bold);
    return font;
}

// Sets two roles because labels take their text colour from WindowText and tool buttons from
// ButtonText. The rest of the widget's palette is kept.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

/// A menu item whose shortcut text is shown after a tab, right-aligned in the list, and is not
/// bound to the key: the editor handles its own keys. The key is named as the desktop names it
/// in the user's language ("Ctrl+X", "Strg+X").
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {}) {
    // Qt's menus split an item's text at the tab and show the second part in the shortcut column.
    // An empty shortcut adds no tab, so the caption stands alone. The menu owns the new action.
    QAction* action =
        menu->addAction(shortcut.isEmpty() ? caption
                                           : caption + QLatin1Char('\t') +
                                                 shortcut.toString(QKeySequence::NativeText));
    action->setObjectName(name);
    return action;
}

/// What a screen reader reads beside each tool button's caption.
QString ToolDescription(const QString& name) {
    // Built once, on the first call, and keyed by object name. It stores the source texts, not
    // translations, so each call translates with the translators installed at that moment. The
    // macro marks the texts for the translation tools under the same context that the lookup below
    // uses.
    static const QHash<QString, const char*> descriptions{
        {QStringLiteral("ToolButton1"),
         QT_TRANSLATE_NOOP("TForm1", "Opens a text file or a document in the Words tab")},
        {QStringLiteral("ToolButton6"),
         QT_TRANSLATE_NOOP("TForm1", "Saves the Results tab's table as a CSV file")},
        {QStringLiteral("ToolButton2"),
         QT_TRANSLATE_NOOP("TForm1", "Pastes the clipboard's text into the Words tab")},
        {QStringLiteral("ToolButton11"),
         QT_TRANSLATE_NOOP("TForm1", "Opens the list of words that Count Words leaves out")},
        {QStringLiteral("ToolButton9"),
         QT_TRANSLATE_NOOP("TForm1",
                           "Counts the words of the Words tab and lists them in the Results tab")},
        {QStringLiteral("ToolButton8"),
         QT_TRANSLATE_NOOP("TForm1", "Prints the Results tab's table")},
        {QStringLiteral("ToolButton3"),
         QT_TRANSLATE_NOOP("TForm1", "Shows the program's version and maker")},
        {QStringLiteral("ToolButton5"), QT_TRANSLATE_NOOP("TForm1", "Closes the program")},
    };
    // An unknown name gives a null pointer, and so an empty description.
    const char* description = descriptions.value(name);
    return description ? QCoreApplication::translate("TForm1", description) : QString();
}

// Makes a tab's page with its band at the top and no margins, so the band reaches the page's
// edges. The page's layout makes it the band's parent; the page itself gets one when it is added
// to the tabs.
QWidget* TabPage(PictureBand* band) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(band);
    return page;
}

} // namespace

// The order of the steps matters. createMenuBand reads the menus that createMenus made, and
// arrangeBands lays out bands that must all exist by then. The editor takes the focus last, once
// it is inside the window.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setUpFrame();
    createMenus();
    createMenuBand();
    createToolBand();
    createTitleBand();
    createPageControl();
    createStatusBand();
    arrangeBands();
    // Typing goes to the editor at once; the menu band is reached with F10 or Alt.
    AdvMemo1->setFocus();
}

TForm1::~TForm1() = default;

// The commands that open these windows test the pointers first, so a null leaves About or Word
// Filter without effect.
void TForm1::setSecondaryWindows(TAboutBox* aboutBox, TfrmFilter* filterWindow) {
    AboutBox = aboutBox;
    frmFilter = filterWindow;
}

// ---- The window's parts ------------------------------------------------------------------------

void TForm1::setUpFrame() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lexiquant"));
    // A provisional size: the frame's margins are not taken off until showEvent.
    resize(kOuterSize);
    QPalette palette = this->palette();
    // Changes the palette's window colour, which child widgets inherit unless they set their own.
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm1::createMenus() {
    File1 = new QMenu(tr("File"), this);
    File1->setObjectName(QStringLiteral("File1"));
    OpenAddress1 = AddMenuItem(File1, QStringLiteral("OpenAddress1"), tr("Open Address ..."));
    connect(OpenAddress1, &QAction::triggered, this, &TForm1::OpenAddress1Click);
    // The caption is passed without a shortcut text, since this item has a real shortcut and Qt
    // shows that key in the menu itself.
    CompareTexts1 = AddMenuItem(File1, QStringLiteral("CompareTexts1"), tr("Compare Texts ..."));
    // Bound in the whole window: the editor leaves Ctrl+T to it.
    CompareTexts1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    CompareTexts1->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window as well ties the shortcut to the window, not just to the
    // menu that lists the item.
    addAction(CompareTexts1);
    connect(CompareTexts1, &QAction::triggered, this, &TForm1::CompareTexts1Click);
    File1->addSeparator();
    Exit1 = AddMenuItem(File1, QStringLiteral("Exit1"), tr("Exit"));
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

    Edit1 = new QMenu(tr("Edit"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Cut1 = AddMenuItem(Edit1, QStringLiteral("Cut1"), tr("Cut"),
                       QKeySequence(QStringLiteral("Ctrl+X")));
    Copy1 = AddMenuItem(Edit1, QStringLiteral("Copy1"), tr("Copy"),
                        QKeySequence(QStringLiteral("Ctrl+C")));
    Paste1 = AddMenuItem(Edit1, QStringLiteral("Paste1"), tr("Paste"),
                         QKeySequence(QStringLiteral("Ctrl+V")));
    Delete1 = AddMenuItem(Edit1, QStringLiteral("Delete1"), tr("Delete"),
                          QKeySequence(QStringLiteral("Ctrl+Del")));
    SelectAll1 = AddMenuItem(Edit1, QStringLiteral("SelectAll1"), tr("Select All"),
                             QKeySequence(QStringLiteral("Ctrl+A")));
    DeleteLine1 = AddMenuItem(Edit1, QStringLiteral("DeleteLine1"), tr("Delete Line"),
                              QKeySequence(QStringLiteral("Ctrl+Y")));
    connect(Cut1, &QAction::triggered, this, &TForm1::Cut1Click);
    connect(Copy1, &QAction::triggered, this, &TForm1::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TForm1::Paste1Click);
    connect(Delete1, &QAction::triggered, this, &TForm1::Delete1Click);
    connect(SelectAll1, &QAction::triggered, this, &TForm1::SelectAll1Click);
    connect(DeleteLine1, &QAction::triggered, this, &TForm1::DeleteLine1Click);

    View1 = new QMenu(tr("View"), this);
    View1->setObjectName(QStringLiteral("View1"));
    WordWrap1 = AddMenuItem(View1, QStringLiteral("WordWrap1"), tr("Word Wrap"));
    WordWrap1->setCheckable(true);
    WordWrap1->setChecked(true);
    // Connected after setChecked(true), so the initial check does not run the slot. A click that
    // unchecks the item emits toggled, where the check is put back, and then triggered, which runs
    // the command.
    connect(WordWrap1, &QAction::toggled, this, &TForm1::keepWordWrapChecked);
    connect(WordWrap1, &QAction::triggered, this, &TForm1::WordWrap1Click);
    View1->addSeparator();
    auto* countModes = new QActionGroup(this);
    countModes->setExclusive(true);
    // Lengths start at 1 and slots at 0: length 1 is "Words" in slot 0, and length 2 would be
    // "Phrases of 2 Words" in slot 1. The exclusive group keeps one mode checked at a time.
    for (int length = 1; length <= static_cast<int>(CountMode.size()); ++length) {
        const QString caption = length == 1 ? tr("Words") : tr("Phrases of %1 Words").arg(length);
        QAction* item = AddMenuItem(View1, QStringLiteral("CountMode%1").arg(length), caption);
        item->setCheckable(true);
        item->setChecked(length == 1);
        countModes->addAction(item);
        CountMode[static_cast<std::size_t>(length - 1)] = item;
        // The length is captured by value because the loop variable is gone when the item is
        // clicked. The signal is triggered, not toggled, so checking an item from code does not
        // run the handler.
        connect(item, &QAction::triggered, this, [this, length] { CountModeClick(length); });
    }
    View1->addSeparator();
    createWordFormsMenu();

    Help1 = new QMenu(tr("Help"), this);
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = AddMenuItem(Help1, QStringLiteral("About1"), tr("About"));
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::createMenuBand() {
    ToolBar2 = new MenuBand(QStringLiteral(":/pictures/menu-band.svg"), kMenuBandHeight);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setAccessibleName(tr("Menu"));
    ToolBar2->setAccessibleDescription(
        tr("F10 or Alt opens the menus; Left and Right move from one to the next"));
    // No bottom edge here and no top edge on the tool band below, so the two bands join without a
    // line between them.
    ToolBar2->setDrawnEdges(Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    const QFont font = DesignFont(QStringLiteral("Verdana"), 8);
    // The menus must already exist; they appear in the band in the order of this list.
    for (QMenu* menu : {File1, Edit1, View1, Help1})
        ToolBar2->addMenu(menu, font);
}

void TForm1::createToolBand() {
    ToolBar1 = new PictureBand(QStringLiteral(":/pictures/tool-band.svg"), kToolBandHeight);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAccessibleName(tr("Tools"));
    ToolBar1->setDrawnEdges(Qt::RightEdge | Qt::BottomEdge);
    // The row has to exist before the first button, as addToolButton and addToolSeparator find it
    // through ToolBar1->layout().
    auto* row = new QHBoxLayout(ToolBar1);
    // The margins above and below, 3 and 4, plus a button's height of 52 make up the band's 59
    // pixels. Changing one of these means changing another.
    row->setContentsMargins(2, 3, 2, 4);
    row->setSpacing(0);

    ToolButton1 = addToolButton(QStringLiteral("ToolButton1"), tr("Open File"),
                                QStringLiteral("open-file"), &TForm1::ToolButton1Click);
    ToolButton6 = addToolButton(QStringLiteral("ToolButton6"), tr("Save results"),
                                QStringLiteral("save-results"), &TForm1::ToolButton6Click);
    ToolButton2 = addToolButton(QStringLiteral("ToolButton2"), tr("Paste"), QStringLiteral("paste"),
                                &TForm1::ToolButton2Click);
    addToolSeparator();
    ToolButton11 = addToolButton(QStringLiteral("ToolButton11"), tr("Word Filter"),
                                 QStringLiteral("word-filter"), &TForm1::ToolButton11Click);
    ToolButton9 = addToolButton(QStringLiteral("ToolButton9"), tr("Count Words"),
                                QStringLiteral("count-words"), &TForm1::ToolButton9Click);
    addToolSeparator();
    ToolButton8 = addToolButton(QStringLiteral("ToolButton8"), tr("Print"), QStringLiteral("print"),
                                &TForm1::ToolButton8Click);
    addToolSeparator();
    ToolButton3 = addToolButton(QStringLiteral("ToolButton3"), tr("About"), QStringLiteral("about"),
                                &TForm1::ToolButton3Click);
    addToolSeparator();
    ToolButton5 = addToolButton(QStringLiteral("ToolButton5"), tr("Exit"), QStringLiteral("exit"),
                                &TForm1::ToolButton5Click);
    // The stretch takes the spare width, so the buttons stay together at the left when the window
    // widens.
    row->addStretch(1);
}

// Makes a button, connects its click to the handler and appends it to the tool band's row, so the
// order of the calls is the order on screen. The object name also selects the description that a
// screen reader gives.
QToolButton* TForm1::addToolButton(const QString& name, const QString& caption,
                                   const QString& picture, void (TForm1::*handler)()) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setText(caption);
    button->setAccessibleDescription(ToolDescription(name));
    button->setIcon(QIcon(QStringLiteral(":/pictures/%1.svg").arg(picture)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFont(DesignFont(QStringLiteral("Verdana"), 8));
    // 81 wide as designed; a caption that a translation makes longer widens its button.
    button->setFixedSize(ToolButtonWidthFor(*button, caption, 81), 52);
    SetTextColour(button, Qt::black);
    connect(button, &QToolButton::clicked, this, handler);
    ToolBar1->layout()->addWidget(button);
    return button;
}

// A separator is 44 pixels high in a row of 52, so centring leaves 4 pixels above and below it.
void TForm1::addToolSeparator() {
    auto* separator = new QFrame(ToolBar1);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedSize(8, 44);
    ToolBar1->layout()->addWidget(separator);
    ToolBar1->layout()->setAlignment(separator, Qt::AlignVCenter);
}

void TForm1::createTitleBand() {
    Panel1 = new PictureBand(QStringLiteral(":/pictures/title-band.svg"), kTitleBandHeight);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The name is a plain literal without tr(), so it reads the same in each language.
    Label5 = new QLabel(QStringLiteral("Lexiquant"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(DesignFont(QStringLiteral("Georgia"), 16));
    SetTextColour(Label5, Qt::black);
    Panel1->place(Label5, QPoint(12, 5));
}

// Adds the three pages first and fills them afterwards. The order of the addTab calls fixes the
// indexes: Words is 0, Results 1 and Chart 2, and other code here relies on Words being 0.
void TForm1::createPageControl() {
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->tabBar()->setFont(DesignFont(QStringLiteral("Verdana"), 8));

    Panel3 = new PictureBand(QStringLiteral(":/pictures/tab-band.svg"), kTabBandHeight);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    QWidget* words = TabPage(Panel3);
    words->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(words, tr("Words"));

    Panel4 = new PictureBand(QStringLiteral(":/pictures/tab-band.svg"), kTabBandHeight);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    QWidget* results = TabPage(Panel4);
    results->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(results, tr("Results"));

    Panel5 = new PictureBand(QStringLiteral(":/pictures/tab-band.svg"), kTabBandHeight);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    QWidget* chart = TabPage(Panel5);
    chart->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(chart, tr("Chart"));

    // Navy captions, unless the theme's tabs are too dark for them.
    QTabBar* tabs = PageControl1->tabBar();
    const QColor caption = lexiquant::ReadableColour(kNavy, tabs->palette().color(QPalette::Button),
                                                     tabs->palette().color(QPalette::WindowText));
    // Runs after the last addTab, since a page added later would miss the colour. Each page takes
    // its tab's caption as its accessible name, already translated.
    for (int tab = 0; tab < PageControl1->count(); ++tab) {
        tabs->setTabTextColor(tab, caption);
        PageControl1->widget(tab)->setAccessibleName(PageControl1->tabText(tab));
    }
    setupEditorPane(words);
    setupResultsPane(results);
    setupChartPane(chart);
    PageControl1->setCurrentIndex(0);
    createTabKeys();
}

void TForm1::createTabKeys() {
    // Wherever the keyboard focus is in the window, as in other programs with tabs.
    for (const auto& [key, step] :
         {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        // Each key has its own action, and the window owns it. An action that is in no menu needs
        // addAction below for its shortcut to work.
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(Qt::CTRL | key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // The init-capture copies step, because a structured binding cannot be captured by its
        // plain name before C++20.
        connect(action, &QAction::triggered, this, [this, step = step] {
            const int tabs = PageControl1->count();
            // Adding the number of tabs keeps the left side from going negative, as % would then
            // give a negative index. With three tabs, back from 0 is (0 - 1 + 3) % 3 = 2, and
            // forward from 2 is (2 + 1 + 3) % 3 = 0.
            PageControl1->setCurrentIndex((PageControl1->currentIndex() + step + tabs) % tabs);
        });
    }
}

// Makes the totals and the link before the progress bar, whose constructor takes them to know what
// to keep clear of.
void TForm1::createStatusBand() {
    Panel2 = new PictureBand(QStringLiteral(":/pictures/status-band.svg"), kStatusBandHeight);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAccessibleName(tr("Status"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);

    const QFont totalsFont = DesignFont(QStringLiteral("Tahoma"), 8, true);
    Label4 = new QLabel(tr("Total Word Count: "));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label1 = new QLabel(tr("Total Unique Words: "));
    Label1->setObjectName(QStringLiteral("Label1"));
    for (QLabel* total : {Label4, Label1}) {
        total->setFont(totalsFont);
        // Plain text keeps Qt from guessing whether a label's text is rich text and reading it as
        // markup.
        total->setTextFormat(Qt::PlainText);
        SetTextColour(total, Qt::black);
    }
    // The two totals stand one above the other, 15 pixels apart, within the band's 33.
    Panel2->place(Label4, QPoint(10, 2));
    Panel2->place(Label1, QPoint(10, 17));

    // The address is itself the link's text, and Label2Click opens the same constant, so what is
    // shown and what is opened agree.
    auto* link = new LinkLabel(QString::fromUtf8(lexiquant::maker::kWebPage));
    link->setObjectName(QStringLiteral("Label2"));
    QFont linkFont = DesignFont(QStringLiteral("Verdana"), 10, true);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    SetTextColour(link, kNavy);
    link->setAccessibleDescription(tr("Opens the maker's web page in the browser"));
    connect(link, &LinkLabel::clicked, this, &TForm1::Label2Click);
    Label2 = link;
    Panel2->placeFromRight(Label2, 10, kLinkRightGap);

    // The bar hides itself when constructed and works out its place each time it is shown, so
    // totals that have grown longer by then are taken into account.
    ProgressBar1 = new StatusProgressBar(Panel2, {Label4, Label1}, Label2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(tr("Progress"));
    ProgressBar1->setAccessibleDescription(
        tr("How much of the file is read or of the text counted; Escape cancels"));
    ProgressBar1->setFont(totalsFont);
    // Comes after the bar is made, since it is handed the pointer here.
    longOperation = new LongOperation(this, ProgressBar1);
}

// The bands were made without a parent; this layout puts them into the client widget, which the
// window then owns as its central widget.
void TForm1::arrangeBands() {
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ToolBar2);
    column->addWidget(ToolBar1);
    column->addWidget(Panel1);
    // Only the tabs have a stretch, so they take the height the other bands leave. Those need 22 +
    // 59 + 36 + 33 = 150 pixels: a client area 525 high gives the tabs 375.
    column->addWidget(PageControl1, 1);
    column->addWidget(Panel2);
    setCentralWidget(client);
}

// ---- Events ------------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        // The design's size is the outer size; the frame, where the system already knows it,
        // is taken off the client area. Centred on the screen the first time only.
        shownBefore_ = true;
        // Without a native window the margins count as zero, and the client area gets the full
        // size. With margins of 8 at the left, right and bottom and 31 at the top, the client area
        // becomes 773 by 516.
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        resize(kOuterSize.shrunkBy(frame));
        // Centred by the outer size, because move() places a window by its frame. With no screen
        // the position is left to the system.
        if (QScreen* screen = this->screen())
            move(lexiquant::CentredOnScreen(screen->geometry(), kOuterSize));
    }
    QMainWindow::showEvent(event);
}

bool TForm1::event(QEvent* event) {
    // Activation from outside the program happens once, when the window first gets the focus;
    // coming back from a dialog or another program leaves the tab in front as it is.
    if (event->type() == QEvent::WindowActivate && !activatedBefore_) {
        // Set before the call, so another activation arriving during FormActivate does not run it
        // again.
        activatedBefore_ = true;
        FormActivate();
    }
    return QMainWindow::event(event);
}

void TForm1::keepWordWrapChecked() {
    // The editor always wraps at its margin; the item shows that and cannot change it.
    if (!WordWrap1->isChecked())
        WordWrap1->setChecked(true);
}

// ---- Commands ----------------------------------------------------------------------------------

void TForm1::Exit1Click() {
    // close() goes through the close event, which can be refused, so the program does not end
    // unconditionally here. The tool bar's Exit takes the same route.
    close();
}

void TForm1::ToolButton5Click() {
    close();
}

void TForm1::ToolButton3Click() {
    if (AboutBox)
        AboutBox->showModal();
}

void TForm1::About1Click() {
    if (AboutBox)
        AboutBox->showModal();
}

void TForm1::ToolButton11Click() {
    // The window is opened through showModal; its result, if it has one, is not used here.
    if (frmFilter)
        frmFilter->showModal();
}

void TForm1::Label2Click() {
    lexiquant::OpenWebAddress(QString::fromUtf8(lexiquant::maker::kWebPage));
}

void TForm1::FormActivate() {
    // Brings the Words tab to the front. event() calls this on the first activation, so a tab
    // chosen before then is replaced.
    PageControl1->setCurrentIndex(0);
}
