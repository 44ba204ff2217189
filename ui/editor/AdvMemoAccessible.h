// What assistive technology (a screen reader, a magnifier, Braille) finds of the editor: an
// editable text, named "Text" unless the window names it, whose text is the lines joined by
// "\n" with offsets in UTF-16 units as Qt's interfaces count them. It gives the text at,
// before and after an offset by character, word, sentence, row as shown (Qt's line) and line
// (Qt's paragraph), the caret, the selection and the characters' places on the screen, and
// edits through the editor's own edits, each one undo step. Every request makes only the range
// it asks for; a text past Qt's int offsets is offered up to that limit.
#pragma once

#include <QAccessibleWidget>
#include <cstdint>

#include "ui/editor/AccessibleTextItems.h"

class TAdvMemo;

class AdvMemoAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AdvMemoAccessible(TAdvMemo* memo);

    /// Has Qt make one for every editor; every editor made calls it, since Qt forgets its
    /// factories with the application.
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    // the text
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    /// The text has no runs of its own: one font throughout, no attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // the caret and the selection (one at most)
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    // the screen
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // edits
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TAdvMemo* memo() const;
    /// The item of `boundary` at, before or after the offset; empty at the offset when there
    /// is none.
    QString textNear(lexiquant::ItemSide side, int offset, QAccessible::TextBoundaryType boundary,
                     int* startOffset, int* endOffset) const;
    /// A grapheme, word or sentence, found in the text around the offset.
    QString itemNear(lexiquant::ItemSide side, std::int64_t offset,
                     QTextBoundaryFinder::BoundaryType type, int* startOffset,
                     int* endOffset) const;
    /// The row as shown (`lines` false) or the line at, before or after the offset.
    QString rowsNear(lexiquant::ItemSide side, std::int64_t offset, bool lines, int* startOffset,
                     int* endOffset) const;
    /// The row that holds the offset: the caret's own where the caret stands at the end of a
    /// row that the next carries on.
    int rowAt(std::int64_t offset) const;
    QString range(std::int64_t start, std::int64_t end, int* startOffset, int* endOffset) const;
};
