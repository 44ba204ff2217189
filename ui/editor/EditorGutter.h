// The editor's gutter: a strip at its left that shows the row numbers; the editor paints it.
#pragma once

#include <QWidget>

class TAdvMemo;

class EditorGutter : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 45;

    explicit EditorGutter(TAdvMemo* editor);
    QSize sizeHint() const override { return {kWidth, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TAdvMemo* editor_;
};
