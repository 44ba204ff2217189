/*
 * Offers a held piece of editor text as plain text, building the characters anew for each data
 * request and as bytes or a string according to the type asked for.
 */
#include "ui/editor/TextPieceMimeData.h"

#include <QStringList>
#include <QVariant>

namespace {

bool IsPlainText(const QString& mimeType) {
    return mimeType == u"text/plain" || mimeType == u"text/plain;charset=utf-8";
}

} // namespace

TextPieceMimeData::TextPieceMimeData(lexiquant::TextPiece piece) : piece_(std::move(piece)) {}

bool TextPieceMimeData::hasFormat(const QString& mimeType) const {
    return IsPlainText(mimeType);
}

// Lists one name only; the form with the charset is not announced but is still accepted by
// hasFormat and retrieveData.
QStringList TextPieceMimeData::formats() const {
    return {QStringLiteral("text/plain")};
}

QVariant TextPieceMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
    if (!IsPlainText(mimeType))
        return {};
    const std::string text = piece_.text("\r\n");
    // Programs that take bytes get the UTF-8 at once, without a detour through UTF-16.
    if (type.id() == QMetaType::QByteArray)
        return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
