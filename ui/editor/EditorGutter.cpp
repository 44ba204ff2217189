#include "ui/editor/EditorGutter.h"

#include <QContextMenuEvent>

#include "ui/editor/AdvMemo.h"

EditorGutter::EditorGutter(TAdvMemo* editor) : QWidget(editor), editor_(editor) {
    setCursor(Qt::ArrowCursor);
}

void EditorGutter::paintEvent(QPaintEvent* event) {
    editor_->paintGutter(event);
}

// A right-click on the gutter shows no menu.
void EditorGutter::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
