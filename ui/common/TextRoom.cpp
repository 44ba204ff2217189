/*
 * Works out the pixel widths that captions need in tool buttons and table headings, and widens
 * headings that are too narrow. Each width is the larger of the designed one and the measured
 * need, so nothing shrinks. The table function applies this to its columns at once and again on
 * the model's signals.
 */
#include "ui/common/TextRoom.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

int ToolButtonWidthFor(const QToolButton& button, const QString& caption, int designed) {
    const int frame =
        2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // Measured with the mnemonic flag, so that the mark of an accelerator adds no width.
    const int text = button.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    const int icon = button.toolButtonStyle() == Qt::ToolButtonTextOnly || button.icon().isNull()
                         ? 0
                         : button.iconSize().width();
    // Beside the text, an icon adds its width and a gap of 4; otherwise the wider of the two
    // decides. A 16 pixel icon and 40 pixels of text need 60 side by side, but 40 when stacked,
    // before the frame.
    const int content = button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon && icon > 0
                            ? icon + 4 + text
                            : std::max(text, icon);
    return std::max(designed, content + frame);
}

int HeaderCaptionWidth(const QHeaderView& header, int section) {
    const QAbstractItemModel* model = header.model();
    if (!model)
        return 0;
    const QString caption = model->headerData(section, header.orientation()).toString();
    if (caption.isEmpty())
        return 0;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return header.fontMetrics().horizontalAdvance(caption) + 2 * margin;
}

int HeaderSectionWidthFor(const QHeaderView& header, int section, int designed) {
    return std::max(designed, HeaderCaptionWidth(header, section));
}

void KeepHeadingsWhole(QTableView& view, int measuredColumns) {
    auto widen = [&view, measuredColumns] {
        QHeaderView* header = view.horizontalHeader();
        for (int section = 0; section < std::min(header->count(), measuredColumns); ++section) {
            // The present width stands in for the designed one, so a column the user has made
            // wider keeps its width.
            const int has = header->sectionSize(section);
            if (const int needed = HeaderSectionWidthFor(*header, section, has); needed > has)
                header->resizeSection(section, needed);
        }
    };
    widen();
    // The signals are taken from the model the view has now, so it must be set before this call.
    // Passing the view as context ends the connections with it, which the reference held by the
    // lambda needs.
    if (const QAbstractItemModel* model = view.model()) {
        QObject::connect(model, &QAbstractItemModel::modelReset, &view, widen);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, &view, widen);
        QObject::connect(model, &QAbstractItemModel::columnsInserted, &view, widen);
    }
}
