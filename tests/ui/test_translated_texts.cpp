// The windows' texts in another language: with a translation installed the menus, buttons, tabs,
// status band totals, list headings and windows' titles show it, while what is written (the
// saved results and the printed report's captions) keeps its English bytes.
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

/// Every text of the program's own contexts in brackets: "[File]", "[Total Word Count: %1]".
/// Qt's own contexts stay untranslated, as without Qt's translations.
class BracketTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (QByteArray(context).startsWith('Q'))
            return {};
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestTranslatedTexts : public QObject {
    Q_OBJECT
    BracketTranslator translator;
    StartedWindows windows;
    TForm1* form = nullptr;

private slots:
    void init() {
        QCoreApplication::installTranslator(&translator);
        windows = StartWindows();
        form = windows.form1.get();
    }
    void cleanup() {
        windows = {};
        QCoreApplication::removeTranslator(&translator);
    }

    void mainWindowShowsTheTranslation() {
        QCOMPARE(form->File1->title(), QString("[File]"));
        QCOMPARE(form->ToolButton9->text(), QString("[Count Words]"));
        QCOMPARE(form->PageControl1->tabText(1), QString("[Results]"));
        QCOMPARE(form->PageControl1->widget(1)->accessibleName(), QString("[Results]"));
        // The item's key follows the caption after a tab, named by Qt.
        QCOMPARE(form->Cut1->text(), QString("[Cut]\tCtrl+X"));
        QCOMPARE(form->ToolButton9->accessibleDescription(),
                 QString("[Counts the words of the Words tab and lists them in the Results tab]"));
    }

    void secondaryWindowsShowTheTranslation() {
        QCOMPARE(windows.aboutBox->windowTitle(), QString("[About]"));
        QCOMPARE(windows.aboutBox->Version->text(), QString("[Version %1]").arg("1.02"));
        QCOMPARE(windows.aboutBox->OKButton->text(), QString("[OK]"));
        QCOMPARE(windows.frmFilter->windowTitle(), QString("[Filter]"));
    }

    // The status band and the list's headings are read on screen; the saved results and the
    // printed report's captions are the program's output and stay English.
    void countShowsTranslatedTotalsAndWritesEnglish() {
        form->AdvMemo1->pasteText(QStringLiteral("the cat and the dog"));
        form->ToolButton9Click();
        QCOMPARE(form->Label4->text(), QString("[Total Word Count: %1]").arg(5));
        QCOMPARE(form->resultsModel->headerData(0, Qt::Horizontal).toString(), QString("[Words]"));
        QCOMPARE(form->resultsModel->headerData(2, Qt::Horizontal).toString(),
                 QString("[Percentage]"));
        QCOMPARE(form->resultsModel->captions(),
                 (std::vector<std::string>{"Words", "Count", "Percentage"}));

        QTemporaryDir dir;
        const QString path = dir.filePath("results.CSV");
        form->chooseResultsFile = [&](const QString&) { return path; };
        form->ToolButton6Click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith(
            "Zuri Davoviv Results.\r\n---------------------\r\nWords,Count,Percentage\r\n"));
    }
};

QTEST_MAIN(TestTranslatedTexts)
#include "test_translated_texts.moc"
