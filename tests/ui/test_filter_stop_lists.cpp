// The filter window's File › Load stop list: one item per language in name order, and picking
// one from the menu appends the words the list lacks as one edit that undo takes back.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "analysis/stoplists/stop_lists.h"
#include "ui/filter/FilterMemo.h"
#include "ui/filter/Unit3.h"

namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList Entries(const TfrmFilter& window) {
    QStringList entries;
    for (const std::string& entry : window.filterList())
        entries.append(QString::fromStdString(entry));
    return entries;
}

QStringList StopList(const char* code) {
    QStringList words;
    for (const std::string& word : lexiquant::StopListOf(code))
        words.append(QString::fromStdString(word));
    return words;
}

/// Runs `whileShown` once the window's modal showing has started, and shows it.
void ShowAndDo(TfrmFilter& window, std::function<void()> whileShown) {
    QTimer::singleShot(0, &window, [&window, whileShown] {
        if (!window.isVisible())
            qFatal("the filter window is not shown");
        whileShown();
        if (window.isVisible())
            window.reject();
    });
    window.showModal();
}

/// Presses the menu button and clicks the items named by `path` with the mouse, each in the
/// menu that the click before opened. Returns what went wrong, empty when all went well; a
/// menu left open after a failure is closed.
QString PickFromMenu(QToolButton* button, const QStringList& path) {
    QString failure;
    QTimer::singleShot(0, button, [path, &failure] {
        QMenu* previous = nullptr;
        for (const QString& text : path) {
            QMenu* menu = nullptr;
            const bool opened = QTest::qWaitFor([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu && menu != previous && menu->isVisible();
            });
            QAction* item = nullptr;
            if (opened)
                for (QAction* action : menu->actions())
                    if (action->text() == text)
                        item = action;
            if (!item || menu->actionGeometry(item).isEmpty()) {
                failure = "no menu item " + text;
                while (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                return;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            previous = menu;
        }
    });
    QTest::mouseClick(button, Qt::LeftButton); // returns when the menu has closed
    return failure;
}

} // namespace

class TestFilterStopLists : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    static FilterMemo* memoOf(TfrmFilter& window) {
        return window.findChild<FilterMemo*>(QStringLiteral("Memo1"));
    }
    static QToolButton* fileButtonOf(TfrmFilter& window) {
        return window.findChild<QToolButton*>(QStringLiteral("ToolButton1"));
    }
    /// Loads `bytes` with File › Open, which leaves the box unmodified.
    void open(TfrmFilter& window, const QByteArray& bytes) {
        QFile file(dir_.filePath("list.TXT"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a test file");
        file.close();
        window.setFileChooser(
            [name = file.fileName()](TfrmFilter::FileDialogKind, const QString&) { return name; });
        window.open1Click();
    }

private slots:
    void menuHasEveryLanguageByName() {
        TfrmFilter window;
        auto* file = window.findChild<QMenu*>(QStringLiteral("File1"));
        auto* stopLists = window.findChild<QMenu*>(QStringLiteral("Loadstoplist1"));
        QVERIFY(file && stopLists);
        // Right after Open, which it is the counterpart of.
        QCOMPARE(file->actions().at(0)->objectName(), QStringLiteral("open1"));
        QCOMPARE(file->actions().at(1)->menu(), stopLists);
        QCOMPARE(stopLists->title(), QStringLiteral("Load stop list"));

        QStringList names;
        for (const lexiquant::StopListLanguage& language : lexiquant::StopListLanguages())
            names.append(Q(language.name));
        QStringList items;
        for (QAction* action : stopLists->actions())
            items.append(action->text());
        QCOMPARE(items, names);
        QStringList sorted = items;
        sorted.sort();
        QCOMPARE(items, sorted);
        for (const char* name : {"English", "German", "French", "Spanish", "Italian", "Portuguese",
                                 "Dutch", "Russian", "Swedish", "Turkish"})
            QVERIFY2(items.contains(QLatin1String(name)), name);
    }

    // Appended after the lines already there (unlike Open, which replaces them); a word already
    // in the list is not added again. The box counts as changed, and undo takes it all back.
    void pickedLanguageAppendsItsWords() {
        TfrmFilter window;
        FilterMemo* memo = memoOf(window);
        open(window, "Zebra\r\nund");
        QVERIFY(!memo->document()->isModified());
        QSignalSpy changes(memo, &QPlainTextEdit::textChanged);
        QString failure;
        ShowAndDo(window, [&] {
            failure = PickFromMenu(fileButtonOf(window), {"Load stop list", "German"});
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QStringList expected{"Zebra", "und"};
        for (const QString& word : StopList("de"))
            if (word != "und")
                expected.append(word);
        QCOMPARE(Entries(window), expected);
        QVERIFY(changes.count() > 0);
        QVERIFY(memo->document()->isModified());
        QCOMPARE(memo->textCursor().position(), memo->document()->characterCount() - 1);

        memo->undo();
        QCOMPARE(memo->crLfText(), QStringLiteral("Zebra\r\nund"));
        QVERIFY(!memo->document()->isModified());
        memo->redo();
        QCOMPARE(Entries(window), expected);
    }

    void pickingAgainAddsNothing() {
        TfrmFilter window;
        FilterMemo* memo = memoOf(window);
        QString failure;
        ShowAndDo(window, [&] {
            failure = PickFromMenu(fileButtonOf(window), {"Load stop list", "Turkish"});
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // An empty box: each word followed by a line break, as Add to filter list adds one.
        QCOMPARE(memo->crLfText(), StopList("tr").join("\r\n") + "\r\n");

        const int undoSteps = memo->document()->availableUndoSteps();
        QSignalSpy changes(memo, &QPlainTextEdit::textChanged);
        ShowAndDo(window, [&] {
            failure = PickFromMenu(fileButtonOf(window), {"Load stop list", "Turkish"});
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(memo->document()->availableUndoSteps(), undoSteps);
        QCOMPARE(Entries(window), StopList("tr"));
    }

    // Words typed just before are a step of undo of their own.
    void undoKeepsTypingBefore() {
        TfrmFilter window;
        FilterMemo* memo = memoOf(window);
        ShowAndDo(window, [&] {
            QTest::keyClicks(memo, "Zebra");
            window.findChild<QAction*>(QStringLiteral("Loadstoplist_en"))->trigger();
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        });
        QCOMPARE(memo->crLfText(), QStringLiteral("Zebra"));
    }
};

QTEST_MAIN(TestFilterStopLists)
#include "test_filter_stop_lists.moc"
