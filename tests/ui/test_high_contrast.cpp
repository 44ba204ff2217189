// Every text of every window readable in the default look, a dark Fusion palette and Qt's
// HighContrast style where the system has it: each label's, button's and tab's text colour
// against what is drawn behind it on the screen (read from the window's pixels), the text
// boxes' text on their background, and the colours the chart and the dispersion strip draw in.
#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/chart/BarChart.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/ChartPane.h"
#include "ui/common/ReadableColours.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/editor/EditorGutter.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

/// The dark palette that people give Fusion: light text on dark grey, blue highlights.
QPalette DarkFusionPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::ToolTipBase, Qt::white);
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return palette;
}

/// What is drawn behind a text of colour `text` in `area` of `image`: the commonest colour
/// (grouped in steps of 16 per channel, so that a gradient's rows count as one) among the
/// pixels that are not the text's own or close to it.
QColor BackgroundOf(const QImage& image, const QRect& area, const QColor& text) {
    QHash<int, QList<QRgb>> groups;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const int distance = std::abs(pixel.red() - text.red()) +
                                 std::abs(pixel.green() - text.green()) +
                                 std::abs(pixel.blue() - text.blue());
            if (distance < 90)
                continue;
            groups[(pixel.red() / 16) * 256 + (pixel.green() / 16) * 16 + pixel.blue() / 16].append(
                image.pixel(x, y));
        }
    QList<QRgb> commonest;
    for (const QList<QRgb>& group : groups)
        if (group.size() > commonest.size())
            commonest = group;
    return commonest.isEmpty() ? text : QColor(commonest.first());
}

/// The colour of the strongest ink in `area`: antialiased glyphs blend their pen with what is
/// behind them, so the pixel farthest from the background is the pen's own colour or nearest it.
QColor InkOf(const QImage& image, const QRect& area) {
    QColor ink = Qt::white;
    int lightest = 256;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int light = qGray(image.pixel(x, y));
            if (light < lightest) {
                lightest = light;
                ink = QColor(image.pixel(x, y));
            }
        }
    return ink;
}

/// The texts of `window` whose colour does not read on what is behind them.
QStringList UnreadableTexts(QWidget* window) {
    QStringList unreadable;
    const QImage image = window->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const auto check = [&](const QString& what, const QRect& area, const QColor& text) {
        const QRect pixels(area.topLeft() * scale, area.size() * scale);
        const QColor behind = BackgroundOf(image, pixels, text);
        const double contrast = lexiquant::ContrastRatio(text, behind);
        if (contrast < lexiquant::kReadableContrast)
            unreadable << QStringLiteral("%1 (%2 on %3: %4)")
                              .arg(what, text.name(), behind.name())
                              .arg(contrast, 0, 'f', 2);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A disabled control's text is meant to stand back.
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        const QRect area(widget->mapTo(window, QPoint()), widget->size());
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            check(label->objectName() + QLatin1Char(' ') + label->text(), area,
                  label->palette().color(label->foregroundRole()));
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && !button->text().isEmpty())
            check(button->objectName() + QLatin1Char(' ') + button->text(), area,
                  button->palette().color(QPalette::ButtonText));
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            const QPalette colours = box->palette();
            if (lexiquant::ContrastRatio(colours.color(QPalette::Text),
                                         colours.color(QPalette::Base)) <
                lexiquant::kReadableContrast)
                unreadable << box->objectName() + QStringLiteral(" text");
        }
        // The row numbers are painted, not a label's text: their ink is read from the pixels.
        if (auto* gutter = qobject_cast<EditorGutter*>(widget)) {
            const QRect pixels(area.topLeft() * scale, area.size() * scale);
            check(QStringLiteral("row numbers"), area, InkOf(image, pixels));
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab) {
                const QRect place(tabs->mapTo(window, tabs->tabRect(tab).topLeft()),
                                  tabs->tabRect(tab).size());
                const QColor text = tabs->tabTextColor(tab).isValid()
                                        ? tabs->tabTextColor(tab)
                                        : tabs->palette().color(QPalette::WindowText);
                check(QStringLiteral("tab ") + tabs->tabText(tab), place, text);
            }
    }
    return unreadable;
}

} // namespace

class TestHighContrast : public QObject {
    Q_OBJECT
    std::unique_ptr<QStyle> style_;
    QPalette palette_;
    StartedWindows windows;
    TForm1* form = nullptr;

    /// Starts the windows in the look of the row, with a count shown and a list typed.
    bool startIn(const QString& look) {
        if (look == QLatin1String("HighContrast")) {
            if (!QStyleFactory::keys().contains(look, Qt::CaseInsensitive))
                return false;
            QApplication::setStyle(QStyleFactory::create(look));
        } else {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(look == QLatin1String("dark Fusion")
                                         ? DarkFusionPalette()
                                         : QApplication::style()->standardPalette());
        }
        windows = StartWindows();
        form = windows.form1.get();
        form->AdvMemo1->pasteText(QStringLiteral("the cat the dog a cat the"));
        form->ToolButton9Click();
        form->frmFilter->appendWord(QStringLiteral("the"));
        return true;
    }

private slots:
    void initTestCase() { palette_ = QApplication::palette(); }
    void cleanup() {
        windows = {};
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(palette_);
    }

    void everyTextReads_data() {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("window");
        for (const char* look : {"default", "dark Fusion", "HighContrast"})
            for (const char* window : {"main, Words tab", "main, Results tab", "main, Chart tab",
                                       "About", "filter", "Context"})
                QTest::addRow("%s: %s", look, window) << look << window;
    }
    void everyTextReads() {
        QFETCH(QString, look);
        QFETCH(QString, window);
        if (!startIn(look))
            QSKIP("Qt's HighContrast style is not on this system");
        QWidget* shown = form;
        if (window == QLatin1String("About"))
            shown = form->AboutBox;
        else if (window == QLatin1String("filter"))
            shown = form->frmFilter;
        else if (window == QLatin1String("Context")) {
            form->ListView1->setCurrentIndex(form->resultsModel->index(0, 0));
            form->Showincontext1Click();
            shown = form->frmContext;
        } else
            form->PageControl1->setCurrentIndex(window.endsWith(QLatin1String("Words tab")) ? 0
                                                : window.endsWith(QLatin1String("Results tab"))
                                                    ? 1
                                                    : 2);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList unreadable = UnreadableTexts(shown);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    // The self-drawn widgets take their colours from the theme: the chart's texts read on its
    // background (its faint labels at least as large text must), the strip's ticks on its bar.
    void selfDrawnWidgetsRead_data() {
        QTest::addColumn<QString>("look");
        for (const char* look : {"default", "dark Fusion", "HighContrast"})
            QTest::newRow(look) << look;
    }
    void selfDrawnWidgetsRead() {
        QFETCH(QString, look);
        if (!startIn(look))
            QSKIP("Qt's HighContrast style is not on this system");
        const ChartColours chart = ChartColours::OfPalette(form->ChartPane1->chart()->palette());
        QVERIFY(lexiquant::ContrastRatio(chart.text, chart.background) >=
                lexiquant::kReadableContrast);
        QVERIFY(lexiquant::ContrastRatio(chart.faintText, chart.background) >=
                lexiquant::kFaintContrast);
        QVERIFY(lexiquant::ContrastRatio(chart.bar, chart.background) >= lexiquant::kFaintContrast);
        form->ListView1->setCurrentIndex(form->resultsModel->index(0, 0));
        form->Showincontext1Click();
        const QPalette strip = form->frmContext->strip()->palette();
        QVERIFY(
            lexiquant::ContrastRatio(strip.color(QPalette::Text), strip.color(QPalette::Base)) >=
            lexiquant::kReadableContrast);
        QVERIFY(lexiquant::ContrastRatio(strip.color(QPalette::WindowText),
                                         strip.color(QPalette::Window)) >=
                lexiquant::kReadableContrast);
    }
};

QTEST_MAIN(TestHighContrast)
#include "test_high_contrast.moc"
