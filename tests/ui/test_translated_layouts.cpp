// No text cut in any language: every window of the program shown offscreen in English and in
// each language of translations/, and every label's, button's, check box's, radio button's,
// group box's and tab's text as wide as it needs within its widget (windows may grow for a
// longer text; none may cut it).
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "tests/engine/ts_file.h"
#include "ui/ErrorBox.h"
#include "ui/ProgramTranslation.h"
#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/collocates/CollocatesPane.h"
#include "ui/common/TextRoom.h"
#include "ui/compare/CompareWindow.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextsPane.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

/// The width `text` takes, its accelerator mark not shown; the widest line of several.
int TextWidth(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The start of each complaint, such as QPushButton OKButton "OK". All three parts go in with one
// arg call, so a %1 inside a widget's own text is not taken for a place to fill.
QString Named(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

/// Why the text of `widget` is cut, or empty when it is shown whole.
QString CutOf(const QWidget* widget) {
    // The casts below are tried in turn and the first that fits decides how the need is measured:
    // a height for wrapped labels, a rectangle for group boxes, a width for the rest. A widget of
    // no listed kind counts as uncut.
    const int width = widget->width();
    // A need equal to the width passes: 80 px in 80 is whole, 81 in 80 is reported. The numbers
    // are filled into the ending alone, before it is joined to the name, so a %1 in the widget's
    // text stays as it is.
    auto tooNarrow = [&](const QString& text, int needed) {
        return needed > width ? Named(widget, text) +
                                    QStringLiteral(" needs %1 px, has %2").arg(needed).arg(width)
                              : QString();
    };
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty())
            return {};
        // A wrapped label takes further lines instead of more width, so what can run out is its
        // height at the present width.
        if (label->wordWrap()) {
            const int height = label->heightForWidth(width);
            return height > label->height()
                       ? Named(label, label->text()) + QStringLiteral(" needs %1 px high, has %2")
                                                           .arg(height)
                                                           .arg(label->height())
                       : QString();
        }
        // Without wrapping, the label's least size covers the whole text and its margins.
        return tooNarrow(label->text(), label->minimumSizeHint().width());
    }
    if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
        // Either cast having succeeded, the widget is a QAbstractButton, which holds the text for
        // both kinds. The size hint counts the box or circle beside the text as well.
        auto* button = static_cast<const QAbstractButton*>(widget);
        return button->text().isEmpty() ? QString()
                                        : tooNarrow(button->text(), button->sizeHint().width());
    }
    if (auto* button = qobject_cast<const QToolButton*>(widget)) {
        // No text is drawn in these cases, so nothing can be cut. A button that follows the style
        // is taken as showing its icon alone if it has one; without an icon it goes on to be
        // measured.
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            (button->toolButtonStyle() == Qt::ToolButtonFollowStyle && !button->icon().isNull()))
            return {};
        // The text's room inside the button's frame, as the style draws the label there (its
        // size hint adds margins of its own beyond those).
        const int frame =
            2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int text = TextWidth(button, button->text());
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
        // Beside the icon the two widths add up; otherwise they share the width and the wider one
        // counts, with the icon left out for a button of text only. With a text of 50 and an icon
        // of 16 the need is 70 beside it and 50 in the other styles; with a text of 10 it is 30
        // beside, 16 with the icon above and 10 for text only.
        int needed =
            button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && icon > 0
                ? icon + 4 + text
                : std::max(text, button->toolButtonStyle() == Qt::ToolButtonTextOnly ? 0 : icon);
        // This mode gives the menu arrow a part of the button to itself, which the text cannot
        // use.
        if (button->popupMode() == QToolButton::MenuButtonPopup)
            needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        return tooNarrow(button->text(), needed + frame);
    }
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        if (button->text().isEmpty())
            return {};
        // The text's room inside the button's frame and margins (the style's least width of a
        // button with a short text is not the text's need).
        const QStyle* style = button->style();
        // The margin metric is added once and the frame twice, for the left and right edge. A text
        // of 60 with a margin of 6 and a frame of 2 needs 70, and a 16 px icon raises that to 90.
        int needed = TextWidth(button, button->text()) +
                     style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        if (button->menu())
            needed += style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        return tooNarrow(button->text(), needed);
    }
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) {
        if (box->title().isEmpty())
            return {};
        // QGroupBox's own initStyleOption is protected, so the option is filled here from the
        // public getters. What is set must match the box, as the style places the title by it: a
        // check box, for one, pushes the title to the right.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // QRect::right() is the last pixel inside the rectangle, so in a box 200 wide a title
        // ending at 199 fits and one ending at 200 is cut. A left edge below 0 catches a title
        // that sticks out on the other side, as a centred one can.
        return title.left() < 0 || title.right() >= width
                   ? Named(box, box->title()) + QStringLiteral(" title at %1..%2 of %3")
                                                    .arg(title.left())
                                                    .arg(title.right())
                                                    .arg(width)
                   : QString();
    }
    if (auto* header = qobject_cast<const QHeaderView*>(widget)) {
        // A list's headings: each shown section wide enough for its caption (the last one may
        // stretch to the list's edge).
        QStringList cut;
        // All cut headings are gathered, so one run names every column at fault and not just the
        // first. Hidden sections have no width and would otherwise be reported.
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            // The same measure that resultsColumnsGrowOnlyForTheirHeadings expects the columns to
            // grow to.
            const int needed = HeaderCaptionWidth(*header, section);
            const int has = header->sectionSize(section);
            if (needed > has)
                cut << Named(
                           header,
                           header->model()->headerData(section, header->orientation()).toString()) +
                           QStringLiteral(" heading needs %1 px, has %2").arg(needed).arg(has);
        }
        return cut.join(QStringLiteral("; "));
    }
    if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        QStringList cut;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QRect place = tabs->tabRect(tab);
            const int needed =
                TextWidth(tabs, tabs->tabText(tab)) +
                tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs) +
                (tabs->tabIcon(tab).isNull() ? 0 : tabs->iconSize().width());
            // A tab fails in two ways: too narrow for its caption, or reaching past the end of the
            // bar. In a bar of 240 a tab at 180..259 is reported although its 80 px may be enough
            // for the text.
            if (place.width() < needed || place.right() >= width)
                cut << Named(tabs, tabs->tabText(tab)) +
                           QStringLiteral(" tab at %1..%2 of %3, needs %4 px")
                               .arg(place.left())
                               .arg(place.right())
                               .arg(width)
                               .arg(needed);
        }
        return cut.join(QStringLiteral("; "));
    }
    return {};
}

/// The texts cut in `window` and every widget shown in it.
QStringList CutTexts(QWidget* window) {
    QStringList cut;
    // The search goes through all levels below the window but leaves out the window itself, hence
    // the prepend.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (const QWidget* widget : widgets)
        if (widget->isVisible())
            if (const QString why = CutOf(widget); !why.isEmpty())
                cut << why;
    return cut;
}

/// The accelerator letter of `text` (the one after a single &), lowercased; nothing without one.
QChar AcceleratorOf(const QString& text) {
    // The loop stops one short of the end because it looks at the next character, so a lone & at
    // the end gives no letter. In "A && &B" the first pair is stepped over and the answer is 'b'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand shown
    }
    return {};
}

/// "x: A, B" for each letter that more than one of `texts` takes as its accelerator.
QStringList SharedAccelerators(const QString& where, const QStringList& texts) {
    // Keyed by the lowercased letter, so "&Copy" and "&cut" meet under 'c' while "&Paste" stands
    // alone and is left out. The same text given twice counts as two takers. The map is sorted,
    // which keeps the messages in a steady order.
    QMap<QChar, QStringList> taking;
    for (const QString& text : texts)
        if (const QChar letter = AcceleratorOf(text); !letter.isNull())
            taking[letter] << text;
    QStringList shared;
    for (auto it = taking.cbegin(); it != taking.cend(); ++it)
        if (it.value().size() > 1)
            shared << QStringLiteral("%1: '%2' taken by %3")
                          .arg(where, it.key(), it.value().join(QStringLiteral(", ")));
    return shared;
}

/// The accelerators that clash in `window`: two items of one menu, or two of the controls the
/// window shows (buttons, check boxes, labels with a buddy, group boxes, tabs) with one letter.
QStringList ClashingAccelerators(QWidget* window) {
    QStringList clashes;
    // Each menu is checked by itself, since its items' letters work only while it is open; two
    // menus may use the same letter. The actions can be read without showing the menu, and hidden
    // items and separators take no part.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList items;
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                items << action->text();
        clashes += SharedAccelerators(QStringLiteral("menu ") + menu->title(), items);
    }
    QStringList controls;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Dialogs and menus that belong to this window are found as its children too, but they are
        // windows of their own with their own letters.
        if (!widget->isVisible() || widget->window() != window)
            continue;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            controls << button->text();
        else if (auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            controls << label->text();
        else if (auto* box = qobject_cast<const QGroupBox*>(widget))
            controls << box->title();
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                controls << tabs->tabText(tab);
        else if (auto* bar = qobject_cast<const QMenuBar*>(widget))
            for (const QAction* action : bar->actions())
                controls << action->text();
    }
    clashes += SharedAccelerators(QStringLiteral("window ") + window->windowTitle(), controls);
    return clashes;
}

} // namespace

// Each test that shows windows first makes the ProgramTranslation and then the windows, and
// cleanup takes them down the other way round. The members are declared in that order too, so the
// destructor follows the same rule.
class TestTranslatedLayouts : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramTranslation> translation;
    StartedWindows windows;
    // Borrowed from windows.form1, so it must not be used after cleanup or once windows is
    // assigned anew.
    TForm1* form = nullptr;
    std::unique_ptr<ErrorBox> errorBox;

    /// The window of the row, shown with a count of a short text behind it.
    QWidget* show(const QString& window) {
        // Call this with the translation already made. The name picks the window by its beginning
        // and the tab by its end, and must be one of noTextCut_data's other than "Open Address".
        // The widget returned belongs to windows or errorBox and lives until cleanup. Callers wait
        // for it to be exposed themselves.
        windows = StartWindows();
        form = windows.form1.get();
        form->AdvMemo1->pasteText(QStringLiteral("the cat the dog a cat the"));
        form->ToolButton9Click();
        QWidget* shown = form;
        if (window == QLatin1String("About")) {
            shown = form->AboutBox;
        } else if (window == QLatin1String("filter")) {
            form->frmFilter->appendWord(QStringLiteral("the"));
            shown = form->frmFilter;
        } else if (window.startsWith(QLatin1String("Context"))) {
            // Showincontext1Click takes no word as an argument, so the first result is made
            // current before it is called.
            form->ListView1->setCurrentIndex(form->resultsModel->index(0, 0));
            form->Showincontext1Click();
            ContextWindow* context = form->frmContext;
            if (window.endsWith(QLatin1String("Collocates tab")))
                context->tabs()->setCurrentWidget(context->collocates());
            shown = context;
        } else if (window.startsWith(QLatin1String("Compare"))) {
            form->CompareTexts1->trigger();
            CompareWindow* compare = form->frmCompare;
            if (window.endsWith(QLatin1String("Keywords tab")))
                compare->tabs()->setCurrentWidget(compare->keywordsPane());
            else
                compare->tabs()->setCurrentWidget(compare->textsPane());
            shown = compare;
        } else if (window == QLatin1String("error box")) {
            // Kept in a member because the box has to outlive this method. The message is
            // translated before its places are filled, so a translation may put the file name and
            // the reason in another order.
            errorBox = std::make_unique<ErrorBox>(
                QStringLiteral("Lexiquant"),
                QCoreApplication::translate("FileErrors", "Cannot open file \"%1\". %2")
                    .arg(QStringLiteral("/tmp/a.txt"),
                         QStringLiteral("No such file or directory")));
            shown = errorBox.get();
        } else {
            // What is left are the main window's rows: page 0 for Words, 1 for Results and 2 for
            // any other name. "Open Address" would end up on the Chart page here, so the tests
            // deal with it before they call this method.
            form->PageControl1->setCurrentIndex(window.endsWith(QLatin1String("Words tab")) ? 0
                                                : window.endsWith(QLatin1String("Results tab"))
                                                    ? 1
                                                    : 2);
        }
        shown->show();
        return shown;
    }

    /// File › Open Address ...'s dialog, read while it waits for an address and then cancelled.
    QStringList cutInOpenAddress() {
        windows = StartWindows();
        form = windows.form1.get();
        // Holds a complaint until look replaces it, so a trigger that returns without a dialog
        // fails the test instead of passing with an empty list.
        QStringList cut{QStringLiteral("the Open Address dialog did not show")};
        // Runs from the event loop and sets itself going again every 10 ms until a modal dialog is
        // visible. It is a std::function because a lambda held by auto could not name itself.
        std::function<void()> look = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            // The texts are read before Escape is sent: the key closes the dialog, and CutTexts
            // skips hidden widgets.
            cut = CutTexts(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        // Queued before the trigger, which does not return while the dialog is open; a call placed
        // after it would come too late to read or close anything.
        QTimer::singleShot(0, look);
        form->OpenAddress1->trigger();
        return cut;
    }

private slots:
    // Runs after each row, failed and skipped ones included. The windows go before the translation
    // they were built under. Resetting an errorBox that was never made does nothing.
    void cleanup() {
        errorBox.reset();
        windows = {};
        translation.reset();
    }

    void noTextCut_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // The empty string stands for the program's English and is named "en" in the rows. Every
        // language is paired with all eleven windows, so two translations make 33 rows.
        // acceleratorsStayUnique uses the same table, so a window added here is checked there too.
        QStringList languages{QString()};
        languages += lexiquant::test::RepositoryLanguages();
        for (const QString& language : languages)
            for (const char* window :
                 {"main, Words tab", "main, Results tab", "main, Chart tab", "About", "filter",
                  "Context", "Context, Collocates tab", "Compare, Texts tab",
                  "Compare, Keywords tab", "error box", "Open Address"})
                QTest::addRow("%s: %s", language.isEmpty() ? "en" : qPrintable(language), window)
                    << language << window;
    }
    void noTextCut() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        translation = std::make_unique<ProgramTranslation>(language);
        QCOMPARE(translation->language(), language); // the build made its .qm
        // The modal dialog would block show's way of returning a window to look at, so
        // cutInOpenAddress opens, reads and closes it in one go.
        if (window == QLatin1String("Open Address")) {
            const QStringList cut = cutInOpenAddress();
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
            return;
        }
        QWidget* shown = show(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Lets layout requests still waiting in the queue be carried out, so that the widths
        // measured are the final ones.
        QCoreApplication::processEvents();
        const QStringList cut = CutTexts(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // The results list keeps its designed columns in English; a heading that a translation
    // makes longer widens its column, the others stay.
    void resultsColumnsGrowOnlyForTheirHeadings_data() {
        QTest::addColumn<QString>("language");
        QStringList languages{QString()};
        languages += lexiquant::test::RepositoryLanguages();
        for (const QString& language : languages)
            QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
    }
    void resultsColumnsGrowOnlyForTheirHeadings() {
        QFETCH(QString, language);
        translation = std::make_unique<ProgramTranslation>(language);
        windows = StartWindows();
        const QHeaderView& headings = *windows.form1->ListView1->horizontalHeader();
        // Widths in pixels by column, 0 to 2; they must be kept in step with those the results
        // list is set up with.
        const int designed[] = {300, 50, 100};
        for (int column = 0; column < 3; ++column) {
            const int width = headings.sectionSize(column);
            const int needed = HeaderCaptionWidth(headings, column);
            // English has to keep the designed width exactly, whatever its heading needs. In a
            // translation the larger of the two counts: a heading needing 64 in column 1 makes it
            // 64 instead of 50, while one needing 90 in column 2 leaves it at 100.
            if (language.isEmpty() || needed <= designed[column])
                QCOMPARE(width, designed[column]);
            else
                QCOMPARE(width, needed);
        }
    }

    // A translation chooses its own accelerator letters: Alt and a letter still reach one
    // control of a window, and one item of a menu.
    void acceleratorsStayUnique_data() { noTextCut_data(); }
    void acceleratorsStayUnique() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // Comes before anything is built, because show has no branch for this name.
        if (window == QLatin1String("Open Address"))
            QSKIP("the dialog is modal; its two buttons are Qt's own");
        translation = std::make_unique<ProgramTranslation>(language);
        QWidget* shown = show(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Only visible controls are compared, so letters on different tab pages do not clash; each
        // page is checked in the row that brings it to the front.
        const QStringList clashes = ClashingAccelerators(shown);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestTranslatedLayouts)
#include "test_translated_layouts.moc"
