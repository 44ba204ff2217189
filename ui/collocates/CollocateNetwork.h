// The collocates' network picture on the screen: the node in the middle and its strongest
// collocates around it (see NetworkLayout). A click on a collocate, or Return on the one the
// arrow keys moved to, chooses it; the tooltip gives its figures.
#pragma once

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/collocates/NetworkDrawing.h"
#include "ui/collocates/NetworkLayout.h"

/// A collocate as the picture shows it.
struct NetworkEntry {
    QString word;
    std::uint64_t left = 0;
    std::uint64_t right = 0;
    std::uint64_t total = 0;
    std::uint64_t frequency = 0;
    QString measure; ///< the measure's value as the table writes it
};

/// The items the layout places for `entries` (the first kNetworkCollocates), their words
/// measured in `font`.
std::vector<NetworkItem> NetworkItemsOf(const std::vector<NetworkEntry>& entries,
                                        const QFont& font);

class CollocateNetwork : public QWidget {
    Q_OBJECT
public:
    explicit CollocateNetwork(QWidget* parent = nullptr);

    /// The node's word and its collocates in rank order (the first kNetworkCollocates are shown);
    /// `measureName` names the measure in the tooltips. No choice, no current collocate.
    void setNetwork(const QString& node, std::vector<NetworkEntry> entries,
                    const QString& measureName);
    /// What the picture says in place of collocates (while they are found, or when none passes
    /// the minimums); the collocates shown are let go.
    void setMessage(const QString& message);
    /// Marks the collocate whose lines are listed; -1 for none.
    void setChosen(std::ptrdiff_t index);

    const QString& node() const noexcept { return node_; }
    const std::vector<NetworkEntry>& entries() const noexcept { return entries_; }
    const QString& message() const noexcept { return message_; }
    std::ptrdiff_t chosen() const noexcept { return marks_.chosen; }
    std::ptrdiff_t current() const noexcept { return marks_.current; }
    /// Where the pieces stand for the widget's size.
    const NetworkLayout& layout() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The collocate at `index` (in rank order) was clicked, or Return was pressed on it.
    void collocateChosen(std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void setHot(std::ptrdiff_t index);
    void setCurrent(std::ptrdiff_t index);
    std::size_t shownCount() const noexcept;
    /// The line below the picture that says how to choose a collocate.
    int hintHeight() const;

    QString node_;
    std::vector<NetworkEntry> entries_;
    QString measureName_;
    QString message_;
    NetworkMarks marks_;
    mutable NetworkLayout layout_;
    mutable bool laidOut_ = false;
};
