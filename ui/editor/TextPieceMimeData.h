// Text that the editor hands to the clipboard, X11's selection or a drag: a stretch of its text
// as it stood when copied, made into characters only when a program asks for them, so that
// copying or selecting all of a gigabyte costs nothing. Lines end in CR LF, a line's rows are
// joined.
#pragma once

#include <QMimeData>

#include "analysis/text/text_snapshot.h"

class TextPieceMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit TextPieceMimeData(lexiquant::TextPiece piece);

    /// The stretch as it was copied: what a paste into the editor inserts.
    const lexiquant::TextPiece& piece() const noexcept { return piece_; }

    bool hasFormat(const QString& mimeType) const override;
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    lexiquant::TextPiece piece_;
};
